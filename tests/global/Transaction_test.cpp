// Transactions, cascade deletes, file locks and injected faults, including other processes:
// a station killed mid-transaction and a lock held by another station.
#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "platform/runtime/ErrorCodes.h"
#include "tests/global/DataFixture.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace kov;

namespace {

// The destructor clears injected faults first, so a fault that a test armed but did not trigger
// cannot fail the next test.
class TransactionTest : public test::DataFolderTest {
protected:
    TransactionTest() {
        EXPECT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
        EXPECT_EQ(RELATE.PO04PODetail.OPEN(), 0);
    }
    ~TransactionTest() override {
        clear_faults();
        RELATE.PO03POHEADER.CLOSE();
        RELATE.PO04PODetail.CLOSE();
    }

    // Writes one purchase order with `lines` lines; answers the first failing code.
    static int write_order(const char* po, int lines) {
        ACCESS.PO03POHEADER.CLEAR();
        POH.LOCATION = "MAIN";
        POH.PONUMBER = po;
        POH.Status = "N";
        if (int e = ACCESS.PO03POHEADER.TRYINSERT()) return e;
        for (int i = 1; i <= lines; ++i) {
            ACCESS.PO04PODetail.CLEAR();
            POD.Location = "MAIN";
            POD.PONumber = po;
            POD.LINE = static_cast<std::uint16_t>(i);
            if (int e = ACCESS.PO04PODetail.TRYINSERT()) return e;
        }
        return 0;
    }
    static long long lines_of(const char* po) {
        long long n = 0;
        POD.Location = "MAIN";
        POD.PONumber = po;
        POD.LINE = 0;
        ACCESS.PO04PODetail.SET(POD.PKLOCPOLINE, POD.PKLOCPOLINE, 2);
        while (ACCESS.PO04PODetail.TRYNEXT() == 0 && POD.PONumber == po)
            ++n;
        return n;
    }
    // Fetches into POH itself, so it replaces the buffer with the stored record. The checks at the
    // end of the retry test rely on this.
    static bool header_exists(const char* po) {
        POH.LOCATION = "MAIN";
        POH.PONUMBER = po;
        return ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM) == 0;
    }

    // Runs `work` in a child process on a fresh thread (a forked child must not touch the
    // parent's connections); the child writes one byte to `ready` when it gets there.
    static pid_t spawn(const std::function<void(int ready)>& work) {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        // The child runs work on its own thread and then leaves through _exit. Test fixtures and
        // destructors therefore never run in the child.
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            std::thread t([&] { work(fds[1]); });
            t.join();
            ::_exit(0);
        }
        ::close(fds[1]);
        char byte = 0;
        // Blocks until the child writes its byte. A child that quits through _exit(1) before that
        // closes the pipe, so read returns 0 and the expectation fails instead of hanging.
        EXPECT_EQ(::read(fds[0], &byte, 1), 1);
        ::close(fds[0]);
        return pid;
    }
    // SIGKILL gives the child no chance to commit, roll back or unlock. waitpid reaps it before
    // the caller looks at the files.
    static void kill_hard(pid_t pid) {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    static void signal_ready(int fd) {
        char byte = 1;
        (void)!::write(fd, &byte, 1);
    }
};

// The three ways a transaction can end: COMMIT, ROLLBACK, and going out of scope without either.
TEST_F(TransactionTest, CommitKeepsEveryWriteRollbackAndAbandonKeepNone) {
    {
        STRAN::TRANSACTIONMANAGER t;
        t.ADDFILE(ACCESS.PO03POHEADER);
        t.ADDFILE(ACCESS.PO04PODetail);
        ASSERT_EQ(t.BEGINLOGOUT(), 0);
        ASSERT_EQ(write_order("00000001", 3), 0);
        ASSERT_EQ(t.COMMIT(), 0);
        EXPECT_FALSE(ACCESS.PO03POHEADER.locked());
    }
    {
        STRAN::TRANSACTIONMANAGER t;
        t.ADDFILE(ACCESS.PO03POHEADER);
        t.ADDFILE(ACCESS.PO04PODetail);
        ASSERT_EQ(t.BEGINLOGOUT(), 0);
        ASSERT_EQ(write_order("00000002", 3), 0);
        ASSERT_EQ(t.ROLLBACK(), 0);
    }
    {
        STRAN::TRANSACTIONMANAGER t; // ends without COMMIT: rolled back
        t.ADDFILE(ACCESS.PO03POHEADER);
        t.ADDFILE(ACCESS.PO04PODetail);
        ASSERT_EQ(t.BEGINLOGOUT(), 0);
        ASSERT_EQ(write_order("00000003", 3), 0);
    }
    EXPECT_TRUE(header_exists("00000001"));
    EXPECT_EQ(lines_of("00000001"), 3);
    EXPECT_FALSE(header_exists("00000002"));
    EXPECT_EQ(lines_of("00000002"), 0);
    EXPECT_FALSE(header_exists("00000003"));
    EXPECT_EQ(lines_of("00000003"), 0);
}

