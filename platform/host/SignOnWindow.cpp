#include "platform/host/SignOnWindow.h"

#include "platform/host/SignOn.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Window.h"

namespace kov::host {

WindowDecl sign_on_window() {
    using namespace ctl;
    WindowDecl d;
    d.name = "SignOnWindow";
    d.caption = "Sign On";
    d.at = {0, 0, 180, 70};
    d.add(prompt("?UserID:Prompt", {8, 10, 44, 10}, "&User ID:"))
        .add(entry("?UserID", {56, 10, 116, 10}, "@s20"))
        .add(prompt("?Password:Prompt", {8, 26, 44, 10}, "&Password:"))
        .add(entry("?Password", {56, 26, 116, 10}, "@s255").secret().imm())
        .add(button("?OK", {74, 48, 46, 14}, "OK").default_button())
        .add(button("?Cancel", {126, 48, 46, 14}, "Cancel"));
    return d;
}

std::string run_sign_on() {
    static const WindowDecl decl = sign_on_window();
    Window w(decl);
    Str<20> user_id;
    // Room for one character more than a password may have: a longer one fills the entry and is
    // refused, not cut.
    Str<LongestPassword + 1> password;
    w.bind("?UserID", FieldRef(user_id));
    w.bind("?Password", FieldRef(password));
    w.open("SignOnWindow");
    std::string signed_on_as;
    // How long the password is as typed, trailing blanks and all (the field, once taken, keeps
    // none). A password that fills the entry may have been cut by it: it is refused for its
    // length, never taken shorter because the cut left a blank at its end.
    std::size_t typed = 0;
    const int password_entry = w.number("?Password");
    while (w.accept()) {
        if (w.event() == event::NewSelection && w.field() == password_entry)
            typed = w.screen_text(password_entry).size();
        if (w.event() != event::Accepted) continue;
        const std::string& id = w.control(w.field()).id;
        if (id == "?Cancel") {
            w.close();
        } else if (id == "?OK") {
            w.update();
            const SignOnAnswer answer = sign_on(user_id.view(), password.view(), typed);
            password = "";
            typed = 0;
            if (answer.signed_on) {
                signed_on_as = answer.user_id;
                w.close();
                continue;
            }
            w.display();
            MESSAGE(answer.message, "Sign On", MessageIcon::Exclamation);
            w.select(user_id.blank() ? "?UserID" : "?Password");
        }
    }
    return signed_on_as;
}

} // namespace kov::host
