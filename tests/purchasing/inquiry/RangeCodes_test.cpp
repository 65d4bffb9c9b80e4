// The range window's codes and dates as a clerk fills them: a vendor typed that is not on file
// opens the vendor look-up (a choice replaces it; Close leaves it typed with the focus on it), a
// look-up button fills its field and puts the focus back there, a calendar button fills its date.
#include "platform/runtime/Date.h"
#include "purchasing/inquiry/CriteriaForReprintOrEmailPORange.h"
#include "tests/purchasing/inquiry/RangeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

using namespace kov;

namespace inquiry::test {
namespace {

struct CodeCase {
    const char* name;
    std::function<void(HeadlessSteps&)> fill;     // on the range window
    std::function<void(HeadlessDisplay&)> opened; // the window that fill opens
    std::string vendor_from, vendor_to;
    bool date_from_today;
    const char* focus; // where the focus is left; nullptr: not checked
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.name;
}

class RangeCodesTest : public RangeTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(RangeCodesTest, CodesAndDatesComeFromTheirLookUps) {
    const CodeCase& c = GetParam();
    c.opened(screen);
    std::string from, to, focus;
    std::int32_t date_from = -1;
    HeadlessSteps steps = screen.on("CriteriaForReprintOrEmailPORange");
    c.fill(steps);
    steps
        .inspect([&](Window& w) {
            from = MOD.VENDORFROM.clip();
            to = MOD.VENDORTO.clip();
            date_from = MOD.PODATEFROM;
            for (const char* id : {"?MOD:VENDORFROM", "?MOD:VENDORTO", "?MOD:PODATEFROM"})
                if (w.focus() == w.number(id)) focus = id;
        })
        .click("?Cancel");
    CriteriaForReprintOrEmailPORange();
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
    EXPECT_EQ(from, c.vendor_from);
    EXPECT_EQ(to, c.vendor_to);
    EXPECT_EQ(date_from, c.date_from_today ? today() : 0);
    if (c.focus) {
        EXPECT_EQ(focus, c.focus);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RangeCodesTest,
    ::testing::Values(
        CodeCase{"TypedVendorNotOnFileTakesTheChoice",
                 [](HeadlessSteps& s) { s.type("?MOD:VENDORFROM", "ZED").focus("?MOD:POFROM"); },
                 [](HeadlessDisplay& d) {
                     d.on("BROWSEAP02VENDORFORINQUIRY").pick_row("?Browse:1", 3).click("?Select");
                 },
                 "DELTA", "", false, nullptr},
        CodeCase{"TypedVendorNotOnFileStaysWhenTheLookUpCloses",
                 [](HeadlessSteps& s) { s.type("?MOD:VENDORFROM", "ZED").focus("?MOD:POFROM"); },
                 [](HeadlessDisplay& d) { d.on("BROWSEAP02VENDORFORINQUIRY").click("?Close"); }, "ZED", "",
                 false, "?MOD:VENDORFROM"},
        CodeCase{"LookUpButtonFillsItsField", [](HeadlessSteps& s) { s.click("?LookupVendorTo"); },
                 [](HeadlessDisplay& d) {
                     d.on("BROWSEAP02VENDORFORINQUIRY").pick_row("?Browse:1", 2).click("?Select");
                 },
                 "", "BOLTCO", false, "?MOD:VENDORTO"},
        // The calendar opens on today when the date is blank.
        CodeCase{"CalendarButtonFillsItsDate", [](HeadlessSteps& s) { s.click("?CalendarFrom"); },
                 [](HeadlessDisplay& d) { d.on("Select a Date").click("?OK"); }, "", "", true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace inquiry::test
