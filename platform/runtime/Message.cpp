/*
 * Turns each MESSAGE form and STOP into a MessageRequest for ask(), which fills in defaults, shows
 * it on the current display with the procedure lock released and forces the answer into 1..button
 * count. The flag form maps that number back to a flag; STOP throws ProcedureStopped on its second
 * button.
 */
#include "platform/runtime/Message.h"

#include "platform/runtime/Threads.h"

#include <array>

namespace kov {

namespace {

struct StandardButton {
    unsigned flag;
    const char* label;
};
// Buttons appear in this order whatever order the flags were combined in.
constexpr std::array<StandardButton, 8> standard_buttons{{{BUTTON_OK, "&OK"},
                                                          {BUTTON_YES, "&Yes"},
                                                          {BUTTON_NO, "&No"},
                                                          {BUTTON_ABORT, "&Abort"},
                                                          {BUTTON_RETRY, "&Retry"},
                                                          {BUTTON_IGNORE, "&Ignore"},
                                                          {BUTTON_CANCEL, "&Cancel"},
                                                          {BUTTON_HELP, "&Help"}}};

int ask(MessageRequest request) {
    // A message without a caption is a bare note: no caption, no icon.
    if (request.caption.empty()) request.icon = MessageIcon::None;
    if (request.buttons.empty()) request.buttons.push_back("&OK");
    int count = static_cast<int>(request.buttons.size());
    // An out-of-range default falls back to the first button.
    if (request.default_button < 1 || request.default_button > count) request.default_button = 1;
    int answer;
    {
        // The lock is released only for this block, around show_message.
        ProcedureLock::Release waiting;
        answer = current_display().show_message(request);
    }
    // An answer such as 0 or count + 1 becomes the default button.
    if (answer < 1 || answer > count) answer = request.default_button;
    return answer;
}

} // namespace

unsigned MESSAGE(std::string_view text, std::string_view caption, MessageIcon icon, unsigned buttons,
                 unsigned default_button) {
    MessageRequest request{std::string(text), std::string(caption), icon, {}, 1};
    std::vector<unsigned> flags;
    for (const StandardButton& b : standard_buttons) {
        if ((buttons & b.flag) == 0) continue;
        flags.push_back(b.flag);
        request.buttons.push_back(b.label);
        // The default is found by its position among the chosen flags: BUTTON_YES | BUTTON_NO with
        // default BUTTON_NO gives 2.
        if (b.flag == default_button) request.default_button = static_cast<int>(flags.size());
    }
    // With no known flag set, an OK button is still shown, answering BUTTON_OK.
    if (flags.empty()) {
        flags.push_back(BUTTON_OK);
        request.buttons.push_back("&OK");
    }
    return flags[static_cast<std::size_t>(ask(std::move(request)) - 1)];
}

int MESSAGE(std::string_view text, std::string_view caption, MessageIcon icon, std::string_view button_list,
            int default_button) {
    MessageRequest request{std::string(text), std::string(caption), icon, {}, default_button};
    std::size_t start = 0;
    // The <= lets an empty last piece count, so "A|" gives two buttons and "" gives one empty
    // label.
    while (start <= button_list.size()) {
        std::size_t bar = button_list.find('|', start);
        if (bar == std::string_view::npos) bar = button_list.size();
        request.buttons.emplace_back(button_list.substr(start, bar - start));
        start = bar + 1;
    }
    return ask(std::move(request));
}

void STOP(std::string_view text) {
    MessageRequest request{std::string(text), "Stop", MessageIcon::Stop, {"&Continue", "&End Procedure"}, 1};
    if (ask(std::move(request)) == 2) throw ProcedureStopped(std::string(text));
}

} // namespace kov
