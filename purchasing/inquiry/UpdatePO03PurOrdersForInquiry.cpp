// UpdatePO03PurOrdersForInquiry: one purchase order read-only, stepping in the browse's order
// and status filter.
#include "purchasing/inquiry/UpdatePO03PurOrdersForInquiry.h"

#include "common/ModuleServices.h"
#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/BROWSECLASS.h"
#include "platform/global/framework/FORMVCRCLASS.h"
#include "platform/global/framework/STEPLOCATORCLASS.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Display.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Window.h"
#include "purchasing/common/HeaderBrowseRow.h"
#include "purchasing/common/RecordBindings.h"
#include "purchasing/inquiry/InquiryStatusFilter.h"
#include "purchasing/inquiry/InquiryVendorBlock.h"
#include "purchasing/inquiry/ModuleVariables.h"
#include "purchasing/inquiry/UpdatePO04DetailFormInquiry.h"
#include "resources/purchasing/UpdatePO03PurOrdersForInquiry.h"

#include <string>

namespace inquiry {

namespace {

using purchasing::Band;

// Declared ahead so InquiryNavigation can hold a reference to it; TAKEMOVED is defined after the
// form class.
class InquiryForm;

// The PO's lines, banded like the browse.
class InquiryLines : public BROWSECLASS {
public:
    // Bands each row as it is set; FETCH re-bands the whole page after a page is read.
    void SETQUEUERECORD() override {
        BROWSECLASS::SETQUEUERECORD();
        BANDROW(Q, CURRENTCHOICE(), kov::ColourNone, Band);
    }
    void FETCH(int direction) override {
        BROWSECLASS::FETCH(direction);
        BANDROWS(kov::ColourNone, Band);
    }
};

// Record navigation: the window shows each PO it moves to.
class InquiryNavigation : public FORMVCRCLASS {
public:
    explicit InquiryNavigation(InquiryForm& form) : form_(form) {}
    void TAKEMOVED() override;

private:
    InquiryForm& form_;
};

class InquiryForm : public module::WindowFrame {
public:
    // asked is GLOBALREQUEST as it stood before the caller forced it to a view. ASK needs it to
    // refuse inserts and deletes.
    InquiryForm(kov::Window& w, std::int32_t asked)
        : WindowFrame(w, setup()), Navigation(*this), asked_(asked) {}

    // Filled by read_vendor_block on each PO shown and bound to the window by the entry procedure.
    VendorLines LOC;
    // Sums all the PO's lines, not just the page the list holds.
    kov::Decimal<13, 4> TotalExtCost;
    InquiryLines Lines;
    InquiryNavigation Navigation;

    // Each PO shown: caption, vendor block, status text, lines and their subtotal.
    void show_record() {
        kov::Window& w = window();
        w.set_caption("Inquiry for PO: " + POH.PONUMBER.clip() + " Vendor: " + POH.VENDCODE.clip());
        read_vendor_block(LOC);
        // Codes outside the legend give a blank status.
        MOD.Status = inquiry_status_text(POH.Status.clip());
        {
            kov::BusyCursor busy; // while the lines reload
            add_up_lines();
            // The list's range is bound to POH's location and PO number, so the reset reloads the
            // lines for the PO now in the buffer.
            Lines.RESETSORT(true);
        }
        if (w.is_open()) w.display();
    }

    void ASK() override {
        // A request to add or delete a purchase order is refused here: the inquiry writes nothing.
        const std::int32_t asked = asked_ ? asked_ : REQUEST;
        if (asked == kov::InsertRecord || asked == kov::DeleteRecord) {
            // The error is raised only when a handler exists, but the request is cancelled either
            // way.
            if (ERRORS)
                ERRORS->THROW(asked == kov::InsertRecord ? kov::ErrInsertIllegal : kov::ErrDeleteIllegal);
            SETRESPONSE(kov::RequestCancelled);
            return;
        }
        // Any other request is run as a view.
        REQUEST = kov::ViewRecord;
        show_record();
        WindowFrame::ASK();
    }

