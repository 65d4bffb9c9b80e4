/*
 * Every read or write maps the stored name to a system path, opens the file afresh and reads or
 * replaces one section, so no file contents are held between calls. A window placement is five
 * keys under the procedure's name, all written in one replacement. A placement is returned only
 * when all four numbers parse and the width and height are positive. Plain values go through
 * TRYFETCH, and FETCH turns a missing value into blank.
 */
#include "platform/global/INICLASS.h"

#include "platform/runtime/IniFile.h"
#include "platform/runtime/Paths.h"

#include <charconv>
#include <cstdio>

namespace {

std::optional<kov::IniFile> open_file(const std::string& name) {
    // A name that cannot be mapped is reported on standard error and treated like a missing file,
    // so reads answer nothing and writes answer false.
    kov::MappedPath mapped = kov::map_path(name);
    if (!mapped.ok()) {
        std::fprintf(stderr, "INI file %s: %s\n", name.c_str(), mapped.error.c_str());
        return std::nullopt;
    }
    return kov::IniFile(mapped.path);
}

// Accepts only text that is wholly a base-10 int: "12" gives 12, while "12px", " 12" or blank give
// nothing.
std::optional<int> number(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

bool write(const std::string& name, std::string_view section,
           const std::vector<kov::IniFile::Entry>& entries) {
    auto file = open_file(name);
    if (!file) return false;
    // An IniError from the write becomes false plus a line on standard error; any other exception
    // passes to the caller.
    try {
        file->write(section, entries);
        return true;
    } catch (const kov::IniError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
}

} // namespace

void INICLASS::INIT(std::string_view file, int, int) {
    file_ = file;
}

void INICLASS::KILL() {
    file_.clear();
}

bool INICLASS::FETCH(std::string_view procedure, kov::WindowPlacement& window) const {
    auto file = open_file(file_);
    if (!file) return false;
    auto x = number(file->read(procedure, "XPos"));
    auto y = number(file->read(procedure, "YPos"));
    auto w = number(file->read(procedure, "Width"));
    auto h = number(file->read(procedure, "Height"));
    // Example: Width=0 or a missing YPos rejects the whole placement, and `window` keeps its old
    // values.
    if (!x || !y || !w || !h || *w <= 0 || *h <= 0) return false;
    // Maximize counts only when it reads exactly "Yes"; a missing key reads as "No".
    window = {*x, *y, *w, *h, file->read(procedure, "Maximize", "No") == "Yes"};
    return true;
}

bool INICLASS::UPDATE(std::string_view procedure, const kov::WindowPlacement& window) {
    return write(file_, procedure,
                 {{"XPos", std::to_string(window.x)},
                  {"YPos", std::to_string(window.y)},
                  {"Width", std::to_string(window.width)},
                  {"Height", std::to_string(window.height)},
                  {"Maximize", window.maximized ? "Yes" : "No"}});
}

std::string INICLASS::FETCH(std::string_view section, std::string_view key) const {
    return TRYFETCH(section, key).value_or("");
}

std::optional<std::string> INICLASS::TRYFETCH(std::string_view section, std::string_view key) const {
    auto file = open_file(file_);
    if (!file) return std::nullopt;
    return file->read(section, key);
}

bool INICLASS::UPDATE(std::string_view section, std::string_view key, std::string_view value) {
    return write(file_, section, {{std::string(key), std::string(value)}});
}
