// The texts of the report progress window and of the report questions and notes. Each report run
// loads them again from section "DISPLAY STRINGS 2.0" of its INI file, every key with a default
// of its own, so a site can word its reports without a new build. The library keeps one set: the
// values of the last load.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace module {

struct ReportDisplayStringSet {
    std::string ProgWinTitlePrvw;
    std::string ProgWinTitlePrnt;
    std::string ProgWinPctText;
    std::string ProgWinRecText;
    std::string ProgWinUsrText;
    std::string PrinterDlgTitle;
    std::string AskPrvwDialogTitle;
    std::string AskPrvwDialogText;
    std::string CancelAreYouSureTitle;
    std::string CancelAreYouSureText;
    std::string CancelPrvwPartialTitle;
    std::string CancelPrvwPartialText;
    std::string NoDfltPrtrTitle;
    std::string NoDfltPrtrText;
    std::string NothingToPrvwTitle;
    std::string NothingToPrvwText;
    std::string NothingToPrntTitle;
    std::string NothingToPrntText;
    std::string AsciiOutTitle;
    std::string AsciiOutMasks;
    std::string DynLblErrTitle;
    std::string DynLblErrText1;
    std::string DynLblErrText2;
    std::string ButtonYesNoCancel;
    std::string ButtonYesNo;
    std::string ButtonYes;
    std::string ButtonYesNoIgnore;
    std::string ButtonOk;
};

// The library's set, as the last run loaded it.
extern ReportDisplayStringSet ReportDisplayStrings;

// One key of the set: its name, its capacity in bytes (a terminator included, so one less is
// kept), and where its value lives.
struct ReportDisplayStringKey {
    std::string_view name;
    std::size_t capacity;
    std::string ReportDisplayStringSet::*value;
};
// The 28 keys in the order they are read.
const ReportDisplayStringKey* report_display_string_keys(std::size_t& count);

// Loads every string from `ini_file` (blank: "WIN.INI"; at most 62 characters of the name are
// used), taking the default of each key that is missing. The user text, question title and
// question text are the defaults of ProgWinUsrText, AskPrvwDialogTitle and AskPrvwDialogText.
// A missing file or section gives the defaults; nothing is reported.
void LoadReportDisplayStrings(std::string_view ini_file, std::string_view user_text,
                              std::string_view question_title, std::string_view question_text);

} // namespace module
