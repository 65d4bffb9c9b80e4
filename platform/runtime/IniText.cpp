#include "platform/runtime/IniText.h"

#include "platform/runtime/Str.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace kov {
namespace {

bool blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && (blank(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

enum class LineKind { Other, Section, Key };

struct Line {
    std::size_t begin = 0; // offset of the line in the text
    std::size_t end = 0;   // offset just after its line ending
    LineKind kind = LineKind::Other;
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // key value, trimmed (quotes still on)
};

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

Line classify(std::string_view text, std::size_t begin) {
    Line line;
    line.begin = begin;
    std::size_t nl = text.find('\n', begin);
    line.end = nl == std::string_view::npos ? text.size() : nl + 1;
    // A UTF-8 byte-order mark some editors write is not part of the first line (it stays in the file).
    std::size_t from = begin == 0 && text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : begin;
    std::string_view body = trim(text.substr(from, (nl == std::string_view::npos ? text.size() : nl) - from));
    if (body.empty() || body.front() == ';' || body.front() == '#') return line;
    if (body.front() == '[') {
        std::size_t close = body.find(']');
        if (close != std::string_view::npos) {
            line.kind = LineKind::Section;
            line.name = trim(body.substr(1, close - 1));
        }
        return line;
    }
    std::size_t eq = body.find('=');
    if (eq == std::string_view::npos) return line;
    line.kind = LineKind::Key;
    line.name = trim(body.substr(0, eq));
    line.value = trim(body.substr(eq + 1));
    return line;
}

std::vector<Line> lines_of(std::string_view text) {
    std::vector<Line> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        lines.push_back(classify(text, pos));
        pos = lines.back().end;
    }
    return lines;
}

std::string unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// The lines of the first section named `section`: [first, last) indexes, first = the header.
struct SectionRange {
    std::size_t header;
    std::size_t end;
};

std::optional<SectionRange> find_section(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != LineKind::Section || !ini_names_equal(lines[i].name, section)) continue;
        std::size_t j = i + 1;
        while (j < lines.size() && lines[j].kind != LineKind::Section)
            ++j;
        return SectionRange{i, j};
    }
    return std::nullopt;
}

std::string_view line_ending(std::string_view text) {
    std::size_t nl = text.find('\n');
    if (nl == std::string_view::npos) return "\r\n"; // a new file gets the Windows ending
    return (nl > 0 && text[nl - 1] == '\r') ? "\r\n" : "\n";
}

// upper_char of every byte, looked up once per letter instead of called.
const std::array<unsigned char, 256>& upper_table() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (std::size_t c = 0; c < t.size(); ++c)
            t[c] = static_cast<unsigned char>(upper_char(static_cast<char>(c)));
        return t;
    }();
    return table;
}

// Names already trimmed, compared without regard to case.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto& upper = upper_table();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper[static_cast<unsigned char>(a[i])] != upper[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

// Names in order of first appearance, each once, compared as ini_names_equal compares them
// (the names come trimmed). Repeats are found through a flat table of (hash, index) pairs with
// open addressing: a look-up reads one or two cache lines of the table and looks at a held name
// only when the hashes agree, and nothing is allocated per name beyond the name itself. So a
// listing stays linear in the file's length even when a section of tens of thousands of keys
// no longer fits the cache.
class NameList {
public:
    // Room for `names` names without moving the list or growing the table; before the first name.
    void reserve(std::size_t names) {
        names_.reserve(names);
        bits_ = std::max(bits_, 6);
        while ((std::size_t{1} << bits_) * 3 < names * 4)
            ++bits_;
        slots_.assign(std::size_t{1} << bits_, Slot{});
    }

    // Adds the name unless one equal to it is held already.
    void add(std::string_view name) {
        if ((names_.size() + 1) * 4 > slots_.size() * 3) grow();
        const std::uint32_t hash = hash_of(name);
        for (std::size_t i = home(hash);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[i];
            if (slot.entry == 0) {
                names_.emplace_back(name);
                slot = {hash, static_cast<std::uint32_t>(names_.size())};
                return;
            }
            if (slot.hash == hash && same_name(names_[slot.entry - 1], name)) return;
        }
    }

