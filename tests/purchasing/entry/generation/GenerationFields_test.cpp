// The generation window's ranges as a clerk fills them: a first value typed, chosen in its
// look-up or picked on the calendar fills the blank last value, so the run takes that one value
// instead of refusing the range.
#include "purchasing/entry/generation/CriteriaForGeneratingPOFromReq.h"
#include "tests/purchasing/entry/generation/GenerationFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

using namespace kov;
using ::testing::ElementsAreArray;

namespace entry::test {
namespace {

struct FirstValueCase {
    const char* name;
    // Fills the first value of one range on the generation window.
    std::function<void(HeadlessSteps&)> fill;
    // Scripts the window that choice opens, if any.
    std::function<void(HeadlessDisplay&)> opened;
    std::vector<std::string> orders;
};

void PrintTo(const FirstValueCase& c, std::ostream* os) {
    *os << c.name;
}

class GenerationFieldsTest : public GenerationTest, public ::testing::WithParamInterface<FirstValueCase> {};

TEST_P(GenerationFieldsTest, AFirstValueAloneLimitsTheRunToThatValue) {
    ACCESS.IN05CLASS.CLEAR();
    INCL.Class = "B2";
    ASSERT_EQ(ACCESS.IN05CLASS.INSERT(), 0);
    add_req("MAIN", "ACME", day(10), "BOLT", "2", "1");              // class A1
    add_req("MAIN", "ACME", date_of(12, 14, 2026), "NUT", "3", "1"); // class B2, due today
    add_req("MAIN", "BOLTCO", day(12), "WASHER", "4", "1");          // class C3
    if (GetParam().opened) GetParam().opened(screen);
    HeadlessSteps steps = screen.on("CriteriaForGeneratingPOFromReq").click("?POTypeVendor");
    GetParam().fill(steps);
    steps.click("?GenerateOnly").click("?Cancel");
    generation::CriteriaForGeneratingPOFromReq();
    EXPECT_THAT(orders(), ElementsAreArray(GetParam().orders));
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, GenerationFieldsTest,
    ::testing::Values(
        FirstValueCase{"VendorTyped",
                       [](HeadlessSteps& s) { s.type("?LOC:VENDORFROM", "BOLTCO"); },
                       {},
                       {"00000999 BOLTCO WASHER:4"}},
        FirstValueCase{"VendorFromItsLookup",
                       [](HeadlessSteps& s) { s.click("?LookupVendorFrom"); },
                       [](HeadlessDisplay& d) {
                           d.on("BROWSEAP02VENDORFORINQUIRY").pick_row("?Browse:1", 2).click("?Select");
                       },
                       {"00000999 BOLTCO WASHER:4"}},
        FirstValueCase{
            "ClassFromItsLookup",
            [](HeadlessSteps& s) { s.click("?LookupClassFrom"); },
            [](HeadlessDisplay& d) { d.on("BROWSEIN05CLASSFILE").pick_row("?Browse:1", 1).click("?Select"); },
            {"00000999 ACME NUT:3"}},
        // The calendar opens on today when the date is blank.
        FirstValueCase{"DueDateFromTheCalendar",
                       [](HeadlessSteps& s) { s.click("?CalendarFrom"); },
                       [](HeadlessDisplay& d) { d.on("Select a Date").click("?OK"); },
                       {"00000999 ACME NUT:3"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace entry::test
