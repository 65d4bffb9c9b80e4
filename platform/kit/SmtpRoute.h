// How an SMTP send reaches its server: the URL, the port and how much TLS is demanded.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kov {

struct SmtpRoute {
    enum class Tls {
        Implicit,    // smtps: TLS from the first byte
        Required,    // STARTTLS, or no send at all
        WhenOffered, // STARTTLS when the server offers it, else clear text
    };
    std::string url; // "smtp://host:port/" or "smtps://host:port/", the client name as its path
    long port = 0;
    Tls tls = Tls::Required;
};

// The route for a server, port (0 = the standard port) and SSL flag. With the SSL flag set,
// port 465 is implicit TLS and any other port requires STARTTLS; without it STARTTLS is used when
// offered. Credentials always require TLS: a password never crosses an unencrypted connection.
// nullopt when the server (or the client name) is not a plain host name or address, so nothing
// but a host can reach the URL.
std::optional<SmtpRoute> plan_smtp_route(std::string_view server, long port, bool ssl, bool credentials,
                                         std::string_view client_name = {});

} // namespace kov
