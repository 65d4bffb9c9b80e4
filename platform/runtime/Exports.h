// Export tables: the one way into a sealed library.
//
// A module or sibling library is built with hidden visibility and exports a single C function
// that returns its table. Every entry carries the C++ type of its function, so a caller that
// asks for the wrong signature gets an error naming both types instead of a crash.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#define KOV_EXPORT __attribute__((visibility("default")))

namespace kov {

struct ExportEntry {
    std::string_view name;      // the system's own name, e.g. "TAMBRILL:INIT"
    const std::type_info* type; // the function type, e.g. void(ERRORCLASS*, INICLASS*)
    void (*function)();         // type-erased; cast back only through ExportTable::function
};

// Makes an entry for a free function. Omittable parameters are std::optional.
template <class F>
ExportEntry exported(std::string_view name, F* function) {
    return ExportEntry{name, &typeid(F), reinterpret_cast<void (*)()>(function)};
}

class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ExportTable {
    std::string_view library;
    std::span<const ExportEntry> entries;

    // Export names are matched without regard to case: the libraries' export lists name their
    // procedures in capitals (CRITERIAFORNETCHGREPORT) as well as in their own spelling.
    const ExportEntry* find(std::string_view name) const noexcept {
        const auto same = [](std::string_view a, std::string_view b) {
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i) {
                const char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 32) : a[i];
                const char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 32) : b[i];
                if (x != y) return false;
            }
            return true;
        };
        for (const auto& e : entries)
            if (same(e.name, name)) return &e;
        return nullptr;
    }
    bool has(std::string_view name) const noexcept { return find(name) != nullptr; }

    // The function exported under `name`, checked against the signature the caller expects.
    template <class Sig>
    Sig* function(std::string_view name) const {
        const ExportEntry* e = find(name);
        if (!e) throw ExportError(std::string(library) + " exports no " + std::string(name));
        if (*e->type != typeid(Sig))
            throw ExportError(std::string(library) + ": " + std::string(name) + " has type " +
                              e->type->name() + ", caller expects " + typeid(Sig).name());
        return reinterpret_cast<Sig*>(e->function);
    }

    template <class Sig, class... Args>
    decltype(auto) call(std::string_view name, Args&&... args) const {
        return function<Sig>(name)(std::forward<Args>(args)...);
    }
};

// Name of the C function a library exports its table under: "kov_exports_" + library name.
using ExportTableFunction = const ExportTable* (*)();
inline std::string export_symbol(std::string_view library) {
    return "kov_exports_" + std::string(library);
}

} // namespace kov
