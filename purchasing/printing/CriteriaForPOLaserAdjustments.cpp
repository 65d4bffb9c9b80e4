/*
 * Runs the form-A adjustment window over the caller's print variables. Opening loads the stored
 * offsets into MOD:COLLEFT and MOD:LINEUP, and each entry is checked against ±99 when it is
 * accepted. Prt Invoice prints form A and then stores the offsets, while Print Mask runs the mask
 * procedure and leaves the window open. The Prt Invoice outcome is kept in the window and returned
 * after RUN.
 */
#include "purchasing/printing/CriteriaForPOLaserAdjustments.h"

#include "platform/global/Globals.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "purchasing/printing/FormAdjustments.h"
#include "purchasing/printing/PrintCriteriaWindow.h"
#include "resources/purchasing/CriteriaForPOLaserAdjustments.h"

#include <cstdlib>

namespace printing {

namespace {

class AdjustmentsWindow : public PrintWindow {
public:
    AdjustmentsWindow(kov::Window& w, PrintVariables& MOD, const PrintModule& m)
        : PrintWindow(w, setup(m), MOD, m) {}

    module::ReportOutcome printed; // what "Prt Invoice" put out

    int TAKEACCEPTED() override {
        const int f = FIELD();
        if (is(f, "?MOD:COLLEFT") || is(f, "?MOD:LINEUP")) {
            if (!in_range(f)) return Level.Notify;
        } else if (is(f, "?PrtInvoice")) {
            // UPDATE comes first so that MOD holds what is on screen. Both values are checked
            // again because the button can be pressed while a bad entry is still on screen.
            UPDATE();
            if (!both_in_range()) return Level.Notify;
            // The caller's PO on the printer, with the company's copy labels.
            MOD.Preview = 0;
            MOD.PDF = "N";
            take_copy_labels(MOD);
            // Form A is printed whatever the company's form type is. With no form_a procedure
            // nothing prints and printed stays empty, but the offsets are still stored.
            if (module_.form_a) printed = module_.form_a(MOD);
            write_form_adjustments({MOD.COLLEFT, MOD.LINEUP});
            SETRESPONSE(kov::RequestCompleted);
        } else if (is(f, "?PrintMask")) {
            UPDATE();
            if (!both_in_range()) return Level.Notify;
            if (module_.mask_a) module_.mask_a(MOD);
            return Level.Notify; // stays open; nothing saved
        }
        return WindowFrame::TAKEACCEPTED();
    }

protected:
    void after_open() override {
        // The company record is read before the window shows because Prt Invoice takes its copy
        // labels from POCO.
        read_company();
        const FormAdjustments stored = read_form_adjustments();
        MOD.COLLEFT = stored.COLLEFT;
        MOD.LINEUP = stored.LINEUP;
        kov::Window& w = window();
        w.disable(w.number("?PrtInvoice"), MOD.POToPrint.blank());
        w.hide(w.number("?Help"), !module_.adjustment_help_button);
        w.display();
    }

private:
    static module::WindowSetup setup(const PrintModule& m) {
        module::WindowSetup s = print_setup(m.adjustment_window);
        s.help_topic = "Form Printing Adjustment";
        return s;
    }

    // An adjustment beyond 99 characters or half lines would move the form off the paper.
    bool in_range(int control) {
        window().update(control);
        // The control is updated first so that MOD holds the typed value. For example, 120 fails
        // and brings up the message, while -99 passes.
        const int value = is(control, "?MOD:COLLEFT") ? MOD.COLLEFT : MOD.LINEUP;
        if (std::abs(value) <= MostAdjustment) return true;
        kov::MESSAGE("Enter a number from -99 to 99.", "Invalid Entry", kov::MessageIcon::Exclamation,
                     kov::BUTTON_OK);
        window().select(control);
        return false;
    }
    bool both_in_range() {
        // The check stops at the first bad value, so only one message appears and only that
        // control is selected.
        return in_range(window().number("?MOD:COLLEFT")) && in_range(window().number("?MOD:LINEUP"));
    }
};

} // namespace

module::ReportOutcome CriteriaForPOLaserAdjustments(PrintVariables& MOD, const PrintModule& module) {
    kov::Window w(CriteriaForPOLaserAdjustmentsWindow());
    w.bind("?MOD:COLLEFT", MOD.COLLEFT);
    w.bind("?MOD:LINEUP", MOD.LINEUP);
    AdjustmentsWindow window(w, MOD, module);
    GLOBALRESPONSE = window.RUN();
    return window.printed;
}

} // namespace printing
