// The data library's own globals.
//
// Process-wide (one run at a time holds the procedure lock, so these need no lock of their own):
//   GLO.DATADRV        data folder, a Windows-style path ending in a backslash ("K:\KOVT7DAT\")
//   GLO.CURRENTCODE    company code; with the data folder it names the company's database
//   GLO.SECUSERPASSWORD, GLO.CSVNAME, GLO.CSV2NAME (the names the export files GLCSV and GLCSV2
//                      are created and opened under)
//   TCB_WINDOWOPENQUE  the windows open in the suite
//   ThisMakeover       the styling object; its calls change nothing visible yet
// Per thread: GLOBALREQUEST, GLOBALRESPONSE and VCRREQUEST.
//
// A module library's own GLO set (GLO:EMAILPDF, ...) is a different object in the library's
// namespace; it reaches these five through ::GLO.
#pragma once

#include "platform/runtime/Queue.h"
#include "platform/runtime/Str.h"

#include <cstdint>

struct GLOBALDATA {
    kov::Str<12> DATADRV;
    kov::Str<4> CURRENTCODE;
    kov::Str<20> SECUSERPASSWORD;
    kov::Str<50> CSVNAME;
    kov::Str<50> CSV2NAME;
};
extern GLOBALDATA GLO;

// Request and response values of a procedure call (1 insert, 2 change, 3 delete, 4 select,
// 6 view; 1 completed, 2 cancelled).
extern thread_local std::int32_t GLOBALREQUEST;
extern thread_local std::int32_t GLOBALRESPONSE;
extern thread_local std::int32_t VCRREQUEST;

namespace kov {
enum Request : std::int32_t {
    InsertRecord = 1,
    ChangeRecord = 2,
    DeleteRecord = 3,
    SelectRecord = 4,
    ViewRecord = 6
};
enum Response : std::int32_t { RequestCompleted = 1, RequestCancelled = 2 };
} // namespace kov

struct WINDOWOPENROW {
    kov::Str<100> WINDOWNAME;
    std::int64_t THREADID = 0;
};
extern kov::Queue<WINDOWOPENROW> TCB_WINDOWOPENQUE;

// The styling object: the window kinds and values are kept so a later look can use them.
class MAKEOVERCLASS {
public:
    void STYLEWINDOW(int kind) { last_kind_ = kind; }
    // Answers the tab value the window keeps (no restyling changes it).
    int TAKESHEETSELECTION(int kind, int kept_tab, int /*sheet*/) {
        last_kind_ = kind;
        return kept_tab;
    }
    void REFRESHWINDOW(int kind) { last_kind_ = kind; }
    // The two values are the window's own, kept between events (by reference, so a later look
    // can track hover and focus state per window without state of its own).
    void TAKEEVENT(int kind, int& /*kept1*/, int& /*kept2*/) { last_kind_ = kind; }
    int last_kind() const { return last_kind_; }

private:
    int last_kind_ = 0;
};
extern MAKEOVERCLASS ThisMakeover;
