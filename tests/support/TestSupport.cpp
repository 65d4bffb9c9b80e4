/*
 * Base test helpers. TempFolder makes a uniquely named folder under the build tree's test-tmp and
 * removes it on destruction. read_file and write_file move whole files as bytes, and
 * run_test_in_child reruns this binary filtered to one test, returning the wait status that passed
 * interprets.
 */
#include "tests/support/TestSupport.h"

#include <cerrno>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace kov::test {

TempFolder::TempFolder(const std::string& purpose) {
    auto base = std::filesystem::path(KOV_BINARY_DIR) / "test-tmp";
    std::filesystem::create_directories(base);
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        // Names are purpose-pid-random. create_directory returns false when the name exists, so up
        // to 100 names are tried.
        auto candidate = base / (purpose + "-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code form keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ec);
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

int run_test_in_child(const std::string& name) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // Disabled tests are allowed, so a test named DISABLED_ can still be run through this.
    std::vector<std::string> args{self, "--gtest_also_run_disabled_tests", "--gtest_filter=" + name};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + self);
    int status = 0;
    // A wait interrupted by a signal is retried; any other error throws.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("cannot wait for " + self);
    return status;
}

bool passed(int status) {
    // A child ended by a signal, or with a nonzero status, counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::filesystem::path binary_folder() {
    return std::filesystem::path(KOV_BINARY_DIR) / "bin";
}

} // namespace kov::test
