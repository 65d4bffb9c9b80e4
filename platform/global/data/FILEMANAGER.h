// The file manager of one data file on one thread (ACCESS.PO03POHEADER).
//
// It moves records between the file and the thread's record buffer (POH):
//   - keyed reads: FETCH/TRYFETCH take the key fields from the buffer. After a failed read the
//     buffer is cleared (texts blank, numbers 0) and the code returned, so the key fields no
//     longer hold the values asked for: callers test the result, never the buffer.
//   - walks: SET positions (at the start of a key, at the buffer's key values, or at the
//     buffer's values of the first n components), then NEXT/PREVIOUS read one record each,
//     paging through the key with prepared statements so nothing loads a whole file. At the
//     end they answer 33 and the buffer keeps the last record read.
//   - writes: INSERT adds the buffer; UPDATE and DELETE act on the record last read, and are
//     refused with 89 when another station changed or removed it since: an update never
//     silently overwrites someone else's change.
// Every method answers 0 or the runtime's error code. The TRY forms only answer; the others
// also report the error through the error handler given by SETERRORS (NEXT and PREVIOUS do not
// report the end of the records, which is no error).
#pragma once

#include "platform/global/data/FileDeclaration.h"
#include "platform/global/data/KeysetCursor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ERRORCLASS;

namespace kov {
class Connection;
class FileLock;
class FileTable;
class FlatFile;
class Statement;
} // namespace kov

// Files of the flat-file driver (GLCSV, GLCSV2) are text files: CREATE and OPEN use the path
// their name variable (GLO.CSVNAME) holds at that moment, INSERT (ADD) appends one line, CLOSE
// flushes; reads answer 33.
class FILEMANAGER {
public:
    FILEMANAGER(const kov::FileDecl& decl, void* buffer);
    ~FILEMANAGER();
    FILEMANAGER(const FILEMANAGER&) = delete;
    FILEMANAGER& operator=(const FILEMANAGER&) = delete;

    const kov::FileDecl& declaration() const { return decl_; }
    const std::string& name() const { return decl_.name; }
    void* buffer() const { return buffer_; }

    void SETERRORS(ERRORCLASS* errors) { errors_ = errors; }
    ERRORCLASS* errors() const { return errors_; }

    // Opening is counted: each OPEN or USEFILE needs its CLOSE. USEFILE opens when not open; mode is unused.
    int OPEN();
    // Creates the file empty (flat files; a table is created by its first OPEN).
    int CREATE();
    int USEFILE(int mode = 0);
    int CLOSE();
    bool opened() const { return opens_ > 0; }

    int FETCH(const kov::Key& key);
    int TRYFETCH(const kov::Key& key);
    // The runtime's own keyed read: as TRYFETCH (a code, no message).
    int GET(const kov::Key& key) { return TRYFETCH(key); }
    // The first record of the file in row order (one-record files such as the company records).
    int FETCHFIRST();
    int TRYFETCHFIRST();

    void SET();                                                                 // row order, from the start
    void SET(const kov::Key& key);                                              // key order, from the start
    void SET(const kov::Key& key, const kov::Key& same, std::size_t parts = 0); // from the buffer
    // A walk of one range of a key: the records whose first `range_parts` components hold the
    // buffer's values, from the buffer's values of the first `parts` components (all when 0).
    // NEXT and PREVIOUS answer 33 past the range's ends, and no read goes beyond them.
    void SETRANGE(const kov::Key& key, std::size_t range_parts, std::size_t parts = 0);
    int NEXT();
    int TRYNEXT();
    int PREVIOUS();
    int TRYPREVIOUS();

    int INSERT();
    int TRYINSERT();
    int ADD() { return INSERT(); }
    int UPDATE();
    int TRYUPDATE();
    int DELETE();
    int TRYDELETE();

    long long RECORDS();
    // The file's size in bytes: records times the record length.
    long long BYTES();

    // Saves the position and buffer; RESTOREFILE puts both back and forgets the save.
    int SAVEFILE();
    void RESTOREFILE(int id);

