/*
 * Builds the refusal for a computed value its field cannot hold, computes an order's tax and total
 * to the cent, checks them against the header's fields, and refuses an entry on a line editor or a
 * form. Each check answers an empty string when the value fits, so callers test the message.
 */
#include "purchasing/common/Overflow.h"

#include "platform/global/framework/EDITENTRYCLASS.h"
#include "platform/runtime/Picture.h"
#include "platform/runtime/Window.h"

namespace purchasing {

namespace {

// The value with thousands separators and the field's places: "-9,999,800,001.0000".
std::string grouped(const kov::Num& value, int places) {
    const std::string picture = "n-60." + std::to_string(places);
    const std::string text = kov::format(kov::Value(value.rounded(places)), picture);
    // The picture leaves spaces on the left, so the text is taken from the first non-space
    // character.
    return text.substr(text.find_first_not_of(' '));
}

} // namespace

std::string too_large_message(std::string_view field, const kov::Num& value, int digits, int places) {
    // The bound is negated for a negative value, so -9,999,800,001 reads as less than
    // -999,999,999.9999.
    const kov::Num largest = kov::largest_decimal(digits, places);
    const bool negative = value.is_negative();
    return std::string(field) + " would be " + grouped(value, places) + ": " + (negative ? "less" : "more") +
           " than " + grouped(negative ? -largest : largest, places) + ", the " +
           (negative ? "least" : "most") + " it can hold.";
}

std::string check_ext_cost(const kov::Num& ext) {
    return check_fits<decltype(PO04PODetailRecord::EXTCOST)>("Ext Cost", ext);
}

OrderTotals compute_order_totals(const kov::Num& subtotal, const kov::Num& rate, const kov::Num& freight) {
    OrderTotals t;
    // A rate of 8.25 on a subtotal of 200 gives 8.25 / 100 x 200 = 16.50; a zero rate gives no
    // tax.
    t.tax = rate.is_zero() ? kov::Num(0) : (rate / kov::Num(100) * subtotal).rounded(2);
    t.total = (subtotal + t.tax + freight).rounded(2);
    return t;
}

std::string check_order_totals(const kov::Num& subtotal, const kov::Num& rate, const kov::Num& freight) {
    // The subtotal, tax and total are checked in that order, so the message names the first that
    // overflows.
    if (std::string m = check_fits<kov::Decimal<13, 4>>("Subtotal", subtotal); !m.empty()) return m;
    const OrderTotals t = compute_order_totals(subtotal, rate, freight);
    if (std::string m = check_fits<decltype(PO03POHEADERRecord::SALESTAXAMOUNT)>("Sales Tax", t.tax);
        !m.empty())
        return m;
    return check_fits<decltype(PO03POHEADERRecord::TOTALCOST)>("Total", t.total);
}

int refuse_line_entry(SBRW::EDITENTRYCLASS& editor, kov::Window* window, const std::string& message) {
    editor.REVALIDATE();
    // With a null window no message is shown, but the entry is still marked to be checked again
    // and 5 is answered.
    if (window) window->refuse(editor.FEQ, message);
    return 5;
}

void refuse_form_entry(kov::Window& window, int control, const std::string& message) {
    window.control(control).always_accept = true;
    window.refuse(control, message);
}

} // namespace purchasing
