/*
 * Keeps description and pattern pairs, flattens them into the pipe-separated filter the display
 * takes, and asks the display for a file. The dialog starts in DEFAULTDIRECTORY, naming
 * DEFAULTFILE when one is set. ASK answers the first path chosen or an empty text.
 */
#include "platform/global/framework/SELECTFILECLASS.h"

#include "platform/runtime/Display.h"
#include "platform/runtime/Threads.h"

void SELECTFILECLASS::ADDMASK(std::string_view description, std::string_view pattern) {
    masks_.emplace_back(std::string(description), std::string(pattern));
}

void SELECTFILECLASS::SETMASK(std::string_view masks) {
    masks_.clear();
    std::vector<std::string> parts;
    std::string part;
    for (char c : masks) {
        if (c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    // Parts are taken two at a time, and a trailing description without a pattern is dropped:
    // "CSV|*.CSV|Text" keeps one mask.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        masks_.emplace_back(parts[i], parts[i + 1]);
}

std::string SELECTFILECLASS::filter() const {
    std::string out;
    for (const auto& [description, pattern] : masks_) {
        // The bar goes only between pairs, so two masks give "A|*.A|B|*.B".
        if (!out.empty()) out += '|';
        out += description + "|" + pattern;
    }
    return out;
}

std::string SELECTFILECLASS::ASK(bool save) {
    kov::FileRequest request;
    request.title = WINDOWTITLE;
    request.folder = DEFAULTDIRECTORY;
    if (!DEFAULTFILE.empty()) {
        // The starting place names the default file, so the dialog offers it.
        if (!request.folder.empty() && request.folder.back() != '\\' && request.folder.back() != '/')
            request.folder += '\\';
        request.folder += DEFAULTFILE;
    }
    request.filter = filter();
    request.save = save;
    std::optional<std::vector<std::string>> chosen;
    {
        kov::ProcedureLock::Release waiting;
        chosen = kov::current_display().select_files(request);
    }
    // A cancel (no result) and an empty list both answer ""; when several files come back, only
    // the first is returned.
    if (!chosen || chosen->empty()) return {};
    return chosen->front();
}
