// The kit's settings object: a library binds it to its INI handler at load, derives from that
// its program folder and INI file, and gives it the library's name. The host may hand a library
// its own object instead (INITHNDINI).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class INICLASS;

class HndIni {
public:
    static constexpr std::size_t NameSize = 100; // the name field's width

    // The values passed with the handler when binding, kept as given.
    struct Binding {
        long first = 0;
        long second = 0;
        unsigned long flags = 0;
        long fourth = 0;
        std::string extra;
    };

    void bind(INICLASS* ini, long first, long second, unsigned long flags, long fourth,
              std::string_view extra);
    // Program folder: the running program's folder. INI file: the bound handler's file on this
    // host (empty when unbound or not mappable).
    void derive_paths();
    void set_name(std::string_view name); // cut to NameSize characters

    INICLASS* ini() const { return ini_; }
    const Binding& binding() const { return binding_; }
    const std::filesystem::path& program_folder() const { return program_folder_; }
    const std::filesystem::path& ini_file() const { return ini_file_; }
    const std::string& name() const { return name_; }

private:
    INICLASS* ini_ = nullptr;
    Binding binding_;
    std::filesystem::path program_folder_;
    std::filesystem::path ini_file_;
    std::string name_;
};
