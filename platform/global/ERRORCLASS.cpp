/*
 * Reports errors through a handler that either follows the calling thread's status object or is
 * pinned to one given at INIT. status() decides which on each call, so the procedure name and the
 * recorded error are read and written in the same object. THROW, THROWFILE and THROWMESSAGE all go
 * through report, which records the error and builds the message shown to the person.
 */
#include "platform/global/ERRORCLASS.h"

#include "platform/global/ErrorReports.h"
#include "platform/runtime/ErrorCodes.h"

void ERRORCLASS::INIT(ERRORSTATUSCLASS* status) {
    // The creating thread's own object means "whichever thread calls": binding to it literally
    // would report every other thread's errors under the creating thread's procedure.
    pinned_ = (status == &kov::thread_error_status()) ? nullptr : status;
    initialised_ = true;
}

void ERRORCLASS::KILL() {
    // Back to following whichever thread calls.
    pinned_ = nullptr;
    initialised_ = false;
}

ERRORSTATUSCLASS& ERRORCLASS::status() const {
    return pinned_ ? *pinned_ : kov::thread_error_status();
}

void ERRORCLASS::SETPROCEDURENAME(std::optional<std::string_view> name) {
    if (name)
        status().set_procedure_name(*name);
    else
        status().clear_procedure_name();
}

std::string ERRORCLASS::GETPROCEDURENAME() const {
    return status().procedure_name();
}

int ERRORCLASS::THROW(int code) {
    return report(code, std::string(kov::error_text(code)), {});
}

int ERRORCLASS::THROWFILE(int code, std::string_view file, std::string_view detail, int driver_code) {
    std::string text(kov::error_text(code));
    // A text T with detail "locked" becomes "T (locked)".
    if (!detail.empty()) text += " (" + std::string(detail) + ")";
    return report(code, std::move(text), file, detail, driver_code);
}

int ERRORCLASS::THROWMESSAGE(int code, std::string_view text) {
    return report(code, std::string(text), {});
}

int ERRORCLASS::report(int code, std::string text, std::string_view file, std::string_view driver_text,
                       int driver_code) {
    ERRORSTATUSCLASS& s = status();
    s.set_error(code, text, file);
    // set_error has just cleared the driver part, so it is set only when a driver code was given.
    if (driver_code != 0) s.set_driver_error(driver_code, driver_text);

    kov::ErrorReport r;
    r.procedure = s.procedure_name();
    r.code = code;
    r.text = std::move(text);
    r.file = file;
    r.driver_code = driver_code;
    // Without a procedure name the caption falls back to "Error".
    r.caption = r.procedure.empty() ? "Error" : r.procedure;
    // Parts are joined by "|": with file "a.dat", code 2, no driver code and procedure "Main" the
    // message is "Error: (T) accessing a.dat.|Error Code: 2|Procedure: Main".
    r.message = "Error: (" + r.text + ")";
    if (!r.file.empty()) r.message += " accessing " + r.file;
    r.message += ".|Error Code: " + std::to_string(code);
    if (driver_code != 0) r.message += "|Driver Error Code: " + std::to_string(driver_code);
    if (!r.procedure.empty()) r.message += "|Procedure: " + r.procedure;
    kov::show_error_report(r);
    // Every report answers Notify.
    return Level.Notify;
}
