#include "tests/support/TestSupport.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace kov::test {

TempFolder::TempFolder(const std::string& purpose) {
    auto base = std::filesystem::path(KOV_BINARY_DIR) / "test-tmp";
    std::filesystem::create_directories(base);
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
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

std::filesystem::path binary_folder() {
    return std::filesystem::path(KOV_BINARY_DIR) / "bin";
}

} // namespace kov::test