// Each pass updates the record, then throws the update away: first by ROLLBACK, then by a COMMIT
// failed through an injected fault. The final TRYUPDATE must answer 0, so neither ending leaves
// the record looking changed since it was read.
TEST_F(TransactionTest, AWriteRetriedAfterARollbackIsNotTakenForAnotherStationsChange) {
    ASSERT_EQ(write_order("00000001", 0), 0);
    ASSERT_TRUE(header_exists("00000001"));
    POH.Status = "O";
    for (bool fail_commit : {false, true}) {
        STRAN::TRANSACTIONMANAGER t;
        t.ADDFILE(ACCESS.PO03POHEADER);
        ASSERT_EQ(t.BEGINLOGOUT(), 0);
        ASSERT_EQ(ACCESS.PO03POHEADER.TRYUPDATE(), 0);
        if (fail_commit) {
            inject_fault("PO03POHEADER", FaultOperation::Commit, ErrFileSystem);
            EXPECT_EQ(t.COMMIT(), ErrFileSystem);
        } else {
            EXPECT_EQ(t.ROLLBACK(), 0);
        }
    }
    // The same buffer written again: the stored record is still the one read before.
    EXPECT_EQ(ACCESS.PO03POHEADER.TRYUPDATE(), 0);
    // header_exists reloads POH from the file, so Status "O" here is the stored value, written by
    // the last update.
    ASSERT_TRUE(header_exists("00000001"));
    EXPECT_TRUE(POH.Status == "O");
}

TEST_F(TransactionTest, ATransactionOutlivingItsClosedFilesStillRollsBackAndUnlocks) {
    {
        STRAN::TRANSACTIONMANAGER t;
        t.ADDFILE(ACCESS.PO03POHEADER);
        // The file is now open twice, which is why two CLOSE calls follow.
        ASSERT_EQ(RELATE.PO03POHEADER.OPEN(), 0); // a second open, closed below
        ASSERT_EQ(t.BEGINLOGOUT(), 0);
        ASSERT_EQ(write_order("00000009", 0), 0);
        RELATE.PO03POHEADER.CLOSE();
        RELATE.PO03POHEADER.CLOSE(); // the window closed its files first
        // Both closes are done, yet the open transaction still holds the lock. Leaving the scope
        // must roll back the write and release the lock.
        EXPECT_TRUE(ACCESS.PO03POHEADER.locked());
    }
    ASSERT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
    EXPECT_FALSE(ACCESS.PO03POHEADER.locked());
    EXPECT_FALSE(header_exists("00000009"));
}

// Each injected fault fails one call of the named operation on the named file. "po03poheader"
// below shows that the file name matches without regard to case.
TEST_F(TransactionTest, InjectedFaultsFailTheNamedOperationOnce) {
    ASSERT_EQ(write_order("00000001", 1), 0);
    inject_fault("PO03POHEADER", FaultOperation::Insert, ErrFileSystem);
    EXPECT_EQ(write_order("00000002", 0), ErrFileSystem);
    EXPECT_EQ(write_order("00000002", 0), 0); // once only

    // Loads the stored header into POH for the update and delete that follow.
    ASSERT_TRUE(header_exists("00000001"));
    inject_fault("PO03POHEADER", FaultOperation::Update, ErrRecordChanged);
    EXPECT_EQ(ACCESS.PO03POHEADER.TRYUPDATE(), ErrRecordChanged);
    inject_fault("po03poheader", FaultOperation::Delete, ErrFileLocked);
    EXPECT_EQ(ACCESS.PO03POHEADER.TRYDELETE(), ErrFileLocked);
    ACCESS.PO03POHEADER.SET(POH.AKPONUM);
    inject_fault("PO03POHEADER", FaultOperation::Next, ErrFileSystem);
    EXPECT_EQ(ACCESS.PO03POHEADER.TRYNEXT(), ErrFileSystem);

    // A failed COMMIT leaves nothing of the transaction.
    STRAN::TRANSACTIONMANAGER t;
    t.ADDFILE(ACCESS.PO03POHEADER);
    ASSERT_EQ(t.BEGINLOGOUT(), 0);
    ASSERT_EQ(write_order("00000003", 0), 0);
    inject_fault("PO03POHEADER", FaultOperation::Commit, ErrFileSystem);
    EXPECT_EQ(t.COMMIT(), ErrFileSystem);
    EXPECT_FALSE(header_exists("00000003"));
    EXPECT_FALSE(ACCESS.PO03POHEADER.locked());
}

