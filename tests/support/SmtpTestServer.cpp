/*
 * Starts the Python SMTP server script in a forked child and waits for it to write a port file. It
 * is stopped with SIGTERM, followed by SIGKILL if it lingers. events and message read files the
 * server writes in its folder, while make_test_certificate and closed_port prepare the TLS and
 * refused-connection cases.
 */
#include "tests/support/SmtpTestServer.h"

#include "platform/kit/ChildProcess.h"
#include "tests/support/KitTestSupport.h"
#include "tests/support/TestSupport.h"

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <netinet/in.h>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kov::test {

namespace {

void pause_briefly() {
    const timespec step{0, 20'000'000};
    nanosleep(&step, nullptr);
}

} // namespace

TestCertificate make_test_certificate(const std::filesystem::path& folder) {
    TestCertificate c{folder / "cert.pem", folder / "key.pem"};
    const auto run =
        run_program({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                     "-nodes", "-keyout", c.key.string(), "-out", c.cert.string(), "-days", "2", "-subj",
                     "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"},
                    std::nullopt);
    if (!run.started || run.exit_status != 0)
        throw std::runtime_error("openssl could not make a test certificate");
    return c;
}

SmtpTestServer::SmtpTestServer(const std::filesystem::path& folder, const Options& options)
    : folder_(folder) {
    std::filesystem::create_directories(folder_);
    std::vector<std::string> args{"/usr/bin/python3", support_file("smtp_server.py").string(),
                                  folder_.string()};
    if (options.starttls)
        args.insert(args.end(),
                    {"--starttls", options.starttls->cert.string(), options.starttls->key.string()});
    if (!options.user.empty()) args.insert(args.end(), {"--auth", options.user, options.password});
    // The argument array and log path are built before fork, so the child allocates nothing before
    // execv.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string log = (folder_ / "server.log").string();
    // The parent's pid is taken before fork. If the parent died before prctl took effect, getppid
    // differs and the child quits.
    const pid_t parent = ::getpid();

    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL); // the server never outlives the test program
        if (::getppid() != parent) ::_exit(1);
        // If the log cannot be opened, the server keeps the inherited outputs.
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // The loop polls 750 times at 20 ms, 15 seconds in all, for the port file or an early exit.
    for (int i = 0; i < 750; ++i) { // up to 15 seconds for python to start
        if (std::filesystem::exists(folder_ / "port")) {
            port_ = std::stoi(read_file(folder_ / "port"));
            return;
        }
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // Cleared so that stop does not signal or wait for a process already reaped.
            pid_ = -1;
            throw std::runtime_error("the SMTP test server ended: " + read_file(log));
        }
        pause_briefly();
    }
    // A constructor that throws gets no destructor call, so the child is stopped here first.
    stop();
    throw std::runtime_error("the SMTP test server did not start: " + read_file(log));
}

SmtpTestServer::~SmtpTestServer() {
    stop();
}

void SmtpTestServer::stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    // SIGTERM gets 250 × 20 ms = 5 seconds. After that comes SIGKILL and a blocking wait.
    for (int i = 0; i < 250; ++i) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        pause_briefly();
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::vector<std::string> SmtpTestServer::events() const {
    std::vector<std::string> lines;
    std::istringstream in(read_file(folder_ / "events.txt"));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::filesystem::path SmtpTestServer::message(int n) const {
    return folder_ / ("message-" + std::to_string(n) + ".eml");
}

int closed_port() {
    // Binding to port 0 lets the kernel pick a free loopback port. getsockname reads it back, and
    // closing the socket leaves nothing listening there.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

} // namespace kov::test
