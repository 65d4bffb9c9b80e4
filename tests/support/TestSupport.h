// Small helpers shared by the test programs.
#pragma once

#include <filesystem>
#include <string>

namespace kov::test {

// A fresh, empty folder under the build tree, removed when the object goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& purpose = "t");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& text);

// Runs the disabled test `name` ("Suite.DISABLED_Case") of this test program in a process of its
// own and answers its wait status: a signal that ends the run ends only that process, and the
// caller's test fails on it instead of the whole program.
int run_test_in_child(const std::string& name);
// Whether `status` (as run_test_in_child answers it) is a run that passed.
bool passed(int status);

// Folder of the built programs and libraries.
std::filesystem::path binary_folder();

} // namespace kov::test
