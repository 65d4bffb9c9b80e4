#include "purchasing/entry/generation/CriteriaForPrintingGeneratedPOs.h"

#include "platform/global/Globals.h"
#include "platform/runtime/Window.h"
#include "purchasing/entry/EntryPrintProcedures.h"
#include "purchasing/entry/ModuleVariables.h"
#include "purchasing/printing/PrintCriteriaWindow.h"
#include "purchasing/printing/PrintPOFormBMASKReport.h"
#include "resources/purchasing/CriteriaForPrintingGeneratedPOs.h"

namespace entry::generation {

namespace {

// The window prints no purchase order: it takes how the run prints them, and names the first
// PDF. Form B's Preview prints the mask and stays open; Align stays open too.
class MessageWindow : public printing::PrintCriteriaWindow {
public:
    explicit MessageWindow(kov::Window& w) : PrintCriteriaWindow(w, layout(), entry::MOD, entry_printing()) {}

protected:
    After run(Button button) override {
        take_choice(button, button != Button::Preview);
        if (button == Button::Preview && form_b()) {
            printing::PrintPOFormBMASKReport(MOD);
            return After::StayOpen;
        }
        // Form A's previewer may write the first purchase order's PDF: it gets its own name.
        if (button != Button::Print && !name_pdf()) return After::Refused;
        return After::Close;
    }

    After align() override {
        // No purchase order is written yet: nothing to print a test invoice from.
        MOD.POToPrint = "";
        adjust();
        return After::StayOpen;
    }

private:
    static printing::CriteriaLayout layout() {
        return {"CriteriaForPrintingGeneratedPOs", "", {"?MaskHint"}, {"?Align", "?PDF"}};
    }
};

} // namespace

void CriteriaForPrintingGeneratedPOs() {
    kov::Window w(CriteriaForPrintingGeneratedPOsWindow());
    w.bind("?MOD:POMSG", kov::FieldRef(MOD.POMSG));
    MessageWindow window(w);
    GLOBALRESPONSE = window.RUN();
}

bool AskGeneratedPOMessage() {
    CriteriaForPrintingGeneratedPOs();
    return GLOBALRESPONSE == kov::RequestCompleted;
}

} // namespace entry::generation
