// The ship-to block of an order taken from its location: wholly on a new order's opening and in
// generation, only into the blank fields when a location is accepted over typed ones.
#include "platform/global/data/Files.h"
#include "purchasing/common/ShipTo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace purchasing {
namespace {

std::vector<std::string> ship_to() {
    return {POH.SHIPTONAME.clip(), POH.ADDRESS1.clip(), POH.ADDRESS2.clip(),
            POH.CITY.clip(),       POH.STATE.clip(),    POH.ZIP.clip()};
}

TEST(ShipTo, TheLocationFillsTheBlockWhollyOrOnlyItsBlanks) {
    INLO = IN03LOCATIONRecord{};
    INLO.Name = "East Store";
    INLO.Address1 = "9 Harbor St";
    INLO.Address2 = "Dock 4";
    INLO.City = "Boston";
    INLO.State = "MA";
    INLO.Zip = "02110";
    const struct {
        ShipToFill fill;
        std::vector<std::string> expected;
    } cases[] = {
        {ShipToFill::All, {"East Store", "9 Harbor St", "Dock 4", "Boston", "MA", "02110"}},
        {ShipToFill::Blanks, {"Site Office", "9 Harbor St", "Dock 4", "Salem", "MA", "02110"}},
    };
    for (const auto& c : cases) {
        POH = PO03POHEADERRecord{};
        POH.SHIPTONAME = "Site Office";
        POH.CITY = "Salem";
        ship_to_from_location(c.fill);
        EXPECT_EQ(ship_to(), c.expected) << static_cast<int>(c.fill);
    }
    clear_ship_to();
    EXPECT_EQ(ship_to(), std::vector<std::string>(6, ""));
}

} // namespace
} // namespace purchasing
