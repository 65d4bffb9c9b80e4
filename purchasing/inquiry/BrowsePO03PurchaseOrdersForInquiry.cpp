#include "purchasing/inquiry/BrowsePO03PurchaseOrdersForInquiry.h"

#include "common/WindowFrame.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/BROWSECLASS.h"
#include "platform/global/framework/STEPCLASS.h"
#include "purchasing/common/HeaderBrowse.h"
#include "purchasing/inquiry/InquiryPrintProcedures.h"
#include "purchasing/inquiry/InquiryStatusFilter.h"
#include "purchasing/inquiry/ModuleVariables.h"
#include "purchasing/inquiry/UpdatePO03PurOrdersForInquiry.h"
#include "purchasing/printing/PrintModule.h"
#include "resources/purchasing/BrowsePO03PurchaseOrdersForInquiry.h"

#include <string>

namespace inquiry {

namespace {

std::optional<std::string_view> inquiry_legend(std::string_view code) {
    return inquiry_status_text(code);
}

// Print: the criteria window of the company's form type for the selected PO; a PO printed
// while not yet printed (N, Q) is marked printed (O, P) on the header read again.
bool print_selected(module::WindowFrame& window, BROWSECLASS& list) {
    if (list.RECORDS() == 0 || list.CURRENTCHOICE() == 0) return true;
    list.UpdateViewRecord();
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
    const bool form_b = ACCESS.PO01POCompany.TRYFETCHFIRST() == 0 && printing::uses_form_b();
    window.UPDATE();
    if (form_b)
        CriteriaForPrintingPOfromInquiry();
    else
        CriteriaForPrintingPOfromInquiryEmail();
    if (MOD.PrintPO.clip() != "Y") return true;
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
    list.ResetQueue();
    window.RESET(true);
    return true;
}

// The window's declaration, built once, its drop list offering the status filter's choices.
const kov::WindowDecl& inquiry_browse_decl() {
    static const kov::WindowDecl decl =
        BrowsePO03PurchaseOrdersForInquiryWindow({DisplayStatusChoices.begin(), DisplayStatusChoices.end()});
    return decl;
}

} // namespace

void BrowsePO03PurchaseOrdersForInquiry() {
    using purchasing::HeaderStep;
    purchasing::HeaderBrowseSpec s;
    s.procedure = "BrowsePO03PurchaseOrdersForInquiry";
    s.help_topic = "POInquiry.htm";
    s.files = {{&RELATE.AP02VENDOR, true}, {&RELATE.PO01POCompany}, {&RELATE.PO03POHEADER}};
    s.status_name = "MOD:Status";
    s.status_text = &MOD.Status;
    s.legend = inquiry_legend;
    // Tab 2 lists by vendor, 3 by date, 4 by location, any other by PO number.
    s.orders = {
        {POH.AKVENDORLOCPONO, HeaderStep::Text, ScrollSort::AllowAlpha, "?POH:VENDCODE", POH.VENDCODE, {}},
        {POH.AKDATELOCPONO,
         HeaderStep::Date,
         ScrollSort::Descending | ScrollSort::AllowAlpha,
         "?POH:DATE",
         POH.DATE,
         {}},
        {POH.PKLOCPONUM, HeaderStep::None, 0, "?POH:LOCATION", POH.LOCATION, {}},
        {POH.AKPONUM, HeaderStep::Text, ScrollSort::AllowAlpha, "?POH:PONUMBER", POH.PONUMBER, {}}};
    s.order_of_tab = {4, 1, 2, 3};
    s.change_button = "?View";
    s.select_button = "?Select";
    s.update = [](int) { UpdatePO03PurOrdersForInquiry(); };
    s.actions = {{"?Print", print_selected}};
    // Every order lists the statuses of the "PO's To Display:" choice.
    s.choice = purchasing::HeaderBrowseChoice{
        "?MOD:DISPLAYSTATUS", MOD.DISPLAYSTATUS,
        [] { MOD.DISPLAYSTATUS = std::string(DisplayStatusChoices[0]); },
        [] { return std::string(display_status_filter(MOD.DISPLAYSTATUS.clip())); }};
    // View: the form runs on the selected PO; afterwards the list stands on the PO it showed last.
    s.before_form = [](int tab) {
        MOD.InquiryTab = static_cast<std::uint16_t>(tab);
        MOD.LastViewedLocation = "";
        MOD.LastViewedPO = "";
    };
    s.shown_last = [] {
        if (MOD.LastViewedPO.clip().empty()) return false;
        POH.LOCATION = MOD.LastViewedLocation;
        POH.PONUMBER = MOD.LastViewedPO;
        return true;
    };
    purchasing::run_header_browse(inquiry_browse_decl(), s);
}

} // namespace inquiry
