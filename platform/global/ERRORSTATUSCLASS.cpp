/*
 * Holds one thread's last error and its driver detail; set_error replaces the whole record and
 * clears the driver part, so set_driver_error must come after it.
 */
#include "platform/global/ERRORSTATUSCLASS.h"

void ERRORSTATUSCLASS::set_error(int code, std::string_view text, std::string_view file) {
    code_ = code;
    text_ = text;
    file_ = file;
    driver_code_ = 0;
    driver_text_.clear();
}

void ERRORSTATUSCLASS::set_driver_error(int code, std::string_view text) {
    driver_code_ = code;
    driver_text_ = text;
}

void ERRORSTATUSCLASS::clear_error() {
    code_ = 0;
    text_.clear();
    file_.clear();
    driver_code_ = 0;
    driver_text_.clear();
}

namespace kov {

ERRORSTATUSCLASS& thread_error_status() {
    // thread_local gives each thread its own object, made on its first call.
    thread_local ERRORSTATUSCLASS status;
    return status;
}

} // namespace kov
