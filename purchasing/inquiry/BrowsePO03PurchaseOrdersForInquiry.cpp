#include "purchasing/inquiry/BrowsePO03PurchaseOrdersForInquiry.h"

#include "common/AutoSizeListBoxClass.h"
#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/BROWSECLASS.h"
#include "platform/global/framework/INCREMENTALLOCATORCLASS.h"
#include "platform/global/framework/STEPLONGCLASS.h"
#include "platform/global/framework/STEPSTRINGCLASS.h"
#include "platform/runtime/Window.h"
#include "purchasing/common/HeaderBrowseRow.h"
#include "purchasing/inquiry/InquiryPrintProcedures.h"
#include "purchasing/inquiry/InquiryStatusFilter.h"
#include "purchasing/inquiry/ModuleVariables.h"
#include "purchasing/inquiry/UpdatePO03PurOrdersForInquiry.h"
#include "resources/purchasing/BrowsePO03PurchaseOrdersForInquiry.h"

#include <array>
#include <string>

namespace inquiry {

namespace {

using entry::Band;

// The browse's own object: the legend text and banding of each row, the order from the tab and
// the status filter of the "PO's To Display:" choice on every order.
class InquiryBrowse : public BROWSECLASS {
public:
    int sheet = 0;

    int tab() { return window()->control(sheet).tab; }

    void SETQUEUERECORD() override {
        MOD.Status = InquiryStatusText(POH.Status.clip());
        BROWSECLASS::SETQUEUERECORD();
        BANDROW(Q, CURRENTCHOICE(), kov::ColourNone, Band);
    }
    void FETCH(int direction) override {
        BROWSECLASS::FETCH(direction);
        BANDROWS(kov::ColourNone, Band);
    }
    // Tab 2 lists by vendor, 3 by date, 4 by location, any other by PO number; each order takes
    // the filter of the current choice before it lists.
    std::uint8_t RESETSORT(bool force) override {
        const int t = tab();
        const int order = t == 2 ? 1 : t == 3 ? 2 : t == 4 ? 3 : 4;
        const std::string filter(DisplayStatusFilter(MOD.DISPLAYSTATUS.clip()));
        std::string& applied = applied_[static_cast<std::size_t>(order - 1)];
        if (applied == filter) return SETSORT(order, force);
        if (order != CURRENTORDER()) SETSORT(order);
        SETFILTER(filter);
        applied = filter;
        return SETSORT(order, true);
    }
    // View: the form runs on the selected PO; afterwards the list stands on the PO it showed last.
    std::int32_t ASK(std::int32_t request) override {
        MOD.InquiryTab = static_cast<std::uint16_t>(tab());
        MOD.LastViewedLocation = "";
        MOD.LastViewedPO = "";
        const std::int32_t response = BROWSECLASS::ASK(request);
        if (!MOD.LastViewedPO.clip().empty()) {
            POH.LOCATION = MOD.LastViewedLocation;
            POH.PONUMBER = MOD.LastViewedPO;
            if (ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM) == 0) ResetFromFile();
        }
        if (window() && window()->is_open()) window()->select(list());
        return response;
    }
    void UpdateWindow() override {
        BROWSECLASS::UpdateWindow();
        // The toolbar's Select twin follows the window's Select button.
        entry::FollowSelectWithToolbarTwin(*window(), SelectControl);
    }

private:
    std::array<std::string, 4> applied_{}; // the filter each order lists with
};

class InquiryBrowseWindow : public module::WindowFrame {
public:
    explicit InquiryBrowseWindow(kov::Window& w) : WindowFrame(w, setup()) {}

    InquiryBrowse Browse;

protected:
    static module::WindowSetup setup() {
        module::WindowSetup s;
        s.procedure = "BrowsePO03PurchaseOrdersForInquiry";
        s.kind = module::BrowseWindowKind;
        s.help_topic = "POInquiry.htm";
        s.close_button = "?Close";
        s.sheet = "?CurrentTab";
        s.menu_level = true;
        return s;
    }

    void set_up() override {
        SETRUNTABLE({[] { UpdatePO03PurOrdersForInquiry(); }});
    }
    void open_files() override {
        RELATE.AP02VENDOR.SETOPENRELATED();
        RELATE.AP02VENDOR.OPEN();
        RELATE.PO01POCompany.OPEN();
        RELATE.PO03POHEADER.OPEN();
    }
    void close_files() override {
        RELATE.PO03POHEADER.CLOSE();
        RELATE.PO01POCompany.CLOSE();
        RELATE.AP02VENDOR.CLOSE();
    }

