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

// Folder of the built programs and libraries.
std::filesystem::path binary_folder();

} // namespace kov::test
