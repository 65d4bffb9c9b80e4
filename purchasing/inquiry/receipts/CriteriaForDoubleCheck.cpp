/*
 * Runs the two receiving double-check windows through run_double_check. Each window edits one
 * choice string. When the window closes, the chosen text is mapped to a one-letter answer in
 * MOD.CloseChoice, and the raw response is stored in GLOBALRESPONSE.
 */
#include "purchasing/inquiry/receipts/CriteriaForDoubleCheck.h"

#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Window.h"
#include "purchasing/inquiry/receipts/ReceiptVariables.h"
#include "resources/purchasing/CriteriaForDoubleCheck.h"

#include <string>
#include <utility>
#include <vector>

namespace receipts {

namespace {

// Ties a choice text as shown in ?LOC:Choice to the letter stored in MOD.CloseChoice.
struct Answer {
    std::string choice;
    char close_choice;
};

class DoubleCheckWindow : public module::WindowFrame {
public:
    DoubleCheckWindow(kov::Window& w, std::string procedure) : WindowFrame(w, setup(std::move(procedure))) {}

protected:
    void set_up() override { OKCONTROL = window().number("?OK"); }

private:
    static module::WindowSetup setup(std::string procedure) {
        module::WindowSetup s;
        s.procedure = std::move(procedure);
        s.first_field = "?LOC:Choice";
        return s;
    }
};

void run_double_check(const kov::WindowDecl& decl, const char* procedure, std::string first_choice,
                      const std::vector<Answer>& answers) {
    // The starting choice; the partial window starts blank.
    kov::Str<30> choice{std::string_view(first_choice)};
    kov::Window w(decl);
    w.bind("?LOC:Choice", kov::FieldRef(choice));
    std::int32_t response = kov::RequestCancelled;
    {
        DoubleCheckWindow window(w, procedure);
        response = window.RUN();
    }
    // R is the default. For example, OK with "Do Partial Receipt" gives 'P'; Cancel, or OK on a
    // text not in answers, gives 'R'.
    MOD.CloseChoice = "R";
    if (response == kov::RequestCompleted) {
        for (const Answer& a : answers)
            if (choice == a.choice) MOD.CloseChoice = std::string(1, a.close_choice);
    }
    // The caller sees the window's own response as well as CloseChoice.
    GLOBALRESPONSE = response;
}

} // namespace

void CriteriaForDoubleCheckAClose() {
    run_double_check(DoubleCheckACloseWindow(), "CriteriaForDoubleCheckAClose", "Close PO",
                     {{"Close PO", 'C'}, {"Do Partial Receipt", 'P'}});
}

void CriteriaForDoubleCheckAPartial() {
    run_double_check(DoubleCheckAPartialWindow(), "CriteriaForDoubleCheckAPartial", "",
                     {{"Close as a Partial Receipt", 'P'}});
}

} // namespace receipts
