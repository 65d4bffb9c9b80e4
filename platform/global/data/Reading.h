// One reading of a file's database: from its start to its end the calling thread's connection to
// the database holds a read transaction, so every read of the database's files in between (any
// file of the company, through walks, fetches and scans) sees the database as it stood at the
// first of them, and no read takes and drops the database's read lock again. A reading begun
// inside a transaction (or another reading) leaves that transaction alone. The thread writes
// nothing while a reading is open.
//
//     kov::Reading reading(ACCESS.GL02);   // the file must be open
//     ... walks of GL02, GL01, GL13 ...
//     reading.end();                        // or at the end of its scope
#pragma once

#include <memory>

class FILEMANAGER;

namespace kov {

class Connection;

class Reading {
public:
    Reading() = default;
    explicit Reading(FILEMANAGER& file) { begin(file); }
    ~Reading() { end(); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    // Starts the reading of `file`'s database (ending the one this holds); nothing when the file
    // is not open.
    void begin(FILEMANAGER& file);
    // Ends the reading this began; nothing when it began none.
    void end();

private:
    std::shared_ptr<Connection> connection_; // the connection whose transaction this began
};

} // namespace kov
