#include "common/ZipAttachmentsWindow.h"

#include "platform/kit/HNDUtil.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/TempFolder.h"
#include "platform/runtime/Win1252.h"
#include "platform/runtime/Window.h"
#include "resources/common/ZipAttachmentsWindow.h"

#include <optional>
#include <vector>

namespace module {

namespace {

// The private temporary folder as a system text with its trailing separator. When it cannot be
// made safely the zip fails with the reason shown, and nothing is written anywhere else.
std::optional<std::string> temporary_folder(kov::HndZip& zip) {
    try {
        return kov::from_utf8(kov::private_temp_folder().string()) + "/";
    } catch (const kov::TempFolderError& e) {
        zip.set_error(kov::HndZip::ArchiveNotWritten);
        kov::MESSAGE(zip.error_text() + "|" + kov::from_utf8(e.what()), "Zip Error",
                     kov::MessageIcon::Exclamation);
        return std::nullopt;
    }
}

// The entries of the list. A caller may write its list with CR/LF whatever the selector's
// separator is, so both split it; blank entries are skipped, never the files after them.
std::vector<std::string> list_entries(const std::string& list, const std::string& separator) {
    std::vector<std::string> entries;
    for (const std::string& line : kov::HNDUtil::split_list(list, "\r\n"))
        for (std::string entry : kov::HNDUtil::split_list(line, separator)) {
            const std::size_t first = entry.find_first_not_of(' ');
            if (first != std::string::npos) entries.push_back(entry.substr(first));
        }
    return entries;
}

} // namespace

std::string ZipAttachmentsWindow(kov::HndZip& zip, const std::string& list, const std::string& separator) {
    kov::Window w(ZipWindow());
    const int bar = w.number("?ZipProgress");
    const int text = w.number("?ZipProgressText");
    bool shown = false; // the failure was shown inside the window

    w.open("ZipAttachmentsWindow");
    zip.clear_error();
    while (w.accept()) {
        switch (w.event()) {
        case kov::event::OpenWindow:
            // The control reports from inside run(); the window shows it when it next draws.
            if (!zip.InitControl([&w, bar, text](int percent, const std::string& progress) {
                    w.set_progress(bar, percent);
                    w.control(text).text = progress;
                    w.post(ZipProgressEvent);
                })) {
                zip.show_error(true);
                shown = true;
                w.post(kov::event::CloseWindow);
                break;
            }
            // Zip once the window is on screen.
            w.post(kov::event::User);
            break;
        case ZipProgressEvent:
            w.display(bar);
            break;
        case kov::event::User: {
            zip.set_progress_text("");
            w.control(text).text = "";
            const std::optional<std::string> folder = temporary_folder(zip);
            if (!folder) {
                shown = true;
                w.post(kov::event::CloseWindow);
                break;
            }
            zip.set_output_folder(*folder);
            zip.set_archive_name("attachments.zip");
            w.set_caption(zip.caption_text());
            zip.set_option(false);
            zip.set_pass_string("");
            const std::vector<std::string> entries = list_entries(list, separator);
            if (entries.empty()) {
                zip.set_error(kov::HndZip::NothingToZip);
                zip.show_error(true);
                shown = true;
                w.post(kov::event::CloseWindow);
                break;
            }
            for (const std::string& entry : entries) {
                zip.set_source_folder(kov::HNDUtil::folder_of(entry));
                zip.add_file(kov::HNDUtil::bare_name(entry), true);
            }
            zip.run();
            w.post(kov::event::CloseWindow);
            break;
        }
        default:
            break;
        }
    }
    if (shown) return {};
    if (zip.error_number() != kov::HndZip::NoError) {
        zip.show_error(true);
        return {};
    }
    // Closed before zipping started: nothing was written.
    return zip.archive_path();
}

std::string zip_one_attachment(kov::HndZip& zip, const std::string& file) {
    zip.clear_error();
    if (!zip.InitControl({})) {
        zip.show_error(true);
        return {};
    }
    zip.set_progress_text("");
    const std::optional<std::string> folder = temporary_folder(zip);
    if (!folder) return {};
    zip.set_output_folder(*folder);
    zip.set_source_folder(kov::HNDUtil::folder_of(file));
    zip.set_archive_name(kov::HNDUtil::bare_name_without_extension(file) + ".zip");
    zip.add_file(kov::HNDUtil::bare_name(file), true);
    zip.run();
    if (zip.error_number() != kov::HndZip::NoError) {
        zip.show_error(true);
        return {};
    }
    return zip.archive_path();
}

} // namespace module
