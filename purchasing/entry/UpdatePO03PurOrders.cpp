// UpdatePO03PurOrders: opening, the header's fields and buttons, Prior and Next.
#include "purchasing/entry/UpdatePO03PurOrders.h"

#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/CALENDARCLASS.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "platform/siblings/Siblings.h"
#include "purchasing/common/Overflow.h"
#include "purchasing/common/POStatus.h"
#include "purchasing/common/RecordBindings.h"
#include "purchasing/entry/BrowseOrders.h"
#include "purchasing/entry/ModuleVariables.h"
#include "purchasing/entry/POForm.h"
#include "purchasing/entry/UpdatePO04DetailForm.h"
#include "purchasing/entry/VendorDetails.h"
#include "resources/purchasing/UpdatePO03PurOrders.h"

namespace entry {

PO03POHEADERRecord& POFormHistory() {
    thread_local PO03POHEADERRecord history;
    return history;
}

namespace {

module::WindowSetup form_setup() {
    module::WindowSetup s;
    s.procedure = "UpdatePO03PurOrders";
    s.kind = module::LineFormWindowKind;
    s.help_topic = "EnterModifyPOs.htm";
    s.close_button = "?Cancel";
    s.sheet = "?CurrentTab";
    s.navigable_buttons = {"?VendorInfo",    "?NewItem",     "?LookupLocation", "?LookupVendor",
                           "?LookupAddress", "?LookupState", "?Calendar"};
    return s;
}

// The history fields: control and the field's number in the header.
struct HistoryEntry {
    const char* control;
    int number;
};
constexpr HistoryEntry HistoryFields[] = {
    {"?POH:VENDORADDR", 3},  {"?POH:LOCATION", 1},   {"?POH:PONUMBER", 2},
    {"?POH:DATE", 16},       {"?POH:VENDCODE", 4},   {"?POH:ADDRESSCODE", 5},
    {"?POH:SHIPTONAME", 6},  {"?POH:ADDRESS1", 7},   {"?POH:ADDRESS2", 8},
    {"?POH:CITY", 9},        {"?POH:STATE", 10},     {"?POH:ZIP", 11},
    {"?POH:TERMS", 13},      {"?POH:CONTACT", 23},   {"?POH:PHONE", 22},
    {"?POH:FOB", 15},        {"?POH:VIA", 14},       {"?POH:SALESTAXRATE", 25},
    {"?POH:BUYER", 12},      {"?POH:REFERENCE", 21}, {"?POH:SALESTAXAMOUNT", 26},
    {"?POH:FREIGHTAMT", 24}, {"?POH:TOTALCOST", 20},
};

const kov::ExportTable& table(const kov::ExportTable* (*source)()) {
    return *source();
}

} // namespace

POForm::POForm(kov::Window& w)
    : WindowFrame(w, form_setup()), Lines(*this), EditQuantity(Lines), EditItem(Lines, *this),
      EditVendorItem(Lines), EditDescription(Lines), EditUnit(Lines), EditDueDate(Lines), EditCost(Lines),
      Navigation(*this) {}

POForm::~POForm() = default;

std::int32_t POForm::Lookup(int number) {
    return RUN(number, kov::SelectRecord);
}

void POForm::set_up() {
    kov::Window& w = window();
    ADDHISTORYFILE(POH, POFormHistory());
    for (const HistoryEntry& f : HistoryFields)
        ADDHISTORYFIELD(w.number(f.control), f.number);
    ADDUPDATEFILE(RELATE.PO03POHEADER);

    // The lines.
    Lines.INIT(*this, w.number("?List"), RELATE.PO04PODetail, POD.PKLOCPOLINE);
    Lines.ADDLINK(POD.Location, POH.LOCATION);
    Lines.ADDLINK(POD.PONumber, POH.PONUMBER);
    Lines.ADDFIELD(POD.QTYORDER);
    Lines.ADDFIELD(POD.QTYRECEIVED);
    Lines.ADDFIELD(POD.ITEMNUMBER);
    Lines.ADDFIELD(POD.VENDORITEM);
    Lines.ADDFIELD(POD.DESCRIPTION);
    Lines.ADDFIELD(POD.UOM);
    Lines.ADDFIELD(LOC.LEADTIME);
    Lines.ADDFIELD(POD.DATE);
    Lines.ADDFIELD(POD.COST);
    Lines.ADDFIELD(POD.EXTCOST);
    Lines.ADDFIELD(POD.SERIALNO);
    Lines.ADDFIELD(POD.DATERECEIVED);
    Lines.ADDEDITCONTROL(EditQuantity, 1, w.number("?EditQuantity"));
    Lines.ADDEDITCONTROL(EditItem, 3, w.number("?EditItem"), w.number("?EditItem:Lookup"));
    Lines.ADDEDITCONTROL(EditVendorItem, 4, w.number("?EditVendorItem"));
    Lines.ADDEDITCONTROL(EditDescription, 5, w.number("?EditDescription"));
    Lines.ADDEDITCONTROL(EditUnit, 6, w.number("?EditUnit"));
    Lines.ADDEDITCONTROL(EditDueDate, 8, w.number("?EditDueDate"), w.number("?EditDueDate:Lookup"));
    Lines.ADDEDITCONTROL(EditCost, 9, w.number("?EditCost"));
    Lines.InsertControl = w.number("?Insert");
    Lines.ChangeControl = w.number("?Change");
    Lines.DeleteControl = w.number("?Delete");
    Lines.POPUP = true;
    Lines.EDITFROMPOPUP = true;
    ADDITEM(Lines);

    // One transaction writes the header, its lines, the on-order quantities and the counter.
    Transaction.ADDFILE(ACCESS.PO03POHEADER);
    Transaction.ADDFILE(ACCESS.PO04PODetail);
    Transaction.ADDFILE(ACCESS.IN02INVITEM);
    Transaction.ADDFILE(ACCESS.PO01POCompany);

    // Prior and Next step through the purchase orders of the browse's tab, in its order.
    Navigation.INIT(ACCESS.PO03POHEADER, this);
    for (int order = 1; order <= BrowseOrderCount; ++order)
        Navigation.ADDSORTORDER(BrowseOrderAt(order).key);
    const int order = BrowseOrderOfTab(MOD.BrowseTab);
    Navigation.SETSORT(order);
    Navigation.SETFILTER(BrowseOrderAt(order).filter);
    ADDITEM(Navigation);

    SETRUNTABLE({
        [] {
            table(kov_exports_GORLITH)
                .call<void(std::string)>("BROWSEPO02ITEMFILEFORLOCATION", POH.LOCATION.clip());
        },
        [] { UpdatePO04DetailForm(); },
        [] {
            table(kov_exports_ARBELT).call<void(std::string)>("SELECTAP02VENDADDRESS", POH.VENDCODE.clip());
        },
        [] { table(kov_exports_ESKARD).call<void()>("BROWSEIN03LOCATIONFILE"); },
        [] { table(kov_exports_CORMAST).call<void()>("BROWSEAP02VENDORFORUPDATE"); },
        [] { table(kov_exports_GORLITH).call<void()>("SELECTSTATESINPO"); },
    });
}

void POForm::open_files() {
    RELATE.AP02VENDOR.SETOPENRELATED();
    RELATE.AP02VENDOR.OPEN();
    RELATE.PO03POHEADER.OPEN();
    RELATE.AP11TERMSCODE.OPEN();
    RELATE.IN01COMPANY.OPEN();
    RELATE.PO01POCompany.OPEN();
    RELATE.STATES.OPEN();
    ACCESS.AP02VENDORADDRESS.USEFILE(2);
    ACCESS.IN02INVITEM.USEFILE(2);
    ACCESS.PO02POITEM.USEFILE(2);
    ACCESS.IN03LOCATION.USEFILE(2);
    ACCESS.PO04PODetail.USEFILE(2);
}

void POForm::close_files() {
    ACCESS.PO04PODetail.CLOSE();
    ACCESS.IN03LOCATION.CLOSE();
    ACCESS.PO02POITEM.CLOSE();
    ACCESS.IN02INVITEM.CLOSE();
    ACCESS.AP02VENDORADDRESS.CLOSE();
    RELATE.STATES.CLOSE();
    RELATE.PO01POCompany.CLOSE();
    RELATE.IN01COMPANY.CLOSE();
    RELATE.AP11TERMSCODE.CLOSE();
    RELATE.PO03POHEADER.CLOSE();
    RELATE.AP02VENDOR.CLOSE();
}

int POForm::before_open() {
    if (REQUEST == kov::DeleteRecord) Lines.LOAD();
    if (REQUEST == kov::ViewRecord) return 0;
    OKCONTROL = window().number("?OK");
    if (PRIMEUPDATE() != 0) return 5;
    shown_number_ = POH.PONUMBER;
    return 0;
}

int POForm::PRIMEUPDATE() {
    const int rc = Lines.BEFOREPRIMEUPDATE();
    if (rc == 3) return 3;
    // A transaction asked for here is not held while the form waits: the save opens its own.
    if (rc == 5) {
        if (Transaction.BEGINLOGOUT() != 0) return 3;
        Transaction.ROLLBACK();
    }
    return WindowFrame::PRIMEUPDATE();
}

void POForm::PRIMEFIELDS() {
    APVEN.VENDNAME = "";
    if (REQUEST != kov::InsertRecord) return;
    ACCESS.PO01POCompany.TRYFETCHFIRST();
    POH.PONUMBER = POCO.NextPONumber;
    POH.BUYER = POCO.DefaultBuyer;
    POH.VIA = POCO.DefaultVia;
    POH.FOB = POCO.DefaultFOB;
    POH.DATE = kov::today();
    POH.SALESTAXRATE = POCO.SalesTaxRate.num().rounded(4);
}

void POForm::after_open() {
    kov::Window& w = window();
    ACCESS.IN01COMPANY.TRYFETCHFIRST();
    MOD.PrintPO = "N";
    if (REQUEST == kov::InsertRecord) {
        POH.LOCATION = INCO.DefaultLocation;
        INLO.Location = POH.LOCATION;
        if (ACCESS.IN03LOCATION.TRYFETCH(INLO.PKLOCATION) == 0) {
            POH.SHIPTONAME = INLO.Name;
            POH.ADDRESS1 = INLO.Address1;
            POH.ADDRESS2 = INLO.Address2;
            POH.CITY = INLO.City;
            POH.STATE = INLO.State;
            POH.ZIP = INLO.Zip;
        }
        w.disable(w.number("?Prior"));
    }
    ACCESS.PO01POCompany.TRYFETCHFIRST();
    if (POCO.LABEL.clip().empty()) POCO.LABEL = "SHIP FOB";
    // The number comes from the counter when the purchase order is saved.
    w.set_read_only(w.number("?POH:PONUMBER"), true);
    if (REQUEST == kov::ViewRecord) {
        // Nothing can change; OK stays to close the form.
        for (int c : w.numbers())
            if (c < 1000 && kov::takes_typing(w.type(c))) w.set_read_only(c, true);
        for (const char* id : {"?Print", "?Insert", "?Change", "?Delete", "?LookupLocation", "?LookupVendor",
                               "?LookupAddress", "?LookupState", "?Calendar"})
            w.disable(w.number(id));
    }
    show_record();
    if (REQUEST == kov::ChangeRecord) w.select(w.number("?List"));
}

// Opening steps that depend on the purchase order shown (again after Prior and Next).
void POForm::show_record() {
    kov::Window& w = window();
    ReadVendorAndAddress();
    build_vendor_lines();
    OnOrder.clear();
    location_fixed_ = false;
    read_only_keys(REQUEST == kov::ChangeRecord);
    const int list = w.number("?List");
    const bool partial = REQUEST == kov::ChangeRecord && IsPartialStatus(POH.Status.clip());
    w.set_column_width(list, 2, partial ? 39 : 0);
    w.set_column_width(list, 5, partial ? 103 : 142);
    // A new purchase order has no lines yet, whatever the file holds under the number shown.
    if (REQUEST != kov::InsertRecord && (REQUEST != kov::DeleteRecord || Lines.RECORDS() == 0)) Lines.LOAD();
    RESET(true);
}

void POForm::read_only_keys(bool change) {
    kov::Window& w = window();
    for (const char* id : {"?POH:VENDCODE", "?POH:ADDRESSCODE"})
        w.set_read_only(w.number(id), change);
    w.set_read_only(w.number("?POH:LOCATION"), change || location_fixed_);
    w.disable(w.number("?LookupVendor"), change);
    w.disable(w.number("?LookupAddress"), change);
    w.disable(w.number("?LookupLocation"), change || location_fixed_);
}

void PONavigation::TAKEMOVED() {
    form_.REQUEST = kov::ChangeRecord;
    MOD.Status = StatusLegend(POH.Status.clip());
    form_.window().enable(form_.window().number("?Prior"));
    form_.window().set_caption("Modify Purchase Order");
    form_.show_record();
    FORMVCRCLASS::TAKEMOVED();
}

void POForm::ASK() {
    kov::Window& w = window();
    if (REQUEST == kov::ViewRecord)
        w.set_caption("View Record");
    else if (REQUEST == kov::InsertRecord)
        w.set_caption("Enter Purchase Order");
    else if (REQUEST == kov::ChangeRecord)
        w.set_caption("Modify Purchase Order");
    WindowFrame::ASK();
}

void POForm::build_vendor_lines() {
    BuildVendorAddressLines(LOC.VENDORADDR1, LOC.VENDORADDR2, LOC.VENDORADDR3);
    if (window().is_open()) window().display();
}

void POForm::blank_vendor_details() {
    POH.CONTACT = "";
    POH.TERMS = "";
    POH.PHONE = "";
}

void POForm::vendor_details() {
    if (!FillVendorDetails()) {
        kov::MESSAGE("This Address Code not found for vendor.", "Warning");
        window().display(window().number("?POH:ADDRESSCODE"));
    }
}

void POForm::blank_ship_to() {
    POH.SHIPTONAME = "";
    POH.ADDRESS1 = "";
    POH.ADDRESS2 = "";
    POH.CITY = "";
    POH.STATE = "";
    POH.ZIP = "";
}

void POForm::RecalculateTotals() {
    const kov::Num subtotal = LOC.TOTALEXTCOST.num();
    const kov::Num rate = POH.SALESTAXRATE.num();
    const kov::Num freight = POH.FREIGHTAMT.num();
    // What would not fit was refused at its entry; the totals then stand as they were.
    if (purchasing::CheckOrderTotals(subtotal, rate, freight).empty()) {
        const purchasing::OrderTotals totals = purchasing::ComputeOrderTotals(subtotal, rate, freight);
        POH.SALESTAXAMOUNT = totals.tax;
        POH.TOTALCOST = totals.total;
    }
    if (window().is_open()) window().display();
}

bool POForm::RefuseOverflow(int control) {
    const std::string refusal = Lines.Refusal();
    if (refusal.empty()) return false;
    purchasing::RefuseFormEntry(window(), control, refusal);
    return true;
}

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
    kov::Window& w = window();
    const int f = FIELD();
    const bool insert = REQUEST == kov::InsertRecord;
    const bool change = REQUEST == kov::ChangeRecord;
    // "Focus back and stop": the field keeps the focus and the OK pass ends there.
    auto stay = [&](const char* id) {
        w.select(w.number(id));
        return Level.Notify;
    };

