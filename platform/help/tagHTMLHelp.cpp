/*
 * Turns a help topic into an HTML page file and hands that page to xdg-open. Init stores the help
 * file name and clears the topic, and SetTopic stores the topic that ShowTopic uses when it is
 * called without one. folders() builds the search folders from the suite's help folder and the
 * help file's stem. find_page looks for the topic in those folders, and when nothing is found,
 * missing_page_text builds what the person is told. ShowTopic releases the procedure lock only
 * while the opener runs, and reports each failure in a message.
 */
#include "platform/help/tagHTMLHelp.h"

#include "platform/kit/ChildProcess.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Threads.h"
#include "platform/runtime/Win1252.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values,
    // which it does not accept.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Trims spaces at both ends first, then drops at most one leading "~": " ~EnterModifyPOs.htm "
// becomes "EnterModifyPOs.htm".
std::string clean_topic(std::string_view topic) {
    while (!topic.empty() && topic.front() == ' ')
        topic.remove_prefix(1);
    while (!topic.empty() && topic.back() == ' ')
        topic.remove_suffix(1);
    if (!topic.empty() && topic.front() == '~') topic.remove_prefix(1);
    return std::string(topic);
}

} // namespace

void tagHTMLHelp::Init(std::string_view file, int context) {
    file_ = std::string(file);
    context_ = context;
    topic_.clear();
    initialised_ = true;
}

void tagHTMLHelp::SetTopic(std::string_view topic) {
    topic_ = std::string(topic);
}

void tagHTMLHelp::Kill() {
    initialised_ = false;
    topic_.clear();
}

std::vector<std::filesystem::path> tagHTMLHelp::folders() const {
    namespace fs = std::filesystem;
    const fs::path root = kov::suite_settings()->help_folder;
    // With no help folder set there are no folders, so find_page finds nothing and
    // missing_page_text names the settings file instead.
    if (root.empty()) return {};
    std::vector<fs::path> out{root};
    // Help file "kov.chm" adds root/"kov"; the stored name is Windows-1252, so it is converted
    // before it becomes a path.
    if (!file_.empty()) out.push_back(root / fs::path(kov::to_utf8(file_)).stem());
    return out;
}

std::optional<std::filesystem::path> tagHTMLHelp::find_page(std::string_view topic) const {
    namespace fs = std::filesystem;
    const std::string wanted = clean_topic(topic);
    // A topic is a page name, never a path.
    if (wanted.empty() || wanted == "." || wanted == ".." || wanted.find('/') != std::string::npos ||
        wanted.find('\\') != std::string::npos)
        return std::nullopt;
    // A topic without an extension ("Form Printing Adjustment") is its page's name without ".htm".
    std::vector<std::string> names{kov::to_utf8(wanted)};
    // A dot anywhere gives an extension: "a.b" is tried only as written, while "Form Printing
    // Adjustment" is also tried with ".htm".
    if (fs::path(names.front()).extension().empty()) names.push_back(names.front() + ".htm");
    for (const fs::path& folder : folders()) {
        for (const std::string& name : names) {
            std::error_code ec;
            // The error_code forms keep filesystem failures from throwing. A failed exact check
            // falls through to the case-insensitive scan.
            if (fs::is_regular_file(folder / name, ec)) return folder / name;
            const std::string key = lower(name);
            // The scan ends at the first error, so a missing folder is skipped at once. When
            // several files differ only in case, the first one listed wins.
            for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
                if (it->is_regular_file(ec) && lower(it->path().filename().string()) == key)
                    return it->path();
            }
        }
    }
    return std::nullopt;
}

std::string tagHTMLHelp::missing_page_text(std::string_view topic) const {
    const std::string wanted = clean_topic(topic);
    // Covers a blank topic and a topic of only "~", both empty after cleaning.
    if (wanted.empty()) return "This window has no help topic.";
    const std::string named = "There is no help page for this window (" + wanted + ").";
    const std::vector<std::filesystem::path> where = folders();
    if (where.empty())
        return named + "|No help folder is set ([Folders] Help= in " +
               kov::from_utf8(kov::suite_settings()->file.string()) + ").";
    std::string looked;
    for (const std::filesystem::path& folder : where)
        looked += (looked.empty() ? "" : " and ") + kov::from_utf8(folder.string());
    return named + "|Looked in " + looked + ".";
}

bool tagHTMLHelp::ShowTopic(std::optional<std::string_view> topic) {
    // A topic given explicitly wins even when it is empty, and then it leads to the no-topic
    // message.
    const std::string wanted = topic ? std::string(*topic) : topic_;
    std::optional<std::filesystem::path> page = find_page(wanted);
    if (!page) {
        kov::MESSAGE(missing_page_text(wanted), "Help", kov::MessageIcon::Information);
        return false;
    }
    kov::ProgramRun run;
    {
        // The browser opener may take a moment; other windows go on meanwhile.
        kov::ProcedureLock::Release waiting;
        run = kov::run_program({"xdg-open", page->string()}, std::nullopt);
    }
    if (run.started && run.exit_status == 0) return true;
    // xdg-open answers 3 when the desktop has no program for the page; without xdg-open itself
    // there is none either. Either way the page is there to be opened by hand.
    constexpr int NoProgram = 3;
    // A program that never started is treated like status 3.
    const bool no_program = !run.started || run.exit_status == NoProgram;
    kov::MESSAGE("The help page could not be shown: " +
                     (no_program ? std::string("no program to open HTML pages was found.")
                                 : "xdg-open ended with status " + std::to_string(run.exit_status) + ".") +
                     "|Open it by hand: " + kov::from_utf8(page->string()),
                 "Help", kov::MessageIcon::Exclamation);
    return false;
}
