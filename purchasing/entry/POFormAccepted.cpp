// UpdatePO03PurOrders: what the header's fields and buttons do when accepted.
//
// TAKEACCEPTED finds the control in one table and calls its rule; a control the table does not
// name is the framework's. A rule that "stops" answers Level.Notify: the framework's handling of
// the event is skipped and, on OK, the pass over the fields ends there.
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/CALENDARCLASS.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "platform/siblings/Siblings.h"
#include "purchasing/common/ShipTo.h"
#include "purchasing/entry/POForm.h"
#include "purchasing/entry/VendorDetails.h"

#include <string>

namespace entry {

namespace {

struct AcceptedRule {
    const char* control;
    int (POForm::*take)();
};

} // namespace

int POForm::TAKESELECTED() {
    const int f = FIELD();
    if (is(f, "?POH:VENDCODE") || is(f, "?POH:ADDRESSCODE")) {
        remembered_vendor_ = POH.VENDCODE;
        remembered_address_ = POH.ADDRESSCODE;
    }
    if (is(f, "?POH:LOCATION")) remembered_location_ = POH.LOCATION;
    return WindowFrame::TAKESELECTED();
}

int POForm::TAKEACCEPTED() {
    static constexpr AcceptedRule rules[] = {
        {"?POH:VENDCODE", &POForm::accept_vendor},
        {"?POH:ADDRESSCODE", &POForm::accept_address_code},
        {"?POH:VENDORADDR", &POForm::accept_vendor_address},
        {"?LookupAddress", &POForm::look_up_address},
        {"?POH:LOCATION", &POForm::accept_location},
        {"?LookupLocation", &POForm::look_up_location},
        {"?Calendar", &POForm::pick_date},
        {"?LookupVendor", &POForm::look_up_vendor},
        {"?POH:STATE", &POForm::accept_state},
        {"?LookupState", &POForm::look_up_state},
        {"?POH:FREIGHTAMT", &POForm::accept_freight},
        {"?POH:SALESTAXRATE", &POForm::accept_tax_rate},
        {"?VendorInfo", &POForm::show_vendor_info},
        {"?NewItem", &POForm::start_new_item},
        {"?DetailInfo", &POForm::edit_line_detail},
        {"?Prior", &POForm::step_back},
        {"?Next", &POForm::step_forward},
        {"?OK", &POForm::press_ok},
        {"?Print", &POForm::print_order},
    };
    const int f = FIELD();
    for (const AcceptedRule& rule : rules)
        if (is(f, rule.control)) return (this->*rule.take)();
    return WindowFrame::TAKEACCEPTED();
}

// ---- The codes that must be on file

// A code that is not blank (or whose field is required) must be on file: its record is read;
// when it is not there, the field's look-up runs from what was typed, and the code chosen
// replaces it. A cancelled look-up puts the focus back on the field and stops (false).
// Otherwise the window is reset from the record buffers.
template <class Code>
bool POForm::on_file(int control, Code& code, Code& record_code, FILEMANAGER& file, const kov::Key& key,
                     Run lookup) {
    if (!code.clip().empty() || window().control(control).required) {
        record_code = code;
        if (file.TRYFETCH(key) != 0) {
            record_code = code; // the failed read cleared the buffer
            if (look_up(lookup) != kov::RequestCompleted) {
                window().select(control);
                return false;
            }
            code = record_code;
        }
    }
    RESET(false);
    return true;
}

// Vendor code: kept for Vendor Info; fixed on change. Not on file: the vendor look-up. A new
// purchase order takes terms, contact and phone from the vendor; the address lines follow.
int POForm::accept_vendor() {
    info_vendor_ = POH.VENDCODE;
    if (REQUEST == kov::ChangeRecord) return Level.Benign;
    if (!on_file(FIELD(), POH.VENDCODE, APVEN.VendCode, ACCESS.AP02VENDOR, APVEN.UKVENDCODE,
                 Run::VendorLookup))
        return Level.Notify;
    if (REQUEST == kov::InsertRecord) take_vendor_details();
    build_vendor_lines();
    return Level.Benign;
}

// Address code: fixed on change. A new purchase order takes terms, contact and phone from the
// address; the address lines follow.
int POForm::accept_address_code() {
    if (REQUEST == kov::ChangeRecord) return Level.Benign;
    if (REQUEST == kov::InsertRecord)
        take_vendor_details();
    else
        read_vendor_and_address();
    build_vendor_lines();
    return Level.Benign;
}

// Vendor and address code as one value: not on file, the address look-up. Not checked while
// OK accepts every field.
int POForm::accept_vendor_address() {
    if (ACCEPTINGALL()) return Level.Benign;
    if (!on_file(FIELD(), POH.VENDORADDR(), APVADD.VENDORADDR(), ACCESS.AP02VENDORADDRESS,
                 APVADD.PKVENDORADDR, Run::AddressLookup))
        return Level.Notify;
    return Level.Benign;
}

// Location: on a new purchase order another location blanks the ship-to block; fixed on
// change. Not on file: the location look-up. The blank ship-to fields of a new purchase order
// take the location's.
int POForm::accept_location() {
    const bool insert = REQUEST == kov::InsertRecord;
    if (insert && POH.LOCATION != remembered_location_) purchasing::clear_ship_to();
    if (REQUEST == kov::ChangeRecord) return Level.Benign;
    if (!on_file(FIELD(), POH.LOCATION, INLO.Location, ACCESS.IN03LOCATION, INLO.PKLOCATION,
                 Run::LocationLookup))
        return Level.Notify;
    if (insert && !POH.LOCATION.clip().empty()) take_ship_to_from_location();
    remembered_location_ = POH.LOCATION;
    return Level.Benign;
}

// State: not on file, the state look-up.
int POForm::accept_state() {
    if (!on_file(FIELD(), POH.STATE, ST.StateCode, ACCESS.STATES, ST.PKSTATECODE, Run::StateLookup))
        return Level.Notify;
    return Level.Benign;
}

// Freight: the totals are recalculated before the framework takes the entry.
int POForm::accept_freight() {
    if (refuse_overflow(FIELD())) return Level.Notify;
    recalculate_totals();
    return WindowFrame::TAKEACCEPTED();
}

// Tax rate: the totals are recalculated after the framework took the entry.
int POForm::accept_tax_rate() {
    if (refuse_overflow(FIELD())) return Level.Notify;
    const int rc = WindowFrame::TAKEACCEPTED();
    recalculate_totals();
    return rc;
}

// ---- The look-up buttons

// A look-up button: the window's values are taken into the buffers, the look-up runs (from the
// code typed when `from_typed`), the code of a record chosen replaces the field's, and the window
// is reset from the buffers.
template <class Code>
void POForm::choose(Code& code, Code& record_code, Run lookup, bool from_typed) {
    UPDATE();
    if (from_typed) record_code = code;
    if (look_up(lookup) == kov::RequestCompleted) code = record_code;
    RESET(true);
}

// Address look-up: from the vendor and address code typed; the chosen one replaces both.
int POForm::look_up_address() {
    window().select(window().number("?POH:ADDRESSCODE"));
    choose(POH.VENDORADDR(), APVADD.VENDORADDR(), Run::AddressLookup, true);
    return Level.Benign;
}

// Location look-up: another location chosen blanks the ship-to block.
int POForm::look_up_location() {
    remembered_location_ = POH.LOCATION;
    choose(POH.LOCATION, INLO.Location, Run::LocationLookup, false);
    if (POH.LOCATION != remembered_location_) {
        purchasing::clear_ship_to();
        remembered_location_ = POH.LOCATION;
    }
    window().select(window().number("?POH:LOCATION"));
    return Level.Benign;
}

// Vendor look-up: from the vendor typed; another vendor chosen blanks terms, contact and phone.
int POForm::look_up_vendor() {
    remembered_vendor_ = POH.VENDCODE;
    choose(POH.VENDCODE, APVEN.VendCode, Run::VendorLookup, true);
    if (POH.VENDCODE != remembered_vendor_) {
        blank_vendor_details();
        remembered_vendor_ = POH.VENDCODE;
    }
    window().select(window().number("?POH:VENDCODE"));
    return Level.Benign;
}

int POForm::look_up_state() {
    choose(POH.STATE, ST.StateCode, Run::StateLookup, false);
    return Level.Benign;
}

// Calendar: the date picker from the purchase order's date; a chosen date replaces it.
int POForm::pick_date() {
    if (kov::ask_calendar_date(*this, POH.DATE)) window().display(window().number("?POH:DATE"));
    RESET(true);
    return Level.Benign;
}

// ---- The other buttons

// Vendor Info: the vendor information for the vendor last accepted, on its own thread.
int POForm::show_vendor_info() {
    STARTSIBLING(kov_exports_CORMAST()->function<void(std::string)>("BROWSEAP02VENDORINFO"),
                 info_vendor_.clip());
    return Level.Benign;
}

// New INV Item: the inventory item browse, on its own thread.
int POForm::start_new_item() {
    STARTSIBLING(kov_exports_DELVIN()->function<void()>("BROWSEIN02ITEMFILE"));
    return Level.Benign;
}

// Detail Info: the detail form of the line chosen, unless a row is being edited.
int POForm::edit_line_detail() {
    const int row = Lines.CURRENTROW();
    if (row == 0 || Lines.EDITACTION() != SINV::NoAction) return Level.Benign;
    Lines.GETROW(row);
    if (RUN(static_cast<int>(Run::DetailForm), kov::ChangeRecord) == kov::RequestCompleted) Lines.PUTROW(row);
    RESET(false);
    return Level.Benign;
}

// Prior and Next save the purchase order (the status rule first) and move to another.
int POForm::step_back() {
    return step(kov::VcrBackward);
}

int POForm::step_forward() {
    return step(kov::VcrForward);
}

int POForm::step(int direction) {
    status_rule_due_ = true;
    UPDATE();
    TAKEVCR(direction);
    return Level.Notify;
}

// OK: closes a read-only form; otherwise the framework saves (the status rule first).
int POForm::press_ok() {
    if (REQUEST == kov::ViewRecord) {
        SETRESPONSE(kov::RequestCompleted);
        return Level.Notify;
    }
    status_rule_due_ = true;
    const int rc = WindowFrame::TAKEACCEPTED();
    UPDATE();
    return rc;
}

int POForm::print_order() {
    status_rule_due_ = false;
    print();
    return Level.Notify;
}

// ---- What the rules share

// A new purchase order's terms, contact and phone: blanked when the vendor or the address code
// is not the one remembered as its field was entered, then filled from the vendor or address.
void POForm::take_vendor_details() {
    if (POH.VENDCODE != remembered_vendor_ || POH.ADDRESSCODE != remembered_address_) blank_vendor_details();
    vendor_details();
    remembered_vendor_ = POH.VENDCODE;
    remembered_address_ = POH.ADDRESSCODE;
}

// Each blank ship-to field takes the location's value (INLO, as the location was read).
void POForm::take_ship_to_from_location() {
    purchasing::ship_to_from_location(purchasing::ShipToFill::Blanks);
    window().display();
}

} // namespace entry
