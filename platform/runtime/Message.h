// The runtime's message box and stop dialog.
//
//   MESSAGE("Partial Receipt PO's Cannot Be Voided.", "Invalid", MessageIcon::Information)
//   MESSAGE("Are You Sure ...?", "Confirm", MessageIcon::Exclamation, BUTTON_YES | BUTTON_NO, BUTTON_NO)
//   MESSAGE(text, caption, MessageIcon::Question, "&Yes|&No|&Cancel", 2)   -> 1, 2 or 3
//
// A "|" in the text starts a new line. Without a caption the box shows no caption and no icon.
// The procedure lock is released while the person decides.
#pragma once

#include "platform/runtime/Display.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace kov {

// Standard buttons; combine them with |. The answer is the flag of the button chosen.
inline constexpr unsigned BUTTON_OK = 1;
inline constexpr unsigned BUTTON_YES = 2;
inline constexpr unsigned BUTTON_NO = 4;
inline constexpr unsigned BUTTON_ABORT = 8;
inline constexpr unsigned BUTTON_RETRY = 16;
inline constexpr unsigned BUTTON_IGNORE = 32;
inline constexpr unsigned BUTTON_CANCEL = 64;
inline constexpr unsigned BUTTON_HELP = 128;

// Standard buttons; answers the flag of the button chosen. A default of 0 is the first button.
unsigned MESSAGE(std::string_view text, std::string_view caption = {}, MessageIcon icon = MessageIcon::None,
                 unsigned buttons = BUTTON_OK, unsigned default_button = 0);
// A list of button labels separated by "|"; answers the 1-based number of the button chosen.
int MESSAGE(std::string_view text, std::string_view caption, MessageIcon icon, std::string_view button_list,
            int default_button = 1);

// Thrown by STOP when the person ends the procedure. Thread start and the host catch it, so
// it ends the procedure that stopped and never the process.
class ProcedureStopped : public std::runtime_error {
public:
    explicit ProcedureStopped(const std::string& text) : std::runtime_error(text) {}
};

// Shows the text with the stop icon and the buttons "&Continue" and "&End Procedure". Continue
// returns; End Procedure throws ProcedureStopped.
void STOP(std::string_view text);

} // namespace kov
