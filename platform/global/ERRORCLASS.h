// The error handler: names the running procedure and reports errors to the person.
//
// One handler is shared by every thread of a library (or of the whole suite, when the host hands
// its own to INIT), so it keeps no per-call state: the procedure name and the last error live in
// the calling thread's ERRORSTATUSCLASS. A message is therefore always reported under the name of
// the procedure running on the thread that hit the error, even while another thread runs another
// procedure with the same handler.
#pragma once

#include "platform/global/ERRORSTATUSCLASS.h"

#include <optional>
#include <string>
#include <string_view>

// What the caller should do after a report (the answer of THROW).
struct ErrorLevels {
    int Benign = 0;  // nothing happened worth telling
    int User = 1;    // the person answered; go on
    int Program = 2; // the program cannot go on with this operation
    int Fatal = 3;
    int Cancel = 4;
    int Notify = 5; // reported; the caller carries on
};
inline constexpr ErrorLevels Level{};

class ERRORCLASS {
public:
    ERRORCLASS() = default;
    ERRORCLASS(const ERRORCLASS&) = delete;
    ERRORCLASS& operator=(const ERRORCLASS&) = delete;

    // Binds the handler to a status object. The calling thread's own object (or null) makes the
    // handler follow whichever thread calls it; any other object pins the handler to that object
    // (a handler made for one job on one thread).
    void INIT(ERRORSTATUSCLASS* status = nullptr);
    void KILL();

    // Names the procedure running on the calling thread; omitted clears the name.
    void SETPROCEDURENAME(std::optional<std::string_view> name = std::nullopt);
    std::string GETPROCEDURENAME() const;

    // Reports error `code` (with the runtime's text for it) under the calling thread's procedure
    // name and records it as that thread's last error. Answers a Level value.
    int THROW(int code);
    // The same for an error on a data file: the message names the file, and `detail` (the
    // driver's own words, when it has any) is added to the runtime's text. A `driver_code` (the
    // driver's own number for its failure) is shown too and kept with `detail` in the status.
    int THROWFILE(int code, std::string_view file, std::string_view detail = {}, int driver_code = 0);
    // The same with a text of the caller's instead of the runtime's text for the code.
    int THROWMESSAGE(int code, std::string_view text);

    // The status object this handler uses on the calling thread.
    ERRORSTATUSCLASS& status() const;

private:
    int report(int code, std::string text, std::string_view file, std::string_view driver_text = {},
               int driver_code = 0);

    ERRORSTATUSCLASS* pinned_ = nullptr; // null: the calling thread's own status object
    bool initialised_ = false;
};
