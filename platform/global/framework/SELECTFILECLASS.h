// The data library's file dialog: masks, a starting folder and a default name; answers the
// file chosen, or an empty text when the person cancelled.
//
//   SELECTFILECLASS Select;
//   Select.ADDMASK("CSV Files", "*.CSV");
//   Select.DEFAULTFILE = "GLSSFILE.CSV";
//   std::string name = Select.ASK(true);
//   if (!name.empty()) LOC.CSVNAME = name;
#pragma once

#include <string>
#include <string_view>
#include <vector>

class SELECTFILECLASS {
public:
    void INIT() { masks_.clear(); }
    void ADDMASK(std::string_view description, std::string_view pattern);
    // Replaces every mask with "description|pattern|description|pattern...".
    void SETMASK(std::string_view masks);

    // `save`: the name may be of a file that does not exist yet. Answers the file chosen
    // (Windows-1252) or "" when cancelled.
    std::string ASK(bool save = false);

    std::string WINDOWTITLE;
    std::string DEFAULTDIRECTORY;
    std::string DEFAULTFILE;

    // The filter text as the display takes it ("CSV Files|*.CSV").
    std::string filter() const;

private:
    std::vector<std::pair<std::string, std::string>> masks_;
};