    std::vector<std::string> take() { return std::move(names_); }

private:
    struct Slot {
        std::uint32_t hash;
        std::uint32_t entry; // 1 + the name's index in names_; 0: empty
    };

    static std::uint32_t hash_of(std::string_view name) {
        const auto& upper = upper_table();
        std::uint64_t h = 1469598103934665603ull;
        for (char c : name)
            h = (h ^ upper[static_cast<unsigned char>(c)]) * 1099511628211ull;
        return static_cast<std::uint32_t>(h ^ h >> 32);
    }

    // The first slot to try: the top bits of the hash times the golden ratio, so that names
    // differing only in their last letters spread over the whole table.
    std::size_t home(std::uint32_t hash) const { return (hash * 2654435769u) >> (32 - bits_); }

    // Twice the slots; the held names move by their kept hashes.
    void grow() {
        bits_ = slots_.empty() ? 6 : bits_ + 1;
        std::vector<Slot> old(std::size_t{1} << bits_);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.entry == 0) continue;
            std::size_t i = home(slot.hash);
            while (slots_[i].entry != 0)
                i = (i + 1) & (slots_.size() - 1);
            slots_[i] = slot;
        }
    }

    std::vector<std::string> names_;
    std::vector<Slot> slots_;
    int bits_ = 0; // slots_ holds 2^bits_ slots
};

} // namespace

bool ini_names_equal(std::string_view a, std::string_view b) {
    return same_name(trim(a), trim(b));
}

std::optional<std::string> ini_find(std::string_view text, std::string_view section, std::string_view key) {
    auto lines = lines_of(text);
    auto range = find_section(lines, section);
    if (!range) return std::nullopt;
    for (std::size_t i = range->header + 1; i < range->end; ++i)
        if (lines[i].kind == LineKind::Key && ini_names_equal(lines[i].name, key))
            return unquote(lines[i].value);
    return std::nullopt;
}

std::string ini_set(std::string_view text, std::string_view section, std::string_view key,
                    std::optional<std::string_view> value) {
    const std::string_view eol = line_ending(text);
    const std::string new_line =
        value ? std::string(trim(key)) + "=" + std::string(*value) + std::string(eol) : std::string();
    auto lines = lines_of(text);
    auto range = find_section(lines, section);

    if (!range) {
        if (!value) return std::string(text);
        std::string out(text);
        if (!out.empty() && out.back() != '\n') out += eol;
        out += "[" + std::string(trim(section)) + "]" + std::string(eol) + new_line;
        return out;
    }

    std::size_t last_key = range->header;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (lines[i].kind != LineKind::Key) continue;
        if (ini_names_equal(lines[i].name, key)) {
            std::string out(text.substr(0, lines[i].begin));
            out += new_line;
            // A last line without its own line ending keeps having none.
            if (value && lines[i].end == text.size() && text.back() != '\n')
                out.resize(out.size() - eol.size());
            out += text.substr(lines[i].end);
            return out;
        }
        last_key = i;
    }
    if (!value) return std::string(text);

    std::size_t at = lines[last_key].end;
    std::string out(text.substr(0, at));
    if (!out.empty() && out.back() != '\n') out += eol;
    out += new_line;
    out += text.substr(at);
    return out;
}

std::vector<std::string> ini_keys(std::string_view text, std::string_view section) {
    // Line by line, holding no list of the file's lines: a section of tens of thousands of keys
    // is listed without building and copying one.
    NameList keys;
    bool inside = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const Line line = classify(text, pos);
        pos = line.end;
        if (line.kind == LineKind::Section) {
            if (inside) break; // the first section of the name only
            inside = ini_names_equal(line.name, section);
            // One line a key at most: sized once, neither the list nor its table of names is
            // moved while the section is read.
            if (inside)
                keys.reserve(static_cast<std::size_t>(std::count(text.begin() + pos, text.end(), '\n')) + 1);
        } else if (inside && line.kind == LineKind::Key) {
            keys.add(line.name);
        }
    }
    return keys.take();
}

std::vector<std::string> ini_sections(std::string_view text) {
    NameList names;
    for (std::size_t pos = 0; pos < text.size();) {
        const Line line = classify(text, pos);
        pos = line.end;
        if (line.kind == LineKind::Section) names.add(line.name);
    }
    return names.take();
}

} // namespace kov