    void set_up_browse() override {
        kov::Window& w = window();
        MOD.DISPLAYSTATUS = std::string(DisplayStatusChoices[0]);
        Browse.sheet = w.number("?CurrentTab");
        Browse.INIT(w, w.number("?Browse:1"), ACCESS.PO03POHEADER, this);
        entry::AddHeaderBrowseRow(Browse, MOD.Status, "MOD:Status");

        StepVendor.Init(1, ScrollBy::Runtime);
        Browse.ADDSORTORDER(&StepVendor, POH.AKVENDORLOCPONO);
        Browse.ADDLOCATOR(&LocVendor, w.number("?POH:VENDCODE"), POH.VENDCODE);

        StepDate.Init(17);
        Browse.ADDSORTORDER(&StepDate, POH.AKDATELOCPONO);
        Browse.ADDLOCATOR(&LocDate, w.number("?POH:DATE"), POH.DATE);

        Browse.ADDSORTORDER(nullptr, POH.PKLOCPONUM);
        Browse.ADDLOCATOR(&LocLocation, w.number("?POH:LOCATION"), POH.LOCATION);

        StepPonum.Init(1, ScrollBy::Runtime);
        Browse.ADDSORTORDER(&StepPonum, POH.AKPONUM);
        Browse.ADDLOCATOR(&LocPonum, w.number("?POH:PONUMBER"), POH.PONUMBER);

        Browse.ChangeControl = w.number("?View");
        Browse.SelectControl = w.number("?Select");
        Browse.ASKPROCEDURE = 1;
        ADDITEM(Browse);
    }

    void after_open() override { RESET(true); }

    void init_list_sizing() override {
        ListSizing.UseWindow(&window());
        ListSizing.AddListBox(window().number("?Browse:1"));
    }
    bool take_list_sizing_event() override { return ListSizing.TakeEvent() != 0; }
    void kill_list_sizing() override { ListSizing.Kill(); }

public:
    int TAKEACCEPTED() override {
        kov::Window& w = window();
        if (FIELD() == w.number("?Print")) print();
        const int rc = WindowFrame::TAKEACCEPTED();
        if (FIELD() == w.number("?MOD:DISPLAYSTATUS")) {
            Browse.RESETSORT(true);
            RESET(true);
            w.select(w.number("?Browse:1"));
        }
        return rc;
    }

private:
    // Print: the criteria window of the company's form type for the selected PO; a PO printed
    // while not yet printed (N, Q) is marked printed (O, P) on the header read again.
    void print() {
        if (Browse.RECORDS() == 0 || Browse.CURRENTCHOICE() == 0) return;
        Browse.UpdateViewRecord();
        // Kept here too: the module's set may name another PO once the window is back, when a
        // window on another thread printed meanwhile.
        const kov::Str<4> location = POH.LOCATION;
        const kov::Str<8> number = POH.PONUMBER;
        MOD.POToPrint = number;
        MOD.LOCATION = location;
        APVEN.VendCode = POH.VENDCODE;
        MOD.EMAILADDRESS =
            ACCESS.AP02VENDOR.TRYFETCH(APVEN.UKVENDCODE) == 0 ? APVEN.EmailAddress.clip() : std::string();
        MOD.PrintPO = "N";
        const bool form_b = ACCESS.PO01POCompany.TRYFETCHFIRST() == 0 && POCO.FormType.clip() == "B";
        UPDATE();
        if (form_b)
            CriteriaForPrintingPOfromInquiry();
        else
            CriteriaForPrintingPOfromInquiryEmail();
        if (MOD.PrintPO.clip() != "Y") return;
        const int saved = ACCESS.PO03POHEADER.SAVEFILE();
        POH.LOCATION = location;
        POH.PONUMBER = number;
        if (ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM) == 0) {
            const std::string status = POH.Status.clip();
            if (status == "N" || status == "Q") {
                POH.Status = status == "N" ? "O" : "P";
                ACCESS.PO03POHEADER.UPDATE();
            }
        }
        ACCESS.PO03POHEADER.RESTOREFILE(saved);
        Browse.ResetQueue();
        RESET(true);
    }

    STEPSTRINGCLASS StepVendor;
    STEPLONGCLASS StepDate;
    STEPSTRINGCLASS StepPonum;
    INCREMENTALLOCATORCLASS LocVendor;
    INCREMENTALLOCATORCLASS LocDate;
    INCREMENTALLOCATORCLASS LocLocation;
    INCREMENTALLOCATORCLASS LocPonum;
    module::AutoSizeListBoxClass ListSizing;
};

// The window's declaration, built once, its drop list offering the status filter's choices.
const kov::WindowDecl& InquiryBrowseDecl() {
    static const kov::WindowDecl decl =
        BrowsePO03PurchaseOrdersForInquiry_window({DisplayStatusChoices.begin(), DisplayStatusChoices.end()});
    return decl;
}

} // namespace

void BrowsePO03PurchaseOrdersForInquiry() {
    kov::Window w(InquiryBrowseDecl());
    w.bind("?MOD:DISPLAYSTATUS", kov::FieldRef(MOD.DISPLAYSTATUS));
    w.bind("?POH:PONUMBER", kov::FieldRef(POH.PONUMBER));
    w.bind("?POH:VENDCODE", kov::FieldRef(POH.VENDCODE));
    w.bind("?POH:DATE", kov::FieldRef(POH.DATE));
    w.bind("?POH:LOCATION", kov::FieldRef(POH.LOCATION));
    InquiryBrowseWindow ThisWindow(w);
    GLOBALRESPONSE = ThisWindow.RUN();
}

} // namespace inquiry
