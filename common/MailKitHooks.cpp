/*
 * Builds the callbacks through which the kit's mail and zip objects reach the screen.
 * kit_mail_setup bundles the loaded kit settings, an empty second member and both hooks into one
 * setup value.
 */
#include "common/MailKitHooks.h"

#include "platform/kit/KitSettings.h"
#include "platform/runtime/Display.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Threads.h"

namespace module {

kov::MessageHook kit_message_box() {
    return [](const std::string& text, const std::string& caption) {
        // The kit may call this while a send runs with the procedure lock let go.
        kov::ProcedureLock::Hold hold;
        // A blank caption shows the message without an icon.
        kov::MESSAGE(text, caption, caption.empty() ? kov::MessageIcon::None : kov::MessageIcon::Exclamation);
    };
}

kov::FileSelectorHook kit_file_selector() {
    return [](const kov::FileSelection& selection) -> std::optional<std::vector<std::string>> {
        kov::FileRequest request;
        request.title = selection.title;
        request.folder = selection.folder;
        request.filter = selection.filter;
        request.multiple = selection.multiple;
        // The lock is released only while the selector is open, so other windows keep running as
        // the person chooses.
        kov::ProcedureLock::Release waiting;
        return kov::current_display().select_files(request);
    };
}

kov::MailSetup kit_mail_setup() {
    return kov::MailSetup{kov::load_kit_settings(), {}, kit_file_selector(), kit_message_box()};
}

} // namespace module
