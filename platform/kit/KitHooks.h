// The ways the kit reaches the rest of the suite: a person (messages, file selectors) and the host
// file system (the system's own Windows-style paths). The window runtime fills these in; tests answer
// them directly.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kov {

// Shows a message to the person at the screen. Texts are Windows-1252, as everywhere in the runtime.
using MessageHook = std::function<void(const std::string& text, const std::string& caption)>;

// Maps a path as the system writes it ("K:\KOVT7DAT\REPORTS\PO\A.PDF") to the host file system.
using PathMapper = std::function<std::filesystem::path(const std::string& system_path)>;

// What a file selector is asked to show.
struct FileSelection {
    std::string folder; // starting folder
    std::string title;
    std::string filter;
    bool multiple = false; // the kit's multi-file selector, else the single-file open dialog
};

// Answers a file selection: the chosen full names, or nullopt when the person cancelled.
using FileSelectorHook = std::function<std::optional<std::vector<std::string>>(const FileSelection&)>;

// The mapping used when nobody supplies one: the runtime's path mapping of the suite settings.
std::filesystem::path default_path_mapper(const std::string& system_path);

// `mapper` when it is set, otherwise the default mapping.
std::filesystem::path map_system_path(const PathMapper& mapper, const std::string& system_path);

} // namespace kov
