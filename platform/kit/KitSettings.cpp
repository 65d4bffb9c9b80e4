/*
 * Copies the kit's four [Mail] and [Smtp] values from the current suite settings into a
 * KitSettings.
 */
#include "platform/kit/KitSettings.h"

#include "platform/runtime/Settings.h"

namespace kov {

KitSettings load_kit_settings() {
    const auto suite = suite_settings();
    KitSettings kit;
    kit.compose_command = suite->mail_compose;
    kit.sendmail_program = suite->sendmail;
    kit.account_address = suite->mail_account;
    // The CA file path is turned into a string; an empty path gives an empty string.
    kit.smtp_ca_file = suite->smtp_ca_file.string();
    return kit;
}

} // namespace kov
