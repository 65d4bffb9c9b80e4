/*
 * Runs one database transaction over the added files: BEGINLOGOUT locks them in name order, checks
 * they share a connection, runs BEGIN IMMEDIATE and saves each file's write state; COMMIT or
 * ROLLBACK ends it and unlocks only what BEGINLOGOUT locked. Every outcome goes through answer,
 * which keeps the code and words and marks a failure on each file.
 */
#include "platform/global/data/TRANSACTIONMANAGER.h"

#include "platform/global/ERRORCLASS.h"
#include "platform/global/data/Database.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/runtime/ErrorCodes.h"

#include <algorithm>

namespace STRAN {

TRANSACTIONMANAGER::~TRANSACTIONMANAGER() {
    if (active_) ROLLBACK();
}

void TRANSACTIONMANAGER::ADDFILE(FILEMANAGER& file) {
    // A file added twice stays once; files_ keeps its added order, which begun_ follows index by
    // index.
    if (std::find(files_.begin(), files_.end(), &file) == files_.end()) files_.push_back(&file);
}

void TRANSACTIONMANAGER::release_locks() {
    // Only locks this took are released; a lock the caller held before BEGINLOGOUT stays.
    for (FILEMANAGER* f : locked_)
        f->UNLOCK();
    locked_.clear();
}

void TRANSACTIONMANAGER::restore_files() {
    // A file added after BEGINLOGOUT has no saved state and is left as it is.
    for (std::size_t i = 0; i < files_.size() && i < begun_.size(); ++i)
        files_[i]->restore_write_state(begun_[i]);
}

int TRANSACTIONMANAGER::BEGINLOGOUT() {
    if (active_) return kov::ErrNoLogout;
    if (files_.empty()) return kov::ErrNoLogout;
    // A sorted copy, so files_ keeps the order begun_ is saved in.
    std::vector<FILEMANAGER*> order = files_;
    std::sort(order.begin(), order.end(),
              [](FILEMANAGER* a, FILEMANAGER* b) { return a->name() < b->name(); });
    kov::Connection* c = nullptr;
    for (FILEMANAGER* f : order) {
        if (int e = f->ensure_open()) {
            release_locks();
            return e;
        }
        if (c && f->connection() != c) {
            // Files of two companies cannot share one transaction.
            release_locks();
            return kov::ErrNoLogout;
        }
        c = f->connection();
        if (f->locked()) continue; // the caller holds it already and keeps it
        if (int e = f->LOCK(timeout_)) {
            release_locks();
            if (f->errors()) f->errors()->THROWFILE(e, f->name());
            return e;
        }
        locked_.push_back(f);
    }
    if (kov::DatabaseError e = c->run("BEGIN IMMEDIATE")) {
        release_locks();
        return answer(e);
    }
    connection_ = order.front()->shared_connection();
    begun_.clear();
    for (FILEMANAGER* f : files_)
        begun_.push_back(f->write_state());
    active_ = true;
    return 0;
}

int TRANSACTIONMANAGER::COMMIT() {
    if (!active_) return kov::ErrNoLogout;
    kov::Connection* c = connection_.get();
    kov::DatabaseError e;
    for (FILEMANAGER* f : files_)
        if (!e) e.code = kov::take_fault(f->name(), kov::FaultOperation::Commit);
    // The driver's words are taken before the ROLLBACK, which would leave none.
    if (!e) e = c->run("COMMIT");
    // A failed commit rolls back and puts each file's state from BEGINLOGOUT back.
    if (e) c->exec("ROLLBACK");
    if (e) restore_files();
    active_ = false;
    release_locks();
    connection_.reset();
    return answer(e);
}

int TRANSACTIONMANAGER::ROLLBACK() {
    if (!active_) return kov::ErrNoLogout;
    kov::DatabaseError e = connection_->run("ROLLBACK");
    restore_files();
    active_ = false;
    release_locks();
    connection_.reset();
    // A failed rollback answers ErrBackoutFailed, keeping the driver's extended code and words.
    if (e) e.code = kov::ErrBackoutFailed;
    return answer(e);
}

// A failure of the transaction is also every added file's last error, in the driver's words when
// the driver failed; the caller, which knows what it was saving, tells the person.
int TRANSACTIONMANAGER::answer(const kov::DatabaseError& e) {
    error_ = e.code;
    // Empty on success; the library's text for the code when the driver gave none.
    error_text_ = e.code == 0      ? std::string()
                  : e.text.empty() ? std::string(kov::error_text(e.code))
                                   : e.text;
    driver_code_ = e.extended;
    if (!e) return 0;
    for (FILEMANAGER* f : files_)
        f->note_error(e.code, e.extended, e.text, false);
    return e.code;
}

} // namespace STRAN
