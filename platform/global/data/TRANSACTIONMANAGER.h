// A transaction over several data files (STRAN::TRANSACTIONMANAGER).
//
// BEGINLOGOUT takes the file LOCK of every added file first, in one fixed order (by name) so
// two transactions never wait on each other crosswise, then starts the database transaction;
// nothing in it waits for a lock after its first write. COMMIT makes every write of the
// transaction durable at once, ROLLBACK discards them; both release the locks. An owner that
// ends without committing rolls back, so a failure path that forgets ROLLBACK loses the
// half-done writes rather than keeping them, and a station killed mid-transaction leaves
// nothing of it behind.
#pragma once

#include "platform/global/data/FILEMANAGER.h"

#include <memory>
#include <string>
#include <vector>

namespace kov {
class Connection;
struct DatabaseError;
} // namespace kov

namespace STRAN {

class TRANSACTIONMANAGER {
public:
    TRANSACTIONMANAGER() = default;
    ~TRANSACTIONMANAGER();
    TRANSACTIONMANAGER(const TRANSACTIONMANAGER&) = delete;
    TRANSACTIONMANAGER& operator=(const TRANSACTIONMANAGER&) = delete;

    void ADDFILE(FILEMANAGER& file);
    // Seconds to wait for each file lock (default 5).
    void SETTIMEOUT(int seconds) { timeout_ = seconds; }

    // 0 = started; 32 when a file stayed locked by another holder; another code on failure
    // (nothing is then held).
    int BEGINLOGOUT();
    // 0 = done. On failure everything is rolled back and the code answered.
    int COMMIT();
    int ROLLBACK();
    bool active() const { return active_; }
    // The last code BEGINLOGOUT, COMMIT or ROLLBACK answered, its words (the driver's own when
    // the driver failed) and the driver's code (0 when it did not fail). A failure is also each
    // added file's last error.
    int ERRORCODE() const { return error_; }
    const std::string& ERROR() const { return error_text_; }
    int DRIVERCODE() const { return driver_code_; }

private:
    int answer(const kov::DatabaseError& e);
    void release_locks();
    void restore_files();

    std::vector<FILEMANAGER*> files_;
    std::vector<FILEMANAGER*> locked_;
    std::vector<FILEMANAGER::WriteState> begun_; // each added file's state at BEGINLOGOUT
    // Held for the transaction's life: a window may close its files before the transaction
    // object goes, and the rollback must still reach the database.
    std::shared_ptr<kov::Connection> connection_;
    int timeout_ = 5;
    int error_ = 0;
    std::string error_text_;
    int driver_code_ = 0;
    bool active_ = false;
};

} // namespace STRAN
