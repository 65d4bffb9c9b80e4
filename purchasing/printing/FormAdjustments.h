// The position adjustments of laser form A: characters left or right and half lines up or down,
// kept per data folder in "REPORTS\RPTINI\LUSKAR.INI", section POPO, keys LEFT and UP. The file
// holds each value as an unsigned 16-bit number (-2 is written 65534); a missing key reads 0.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace printing {

inline constexpr int CharacterWidth = 80; // 1/1000 inch per character
inline constexpr int HalfLine = 50;       // 1/1000 inch per half line
inline constexpr int MostAdjustment = 99; // the entries keep within -99..99

struct FormAdjustments {
    std::int16_t COLLEFT = 0; // LEFT: negative = left
    std::int16_t LINEUP = 0;  // UP: negative = up
};

// "K:\KOVT7DAT\REPORTS\RPTINI\LUSKAR.INI" for the data folder in GLO:DATADRV.
std::string form_adjustments_file();
// The file's form of a value and back: -2 <-> "65534"; text that is no number reads 0.
std::string stored_adjustment(std::int16_t value);
std::int16_t adjustment_from_stored(std::string_view text);

FormAdjustments read_form_adjustments();
// Writes both keys at once. False, after telling the person why, when the file cannot be written.
bool write_form_adjustments(const FormAdjustments& values);

// The form's declaration with every band moved by the adjustments (`lineup` half lines down,
// `colleft` characters right): the page form, header, line and description bands and totals
// move together, so the whole form keeps its shape on the paper. Unchanged when both are 0.
kov::ReportDeclaration adjusted_form(const kov::ReportDeclaration& form, int lineup, int colleft);

} // namespace printing
