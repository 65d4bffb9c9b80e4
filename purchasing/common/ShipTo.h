// The ship-to block of a purchase order (POH:SHIPTONAME, the address lines, city, state and
// zip) and where it comes from: the location the order is for, as INLO holds it once read.
#pragma once

namespace purchasing {

enum class ShipToFill {
    All,   // every field takes the location's value
    Blanks // only a blank field does; what was typed stays
};

// Copies the location in INLO into the order's ship-to block in POH.
void ship_to_from_location(ShipToFill fill);
// Blanks the order's ship-to block.
void clear_ship_to();

} // namespace purchasing
