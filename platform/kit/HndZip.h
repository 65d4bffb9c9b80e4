// The kit's zip object: packs files into one archive, reporting progress as it goes.
// Names given to it are the system's own texts (Windows-1252, Windows-style folders), mapped to
// the host file system through the path mapper.
#pragma once

#include "platform/kit/KitHooks.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kov {

class HndZip {
public:
    enum : int {
        NoError = 0,
        ControlNotCreated = 7001, // the zip component is not available
        NothingToZip = 7101,      // no files provided
        SourceNotFound = 7102,    // a file to add is missing, or is not a plain file
        ArchiveNotWritten = 7103, // the archive could not be written
        DuplicateName = 7104,     // two files with the same bare name
    };

    // Progress of a running zip: percent done and the progress text.
    using ProgressHook = std::function<void(int percent, const std::string& text)>;

    explicit HndZip(PathMapper map_path = {}, MessageHook show_message = {});

    void clear_error();
    void set_error(int number);
    // Shows the current error, if any, through the message hook. The zip object has no quiet
    // mode, so the kit's `forced` flag changes nothing: the error is always shown.
    void show_error(bool forced = false);
    int error_number() const { return error_number_; }
    const std::string& error_text() const { return error_text_; }

    // Sets up the zip component; progress is reported through `progress` (the window runtime
    // posts it to the window as an event). False, with error 7001, when it cannot be created.
    bool InitControl(ProgressHook progress);
    void set_progress_text(std::string text) { progress_text_ = std::move(text); }
    const std::string& progress_text() const { return progress_text_; }
    int progress_percent() const { return progress_percent_; }
    // The caption a zip window shows while it runs.
    std::string caption_text() const { return "Zipping files..."; }
    // The control's option and pass string, which the zip windows reset (off, empty) as creating
    // the control did. Neither changes the archive: it is always written without a password.
    void set_option(bool on) { option_ = on; }
    void set_pass_string(std::string pass) { pass_ = std::move(pass); }

    void set_output_folder(std::string folder) { output_folder_ = std::move(folder); }
    void set_archive_name(std::string name) { archive_name_ = std::move(name); }
    void set_source_folder(std::string folder) { source_folder_ = std::move(folder); }
    // Adds a file of the source folder by its bare name; it is stored under that name (a folder in
    // `bare_name` is dropped). The kit's flag changes nothing: no folder ever goes into the archive.
    void add_file(const std::string& bare_name, bool = true);
    std::size_t file_count() const { return files_.size(); }

    // Writes the archive, replacing an existing one whole. True = written.
    bool run();
    // The archive's full path once written, as a system text (Windows-1252).
    const std::string& archive_path() const { return archive_path_; }

private:
    struct Source {
        std::filesystem::path path;
        std::string name;  // UTF-8 name inside the archive
        std::string shown; // as the system named it, for messages
    };
    bool fail(int number, std::string detail = {});

    PathMapper map_path_;
    MessageHook show_message_;
    ProgressHook progress_;
    bool control_ = false;
    bool option_ = false;
    std::string pass_;
    std::string progress_text_;
    int progress_percent_ = 0;
    std::string output_folder_;
    std::string archive_name_;
    std::string source_folder_;
    std::vector<Source> files_;
    std::string archive_path_;
    int error_number_ = NoError;
    std::string error_text_;
};

} // namespace kov
