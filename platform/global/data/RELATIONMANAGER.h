// The relation manager of one data file on one thread (RELATE.PO03POHEADER): opens and closes
// the file (with its related files when SETOPENRELATED asked for it) and deletes a record with
// its dependants, without a question, all or nothing.
#pragma once

#include "platform/global/data/FILEMANAGER.h"

class RELATIONMANAGER {
public:
    explicit RELATIONMANAGER(FILEMANAGER& file) : file_(file) {}
    RELATIONMANAGER(const RELATIONMANAGER&) = delete;
    RELATIONMANAGER& operator=(const RELATIONMANAGER&) = delete;

    FILEMANAGER& file() const { return file_; }

    // With `on`, OPEN and CLOSE also open and close the dependant files.
    void SETOPENRELATED(bool on = true) { open_related_ = on; }
    int OPEN();
    int CLOSE();

    // Deletes the record last read and every dependant record. 0, or the code of the first
    // failure, in which case nothing is deleted.
    int DELETE();

private:
    int delete_tree(FILEMANAGER& file);

    FILEMANAGER& file_;
    bool open_related_ = false;
    int related_opens_ = 0; // OPENs that also opened the dependants, each owing them a CLOSE
};
