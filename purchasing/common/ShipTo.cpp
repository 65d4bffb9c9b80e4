#include "purchasing/common/ShipTo.h"

#include "platform/global/data/Files.h"

namespace purchasing {

namespace {

// Each field of the block with the location's field it comes from.
template <class Take>
void each_ship_to_field(Take take) {
    take(POH.SHIPTONAME, INLO.Name);
    take(POH.ADDRESS1, INLO.Address1);
    take(POH.ADDRESS2, INLO.Address2);
    take(POH.CITY, INLO.City);
    take(POH.STATE, INLO.State);
    take(POH.ZIP, INLO.Zip);
}

} // namespace

void ship_to_from_location(ShipToFill fill) {
    each_ship_to_field([fill](auto& to, const auto& from) {
        if (fill == ShipToFill::All || to.clip().empty()) to = from;
    });
}

void clear_ship_to() {
    each_ship_to_field([](auto& to, const auto&) { to = ""; });
}

} // namespace purchasing
