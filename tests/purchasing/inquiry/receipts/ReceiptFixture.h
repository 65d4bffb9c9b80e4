// A small company for receiving: one location, one vendor, items with known stock and costs, and
// purchase orders whose lines the tests shape. Runs the receipt form headless and reads back
// what the files hold.
#pragma once

#include "common/ModuleServices.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/ERRORCLASS.h"
#include "platform/global/Globals.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"
#include "purchasing/inquiry/receipts/UpdatePO03PurOrdersToClose.h"
#include "tests/global/DataFixture.h"

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace kov::test {

// Every record of a file, in the order added (or key order where the file has a key).
template <class Record>
std::vector<Record> all_records(FILEMANAGER& file, const Record& buffer) {
    // Each TRYNEXT fills the file's shared record buffer, so the caller passes that buffer and
    // every record is copied out of it before the next read overwrites it.
    std::vector<Record> out;
    file.OPEN();
    file.SET();
    while (file.TRYNEXT() == 0)
        out.push_back(buffer);
    file.CLOSE();
    return out;
}

// Compares every byte of the record, fillers and unnamed bytes included, so an expected record
// only matches if it was built from the file's own clear() and then given the same fields.
template <class Record>
bool same_bytes(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// Parses a decimal literal into a Num, so fixture values such as "12.50" or "1.005" keep the exact
// places they are written with.
inline Num num(const char* text) {
    return *Num::parse(text);
}

class ReceiptTest : public DataFolderTest {
protected:
    // Every record the fixture writes or reads is keyed to this one location.
    static constexpr const char* Loc = "01";
    static constexpr const char* Po = "00000100";

    // Freezes the clock so the received dates and history dates that posting stamps can be
    // compared exactly with a fixed Today.
    ReceiptTest() {
        set_fixed_now(date_of(3, 14, 2026), time_of(10, 0));
        errors.INIT();
        // The module's error object is swapped for one owned by the test; the destructor puts the
        // saved pointer back.
        saved_errors_ = module::ModuleErrors;
        module::ModuleErrors = &errors;
        for (FILEMANAGER* f : files())
            EXPECT_EQ(f->OPEN(), 0);

        ACCESS.IN01COMPANY.CLEAR();
        // Company defaults: average costing, and the two accounts that become the audit accounts
        // when neither location nor item gives one.
        INCO.CostingMethod = "A";
        INCO.DefaultLocation = Loc;
        INCO.GLAccount1 = "CO-INV";
        INCO.GLAccount2 = "CO-AP";
        EXPECT_EQ(ACCESS.IN01COMPANY.INSERT(), 0);
        ACCESS.IN03LOCATION.CLEAR();
        INLO.Location = Loc;
        INLO.Name = "Main warehouse";
        EXPECT_EQ(ACCESS.IN03LOCATION.INSERT(), 0);
        ACCESS.PO01POCompany.CLEAR();
        POCO.NAME = "Tambrill Test Co";
        // The PO company's default post month, 4, is the month the posting tests expect on
        // history, audit and header, not the header's own 7.
        POCO.DefaultPostMonth = 4;
        EXPECT_EQ(ACCESS.PO01POCompany.INSERT(), 0);
        ACCESS.AP02VENDOR.CLEAR();
        APVEN.VendCode = "ACME";
        APVEN.VENDNAME = "Acme Supply";
        EXPECT_EQ(ACCESS.AP02VENDOR.INSERT(), 0);
        // The user's password matches the global security password, and the action log is expected
        // to record this user, CLERK, as the one who posted.
        GLO.SECUSERPASSWORD = "pw";
        ACCESS.KOVUSERS.CLEAR();
        KUSERS.UserID = "CLERK";
        KUSERS.Password = "pw";
        EXPECT_EQ(ACCESS.KOVUSERS.INSERT(), 0);
    }
    // Clears faults first, so a write failure injected in one test cannot carry into the next.
    ~ReceiptTest() override {
        clear_faults();
        for (FILEMANAGER* f : files())
            f->CLOSE();
        module::ModuleErrors = saved_errors_;
        GLO.SECUSERPASSWORD = "";
        clear_fixed_now();
    }
    // Every file the fixture opens; written_files() is the subset a receipt changes.
    static std::vector<FILEMANAGER*> files() {
        return {&ACCESS.IN01COMPANY,      &ACCESS.IN03LOCATION, &ACCESS.PO01POCompany, &ACCESS.AP02VENDOR,
                &ACCESS.KOVUSERS,         &ACCESS.PO03POHEADER, &ACCESS.PO04PODetail,  &ACCESS.IN02INVITEM,
                &ACCESS.IN09TRANSHISTORY, &ACCESS.IN04SERIAL,   &ACCESS.PO02POITEM,    &ACCESS.IN06DAILYAUDIT,
                &ACCESS.KOVUSERACTIONS};
    }

    // There is one company record, so FETCHFIRST finds it; skip_audit defaults to "N", so each
    // call also turns the daily audit back on.
    static void set_company(const char* costing, const char* skip_audit = "N") {
        ASSERT_EQ(ACCESS.IN01COMPANY.FETCHFIRST(), 0);
        INCO.CostingMethod = costing;
        INCO.SkipDailyAudit = skip_audit;
        ASSERT_EQ(ACCESS.IN01COMPANY.UPDATE(), 0);
    }
    // Fetches the location by its primary key before updating; blank accounts make posting fall
    // back to the company's.
    static void set_location_accounts(const char* a1, const char* a2) {
        INLO.Location = Loc;
        ASSERT_EQ(ACCESS.IN03LOCATION.FETCH(INLO.PKLOCATION), 0);
        INLO.GLAccount1 = a1;
        INLO.GLAccount2 = a2;
        ASSERT_EQ(ACCESS.IN03LOCATION.UPDATE(), 0);
    }
    // POSTMONTH 7 differs from the PO company's 4 so a test can see posting replace it; freight 5
    // plus tax 2 add 7 to every expected total.
    static void add_header(const char* status = "O", const char* po = Po) {
        ACCESS.PO03POHEADER.CLEAR();
        POH.LOCATION = Loc;
        POH.PONUMBER = po;
        POH.VENDCODE = "ACME";
        POH.DATE = date_of(3, 1, 2026);
        POH.POSTMONTH = 7;
        POH.Status = status;
        POH.FREIGHTAMT = num("5.00");
        POH.SALESTAXAMOUNT = num("2.00");
        ASSERT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
    }
    // EXTCOST starts as ordered times cost, e.g. 10 × 2.5 = 25; the description "Description of X"
    // is what a received serial carries.
    static void add_line(int line, const char* item, const char* ordered, const char* received,
                         const char* cost, const char* serial = "", DayNumber date_received = NoDate,
                         const char* po = Po) {
        ACCESS.PO04PODetail.CLEAR();
        POD.Location = Loc;
        POD.PONumber = po;
        POD.LINE = static_cast<std::uint16_t>(line);
        POD.ITEMNUMBER = item;
        POD.DESCRIPTION = std::string("Description of ") + item;
        POD.QTYORDER = num(ordered);
        POD.QTYRECEIVED = num(received);
        POD.COST = num(cost);
        POD.EXTCOST = num(ordered) * num(cost);
        POD.SERIALNO = serial;
        POD.DATERECEIVED = date_received;
        POD.VendCode = "ACME";
        ASSERT_EQ(ACCESS.PO04PODetail.INSERT(), 0);
    }
    // The item's GL account is "INV-" plus its number, which the audit expects as its second
    // account when the item has one.
    static void add_item(const char* item, const char* on_hand, const char* on_order, const char* value,
                         const char* average, const char* standard, const char* serialized = "") {
        ACCESS.IN02INVITEM.CLEAR();
        INI.Location = Loc;
        INI.ItemNumber = item;
        INI.Description = std::string("Item ") + item;
        INI.Serialized = serialized;
        INI.QtyOnHand = num(on_hand);
        INI.QtyOnOrder = num(on_order);
        INI.InventoryValue = num(value);
        INI.AverageCost = num(average);
        INI.StandardCost = num(standard);
        INI.GLAccount = std::string("INV-") + item;
        // Marks two raw bytes of the item buffer at fixed offsets so a test can check whether a
        // derived record carries them over.
        reinterpret_cast<unsigned char*>(&INI)[318] = 0x12;
        reinterpret_cast<unsigned char*>(&INI)[319] = 0x34;
        ASSERT_EQ(ACCESS.IN02INVITEM.INSERT(), 0);
    }
    static void add_po_item(const char* item, int sequence, const char* vendor, const char* cost1) {
        ACCESS.PO02POITEM.CLEAR();
        POIT.Location = Loc;
        POIT.ItemNumber = item;
        POIT.Sequence = static_cast<std::int16_t>(sequence);
        POIT.VendCode = vendor;
        POIT.Cost1 = num(cost1);
        ASSERT_EQ(ACCESS.PO02POITEM.INSERT(), 0);
    }
    static void add_serial(const char* item, const char* serial) {
        ACCESS.IN04SERIAL.CLEAR();
        INSER.Location = Loc;
        INSER.ItemNumber = item;
        INSER.SerialNo = serial;
        INSER.Status = "O";
        ASSERT_EQ(ACCESS.IN04SERIAL.INSERT(), 0);
    }

    // Loads the header into the shared POH buffer by its key and returns a copy; receive() relies
    // on this load.
    static PO03POHEADERRecord header(const char* po = Po) {
        POH.LOCATION = Loc;
        POH.PONUMBER = po;
        EXPECT_EQ(ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM), 0);
        return POH;
    }
    static PO04PODetailRecord line(int n, const char* po = Po) {
        POD.Location = Loc;
        POD.PONumber = po;
        POD.LINE = static_cast<std::uint16_t>(n);
        // Line number is part of the key with location and PO, so each line is fetched alone.
        EXPECT_EQ(ACCESS.PO04PODetail.TRYFETCH(POD.PKLOCPOLINE), 0);
        return POD;
    }
    static IN02INVITEMRecord item(const char* number) {
        INI.Location = Loc;
        INI.ItemNumber = number;
        // Items are read by their unique location-and-item key.
        EXPECT_EQ(ACCESS.IN02INVITEM.TRYFETCH(INI.UKLOCATIONITEM), 0);
        return INI;
    }
    // Returns only Cost1 for one location, item and sequence, which is how tests tell one vendor's
    // PO item from another's.
    static Num po_item_cost(const char* item, int sequence) {
        POIT.Location = Loc;
        POIT.ItemNumber = item;
        POIT.Sequence = static_cast<std::int16_t>(sequence);
        EXPECT_EQ(ACCESS.PO02POITEM.TRYFETCH(POIT.PKLOCITEMSEQ), 0);
        return POIT.Cost1.num();
    }
    static std::vector<IN09TRANSHISTORYRecord> histories() {
        return all_records(ACCESS.IN09TRANSHISTORY, INTH);
    }
    static std::vector<IN04SERIALRecord> serials() { return all_records(ACCESS.IN04SERIAL, INSER); }
    static std::vector<IN06DAILYAUDITRecord> audits() { return all_records(ACCESS.IN06DAILYAUDIT, INDA); }
    static std::vector<KOVUSERACTIONSRecord> actions() { return all_records(ACCESS.KOVUSERACTIONS, KACTS); }

    // The files a receipt writes.
    static std::vector<FILEMANAGER*> written_files() {
        // The eight files a receipt changes; the company, location, PO company, vendor and user
        // files are left out of the snapshots.
        return {&ACCESS.PO03POHEADER, &ACCESS.PO04PODetail, &ACCESS.IN02INVITEM,    &ACCESS.IN09TRANSHISTORY,
                &ACCESS.IN04SERIAL,   &ACCESS.PO02POITEM,   &ACCESS.IN06DAILYAUDIT, &ACCESS.KOVUSERACTIONS};
    }
    // Every record of those files, byte for byte, read on a thread of its own: a form that is
    // running keeps its record buffers.
    static std::string written_state() {
        // Each file's records are appended as raw bytes and ended by "|", so a record moving from
        // one file to another still changes the string.
        std::string out;
        std::thread([&] {
            for (FILEMANAGER* f : written_files()) {
                f->OPEN();
                f->SET();
                while (f->TRYNEXT() == 0)
                    out.append(static_cast<const char*>(f->buffer()), f->declaration().record_size);
                out += "|";
                f->CLOSE();
            }
            // Drops the file connections opened on this thread before it ends.
            release_thread_connections();
        }).join();
        return out;
    }

    // Runs the form as the receipt browse does: the header read, the change request.
    std::int32_t receive(std::int32_t request = ChangeRecord, const char* po = Po) {
        // Loads the header into POH first, as the browse leaves it for the form; any steps already
        // queued on the display are played while the form runs inside this call.
        header(po);
        GLOBALREQUEST = request;
        receipts::UpdatePO03PurOrdersToClose();
        return GLOBALRESPONSE;
    }
    // Script steps that type a receipt into row `row`: quantity, and optionally cost and serial.
    static void type_row(HeadlessSteps& steps, int row, const char* quantity, const char* cost = nullptr,
                         const char* serial = nullptr) {
        // Moving focus to the freight field afterwards is what leaves the edit fields, so the
        // entry is checked then; a refused entry keeps the focus where it was.
        steps.pick_row("?List", row).click("?Select").type("?EditQtyReceived", quantity);
        if (cost) steps.type("?EditCost", cost);
        if (serial) steps.type("?EditSerial", serial);
        steps.focus("?POH:FREIGHTAMT");
    }

    // The headless display is installed for the fixture's whole life; use must be declared after
    // screen, since it takes screen by reference.
    HeadlessDisplay screen;
    ScopedDisplay use{screen};
    ERRORCLASS errors;
    ERRORCLASS* saved_errors_ = nullptr;
};

} // namespace kov::test
