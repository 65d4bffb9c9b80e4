/*
 * Runs the purge window over one location and a range of PO numbers. The location and the two PO
 * numbers sit in a WindowValues owned by PurgePurchaseOrders and bound to the window. Accept
 * events check typed values against the files and open look-ups through the run table. Preview
 * collects the range into the purge module's list and prints it. Purge confirms, deletes through
 * ProcessPurgeRange, reports the count, and logs the action when at least one order went.
 */
#include "purchasing/inquiry/purge/PurgePurchaseOrders.h"

#include "common/ReportFileName.h"
#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/RecordGuard.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "platform/siblings/Siblings.h"
#include "purchasing/common/UserActionLog.h"
#include "purchasing/inquiry/purge/PrintPurOrdersToPurge.h"
#include "purchasing/inquiry/purge/ProcessPurgeRange.h"
#include "purchasing/inquiry/purge/PurgeVariables.h"
#include "purchasing/inquiry/receipts/BrowsePO03ClosedPurchaseOrders.h"
#include "resources/purchasing/PurgePurchaseOrders.h"

#include <string>

namespace purge {

namespace {

constexpr const char* DeleteCaption = "Delete Purchase Orders";

// The screen values, owned by the caller and kept in sync with the window only by UPDATE and
// display.
struct WindowValues {
    kov::Str<4> LOCATION;
    kov::Str<8> PURGEPO1;
    kov::Str<8> PURGEPO2;
};

class PurgeWindow : public module::WindowFrame {
public:
    PurgeWindow(kov::Window& w, WindowValues& loc) : WindowFrame(w, setup()), LOC(loc) {}

    WindowValues& LOC;
    // Both are reset at the start of every Purge; confirmed is 1 only when the user answered OK.
    int purged_count = 0;
    int confirmed = 0;

protected:
    static module::WindowSetup setup() {
        module::WindowSetup s;
        s.procedure = "PurgePurchaseOrders";
        s.help_topic = "PurgeClosedPO.htm";
        s.close_button = "?Cancel";
        s.menu_level = true;
        s.navigable_buttons = {"?LookupLocation", "?LookupPO1", "?LookupPO2", "?Preview"};
        return s;
    }
    void set_up() override {
        // RUN(1, ...) opens the location browse through the exported ESKARD call, and RUN(2, ...)
        // opens the closed and void PO browse.
        SETRUNTABLE({[] { (*kov_exports_ESKARD()).call<void()>("BROWSEIN03LOCATIONFILE"); },
                     [] { receipts::BrowsePO03ClosedPurchaseOrders(); },
                     [] { receipts::BrowsePO03ClosedPurchaseOrders(); }});
    }
    void open_files() override {
        for (FILEMANAGER* f :
             {&ACCESS.IN01COMPANY, &ACCESS.IN03LOCATION, &ACCESS.KOVUSERS, &ACCESS.KOVUSERACTIONS})
            f->OPEN();
        // The header and detail are opened through RELATE, the same relation ProcessPurgeRange
        // deletes through.
        RELATE.PO03POHEADER.OPEN();
        RELATE.PO04PODetail.OPEN();
    }
    void close_files() override {
        for (FILEMANAGER* f :
             {&ACCESS.IN01COMPANY, &ACCESS.IN03LOCATION, &ACCESS.KOVUSERS, &ACCESS.KOVUSERACTIONS})
            f->CLOSE();
        RELATE.PO03POHEADER.CLOSE();
        RELATE.PO04PODetail.CLOSE();
    }
    void after_open() override {
        // A missing company record clears the buffer, so the default location falls back to the
        // cleared value.
        if (ACCESS.IN01COMPANY.TRYFETCHFIRST() != 0) ACCESS.IN01COMPANY.CLEAR();
        LOC.LOCATION = INCO.DefaultLocation;
        window().display();
    }

public:
    int TAKEACCEPTED() override {
        const int f = FIELD();
        // A typed location that is not on file opens the location browse; a blank one is left for
        // checks to refuse.
        if (is(f, "?LOC:LOCATION") && !LOC.LOCATION.blank() && !location_on_file()) lookup_location();
        if (is(f, "?LookupLocation")) lookup_location();
        // po_on_file looks the number up by AKPONUM, so a PO number found under any location is
        // accepted here.
        if (is(f, "?LOC:PURGEPO1") && !LOC.PURGEPO1.blank() && !po_on_file(LOC.PURGEPO1))
            lookup_po(2, LOC.PURGEPO1, "?LOC:PURGEPO1");
        if (is(f, "?LookupPO1")) {
            lookup_po(2, LOC.PURGEPO1, "?LOC:PURGEPO1");
            // Choosing the first number from the browse also fills a blank last number with it.
            couple_range();
        }
        if (is(f, "?LOC:PURGEPO2") && !LOC.PURGEPO2.blank() && !po_on_file(LOC.PURGEPO2))
            lookup_po(2, LOC.PURGEPO2, "?LOC:PURGEPO2");
        if (is(f, "?LookupPO2")) lookup_po(2, LOC.PURGEPO2, "?LOC:PURGEPO2");
        if (is(f, "?Preview")) preview();
        if (is(f, "?Purge")) purge();
        return WindowFrame::TAKEACCEPTED();
    }