// Runs in another station so the file-size limit and the ignored signal stay out of this process.
// This station must then see no records at all.
TEST_F(TransactionTest, ACommitTheDiskCannotHoldAnswersInTheDriversOwnWords) {
    // A station whose disk fills while it commits: the answer carries SQLite's own text and
    // code, on the transaction and on its files, and nothing of the transaction is kept.
    int station = test::as_other_station([] {
        ::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
        if (ACCESS.PO03POHEADER.OPEN() != 0) return 1;
        STRAN::TRANSACTIONMANAGER t;
        t.ADDFILE(ACCESS.PO03POHEADER);
        if (t.BEGINLOGOUT() != 0) return 2;
        for (int i = 0; i < 4000; ++i)
            if (write_order(std::to_string(10000000 + i).c_str(), 0) != 0) return 3;
        // Set only after the 4000 inserts have succeeded, so it is the commit that runs out of
        // room.
        rlimit full{512 * 1024, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &full);
        int e = t.COMMIT();
        std::fprintf(stderr, "COMMIT: %d \"%s\" driver %d; file: \"%s\" driver %d\n", e, t.ERROR().c_str(),
                     t.DRIVERCODE(), ACCESS.PO03POHEADER.ERROR().c_str(), ACCESS.PO03POHEADER.DRIVERCODE());
        if (e != ErrFileSystem || t.ERRORCODE() != e) return 4;
        // The low byte of the driver code is SQLite's primary result code.
        if (t.ERROR() != "disk I/O error" || (t.DRIVERCODE() & 0xFF) != 10 /* SQLITE_IOERR */) return 5;
        if (ACCESS.PO03POHEADER.ERRORCODE() != e || ACCESS.PO03POHEADER.ERROR() != t.ERROR() ||
            ACCESS.PO03POHEADER.DRIVERCODE() != t.DRIVERCODE())
            return 6;
        return 0;
    });
    EXPECT_EQ(station, 0);
    EXPECT_EQ(ACCESS.PO03POHEADER.RECORDS(), 0);
}

// Order 1's cascade is 40 line deletes followed by the header's delete. With the header's delete
// failed, the 40 line deletes must be undone, and all 40 lines must remain.
TEST_F(TransactionTest, CascadeDeleteRemovesTheLinesAllOrNothing) {
    ASSERT_EQ(write_order("00000001", 40), 0);
    ASSERT_EQ(write_order("00000002", 2), 0);

    ASSERT_TRUE(header_exists("00000001"));
    // The 41st delete of the cascade (the header itself) fails: nothing is deleted.
    inject_fault("PO03POHEADER", FaultOperation::Delete, ErrFileSystem);
    ASSERT_TRUE(header_exists("00000001"));
    EXPECT_EQ(RELATE.PO03POHEADER.DELETE(), ErrFileSystem);
    EXPECT_EQ(lines_of("00000001"), 40);
    EXPECT_TRUE(header_exists("00000001"));

    // The fault has been used up, so this try removes the header and all 40 lines, while order 2's
    // 2 lines stay.
    EXPECT_EQ(RELATE.PO03POHEADER.DELETE(), 0);
    EXPECT_FALSE(header_exists("00000001"));
    EXPECT_EQ(lines_of("00000001"), 0);
    EXPECT_EQ(lines_of("00000002"), 2);
}