    int TAKEACCEPTED() override {
        const int f = FIELD();
        if (is(f, "?OK")) {
            SETRESPONSE(kov::RequestCompleted);
            return Level.Notify;
        }
        if (is(f, "?DetailInfo")) {
            // With no lines or no selected line, the button does nothing.
            if (Lines.RECORDS() == 0 || Lines.CURRENTCHOICE() == 0) return Level.Notify;
            // The selected row is loaded into POD and its key copied into MOD, which the detail
            // form reads. UPDATE and RESET(true) surround the call so the window's values are
            // stored before it runs and re-read after.
            Lines.UpdateViewRecord();
            MOD.DetailLocation = POD.Location;
            MOD.DetailPONumber = POD.PONumber;
            MOD.DetailLine = POD.LINE;
            UPDATE();
            UpdatePO04DetailFormInquiry();
            RESET(true);
            return Level.Notify;
        }
        if (is(f, "?Prior") || is(f, "?Next")) {
            // Steps through the navigation's sort order and filter; TAKEMOVED then shows the PO
            // reached.
            TAKEVCR(is(f, "?Next") ? kov::VcrForward : kov::VcrBackward);
            return Level.Notify;
        }
        return WindowFrame::TAKEACCEPTED();
    }

    int KILL() override {
        // The PO shown last, which may differ from the opening one after Prior or Next, is kept so
        // the browse can stand on it afterwards.
        MOD.LastViewedLocation = POH.LOCATION;
        MOD.LastViewedPO = POH.PONUMBER;
        return WindowFrame::KILL();
    }

protected:
    static module::WindowSetup setup() {
        module::WindowSetup s;
        s.sized_list = "?List";
        s.procedure = "UpdatePO03PurOrdersForInquiry";
        s.kind = module::LineFormWindowKind;
        s.help_topic = "POInquiry.htm";
        s.close_button = "?Cancel";
        s.sheet = "?CurrentTab";
        return s;
    }

    void set_up() override {
        kov::Window& w = window();
        ADDUPDATEFILE(RELATE.PO03POHEADER);
        Navigation.INIT(ACCESS.PO03POHEADER, this);
        // Orders 1 to 4 follow the browse's tabs. Any other tab value, including 0, selects the
        // fifth order, by location and PO number.
        Navigation.ADDSORTORDER(POH.AKPONUM);
        Navigation.ADDSORTORDER(POH.AKVENDORLOCPONO);
        Navigation.ADDSORTORDER(POH.AKDATELOCPONO);
        Navigation.ADDSORTORDER(POH.PKLOCPONUM);
        Navigation.ADDSORTORDER(POH.PKLOCPONUM);
        const int tab = MOD.InquiryTab;
        Navigation.SETSORT(tab >= 1 && tab <= 4 ? tab : 5);
        // Same filter as the browse, so Prior and Next skip the POs the browse hides.
        Navigation.SETFILTER(display_status_filter(MOD.DISPLAYSTATUS.clip()));
        ADDITEM(Navigation);
        (void)w;
    }

    void open_files() override {
        RELATE.AP02VENDOR.SETOPENRELATED();
        RELATE.AP02VENDOR.OPEN();
        RELATE.PO01POCompany.OPEN();
        RELATE.PO03POHEADER.OPEN();
        ACCESS.AP02VENDORADDRESS.USEFILE();
        ACCESS.IN02INVITEM.USEFILE();
        ACCESS.PO02POITEM.USEFILE();
        ACCESS.PO04PODetail.USEFILE();
    }
    void close_files() override {
        ACCESS.PO04PODetail.CLOSE();
        ACCESS.PO02POITEM.CLOSE();
        ACCESS.IN02INVITEM.CLOSE();
        ACCESS.AP02VENDORADDRESS.CLOSE();
        RELATE.PO03POHEADER.CLOSE();
        RELATE.PO01POCompany.CLOSE();
        RELATE.AP02VENDOR.CLOSE();
    }

