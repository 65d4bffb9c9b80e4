// The purchase-order print windows, written once.
//
// PrintWindow is what every print window of the forms shares: one module's print variables and
// print procedures, the company record (PO01POCompany open while the window is), window kind 4,
// Cancel closes. The adjustment window stands on it as it is.
//
// PrintCriteriaWindow is the "Message To Print On ..." window the PO form and the generation run
// open: the message (primed from the company's default), the buttons that fit the company's form
// type, and Preview, Print, PDF and Align. A procedure says in a CriteriaLayout which controls
// belong to one form type, and overrides run() (what Preview, Print and PDF do) and, where it
// differs, align() and the hooks for its own controls.
#pragma once

#include "common/WindowFrame.h"
#include "platform/runtime/Str.h"
#include "purchasing/printing/PrintModule.h"

#include <string>
#include <vector>

namespace printing {

class PrintWindow : public module::WindowFrame {
protected:
    PrintWindow(kov::Window& w, module::WindowSetup setup, PrintVariables& vars, const PrintModule& m);

    // Kind 4 for the styling object, Cancel closes, the styling follows `sheet` (none: "").
    static module::WindowSetup print_setup(std::string procedure, std::string sheet = "?Sheet1");

    void open_files() override;
    void close_files() override;
    // Reads the first company record into POCO (cleared when there is none).
    static void read_company();

    PrintVariables& MOD;
    const PrintModule& module_;
};

// What sets one message window apart from the others.
struct CriteriaLayout {
    std::string procedure;                // error handler, stored position, PDF name rule
    std::string sheet = "?Sheet1";        // "": the window has none
    std::vector<std::string> form_b_only; // shown to a form-B company only
    std::vector<std::string> form_a_only; // hidden from a form-B company
};

class PrintCriteriaWindow : public PrintWindow {
public:
    PrintCriteriaWindow(kov::Window& w, CriteriaLayout layout, PrintVariables& vars, const PrintModule& m);

    int TAKEACCEPTED() override;

protected:
    enum class Button { Preview, Print, Pdf };
    // What a button comes to: the window closes (completed), stays open, or stays open after
    // the person was told why the run could not go on.
    enum class After { Close, StayOpen, Refused };

    // Preview, Print or PDF pressed; the screen values are taken.
    virtual After run(Button button) = 0;
    // Align: takes the screen values, adjusts and closes.
    virtual After align();
    // Any other control's accepted event.
    virtual void take_field(int /*field*/) {}
    // Opening, after the buttons of the form type are set and before the window is shown.
    virtual void opened() {}

    void after_open() override;

    // Runs the module's adjustment window (what its Prt Invoice printed counts as printed where
    // the module says so), then clears the adjustments in memory (they stay in the settings file).
    void adjust();
    // MOD:Preview and MOD:PDF as `button` asks; with `labels`, the company's copy labels too.
    void take_choice(Button button, bool labels);
    // The PO the window was opened for, whatever another thread's window left in the set.
    void take_own_po();
    // Today's first free PDF name into MOD:PDFFileName; false (the person was told) when none is.
    bool name_pdf();
    // The report of the form type; with `named`, into the name name_pdf reserved, released again
    // when the run wrote no PDF (the order gone meanwhile, the run cancelled or failed).
    module::ReportOutcome print_report(bool named);
    bool form_b() const { return form_b_; }

private:
    static module::WindowSetup criteria_setup(const CriteriaLayout& layout);
    // The event's answer for what a button came to.
    int answer(After after);

    CriteriaLayout layout_;
    bool form_b_ = false;
    kov::Str<4> location_;
    kov::Str<8> po_;
};

} // namespace printing
