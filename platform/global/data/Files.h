// The calling thread's managers of every data file: ACCESS.PO03POHEADER (FILEMANAGER) and
// RELATE.PO03POHEADER (RELATIONMANAGER), as the system names them.
//
// Both sets are thread_local: each thread that touches one gets its own managers over its own
// record buffers, so a procedure on one thread never moves another thread's position. The
// managers are cheap until a file is opened; nothing touches the database before OPEN.
// The files themselves are listed once, in DataFileList.h.
#pragma once

#include "platform/global/data/DataFileList.h"
#include "platform/global/data/FILEMANAGER.h"
#include "platform/global/data/RELATIONMANAGER.h"
#include "platform/global/data/ThreadConnections.h"
#include "platform/global/data/files/Records.h"

#include <string_view>

#define KOV_ACCESS_MEMBER(NAME, LAYOUT, LIBRARY) FILEMANAGER NAME;
#define KOV_RELATE_MEMBER(NAME, LAYOUT, LIBRARY) RELATIONMANAGER NAME;

struct ACCESSSET {
    ACCESSSET();
    ACCESSSET(const ACCESSSET&) = delete;
    ACCESSSET& operator=(const ACCESSSET&) = delete;
    // The manager of a file named as the system names it (case-blind); null when none.
    FILEMANAGER* find(std::string_view name);

    KOV_DATA_FILES(KOV_ACCESS_MEMBER)

private:
    int end_of_list_ = 0; // closes the generated member initialiser list
};
extern thread_local ACCESSSET ACCESS;

struct RELATESET {
    RELATESET();
    RELATESET(const RELATESET&) = delete;
    RELATESET& operator=(const RELATESET&) = delete;
    RELATIONMANAGER* find(std::string_view name);

    KOV_DATA_FILES(KOV_RELATE_MEMBER)

private:
    int end_of_list_ = 0;
};
extern thread_local RELATESET RELATE;

#undef KOV_ACCESS_MEMBER
#undef KOV_RELATE_MEMBER
