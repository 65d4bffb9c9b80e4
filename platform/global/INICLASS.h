// The INI handler: one INI file, named the system's way, through which windows keep their
// position and size under their procedure's name and procedures keep their plain settings.
//
// The handler holds only the file's name, so one handler serves every thread; each call reads
// or replaces the file as it is on disk at that moment (see IniFile.h).
#pragma once

#include "platform/runtime/WindowPlacement.h"

#include <optional>
#include <string>
#include <string_view>

class INICLASS {
public:
    INICLASS() = default;
    INICLASS(const INICLASS&) = delete;
    INICLASS& operator=(const INICLASS&) = delete;

    // Binds the handler to `file` (".\tambrill.INI", "kovsuite.INI", ...). The two numbers are
    // the storage kind and sector count of the original call; only 0 (an INI file) is supported.
    void INIT(std::string_view file, int kind = 0, int sectors = 0);
    void KILL();
    const std::string& file_name() const { return file_; }

    // A window's stored placement under `procedure`: false (and `window` unchanged) when none is
    // stored or the stored one is incomplete or not numbers.
    bool FETCH(std::string_view procedure, kov::WindowPlacement& window) const;
    // Stores the placement under `procedure` in one replacement of the file. False when the file
    // cannot be written (the reason goes to standard error: a position is not worth a message).
    bool UPDATE(std::string_view procedure, const kov::WindowPlacement& window);

    // Plain values: blank when missing.
    std::string FETCH(std::string_view section, std::string_view key) const;
    std::optional<std::string> TRYFETCH(std::string_view section, std::string_view key) const;
    bool UPDATE(std::string_view section, std::string_view key, std::string_view value);

private:
    std::string file_;
};
