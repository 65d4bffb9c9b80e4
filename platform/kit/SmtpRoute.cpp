/*
 * Checks an SMTP server name and client name, then derives the port, the TLS mode and the URL from
 * the port, SSL and credentials flags. Host names may hold only letters, digits, '-' and '.'.
 * Bracketed IPv6 literals may hold only hex digits, ':' and '.', so no other character can enter
 * the URL.
 */
#include "platform/kit/SmtpRoute.h"

namespace kov {

namespace {

bool is_host_name(std::string_view host) {
    if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.') return false;
    for (char c : host)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '.'))
            return false;
    return true;
}

bool is_ipv6_literal(std::string_view host) {
    // Four is the shortest bracketed literal, such as "[::]".
    if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
    for (char c : host.substr(1, host.size() - 2))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' ||
              c == '.'))
            return false;
    return true;
}

} // namespace

std::optional<SmtpRoute> plan_smtp_route(std::string_view server, long port, bool ssl, bool credentials,
                                         std::string_view client_name) {
    if (!is_host_name(server) && !is_ipv6_literal(server)) return std::nullopt;
    if (!client_name.empty() && !is_host_name(client_name)) return std::nullopt;
    if (port < 0 || port > 65535) return std::nullopt;
    SmtpRoute route;
    route.port = port != 0 ? port : (ssl ? 465 : 25);
    if (ssl)
        route.tls = route.port == 465 ? SmtpRoute::Tls::Implicit : SmtpRoute::Tls::Required;
    else
        route.tls = credentials ? SmtpRoute::Tls::Required : SmtpRoute::Tls::WhenOffered;
    route.url = std::string(route.tls == SmtpRoute::Tls::Implicit ? "smtps://" : "smtp://") +
                std::string(server) + ":" + std::to_string(route.port) + "/" + std::string(client_name);
    return route;
}

} // namespace kov
