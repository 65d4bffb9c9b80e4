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
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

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

std::optional<std::filesystem::path> tagHTMLHelp::find_page(std::string_view topic) const {
    namespace fs = std::filesystem;
    const std::string wanted = clean_topic(topic);
    // A topic is a page name, never a path.
    if (wanted.empty() || wanted == "." || wanted == ".." || wanted.find('/') != std::string::npos ||
        wanted.find('\\') != std::string::npos)
        return std::nullopt;
    const fs::path root = kov::suite_settings()->help_folder;
    if (root.empty()) return std::nullopt;
    std::vector<fs::path> folders{root};
    if (!file_.empty()) folders.push_back(root / fs::path(kov::to_utf8(file_)).stem());
    const std::string key = lower(kov::to_utf8(wanted));
    for (const fs::path& folder : folders) {
        std::error_code ec;
        if (fs::is_regular_file(folder / kov::to_utf8(wanted), ec)) return folder / kov::to_utf8(wanted);
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file(ec) && lower(it->path().filename().string()) == key) return it->path();
        }
    }
    return std::nullopt;
}

bool tagHTMLHelp::ShowTopic(std::optional<std::string_view> topic) {
    const std::string wanted = topic ? std::string(*topic) : topic_;
    std::optional<std::filesystem::path> page = find_page(wanted);
    if (!page) {
        kov::MESSAGE("There is no help page for this window (" +
                         (wanted.empty() ? std::string("no topic") : wanted) + ").",
                     "Help", kov::MessageIcon::Information);
        return false;
    }
    kov::ProgramRun run;
    {
        // The browser opener may take a moment; other windows go on meanwhile.
        kov::ProcedureLock::Release waiting;
        run = kov::run_program({"xdg-open", page->string()}, std::nullopt);
    }
    if (!run.started || run.exit_status != 0) {
        kov::MESSAGE(
            "The help page could not be shown: " +
                (run.started ? "xdg-open ended with status " + std::to_string(run.exit_status) : run.error),
            "Help", kov::MessageIcon::Exclamation);
        return false;
    }
    return true;
}
