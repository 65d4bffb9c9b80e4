// The kit's mail and zip objects reach the person at the screen through the window runtime:
// their messages become message boxes and their file selectors the display's selectors.
#pragma once

#include "platform/kit/HNDIMAIL.h"
#include "platform/kit/KitHooks.h"

namespace module {

// A message box with the caption the kit gives (a kit's own error, so the exclamation icon).
kov::MessageHook kit_message_box();
// The display's file selector; the procedure lock is let go while the person chooses.
kov::FileSelectorHook kit_file_selector();
// An e-mail object's setup: the suite settings, the runtime's path mapping and the two above.
kov::MailSetup kit_mail_setup();

} // namespace module
