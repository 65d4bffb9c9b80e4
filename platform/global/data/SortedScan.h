// A read of a file's records in the order of one of its keys, through one statement that goes
// through the table and lets the database sort what it reads.
//
// A walk through a key's index (KeysetCursor) fetches each record from the table at the row its
// index entry names: once the file outgrows the page cache, that is a page read from anywhere in
// the file for every record. A read of much of a file in key order is far cheaper the other way
// round: the table read front to back, its rows put in order by the database's sorter (which
// spills to temporary storage and sorts with worker threads):
//
//     SELECT rid, ver, rec FROM t NOT INDEXED ORDER BY k0, k1, k2, rid
//
// A read kept to a range of the key's values (FROM, THRU) leaves the way to the database, which
// reads a narrow range through the index.
//
// Records with equal key values come in row-id order, as in every walk. The scan is one reading
// of the database: from its first record to its CLOSE it holds a read transaction (unless the
// thread's connection is in one already), so it gives the file as it stood when the first record
// was asked for and the thread's other reads of the database meanwhile see that same state; the
// thread writes nothing while a scan is open. A failure,
// of the sorter's temporary storage too (a full disk), is a failed read: the driver's failure
// (90) in its own words, noted on the file manager as its last error.
//
// The first record costs the whole sort; a caller that reads a few records, or a narrow range of
// a large file, walks the key instead (FILEMANAGER::SETRANGE).
#pragma once

#include "platform/global/data/FileTable.h"
#include "platform/global/data/Reading.h"

#include <cstddef>
#include <memory>
#include <vector>

class FILEMANAGER;

namespace kov {

class Connection;
class Statement;

class SortedScan {
public:
    explicit SortedScan(FILEMANAGER& file);
    ~SortedScan();
    SortedScan(const SortedScan&) = delete;
    SortedScan& operator=(const SortedScan&) = delete;

    // The order of the next read: the key's components, then the row id. Nothing is read yet.
    void SET(const Key& key);
    // Keeps the read to the records whose first `parts` key components lie at or after (FROM) or
    // at or before (THRU) the values `record` holds (parts 0: no such bound). Set before the
    // first NEXT.
    void FROM(const void* record, std::size_t parts);
    void THRU(const void* record, std::size_t parts);
    // The next record, as the file's current record in its buffer: 0; 33 past the last; or the
    // error code of the failed read, which the file manager keeps with the driver's words
    // (ERRORCODE, ERROR, DRIVERCODE). The first call runs the sort.
    int NEXT();
    // Ends the read and its reading of the database.
    void CLOSE();

private:
    int open(); // 0, or why the statement cannot be made (the file not open, no such key)
    int fail(int code);

    FILEMANAGER& file_;
    const FileTable& table_;
    int key_ = -1;
    std::vector<KeyCell> from_, thru_;
    std::shared_ptr<Connection> connection_; // the statement's, kept while it is open
    Statement* statement_ = nullptr;
    bool done_ = false;
    Reading reading_;
};

} // namespace kov