    if (is(f, "?POH:VENDCODE")) {
        info_vendor_ = POH.VENDCODE;
        if (change) return Level.Benign;
        if (!POH.VENDCODE.clip().empty() || w.control(f).required) {
            APVEN.VendCode = POH.VENDCODE;
            if (ACCESS.AP02VENDOR.TRYFETCH(APVEN.UKVENDCODE) != 0) {
                APVEN.VendCode = POH.VENDCODE;
                if (Lookup(5) != kov::RequestCompleted) return stay("?POH:VENDCODE");
                POH.VENDCODE = APVEN.VendCode;
            }
        }
        RESET(false);
        if (insert) {
            if (POH.VENDCODE != remembered_vendor_ || POH.ADDRESSCODE != remembered_address_)
                blank_vendor_details();
            vendor_details();
            remembered_vendor_ = POH.VENDCODE;
            remembered_address_ = POH.ADDRESSCODE;
        }
        build_vendor_lines();
        return Level.Benign;
    }
    if (is(f, "?POH:ADDRESSCODE")) {
        if (change) return Level.Benign;
        if (insert) {
            if (POH.VENDCODE != remembered_vendor_ || POH.ADDRESSCODE != remembered_address_)
                blank_vendor_details();
            vendor_details();
            remembered_vendor_ = POH.VENDCODE;
            remembered_address_ = POH.ADDRESSCODE;
        } else {
            ReadVendorAndAddress();
        }
        build_vendor_lines();
        return Level.Benign;
    }
    if (is(f, "?POH:VENDORADDR")) {
        if (ACCEPTINGALL()) return Level.Benign;
        if (!POH.VENDORADDR().clip().empty() || w.control(f).required) {
            APVADD.VENDORADDR() = POH.VENDORADDR();
            if (ACCESS.AP02VENDORADDRESS.TRYFETCH(APVADD.PKVENDORADDR) != 0) {
                APVADD.VENDORADDR() = POH.VENDORADDR();
                if (Lookup(3) != kov::RequestCompleted) return stay("?POH:VENDORADDR");
                POH.VENDORADDR() = APVADD.VENDORADDR();
            }
        }
        RESET(false);
        return Level.Benign;
    }
    if (is(f, "?LookupAddress")) {
        w.select(w.number("?POH:ADDRESSCODE"));
        UPDATE();
        APVADD.VENDORADDR() = POH.VENDORADDR();
        if (Lookup(3) == kov::RequestCompleted) POH.VENDORADDR() = APVADD.VENDORADDR();
        RESET(true);
        return Level.Benign;
    }
    if (is(f, "?POH:LOCATION")) {
        if (insert && POH.LOCATION != remembered_location_) blank_ship_to();
        if (change) return Level.Benign;
        if (!POH.LOCATION.clip().empty() || w.control(f).required) {
            INLO.Location = POH.LOCATION;
            if (ACCESS.IN03LOCATION.TRYFETCH(INLO.PKLOCATION) != 0) {
                INLO.Location = POH.LOCATION;
                if (Lookup(4) != kov::RequestCompleted) return stay("?POH:LOCATION");
                POH.LOCATION = INLO.Location;
            }
        }
        RESET(false);
        if (insert && !POH.LOCATION.clip().empty()) {
            if (POH.SHIPTONAME.clip().empty()) POH.SHIPTONAME = INLO.Name;
            if (POH.ADDRESS1.clip().empty()) POH.ADDRESS1 = INLO.Address1;
            if (POH.ADDRESS2.clip().empty()) POH.ADDRESS2 = INLO.Address2;
            if (POH.CITY.clip().empty()) POH.CITY = INLO.City;
            if (POH.STATE.clip().empty()) POH.STATE = INLO.State;
            if (POH.ZIP.clip().empty()) POH.ZIP = INLO.Zip;
            w.display();
        }
        remembered_location_ = POH.LOCATION;
        return Level.Benign;
    }
    if (is(f, "?LookupLocation")) {
        remembered_location_ = POH.LOCATION;
        UPDATE();
        if (Lookup(4) == kov::RequestCompleted) POH.LOCATION = INLO.Location;
        RESET(true);
        if (POH.LOCATION != remembered_location_) {
            blank_ship_to();
            remembered_location_ = POH.LOCATION;
        }
        w.select(w.number("?POH:LOCATION"));
        return Level.Benign;
    }
    if (is(f, "?Calendar")) {
        UPDATE();
        CALENDARCLASS calendar;
        if (calendar.ASK("Select a Date", POH.DATE.value()) == kov::RequestCompleted) {
            POH.DATE = calendar.SELECTEDDATE;
            w.display(w.number("?POH:DATE"));
        }
        RESET(true);
        return Level.Benign;
    }
    if (is(f, "?LookupVendor")) {
        remembered_vendor_ = POH.VENDCODE;
        UPDATE();
        APVEN.VendCode = POH.VENDCODE;
        if (Lookup(5) == kov::RequestCompleted) POH.VENDCODE = APVEN.VendCode;
        RESET(true);
        if (POH.VENDCODE != remembered_vendor_) {
            blank_vendor_details();
            remembered_vendor_ = POH.VENDCODE;
        }
        w.select(w.number("?POH:VENDCODE"));
        return Level.Benign;
    }
    if (is(f, "?POH:STATE")) {
        if (!POH.STATE.clip().empty() || w.control(f).required) {
            ST.StateCode = POH.STATE;
            if (ACCESS.STATES.TRYFETCH(ST.PKSTATECODE) != 0) {
                if (Lookup(6) != kov::RequestCompleted) return stay("?POH:STATE");
                POH.STATE = ST.StateCode;
            }
        }
        RESET(false);
        return Level.Benign;
    }
    if (is(f, "?LookupState")) {
        UPDATE();
        if (Lookup(6) == kov::RequestCompleted) POH.STATE = ST.StateCode;
        RESET(true);
        return Level.Benign;
    }
    if (is(f, "?POH:FREIGHTAMT")) {
        if (RefuseOverflow(f)) return Level.Notify;
        RecalculateTotals();
        return WindowFrame::TAKEACCEPTED();
    }
    if (is(f, "?POH:SALESTAXRATE")) {
        if (RefuseOverflow(f)) return Level.Notify;
        const int rc = WindowFrame::TAKEACCEPTED();
        RecalculateTotals();
        return rc;
    }
    if (is(f, "?VendorInfo")) {
        STARTSIBLING(table(kov_exports_CORMAST).function<void(std::string)>("BROWSEAP02VENDORINFO"),
                     info_vendor_.clip());
        return Level.Benign;
    }
    if (is(f, "?NewItem")) {
        STARTSIBLING(table(kov_exports_DELVIN).function<void()>("BROWSEIN02ITEMFILE"));
        return Level.Benign;
    }
    if (is(f, "?DetailInfo")) {
        const int row = Lines.CURRENTROW();
        if (row == 0 || Lines.EDITACTION() != SINV::NoAction) return Level.Benign;
        Lines.GETROW(row);
        if (RUN(2, kov::ChangeRecord) == kov::RequestCompleted) Lines.PUTROW(row);
        RESET(false);
        return Level.Benign;
    }
    if (is(f, "?Prior") || is(f, "?Next")) {
        status_rule_due_ = true;
        UPDATE();
        TAKEVCR(is(f, "?Next") ? kov::VcrForward : kov::VcrBackward);
        return Level.Notify;
    }
    if (is(f, "?OK")) {
        if (REQUEST == kov::ViewRecord) {
            SETRESPONSE(kov::RequestCompleted);
            return Level.Notify;
        }
        status_rule_due_ = true;
        const int rc = WindowFrame::TAKEACCEPTED();
        UPDATE();
        return rc;
    }
    if (is(f, "?Print")) {
        status_rule_due_ = false;
        print();
        return Level.Notify;
    }
    return WindowFrame::TAKEACCEPTED();
}

void POForm::status_rule() {
    if (MOD.PrintPO.clip() != "Y" && !IsPartialStatus(POH.Status.clip())) POH.Status = "N";
    MOD.PrintPO = "N";
}

} // namespace entry

void entry::UpdatePO03PurOrders() {
    kov::Window w(UpdatePO03PurOrders_window());
    POForm ThisWindow(w);
    purchasing::bind_header_fields(w);
    w.bind("?MOD:Status", kov::FieldRef(MOD.Status));
    w.bind("?LOC:VENDORADDR1", kov::FieldRef(ThisWindow.LOC.VENDORADDR1));
    w.bind("?LOC:VENDORADDR2", kov::FieldRef(ThisWindow.LOC.VENDORADDR2));
    w.bind("?LOC:VENDORADDR3", kov::FieldRef(ThisWindow.LOC.VENDORADDR3));
    w.bind("?LOC:TOTALEXTCOST", kov::FieldRef(ThisWindow.LOC.TOTALEXTCOST));
    GLOBALRESPONSE = ThisWindow.RUN();
}
