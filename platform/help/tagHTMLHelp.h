// The help object of a window: shows the window's help page in the desktop's browser.
//
// Pages are files in the help folder of the suite settings ([Folders] Help=...), either directly
// there or in a folder named after the help file ("kov.chm" -> "kov/"). A topic is found
// whatever its case and with or without a leading "~" ("~EnterModifyPOs.htm" finds
// "entermodifypos.htm"), and only as a plain file name inside those folders: a topic naming
// another folder ("../x", "/etc/x") finds nothing; a topic without an extension is also found as
// that name plus ".htm". The page goes to xdg-open as one argument, never through a shell. When
// there is no page the person is told the topic and the folders looked in; when no browser could
// show it, why.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class tagHTMLHelp {
public:
    // `file` is the help file the system names ("kov.chm"); `context` its context number.
    void Init(std::string_view file, int context = 0);
    void SetTopic(std::string_view topic);
    // Shows `topic`, or the current topic when omitted. False when nothing was shown (the
    // person has been told why).
    bool ShowTopic(std::optional<std::string_view> topic = std::nullopt);
    void Kill();

    const std::string& topic() const { return topic_; }
    bool initialised() const { return initialised_; }

    // The page a topic stands for, or nothing.
    std::optional<std::filesystem::path> find_page(std::string_view topic) const;
    // What the person is told when `topic` has no page (Windows-1252; "|" starts a line).
    std::string missing_page_text(std::string_view topic) const;

private:
    // Where pages are looked for: the help folder, then its folder named after the help file.
    std::vector<std::filesystem::path> folders() const;

    std::string file_;
    std::string topic_;
    int context_ = 0;
    bool initialised_ = false;
};
