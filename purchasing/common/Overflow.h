// Values a purchase order computes from what is typed (a line's extended cost, the order's
// subtotal, sales tax and total) that the field they go into could not hold. The entry whose
// result would not fit is refused at that entry before anything is stored, with one message
// naming the field and the most it can hold; the form stays open and nothing typed is lost.
#pragma once

#include "platform/global/data/files/PO03POHEADER.h"
#include "platform/global/data/files/PO04PODetail.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/DecimalFit.h"

#include <string>
#include <string_view>

namespace kov {
class Window;
}
namespace SBRW {
class EDITENTRYCLASS;
}

namespace purchasing {

// "Ext Cost would be 9,999,800,001.0000: more than 999,999,999.9999, the most it can hold."
std::string too_large_message(std::string_view field, const kov::Num& value, int digits, int places);

// "" when `value` fits a field of type Field; otherwise the refusal naming `field`.
template <class Field>
std::string check_fits(std::string_view field, const kov::Num& value) {
    if (kov::fits<Field>(value)) return {};
    return too_large_message(field, value, Field::Digits, Field::Places);
}

// A line's extended cost: quantity x cost, kept with the line's four places.
std::string check_ext_cost(const kov::Num& ext);

// The order's sales tax and total for the subtotal of its lines: tax = rate / 100 x subtotal and
// total = subtotal + tax + freight, each to the cent.
struct OrderTotals {
    kov::Num tax;
    kov::Num total;
};
OrderTotals compute_order_totals(const kov::Num& subtotal, const kov::Num& rate, const kov::Num& freight);

// "" when the subtotal (four places), the sales tax and the total fit the order; otherwise the
// refusal of the first that does not.
std::string check_order_totals(const kov::Num& subtotal, const kov::Num& rate, const kov::Num& freight);

// Refuses a line editor's entry (in `window`) with `message`: the focus stays on it and it is
// looked at again before its row ends. Answers 5, the editor's "stay".
int refuse_line_entry(SBRW::EDITENTRYCLASS& editor, kov::Window* window, const std::string& message);
// Refuses the form's entry `control` with `message`: the focus stays on it and it is looked at
// again when it is left.
void refuse_form_entry(kov::Window& window, int control, const std::string& message);

} // namespace purchasing
