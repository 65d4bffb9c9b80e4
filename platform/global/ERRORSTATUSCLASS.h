// The error status of one thread: the procedure that is running on it and the last error
// reported there.
//
// Every thread has its own instance, created the first time the thread asks for it and destroyed
// when the thread ends, so two procedures on two threads never see each other's names. The
// data library owns the instances; the error handlers (ERRORCLASS) only look them up.
#pragma once

#include <string>
#include <string_view>

class ERRORSTATUSCLASS {
public:
    // The procedure currently running on this thread ("" when none has named itself).
    const std::string& procedure_name() const { return procedure_; }
    void set_procedure_name(std::string_view name) { procedure_ = name; }
    void clear_procedure_name() { procedure_.clear(); }

    // The last error reported on this thread: its code (0 = none), its text and the file it
    // concerned ("" when it concerned none).
    int error_code() const { return code_; }
    const std::string& error_text() const { return text_; }
    const std::string& error_file() const { return file_; }
    void set_error(int code, std::string_view text, std::string_view file = {});
    void clear_error();
    // When the database driver itself failed: its own code and words (0 and "" otherwise).
    // set_error clears them; the file layer sets them after it.
    int driver_code() const { return driver_code_; }
    const std::string& driver_text() const { return driver_text_; }
    void set_driver_error(int code, std::string_view text);

private:
    std::string procedure_;
    int code_ = 0;
    std::string text_;
    std::string file_;
    int driver_code_ = 0;
    std::string driver_text_;
};

namespace kov {
// The calling thread's own status object (one per thread, owned by the data library).
ERRORSTATUSCLASS& thread_error_status();
} // namespace kov
