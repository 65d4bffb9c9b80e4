/*
 * Holds a library's settings binding. bind() stores the handler pointer and its values as given.
 * derive_paths() then needs the handler and sets the program folder and the INI file. set_name()
 * keeps the name.
 */
#include "platform/kit/HndIni.h"

#include "platform/global/INICLASS.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/SharedLibrary.h"

void HndIni::bind(INICLASS* ini, long first, long second, unsigned long flags, long fourth,
                  std::string_view extra) {
    ini_ = ini;
    binding_ = {first, second, flags, fourth, std::string(extra)};
}

void HndIni::derive_paths() {
    program_folder_ = kov::executable_folder();
    // Cleared first, so an unbound or unmappable handler leaves no stale INI file.
    ini_file_.clear();
    if (!ini_) return;
    kov::MappedPath mapped = kov::map_path(ini_->file_name());
    if (mapped.ok()) ini_file_ = mapped.path;
}

void HndIni::set_name(std::string_view name) {
    // Cut by bytes, at most NameSize of them.
    name_ = name.substr(0, NameSize);
}
