// The part of the suite settings the kit reads: the [Mail] and [Smtp] sections.
#pragma once

#include <string>

namespace kov {

struct KitSettings {
    std::string compose_command = "xdg-email";           // [Mail] Compose
    std::string sendmail_program = "/usr/sbin/sendmail"; // [Mail] Sendmail
    std::string account_address;                         // [Mail] Account
    std::string smtp_ca_file;                            // [Smtp] CAFile, an extra trusted CA bundle
};

// The current suite settings' values.
KitSettings load_kit_settings();

} // namespace kov
