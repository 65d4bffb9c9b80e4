/*
 * Shows one PO detail line read-only. UpdatePO04DetailFormInquiry builds the window, binds the
 * line fields and the lead-time field, and then runs LineWindow. after_open fetches the line by
 * the location, PO number and line number held in the module variables, works out the lead time,
 * and only then displays the window. ?OK ends the window with RequestCompleted, and the run's
 * result goes to GLOBALRESPONSE.
 */
#include "purchasing/inquiry/UpdatePO04DetailFormInquiry.h"

#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Window.h"
#include "purchasing/common/RecordBindings.h"
#include "purchasing/common/VendorItem.h"
#include "purchasing/inquiry/ModuleVariables.h"
#include "resources/purchasing/UpdatePO04DetailFormInquiry.h"

#include <cstdint>

namespace inquiry {

namespace {

class LineWindow : public module::WindowFrame {
public:
    explicit LineWindow(kov::Window& w) : WindowFrame(w, setup()) {}

    // Bound to ?POIT:LEADTIME after construction; it stays 0 when the PO vendor has no PO item for
    // this item at the line's location.
    std::uint16_t LeadTime = 0;

    int TAKEACCEPTED() override {
        // ?OK completes the request here instead of passing through the base accept handling.
        if (is(FIELD(), "?OK")) {
            SETRESPONSE(kov::RequestCompleted);
            return Level.Notify;
        }
        return WindowFrame::TAKEACCEPTED();
    }

protected:
    static module::WindowSetup setup() {
        module::WindowSetup s;
        s.procedure = "UpdatePO04DetailFormInquiry";
        s.kind = module::OtherWindowKind;
        return s;
    }
    void open_files() override {
        RELATE.PO02POITEM.OPEN();
        ACCESS.PO04PODetail.USEFILE();
    }
    void close_files() override {
        ACCESS.PO04PODetail.CLOSE();
        RELATE.PO02POITEM.CLOSE();
    }
    void after_open() override {
        POD.Location = MOD.DetailLocation;
        POD.PONumber = MOD.DetailPONumber;
        POD.LINE = MOD.DetailLine;
        // A failed fetch clears the detail buffer, so the form shows a blank line rather than
        // whatever record was in the buffer before.
        if (ACCESS.PO04PODetail.TRYFETCH(POD.PKLOCPOLINE) != 0) ACCESS.PO04PODetail.CLEAR();
        LeadTime = lead_time();
        window().display();
    }

private:
    // The lead time of the PO vendor's item among the item's PO items at the line's location.
    static std::uint16_t lead_time() {
        // Uses the vendor code of the header in the POH buffer; POIT.LEADTIME is read only after
        // the look-up reports a match.
        if (!purchasing::find_vendor_item(POD.Location, POD.ITEMNUMBER, POH.VENDCODE, 1).found()) return 0;
        return POIT.LEADTIME;
    }
};

} // namespace

void UpdatePO04DetailFormInquiry() {
    kov::Window w(UpdatePO04DetailFormInquiryWindow());
    purchasing::bind_line_fields(w);
    LineWindow ThisWindow(w);
    // The binding comes after ThisWindow is built because the bound LeadTime is a member of it,
    // and it must live until RUN returns.
    w.bind("?POIT:LEADTIME", kov::FieldRef(ThisWindow.LeadTime));
    GLOBALRESPONSE = ThisWindow.RUN();
}

} // namespace inquiry
