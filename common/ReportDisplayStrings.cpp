/*
 * Loads the report texts from the "DISPLAY STRINGS 2.0" section of an INI file into the shared
 * ReportDisplayStrings. Each Keys entry names an INI key, gives the field's capacity and a member
 * pointer, and says whether its default is fixed text or one of the caller's three texts.
 * report_display_string_keys exposes just the key part of the table.
 */
#include "common/ReportDisplayStrings.h"

#include "platform/runtime/IniFile.h"
#include "platform/runtime/Str.h"

#include <array>

namespace module {

ReportDisplayStringSet ReportDisplayStrings;

namespace {

using S = ReportDisplayStringSet;

constexpr std::string_view Section = "DISPLAY STRINGS 2.0";
// Longest INI file name passed on. A longer name is cut to this length.
constexpr std::size_t IniNameLimit = 62;

enum class Default { Fixed, UserText, QuestionTitle, QuestionText };

struct KeyDefault {
    ReportDisplayStringKey key;
    Default from;
    std::string_view text;
};

// The texts run in the order of the set's fields. Capacity counts a terminator, so a field of 64
// holds at most 63 characters.
const std::array<KeyDefault, 28> Keys{{
    {{"ProgWinTitlePrvw", 64, &S::ProgWinTitlePrvw}, Default::Fixed, "Generating Report"},
    {{"ProgWinTitlePrnt", 64, &S::ProgWinTitlePrnt}, Default::Fixed, "Printing Report"},
    {{"ProgWinPctText", 64, &S::ProgWinPctText}, Default::Fixed, "% Completed"},
    {{"ProgWinRecText", 64, &S::ProgWinRecText}, Default::Fixed, "Records Read"},
    {{"ProgWinUsrText", 64, &S::ProgWinUsrText}, Default::UserText, ""},
    {{"PrinterDlgTitle", 64, &S::PrinterDlgTitle}, Default::Fixed, "Report Destination"},
    {{"AskPrvwDialogTitle", 64, &S::AskPrvwDialogTitle}, Default::QuestionTitle, ""},
    {{"AskPrvwDialogText", 64, &S::AskPrvwDialogText}, Default::QuestionText, ""},
    {{"CancelAreYouSureTitle", 64, &S::CancelAreYouSureTitle}, Default::Fixed, "Question"},
    {{"CancelAreYouSureText", 64, &S::CancelAreYouSureText},
     Default::Fixed,
     "Are you sure you want to CANCEL this Report?"},
    {{"CancelPrvwPartialTitle", 64, &S::CancelPrvwPartialTitle}, Default::Fixed, "Question"},
    {{"CancelPrvwPartialText", 128, &S::CancelPrvwPartialText},
     Default::Fixed,
     "Report Cancellation Requested!||Preview Report generated so far?"},
    {{"NoDfltPrtrTitle", 64, &S::NoDfltPrtrTitle}, Default::Fixed, "WARNING!"},
    {{"NoDfltPrtrText", 255, &S::NoDfltPrtrText},
     Default::Fixed,
     "Warning:  No DEFAULT Printer Driver Found!||Printing may not occur correctly (or at all)|without a "
     "Default printer assigned.||Use CONTROL PANEL (PRINTERS) to set a|printer as your Default.||Continue "
     "with report anyway?"},
    {{"NothingToPrvwTitle", 64, &S::NothingToPrvwTitle}, Default::Fixed, "NOTE..."},
    {{"NothingToPrvwText", 64, &S::NothingToPrvwText}, Default::Fixed, "Nothing to Preview."},
    {{"NothingToPrntTitle", 64, &S::NothingToPrntTitle}, Default::Fixed, "NOTE..."},
    {{"NothingToPrntText", 64, &S::NothingToPrntText}, Default::Fixed, "Nothing to Print."},
    {{"AsciiOutTitle", 64, &S::AsciiOutTitle}, Default::Fixed, "Save to what Filename?"},
    {{"AsciiOutMasks", 64, &S::AsciiOutMasks}, Default::Fixed, "Text|*.TXT|All Files|*.*"},
    {{"DynLblErrTitle", 64, &S::DynLblErrTitle}, Default::Fixed, "Problem!"},
    {{"DynLblErrText1", 64, &S::DynLblErrText1}, Default::Fixed, "Sorry!||"},
    {{"DynLblErrText2", 64, &S::DynLblErrText2}, Default::Fixed, "||Does not support paper type:"},
    {{"ButtonYesNoCancel", 64, &S::ButtonYesNoCancel}, Default::Fixed, "&Yes|&No|&Cancel"},
    {{"ButtonYesNo", 64, &S::ButtonYesNo}, Default::Fixed, "&Yes|&No"},
    {{"ButtonYes", 64, &S::ButtonYes}, Default::Fixed, "&Yes"},
    {{"ButtonYesNoIgnore", 64, &S::ButtonYesNoIgnore}, Default::Fixed, "&Yes|&No|&Ignore"},
    {{"ButtonOk", 64, &S::ButtonOk}, Default::Fixed, "&Ok"},
}};

} // namespace

const ReportDisplayStringKey* report_display_string_keys(std::size_t& count) {
    // The array is built once on first call from the Keys table and shared by all later calls.
    static const auto keys = [] {
        std::array<ReportDisplayStringKey, Keys.size()> k{};
        for (std::size_t i = 0; i < Keys.size(); ++i)
            k[i] = Keys[i].key;
        return k;
    }();
    // The count is returned through the out parameter. The pointer stays valid for the library's
    // lifetime.
    count = keys.size();
    return keys.data();
}

void LoadReportDisplayStrings(std::string_view ini_file, std::string_view user_text,
                              std::string_view question_title, std::string_view question_text) {
    std::string_view file = kov::clip(ini_file);
    // The name is clipped again after cutting, so trailing blanks at the cut are removed.
    if (file.size() > IniNameLimit) file = kov::clip(file.substr(0, IniNameLimit));
    // GETINI reads a blank file name as "WIN.INI".
    for (const KeyDefault& k : Keys) {
        std::string_view fallback = k.text;
        // The three caller texts replace the table's empty defaults for their keys. Fixed keys
        // keep the table's text.
        switch (k.from) {
        case Default::UserText:
            fallback = user_text;
            break;
        case Default::QuestionTitle:
            fallback = question_title;
            break;
        case Default::QuestionText:
            fallback = question_text;
            break;
        case Default::Fixed:
            break;
        }
        std::string value = kov::GETINI(Section, k.key.name, fallback, file);
        // For example, a 70-character value read for a 64-capacity key keeps its first 63
        // characters.
        if (value.size() > k.key.capacity - 1) value.resize(k.key.capacity - 1);
        // The member pointer selects which field of the set receives the value.
        ReportDisplayStrings.*(k.key.value) = std::move(value);
    }
}

} // namespace module