    void set_up_browse() override {
        kov::Window& w = window();
        Lines.INIT(w, w.number("?List"), ACCESS.PO04PODetail, this);
        Lines.ADDFIELD(POD.QTYORDER);
        Lines.ADDFIELD(POD.QTYRECEIVED);
        Lines.ADDFIELD(POD.DATE);
        Lines.ADDFIELD(POD.DATERECEIVED);
        Lines.ADDFIELD(POD.ITEMNUMBER);
        Lines.ADDFIELD(POD.DESCRIPTION);
        Lines.ADDFIELD(POD.COST);
        Lines.ADDFIELD(POD.EXTCOST);
        Lines.ADDFIELD(POD.Location);
        Lines.ADDFIELD(POD.PONumber);
        Lines.ADDFIELD(POD.LINE);
        Lines.ADDSORTORDER(nullptr, POD.PKLOCPOLINE);
        // Typing on the list locates by line number.
        Lines.ADDLOCATOR(&LineLocator, 0, POD.LINE); // a digit typed on the list finds that line
        // Bound to the header fields, so the lines follow whichever PO POH holds at each reset.
        Lines.ADDRANGE("POD:Location", kov::FieldRef(POH.LOCATION));
        Lines.ADDRANGE("POD:PONumber", kov::FieldRef(POH.PONUMBER));
        ADDITEM(Lines);
    }

    void after_open() override {
        // The PO as it stands on file, where the navigation of the browse's tab starts.
        POH.LOCATION = opening_location_ = POH.LOCATION.clip();
        POH.PONUMBER = opening_po_ = POH.PONUMBER.clip();
        ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM);
        // The first company record supplies the label; a blank label defaults to "SHIP FOB".
        ACCESS.PO01POCompany.TRYFETCHFIRST();
        if (POCO.LABEL.clip().empty()) POCO.LABEL = "SHIP FOB";
    }

private:
    // The subtotal of every line of the PO (the list holds one page of them).
    void add_up_lines() {
        kov::Decimal<13, 4> total;
        POD.Location = POH.LOCATION;
        POD.PONumber = POH.PONUMBER;
        POD.LINE = 0;
        ACCESS.PO04PODetail.SET(POD.PKLOCPOLINE, POD.PKLOCPOLINE, 3);
        for (;;) {
            const int rc = ACCESS.PO04PODetail.TRYNEXT();
            // The loop ends at end of file or at the first line of another PO.
            if (rc != 0 || POD.Location != POH.LOCATION.view() || POD.PONumber != POH.PONUMBER.view()) {
                // Only "record not available" counts as a normal end. Any other read error returns
                // before storing, so TotalExtCost keeps the previous PO's value.
                if (rc != 0 && rc != kov::ErrRecordNotAvailable) return; // a failed read leaves the total
                break;
            }
            // The sum is rounded to four places after each line.
            total = (total.num() + POD.EXTCOST.num()).rounded(4);
        }
        TotalExtCost = total;
    }

    STEPLOCATORCLASS LineLocator;
    std::int32_t asked_ = 0;
    std::string opening_location_;
    std::string opening_po_;
};

void InquiryNavigation::TAKEMOVED() {
    // Shows the PO just reached before the base class finishes the move.
    form_.show_record();
    FORMVCRCLASS::TAKEMOVED();
}

} // namespace

void UpdatePO03PurOrdersForInquiry() {
    kov::Window w(UpdatePO03PurOrdersForInquiryWindow());
    purchasing::bind_header_fields(w);
    w.bind("?MOD:Status", kov::FieldRef(MOD.Status));
    // The request is read before it is overwritten, so the form can still refuse an insert or
    // delete.
    const std::int32_t asked = GLOBALREQUEST;
    GLOBALREQUEST = kov::ViewRecord; // the form runs as a view, whatever it was asked
    InquiryForm ThisWindow(w, asked);
    w.bind("?LOC:VendorAddr1", kov::FieldRef(ThisWindow.LOC.VendorAddr1));
    w.bind("?LOC:VendorAddr2", kov::FieldRef(ThisWindow.LOC.VendorAddr2));
    w.bind("?LOC:VendorAddr3", kov::FieldRef(ThisWindow.LOC.VendorAddr3));
    w.bind("?LOC:TotalExtCost", kov::FieldRef(ThisWindow.TotalExtCost));
    // The form's response is handed back through GLOBALRESPONSE.
    GLOBALRESPONSE = ThisWindow.RUN();
}

} // namespace inquiry