    // Every event on the first PO number (selected, accepted, a new selection ...) couples the
    // last one to it.
    int TAKEFIELDEVENT() override {
        if (is(FIELD(), "?LOC:PURGEPO1")) couple_range();
        return WindowFrame::TAKEFIELDEVENT();
    }

private:
    bool location_on_file() {
        INLO.Location = LOC.LOCATION;
        return ACCESS.IN03LOCATION.TRYFETCH(INLO.PKLOCATION) == 0;
    }
    bool po_on_file(const kov::Str<8>& po) {
        // POH is held by a RecordGuard around this fetch.
        const kov::RecordGuard kept(POH);
        POH.PONUMBER = po;
        return ACCESS.PO03POHEADER.TRYFETCH(POH.AKPONUM) == 0;
    }
    void lookup_location() {
        if (RUN(1, kov::SelectRecord) == kov::RequestCompleted)
            LOC.LOCATION = INLO.Location;
        else
            window().select(window().number("?LOC:LOCATION"));
        window().display();
    }
    void lookup_po(int number, kov::Str<8>& target, const char* control) {
        // The window's location is put into POH before the browse runs.
        POH.LOCATION = LOC.LOCATION;
        if (RUN(number, kov::SelectRecord) == kov::RequestCompleted)
            target = POH.PONUMBER;
        else
            window().select(window().number(control));
        window().display();
    }
    void couple_range() {
        // For example, choosing 1000 with the last number blank makes the last 1000 too; clearing
        // the first also clears the last; a last number already entered is kept.
        if (LOC.PURGEPO1.blank())
            LOC.PURGEPO2.clear();
        else if (LOC.PURGEPO2.blank())
            LOC.PURGEPO2 = LOC.PURGEPO1;
        window().display();
    }

    // Only the first failing check is reported, in this order: location, range order, then a blank
    // PO number. The focus moves to the field named.
    bool checks() {
        kov::Window& w = window();
        const char* text = nullptr;
        int focus = 0;
        if (LOC.LOCATION.blank()) {
            text = "Location must be entered";
            focus = w.number("?LOC:LOCATION");
        } else if (LOC.PURGEPO1 > LOC.PURGEPO2) {
            text = "The Second PO Number Must Be Greater Than The First";
            focus = w.number("?LOC:PURGEPO1");
        } else if (LOC.PURGEPO1.blank() || LOC.PURGEPO2.blank()) {
            text = "You must enter a beginning and ending PO number.";
            focus = w.number("?LOC:PURGEPO1");
        }
        if (!text) return true;
        kov::MESSAGE(text, "Invalid Entry");
        w.select(focus);
        return false;
    }

    void preview() {
        // Copies the screen into LOC before any check or walk reads it.
        UPDATE();
        MOD.list_mode = "Y";
        // Empties the list first, so a previous preview's rows never carry over.
        MOD.purge_list.free();
        if (checks())
            ProcessPurgeRange(LOC.LOCATION.view(), LOC.PURGEPO1.view(), LOC.PURGEPO2.view(), PurgeMode::List);
        // This message also appears when checks refuses the input, because nothing was collected.
        if (MOD.purge_list.records() == 0) {
            kov::MESSAGE("There are no PO's within this criteria to purge.", "Nothing to Do");
            return;
        }
        module::ReportFileName names("PurgePurchaseOrders");
        names.GetTodayDateParts();
        // The report runs only when a PDF file name was made into MOD.PDFFileName.
        if (names.MakePdfFileName(MOD.PDFFileName) == 0) PrintPurOrdersToPurge();
        MOD.purge_list.free();
    }

    void purge() {
        // Pulls the screen values in, then sets the list mode to "N" for the delete walk.
        UPDATE();
        MOD.list_mode = "N";
        purged_count = 0;
        confirmed = 0;
        bool cancelled = false;
        if (checks()) {
            confirmed = ConfirmPurge() ? 1 : 0;
            if (confirmed)
                purged_count = ProcessPurgeRange(LOC.LOCATION.view(), LOC.PURGEPO1.view(),
                                                 LOC.PURGEPO2.view(), PurgeMode::Delete);
            else
                cancelled = true;
        }
        // The action is logged only when at least one header was deleted; the message shows the
        // count, for example "12 Purchase Orders Deleted".
        if (purged_count != 0) {
            purchasing::LogUserAction(
                purchasing::PurgePoAction,
                purchasing::purge_details(LOC.LOCATION.view(), LOC.PURGEPO1.view(), LOC.PURGEPO2.view()));
            kov::MESSAGE(std::to_string(purged_count) + " Purchase Orders Deleted", DeleteCaption);
        } else {
            kov::MESSAGE("No Purchase Orders Deleted For The Criteria Selected", DeleteCaption);
        }
        // A declined confirmation sets RequestCancelled after the "No Purchase Orders Deleted"
        // message.
        if (cancelled) SETRESPONSE(kov::RequestCancelled);
    }

    bool ConfirmPurge() {
        const std::string text =
            "Are You Sure You Want to Purge Closed POs " + std::string(LOC.PURGEPO1.view()) + " through " +
            std::string(LOC.PURGEPO2.view()) + " for Location " + LOC.LOCATION.clip() + "? ";
        // Cancel is the default button, so pressing Enter does not delete.
        return kov::MESSAGE(text, "Confirm Delete", kov::MessageIcon::None,
                            kov::BUTTON_OK | kov::BUTTON_CANCEL, kov::BUTTON_CANCEL) == kov::BUTTON_OK;
    }
};

} // namespace

// The three fields are bound to loc before the window runs, and loc outlives it.
void PurgePurchaseOrders() {
    WindowValues loc;
    kov::Window w(PurgePurchaseOrdersWindow());
    w.bind("?LOC:LOCATION", kov::FieldRef(loc.LOCATION));
    w.bind("?LOC:PURGEPO1", kov::FieldRef(loc.PURGEPO1));
    w.bind("?LOC:PURGEPO2", kov::FieldRef(loc.PURGEPO2));
    PurgeWindow window(w, loc);
    GLOBALRESPONSE = window.RUN();
}

} // namespace purge
