// Opening a sealed library at run time (RTLD_LOCAL) and reaching its export table.
#pragma once

#include "platform/runtime/Exports.h"

#include <filesystem>
#include <string>

namespace kov {

class SharedLibrary {
public:
    // Opens `path` with RTLD_NOW | RTLD_LOCAL and looks up the table of `library`.
    // Throws ExportError with the loader's message when either fails.
    SharedLibrary(const std::filesystem::path& path, std::string_view library);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    SharedLibrary(SharedLibrary&& other) noexcept;

    const ExportTable& exports() const { return *table_; }
    const std::string& name() const { return name_; }

    // Closes the library now. The loader may keep it mapped while thread-local objects
    // of it are alive; the library's tear-down entry runs when it really goes.
    void close() noexcept;

private:
    void* handle_ = nullptr;
    const ExportTable* table_ = nullptr;
    std::string name_;
};

// Folder holding the running executable (module libraries sit beside it).
std::filesystem::path executable_folder();

} // namespace kov
