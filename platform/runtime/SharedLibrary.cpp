/*
 * Opens a library with dlopen, reaches its export table through the function export_symbol names,
 * and owns the handle until close or destruction; a move empties the source, so only one object
 * ever calls dlclose.
 */
#include "platform/runtime/SharedLibrary.h"

#include <dlfcn.h>

namespace kov {

SharedLibrary::SharedLibrary(const std::filesystem::path& path, std::string_view library) : name_(library) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw ExportError("cannot open " + path.string() + ": " + dlerror());
    auto* fn = reinterpret_cast<ExportTableFunction>(dlsym(handle_, export_symbol(library).c_str()));
    // A constructor that throws runs no destructor, so the handle is closed here before the throw.
    if (!fn) {
        dlclose(handle_);
        handle_ = nullptr;
        throw ExportError(path.string() + " has no export table for " + std::string(library));
    }
    table_ = fn();
}

SharedLibrary::~SharedLibrary() {
    close();
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : handle_(other.handle_), table_(other.table_), name_(std::move(other.name_)) {
    other.handle_ = nullptr;
    other.table_ = nullptr;
}

void SharedLibrary::close() noexcept {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
}

std::filesystem::path executable_folder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Falls back to the current folder when /proc/self/exe cannot be read.
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

} // namespace kov
