/*
 * Reads, writes and applies the form-A offsets kept in the data folder's settings file. Values go
 * to the file in their unsigned 16-bit text form and come back the same way, and adjusted_form
 * shifts every band of a declaration by them.
 */
#include "purchasing/printing/FormAdjustments.h"

#include "platform/global/Globals.h"
#include "platform/runtime/IniFile.h"
#include "platform/runtime/Message.h"

#include <charconv>
#include <filesystem>

namespace printing {

namespace {
constexpr std::string_view Section = "POPO";
}

std::string form_adjustments_file() {
    return GLO.DATADRV.clip() + "REPORTS\\RPTINI\\LUSKAR.INI";
}

std::string stored_adjustment(std::int16_t value) {
    return std::to_string(static_cast<std::uint16_t>(value));
}

std::int16_t adjustment_from_stored(std::string_view text) {
    // The text is clipped and left-trimmed so that padded text still parses. Any trailing
    // non-digit makes the value 0, and so does a number too large for long long.
    std::string_view t = kov::clip(text);
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    long long n = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (ec != std::errc{} || end != t.data() + t.size()) return 0;
    // Only the low 16 bits are kept. "65534" gives 0xFFFE, which reads as -2, and "-2" gives the
    // same result.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(n & 0xFFFF));
}

FormAdjustments read_form_adjustments() {
    FormAdjustments values;
    try {
        const kov::IniFile file = kov::IniFile::named(form_adjustments_file());
        values.COLLEFT = adjustment_from_stored(file.read(Section, "LEFT", "0"));
        values.LINEUP = adjustment_from_stored(file.read(Section, "UP", "0"));
    } catch (const kov::IniError&) {
        // A data folder that cannot be mapped has no adjustments: the form prints where designed.
    }
    return values;
}

bool write_form_adjustments(const FormAdjustments& values) {
    try {
        kov::IniFile file = kov::IniFile::named(form_adjustments_file());
        std::error_code ec;
        // Errors from creating the folder are ignored here. Only an IniError from named or write
        // reaches the message below.
        std::filesystem::create_directories(file.path().parent_path(), ec); // a new data folder has none yet
        file.write(Section,
                   {{"LEFT", stored_adjustment(values.COLLEFT)}, {"UP", stored_adjustment(values.LINEUP)}});
        return true;
    } catch (const kov::IniError& e) {
        kov::MESSAGE(std::string("The form adjustments could not be saved.||") + e.what(),
                     "Adjustments Not Saved", kov::MessageIcon::Exclamation, kov::BUTTON_OK);
        return false;
    }
}

kov::ReportDeclaration adjusted_form(const kov::ReportDeclaration& form, int lineup, int colleft) {
    kov::ReportDeclaration adjusted = form;
    if (lineup == 0 && colleft == 0) return adjusted;
    for (kov::ReportBand& band : adjusted.bands) {
        // For example, colleft 3 and lineup -2 move each band 240 right and 100 up, in thousandths
        // of an inch.
        band.x += colleft * CharacterWidth;
        band.y += lineup * HalfLine;
    }
    return adjusted;
}

} // namespace printing
