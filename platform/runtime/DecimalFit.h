// Whether a value fits a decimal field before it is stored. Storing a value that needs more
// digits than its Decimal or PDec has throws DecimalOverflow; an entry whose result must be
// refused while nothing is stored yet (so what the person typed is kept) asks here first.
#pragma once

#include "platform/runtime/Decimal.h"

namespace kov {

// Whether storing `value` into a decimal of `digits` digits with `places` places would succeed
// (it is rounded to the places first, as storing rounds it).
bool fits_decimal(const Num& value, int digits, int places);
// The same for a decimal or packed-decimal type: fits<decltype(POD.EXTCOST)>(quantity * cost).
template <class Field>
bool fits(const Num& value) {
    return fits_decimal(value, Field::Digits, Field::Places);
}
// The largest value a decimal of `digits` digits with `places` places holds (999999999.9999 for
// 13 and 4); its negative is the smallest.
Num largest_decimal(int digits, int places);

} // namespace kov