    // Driver commands: "QUICKSCAN=on" says the file is about to be read from end to end (a
    // report), "QUICKSCAN=off" that this is over; a view walking the file forward from its start
    // meanwhile reads it in one query instead of page by page. Others are accepted and ignored.
    std::string SEND(std::string_view command);
    bool quick_scan() const { return quick_scan_; }

    // Cross-process lock of the whole file; 0, or 32 when another holder kept it `seconds`.
    int LOCK(int seconds = 0);
    void UNLOCK();
    bool locked() const;

    // Clears the buffer as a failed read leaves it.
    void CLEAR();
    // The last code this manager answered, and the words for it: the driver's own when the
    // database driver failed, else the runtime's text for the code.
    int ERRORCODE() const { return error_; }
    const std::string& ERROR() const { return error_text_; }
    // The driver's own code for its failure behind the last code (0 when the driver did not fail).
    int DRIVERCODE() const { return driver_code_; }
    // Takes an error met on this file by a view or transaction of the data library as this
    // manager's last error (reported through the error handler when `report`); answers `code`.
    int note_error(int code, int driver_code, std::string_view driver_text, bool report);

    // For views and transactions of the data library.
    kov::Connection* connection() const { return connection_.get(); }
    std::shared_ptr<kov::Connection> shared_connection() const { return connection_; }
    bool has_current() const { return current_rid_ != 0; }
    long long current_row() const { return current_rid_; }
    // Loads a record read by a view into the buffer as the current record.
    void take_record(long long rid, long long version, const void* bytes, std::size_t size);
    // Takes the answer a view had for a keyed read as TRYFETCH leaves it: the record (when
    // `bytes`) as the current one and 0, or the buffer cleared, no current record and 35.
    int take_fetched(long long rid, long long version, const void* bytes, std::size_t size);
    int ensure_open(); // opens the connection and table if the file was not opened

    // Which stored row the buffer stands for, and in which version. A transaction keeps the
    // state its files had when it began and puts it back when it rolls back, so a caller that
    // retries the same write after a rollback is not told another station changed the record.
    struct WriteState {
        long long rid = 0;
        long long version = 0;
    };
    WriteState write_state() const { return {current_rid_, current_version_}; }
    void restore_write_state(const WriteState& state) {
        current_rid_ = state.rid;
        current_version_ = state.version;
        drop_pages();
    }

private:
    // The walk SET started; NEXT and PREVIOUS read on through its cursor.
    struct Walk {
        bool active = false;
        kov::KeysetCursor cursor;
        int key = -3; // the key the cursor is ordered by (-1 row order, -3 none yet)
    };
    struct Saved {
        Walk walk;
        std::vector<unsigned char> buffer;
        long long rid = 0, version = 0;
    };

    int walk(bool forward);
    void set_walk(int key);
    int fetch(const kov::Key& key);
    int fetch_first();
    int read_one(kov::Statement& statement);
    int insert();
    int update();
    int remove();
    int fail(int code, bool report, std::string detail = {});
    int driver_failure(); // the connection's failure becomes the one fail() reports
    int answer_write(int code, bool report);
    int succeed();
    int key_of(const kov::Key& key) const;
    void drop_pages() { walk_.cursor.drop_page(); }

    const kov::FileDecl& decl_;
    const kov::FileTable& table_;
    void* buffer_;
    ERRORCLASS* errors_ = nullptr;
    int opens_ = 0;
    bool quick_scan_ = false;
    std::shared_ptr<kov::Connection> connection_;
    std::unique_ptr<kov::FileLock> lock_;
    std::unique_ptr<kov::FlatFile> flat_;
    bool is_flat() const { return decl_.driver == kov::FileDriver::Flat; }
    int flat_path(std::string& host_path);
    long long current_rid_ = 0;
    long long current_version_ = 0;
    Walk walk_;
    std::vector<Saved> saved_;
    int error_ = 0;
    std::string error_text_;
    int driver_code_ = 0;
    int pending_driver_code_ = 0; // set by driver_failure(), taken by fail()
    std::string pending_driver_text_;
};
