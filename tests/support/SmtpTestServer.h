// A real SMTP server (aiosmtpd under Debian's python3) on 127.0.0.1 and a free port, for the
// life of the object. The process is ended when the object goes, and also when the test program
// dies, so no server outlives its test.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kov::test {

// A self-signed certificate for 127.0.0.1 and localhost, made with openssl.
struct TestCertificate {
    std::filesystem::path cert;
    std::filesystem::path key;
};
TestCertificate make_test_certificate(const std::filesystem::path& folder);

class SmtpTestServer {
public:
    struct Options {
        const TestCertificate* starttls = nullptr; // offer STARTTLS with this certificate
        std::string user;                          // require AUTH with these credentials
        std::string password;
    };
    SmtpTestServer(const std::filesystem::path& folder, const Options& options);
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    int port() const { return port_; }
    // "auth <tls> <ok>" and "data <tls> <authenticated> <from> <rcpt,...>" lines, in order.
    std::vector<std::string> events() const;
    std::filesystem::path message(int n) const;

private:
    void stop();

    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens.
int closed_port();

} // namespace kov::test