TEST_F(TransactionTest, AKilledStationLeavesATransactionWholeOrAbsent) {
    // Closed and released so the forked children open their own connections rather than sharing
    // this process's.
    RELATE.PO03POHEADER.CLOSE();
    RELATE.PO04PODetail.CLOSE();
    release_thread_connections();
    // The first child is killed with its transaction still open, and must leave nothing. The
    // second is killed after COMMIT, and must leave the header and all 200 lines.
    for (bool commit : {false, true}) {
        const char* po = commit ? "00000002" : "00000001";
        pid_t child = spawn([&](int ready) {
            RELATE.PO03POHEADER.OPEN();
            RELATE.PO04PODetail.OPEN();
            STRAN::TRANSACTIONMANAGER t;
            t.ADDFILE(ACCESS.PO03POHEADER);
            t.ADDFILE(ACCESS.PO04PODetail);
            if (t.BEGINLOGOUT() != 0) ::_exit(1);
            if (write_order(po, 200) != 0) ::_exit(1);
            if (commit && t.COMMIT() != 0) ::_exit(1);
            signal_ready(ready);
            // Keeps the child alive, with its transaction and locks held, until kill_hard ends it.
            std::this_thread::sleep_for(std::chrono::seconds(30));
        });
        kill_hard(child);
    }
    ASSERT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
    ASSERT_EQ(RELATE.PO04PODetail.OPEN(), 0);
    EXPECT_FALSE(header_exists("00000001"));
    EXPECT_EQ(lines_of("00000001"), 0);
    EXPECT_TRUE(header_exists("00000002"));
    EXPECT_EQ(lines_of("00000002"), 200);
    // The killed station's locks went with it.
    EXPECT_EQ(ACCESS.PO03POHEADER.LOCK(0), 0);
    ACCESS.PO03POHEADER.UNLOCK();
}

// The child takes the lock and signals. This process then fails to lock, both at once and with a
// wait.
TEST_F(TransactionTest, AFileLockExcludesOtherStationsUntilItsHolderDies) {
    RELATE.PO03POHEADER.CLOSE();
    RELATE.PO04PODetail.CLOSE();
    release_thread_connections();
    pid_t child = spawn([](int ready) {
        RELATE.PO03POHEADER.OPEN();
        if (ACCESS.PO03POHEADER.LOCK(0) != 0) ::_exit(1);
        signal_ready(ready);
        std::this_thread::sleep_for(std::chrono::seconds(30));
    });
    ASSERT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
    EXPECT_EQ(ACCESS.PO03POHEADER.LOCK(0), ErrFileLocked);
    auto start = std::chrono::steady_clock::now();
    // Even the wait must fail: it has to last at least 900 ms before answering ErrFileLocked.
    EXPECT_EQ(ACCESS.PO03POHEADER.LOCK(1), ErrFileLocked); // a bounded wait
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));

    STRAN::TRANSACTIONMANAGER t;
    // With a zero timeout, BEGINLOGOUT fails at once on the held lock, and no transaction is left
    // active.
    t.SETTIMEOUT(0);
    t.ADDFILE(ACCESS.PO03POHEADER);
    EXPECT_EQ(t.BEGINLOGOUT(), ErrFileLocked);
    EXPECT_FALSE(t.active());

    kill_hard(child);
    // Once the holder is killed and reaped, its lock is gone and a waiting LOCK succeeds.
    EXPECT_EQ(ACCESS.PO03POHEADER.LOCK(2), 0);
    EXPECT_TRUE(ACCESS.PO03POHEADER.locked());
    ACCESS.PO03POHEADER.UNLOCK();
}

// This thread holds the lock. The other thread opens the file for itself and must get
// ErrFileLocked, as another station would.
TEST_F(TransactionTest, TwoThreadsExcludeEachOtherLikeTwoStations) {
    ASSERT_EQ(ACCESS.PO03POHEADER.LOCK(0), 0);
    int other = -1;
    std::thread([&] {
        RELATE.PO03POHEADER.OPEN();
        other = ACCESS.PO03POHEADER.LOCK(0);
        RELATE.PO03POHEADER.CLOSE();
    }).join();
    EXPECT_EQ(other, ErrFileLocked);
    ACCESS.PO03POHEADER.UNLOCK();
}

} // namespace
