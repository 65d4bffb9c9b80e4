// UpdatePO03PurOrders: opening, the run table, the record shown, Prior and Next; what the fields
// and buttons do when accepted is in POFormAccepted.cpp.
#include "purchasing/entry/UpdatePO03PurOrders.h"

#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "platform/siblings/Siblings.h"
#include "purchasing/common/Overflow.h"
#include "purchasing/common/POStatus.h"
#include "purchasing/common/RecordBindings.h"
#include "purchasing/common/ShipTo.h"
#include "purchasing/entry/BrowseOrders.h"
#include "purchasing/entry/ModuleVariables.h"
#include "purchasing/entry/POForm.h"
#include "purchasing/entry/UpdatePO04DetailForm.h"
#include "purchasing/entry/VendorDetails.h"
#include "purchasing/printing/AddressBlocks.h"
#include "resources/purchasing/UpdatePO03PurOrders.h"

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace entry {

// One history record for each thread; it outlives a single run of the form, so history values
// carry over between runs on that thread.
PO03POHEADERRecord& po_form_history() {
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

// The history fields: control and the field's number in the header (a number nothing reads).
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

// Turns an export-table accessor into its table, so a run entry can call a named procedure from
// it.
const kov::ExportTable& table(const kov::ExportTable* (*source)()) {
    return *source();
}

} // namespace

// Each column editor works on Lines; the item editor also gets the form, for its lookups and the
// lead time.
POForm::POForm(kov::Window& w)
    : WindowFrame(w, form_setup()), Lines(*this), EditQuantity(Lines), EditItem(Lines, *this),
      EditVendorItem(Lines), EditDescription(Lines), EditUnit(Lines), EditDueDate(Lines), EditCost(Lines),
      Navigation(*this) {}

POForm::~POForm() = default;

// Runs the run-table entry for `run` in select mode; set_up_runs places each Run in slot run minus
// 1, so the cast gives its place in the table.
std::int32_t POForm::look_up(Run run) {
    return RUN(static_cast<int>(run), kov::SelectRecord);
}

void POForm::set_up() {
    kov::Window& w = window();
    ADDHISTORYFILE(POH, po_form_history());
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
    // LOC.LEADTIME is the form's own field; SETQUEUERECORD fills it for each row from that row's
    // PO item.
    Lines.ADDFIELD(LOC.LEADTIME);
    Lines.ADDFIELD(POD.DATE);
    Lines.ADDFIELD(POD.COST);
    Lines.ADDFIELD(POD.EXTCOST);
    Lines.ADDFIELD(POD.SERIALNO);
    Lines.ADDFIELD(POD.DATERECEIVED);
    Lines.ADDEDITCONTROL(EditQuantity, ColQtyOrder, w.number("?EditQuantity"));
    Lines.ADDEDITCONTROL(EditItem, ColItem, w.number("?EditItem"), w.number("?EditItem:Lookup"));
    Lines.ADDEDITCONTROL(EditVendorItem, ColVendorItem, w.number("?EditVendorItem"));
    Lines.ADDEDITCONTROL(EditDescription, ColDescription, w.number("?EditDescription"));
    Lines.ADDEDITCONTROL(EditUnit, ColUnit, w.number("?EditUnit"));
    Lines.ADDEDITCONTROL(EditDueDate, ColDueDate, w.number("?EditDueDate"), w.number("?EditDueDate:Lookup"));
    Lines.ADDEDITCONTROL(EditCost, ColCost, w.number("?EditCost"));
    Lines.InsertControl = w.number("?Insert");
    Lines.ChangeControl = w.number("?Change");
    Lines.DeleteControl = w.number("?Delete");
    // Rows are edited from the list's popup as well as from the Insert, Change and Delete buttons.
    Lines.POPUP = true;
    Lines.EDITFROMPOPUP = true;
    ADDITEM(Lines);

    // One transaction writes the header, its lines, the on-order quantities and the counter.
    Transaction.ADDFILE(ACCESS.PO03POHEADER);
    Transaction.ADDFILE(ACCESS.PO04PODetail);
    Transaction.ADDFILE(ACCESS.IN02INVITEM);
    // The company file is in the transaction so that a rolled-back save also undoes
    // advance_po_number's counter write.
    Transaction.ADDFILE(ACCESS.PO01POCompany);

    // Prior and Next step through the purchase orders of the browse's tab, in its order.
    Navigation.INIT(ACCESS.PO03POHEADER, this);
    // Every browse sort order is added, then the one for the browse's current tab is chosen along
    // with its filter.
    for (int order = 1; order <= BrowseOrderCount; ++order)
        Navigation.ADDSORTORDER(browse_order_at(order).key);
    const int order = browse_order_of_tab(MOD.browse_tab);
    Navigation.SETSORT(order);
    Navigation.SETFILTER(browse_order_at(order).filter);
    ADDITEM(Navigation);

    set_up_runs();
}

// The run table, each entry in the place its name gives it.
void POForm::set_up_runs() {
    const std::pair<Run, std::function<void()>> runs[] = {
        {Run::ItemLookup,
         [] {
             table(kov_exports_GORLITH)
                 .call<void(std::string)>("BROWSEPO02ITEMFILEFORLOCATION", POH.LOCATION.clip());
         }},
        {Run::DetailForm, [] { UpdatePO04DetailForm(); }},
        {Run::AddressLookup,
         [] {
             table(kov_exports_ARBELT).call<void(std::string)>("SELECTAP02VENDADDRESS", POH.VENDCODE.clip());
         }},
        {Run::LocationLookup, [] { table(kov_exports_ESKARD).call<void()>("BROWSEIN03LOCATIONFILE"); }},
        {Run::VendorLookup, [] { table(kov_exports_CORMAST).call<void()>("BROWSEAP02VENDORFORUPDATE"); }},
        {Run::StateLookup, [] { table(kov_exports_GORLITH).call<void()>("SELECTSTATESINPO"); }},
    };
    // Each call goes into slot run minus 1, so the table follows the Run values whatever order the
    // list gives them in. at() throws on a Run beyond the six entries.
    std::vector<std::function<void()>> in_order(std::size(runs));
    for (const auto& [run, call] : runs)
        in_order.at(static_cast<std::size_t>(run) - 1) = call;
    SETRUNTABLE(std::move(in_order));
}

// Opens what the form reads and writes before it runs; close_files closes the same files in
// reverse order.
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

// A delete loads its lines first so they are shown. A view returns before OK is set and before
// priming, so nothing is prepared for update.
int POForm::before_open() {
    if (REQUEST == kov::DeleteRecord) Lines.LOAD();
    if (REQUEST == kov::ViewRecord) return 0;
    OKCONTROL = window().number("?OK");
    if (PRIMEUPDATE() != 0) return 5;
    // Kept so that a save can tell the person when another station took this number.
    shown_number_ = POH.PONUMBER;
    return 0;
}

int POForm::PRIMEUPDATE() {
    const int rc = Lines.BEFOREPRIMEUPDATE();
    // A 3 from the lines is passed straight back, and the header is not primed.
    if (rc == 3) return 3;
    // A transaction asked for here is not held while the form waits: the save opens its own.
    if (rc == 5) {
        // If the transaction cannot begin, priming is refused with 3.
        if (Transaction.BEGINLOGOUT() != 0) return 3;
        Transaction.ROLLBACK();
    }
    return WindowFrame::PRIMEUPDATE();
}

// Clears the vendor name for every request. Only a new order is primed from the company record:
// its number is the counter as it stands now, shown read-only, and the save reserves the real
// number.
void POForm::PRIMEFIELDS() {
    APVEN.VENDNAME = "";
    if (REQUEST != kov::InsertRecord) return;
    ACCESS.PO01POCompany.TRYFETCHFIRST();
    POH.PONUMBER = POCO.NextPONumber;
    POH.BUYER = POCO.DefaultBuyer;
    POH.VIA = POCO.DefaultVia;
    POH.FOB = POCO.DefaultFOB;
    POH.DATE = kov::today();
    // The company's tax rate is stored rounded to four places.
    POH.SALESTAXRATE = POCO.SalesTaxRate.num().rounded(4);
}

void POForm::after_open() {
    kov::Window& w = window();
    ACCESS.IN01COMPANY.TRYFETCHFIRST();
    // Starts with no print recorded, so status_rule treats the first save as unprinted.
    MOD.PrintPO = "N";
    if (REQUEST == kov::InsertRecord) {
        // A new order starts at the inventory company's default location, and its ship-to is
        // filled from that location when it is on file.
        POH.LOCATION = INCO.DefaultLocation;
        INLO.Location = POH.LOCATION;
        if (ACCESS.IN03LOCATION.TRYFETCH(INLO.PKLOCATION) == 0)
            purchasing::ship_to_from_location(purchasing::ShipToFill::All);
        // Prior starts disabled on a new order; PONavigation::TAKEMOVED enables it again.
        w.disable(w.number("?Prior"));
    }
    ACCESS.PO01POCompany.TRYFETCHFIRST();
    LOC.FOBLABEL = printing::fob_caption();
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
    // A change opens with the focus on the lines.
    if (REQUEST == kov::ChangeRecord) w.select(w.number("?List"));
}

// Opening steps that depend on the purchase order shown (again after Prior and Next).
void POForm::show_record() {
    kov::Window& w = window();
    read_vendor_and_address();
    build_vendor_lines();
    // Queued on-order changes belong to the order shown before, so they are dropped.
    OnOrder.clear();
    // The first inserted line sets this again in GETEDITROW.
    location_fixed_ = false;
    read_only_keys(REQUEST == kov::ChangeRecord);
    const int list = w.number("?List");
    const bool partial = REQUEST == kov::ChangeRecord && purchasing::is_partial_status(POH.Status.clip());
    // Showing the received column takes space from the description: 39 plus 103 is the 142 the
    // description has alone.
    w.set_column_width(list, ColQtyReceived, partial ? 39 : 0);
    w.set_column_width(list, ColDescription, partial ? 103 : 142);
    // A new purchase order has no lines yet, whatever the file holds under the number shown.
    if (REQUEST != kov::InsertRecord && (REQUEST != kov::DeleteRecord || Lines.RECORDS() == 0)) Lines.LOAD();
    RESET(true);
}

// On a change the vendor, address and location cannot be edited, and their lookups are disabled;
// the location and its lookup also lock once a line has fixed it.
void POForm::read_only_keys(bool change) {
    kov::Window& w = window();
    for (const char* id : {"?POH:VENDCODE", "?POH:ADDRESSCODE"})
        w.set_read_only(w.number(id), change);
    w.set_read_only(w.number("?POH:LOCATION"), change || location_fixed_);
    w.disable(w.number("?LookupVendor"), change);
    w.disable(w.number("?LookupAddress"), change);
    w.disable(w.number("?LookupLocation"), change || location_fixed_);
}

// After Prior or Next the form edits the order reached: it switches to change mode, shows that
// order's status legend and reloads what depends on it.
void PONavigation::TAKEMOVED() {
    form_.REQUEST = kov::ChangeRecord;
    MOD.Status = purchasing::status_legend(POH.Status.clip());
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
    // The caption is set from the request first, so it matches the mode when the window asks.
    WindowFrame::ASK();
}

void POForm::build_vendor_lines() {
    // Rebuilds the three vendor address lines and refreshes the window if it is open.
    build_vendor_address_lines(LOC.VENDORADDR1, LOC.VENDORADDR2, LOC.VENDORADDR3);
    if (window().is_open()) window().display();
}

void POForm::blank_vendor_details() {
    POH.CONTACT = "";
    POH.TERMS = "";
    POH.PHONE = "";
}

// When fill_vendor_details fails, the person is warned and the address code field is redisplayed.
void POForm::vendor_details() {
    if (!fill_vendor_details()) {
        kov::MESSAGE("This Address Code not found for vendor.", "Warning");
        window().display(window().number("?POH:ADDRESSCODE"));
    }
}

void POForm::recalculate_totals() {
    const kov::Num subtotal = LOC.TOTALEXTCOST.num();
    const kov::Num rate = POH.SALESTAXRATE.num();
    const kov::Num freight = POH.FREIGHTAMT.num();
    // What would not fit was refused at its entry; the totals then stand as they were.
    if (purchasing::check_order_totals(subtotal, rate, freight).empty()) {
        const purchasing::OrderTotals totals = purchasing::compute_order_totals(subtotal, rate, freight);
        POH.SALESTAXAMOUNT = totals.tax;
        POH.TOTALCOST = totals.total;
    }
    if (window().is_open()) window().display();
}

// Returns true when the lines or totals would overflow; the refusal is then shown on `control`.
bool POForm::refuse_overflow(int control) {
    const std::string refusal = Lines.overflow_refusal();
    if (refusal.empty()) return false;
    purchasing::refuse_form_entry(window(), control, refusal);
    return true;
}

void POForm::status_rule() {
    // An order saved without a print and without a partial status goes back to N. PrintPO is then
    // reset, so the next save applies the rule again; for example, an O order changed and saved
    // without printing becomes N.
    if (MOD.PrintPO.clip() != "Y" && !purchasing::is_partial_status(POH.Status.clip())) POH.Status = "N";
    MOD.PrintPO = "N";
}

} // namespace entry

// Builds the order window and its form, binds the header, status, vendor-address, subtotal and FOB
// caption fields, runs the form and leaves its response in GLOBALRESPONSE.
void entry::UpdatePO03PurOrders() {
    kov::Window w(UpdatePO03PurOrdersWindow());
    POForm ThisWindow(w);
    purchasing::bind_header_fields(w);
    w.bind("?MOD:Status", kov::FieldRef(MOD.Status));
    w.bind("?LOC:VENDORADDR1", kov::FieldRef(ThisWindow.LOC.VENDORADDR1));
    w.bind("?LOC:VENDORADDR2", kov::FieldRef(ThisWindow.LOC.VENDORADDR2));
    w.bind("?LOC:VENDORADDR3", kov::FieldRef(ThisWindow.LOC.VENDORADDR3));
    w.bind("?LOC:TOTALEXTCOST", kov::FieldRef(ThisWindow.LOC.TOTALEXTCOST));
    w.bind("?POCO:LABEL", kov::FieldRef(ThisWindow.LOC.FOBLABEL));
    GLOBALRESPONSE = ThisWindow.RUN();
}
