// The entry company with requisitions, item classes and users: requisitions are added per test,
// and the purchase orders written are read back as short texts.
#pragma once

#include "purchasing/entry/generation/GeneratePOs.h"
#include "tests/purchasing/entry/EntryFixture.h"

#include <string>
#include <vector>

namespace entry::test {

// Every date built here falls in one fixed month and year, so tests choose only the day: day(10)
// and day(11) differ by exactly one day.
inline kov::DayNumber day(int d) {
    return kov::date_of(1, d, 2027);
}

class GenerationTest : public EntryTest {
protected:
    // Opens the requisition, item-class, user and user-action files on top of the base fixture; a
    // failed OPEN names the file. The clock is pinned so any date read from it is the same on
    // every run. BOLT, NUT and WASHER at MAIN get classes A1, B2 and C3.
    GenerationTest() {
        for (FILEMANAGER* f : extra_files())
            EXPECT_EQ(f->OPEN(), 0) << f->name();
        kov::set_fixed_now(kov::date_of(12, 14, 2026), kov::time_of(10, 0));
        set_class("MAIN", "BOLT", "A1");
        set_class("MAIN", "NUT", "B2");
        set_class("MAIN", "WASHER", "C3");
    }
    // Unpins the clock before closing the files, so no later test sees the fixed time.
    ~GenerationTest() override {
        kov::clear_fixed_now();
        for (FILEMANAGER* f : extra_files())
            f->CLOSE();
    }
    // One list serves the constructor, the destructor and tests that close and reopen files, so a
    // file added here is handled in every one of those places.
    static std::vector<FILEMANAGER*> extra_files() {
        return {&ACCESS.PO05REQUISITIONS, &ACCESS.IN05CLASS, &ACCESS.KOVUSERS, &ACCESS.KOVUSERACTIONS};
    }
    static void set_class(const char* loc, const char* item, const char* cls) {
        INI.Location = loc;
        INI.ItemNumber = item;
        // The item must already be on file at that location; ASSERT_EQ leaves only this helper,
        // not the calling test.
        ASSERT_EQ(ACCESS.IN02INVITEM.TRYFETCH(INI.UKLOCATIONITEM), 0);
        INI.Class = cls;
        ASSERT_EQ(ACCESS.IN02INVITEM.UPDATE(), 0);
    }
    static void add_req(const char* loc, const char* vendor, kov::DayNumber due, const char* item,
                        const char* qty, const char* cost) {
        // Clears the record buffer so no field left from the previous insert is written with this
        // requisition.
        ACCESS.PO05REQUISITIONS.CLEAR();
        PORQ.Location = loc;
        PORQ.VendCode = vendor;
        PORQ.DueDate = due;
        PORQ.ItemNumber = item;
        PORQ.VendorItem = std::string("V-") + item;
        PORQ.Description = std::string("Wanted ") + item;
        PORQ.Quantity = num(qty);
        PORQ.Cost = num(cost);
        EXPECT_EQ(ACCESS.PO05REQUISITIONS.INSERT(), 0);
    }
    static long long requisitions() { return ACCESS.PO05REQUISITIONS.RECORDS(); }
    // "00000999 ACME BOLT:2 NUT:3" per purchase order on file, by PO number.
    static std::vector<std::string> orders() {
        std::vector<std::string> heads, out;
        ACCESS.PO03POHEADER.SET(POH.AKPONUM);
        while (ACCESS.PO03POHEADER.TRYNEXT() == 0)
            heads.push_back(POH.LOCATION.str() + POH.PONUMBER.str() + POH.VENDCODE.clip());
        for (const std::string& h : heads) {
            std::string text = h.substr(4, 8) + " " + h.substr(12);
            for (const std::string& l : lines_of(h.substr(0, 4).c_str(), h.substr(4, 8).c_str()))
                text += " " + l;
            out.push_back(text);
        }
        return out;
    }
};

} // namespace entry::test
