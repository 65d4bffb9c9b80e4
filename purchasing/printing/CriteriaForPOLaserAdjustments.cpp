#include "purchasing/printing/CriteriaForPOLaserAdjustments.h"

#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "purchasing/printing/FormAdjustments.h"
#include "resources/purchasing/CriteriaForPOLaserAdjustments.h"

#include <cstdlib>

namespace printing {

namespace {

class AdjustmentsWindow : public module::WindowFrame {
public:
    AdjustmentsWindow(kov::Window& w, PrintVariables& MOD, const PrintModule& m)
        : WindowFrame(w, Setup(m)), MOD(MOD), module_(m) {}

    module::ReportOutcome printed; // what "Prt Invoice" put out

    int TAKEACCEPTED() override {
        const int f = FIELD();
        auto is = [&](const char* id) { return f != 0 && f == window().number(id); };
        if (is("?MOD:COLLEFT") || is("?MOD:LINEUP")) {
            if (!InRange(f)) return Level.Notify;
        } else if (is("?PrtInvoice")) {
            UPDATE();
            if (!InRange(window().number("?MOD:COLLEFT")) || !InRange(window().number("?MOD:LINEUP")))
                return Level.Notify;
            // The caller's PO on the printer, with the company's copy labels.
            MOD.Preview = 0;
            MOD.PDF = "N";
            TakeCopyLabels(MOD);
            if (module_.FormA) printed = module_.FormA(MOD);
            WriteFormAdjustments({MOD.COLLEFT, MOD.LINEUP});
            SETRESPONSE(kov::RequestCompleted);
        } else if (is("?PrintMask")) {
            UPDATE();
            if (!InRange(window().number("?MOD:COLLEFT")) || !InRange(window().number("?MOD:LINEUP")))
                return Level.Notify;
            if (module_.MaskA) module_.MaskA(MOD);
            return Level.Notify; // stays open; nothing saved
        }
        return WindowFrame::TAKEACCEPTED();
    }

protected:
    void open_files() override { ACCESS.PO01POCompany.USEFILE(); }
    void close_files() override { ACCESS.PO01POCompany.CLOSE(); }

    void after_open() override {
        ReadCompany();
        const FormAdjustments stored = ReadFormAdjustments();
        MOD.COLLEFT = stored.COLLEFT;
        MOD.LINEUP = stored.LINEUP;
        kov::Window& w = window();
        w.disable(w.number("?PrtInvoice"), MOD.POToPrint.blank());
        w.hide(w.number("?Help"), !module_.adjustment_help_button);
        w.display();
    }

private:
    static module::WindowSetup Setup(const PrintModule& m) {
        module::WindowSetup s;
        s.procedure = m.adjustment_window;
        s.kind = module::OtherWindowKind;
        s.help_topic = "Form Printing Adjustment";
        s.close_button = "?Cancel";
        s.sheet = "?Sheet1";
        return s;
    }

    // An adjustment beyond 99 characters or half lines would move the form off the paper.
    bool InRange(int control) {
        window().update(control);
        const int value = control == window().number("?MOD:COLLEFT") ? MOD.COLLEFT : MOD.LINEUP;
        if (std::abs(value) <= MostAdjustment) return true;
        kov::MESSAGE("Enter a number from -99 to 99.", "Invalid Entry", kov::MessageIcon::Exclamation,
                     kov::BUTTON_OK);
        window().select(control);
        return false;
    }

    PrintVariables& MOD;
    const PrintModule& module_;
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
