/*
 * Builds the four lines of a mailing confirmation from the inquiry module's ranges and
 * GLO:USESMTP, copies them into fields bound to the window, then runs the window.
 * MOD:EmailConfirmed is set to "N" before the run, so only the OK button, which also completes the
 * request, can leave "Y" behind. A run ending in any response other than RequestCompleted is
 * forced back to "N".
 */
#include "purchasing/inquiry/EmailPurOrderConfirmationsWindow.h"

#include "common/LibraryGlobals.h"
#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Window.h"
#include "purchasing/inquiry/ModuleVariables.h"
#include "resources/purchasing/EmailPurOrderConfirmationsWindow.h"

#include <cstdio>

namespace inquiry {

namespace {

constexpr const char* None = "None.";

// mm/dd/yy
std::string short_date(std::int32_t day) {
    // Eight characters and a terminator fit easily. Month 3, day 7, year 2024 gives "03/07/24",
    // since the year is cut to its last two digits.
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", kov::month_of(day), kov::day_of(day),
                  kov::year_of(day) % 100);
    return text;
}

struct ConfirmationValues {
    kov::Str<100> MESSAGELINE1, MESSAGELINE2, MESSAGELINE3, MESSAGELINE4;
};

class ConfirmationWindow : public module::WindowFrame {
public:
    explicit ConfirmationWindow(kov::Window& w) : WindowFrame(w, setup()) {}

    int TAKEACCEPTED() override {
        const int f = FIELD();
        // OK also sets the response to RequestCompleted, so the check after RUN keeps the "Y".
        if (is(f, "?OK")) {
            MOD.EmailConfirmed = "Y";
            SETRESPONSE(kov::RequestCompleted);
        } else if (is(f, "?Cancel")) {
            MOD.EmailConfirmed = "N";
        }
        return WindowFrame::TAKEACCEPTED();
    }

private:
    static module::WindowSetup setup() {
        module::WindowSetup s;
        s.procedure = "EmailPurOrderConfirmationsWindow";
        s.close_button = "?Cancel";
        return s;
    }
};

} // namespace

ConfirmationLines build_confirmation_lines() {
    ConfirmationLines l;
    l.line[0] = module::GLO.USESMTP == "Y" ? "SMTP" : "MAPI. (Use MAPI if you have not setup SMTP.)";
    // A blank start alone gives "None.", whatever the end holds; from "100" to "200" reads "100
    // through 200".
    l.line[1] = MOD.POFROM.blank() ? None : MOD.POFROM.clip() + " through " + MOD.POTO.clip();
    l.line[2] = MOD.VENDORFROM.blank() ? None : MOD.VENDORFROM.clip() + " through " + MOD.VENDORTO.clip();
    // Only the start date decides "None."; the end date is shown as it stands.
    l.line[3] = kov::is_no_date(MOD.PODATEFROM)
                    ? None
                    : short_date(MOD.PODATEFROM) + " through " + short_date(MOD.PODATETO);
    return l;
}

void EmailPurOrderConfirmationsWindow() {
    ConfirmationValues LOC;
    const ConfirmationLines lines = build_confirmation_lines();
    LOC.MESSAGELINE1 = lines.line[0];
    LOC.MESSAGELINE2 = lines.line[1];
    LOC.MESSAGELINE3 = lines.line[2];
    LOC.MESSAGELINE4 = lines.line[3];
    kov::Window w(EmailPurOrderConfirmationsWindowDecl());
    w.bind("?LOC:MESSAGELINE1", kov::FieldRef(LOC.MESSAGELINE1));
    w.bind("?LOC:MESSAGELINE2", kov::FieldRef(LOC.MESSAGELINE2));
    w.bind("?LOC:MESSAGELINE3", kov::FieldRef(LOC.MESSAGELINE3));
    w.bind("?LOC:MESSAGELINE4", kov::FieldRef(LOC.MESSAGELINE4));
    // Closing the window any other way than OK leaves the mailing unconfirmed.
    MOD.EmailConfirmed = "N";
    ConfirmationWindow window(w);
    GLOBALRESPONSE = window.RUN();
    // A close or cancel that never reached OK ends here with "N", whatever the handler set.
    if (GLOBALRESPONSE != kov::RequestCompleted) MOD.EmailConfirmed = "N";
}

} // namespace inquiry
