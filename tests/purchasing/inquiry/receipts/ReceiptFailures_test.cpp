// A receipt posts whole or not at all: a failure at any write of the posting or at its commit,
// or a station killed in the middle of a 200-line receipt, leaves every file as it was, and the
// next save posts each line once. Two stations receiving one purchase order post it once.
#include "platform/global/ErrorReports.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Window.h"
#include "tests/purchasing/inquiry/receipts/ReceiptFixture.h"

#include <csignal>
#include <set>
#include <unistd.h>

using namespace kov;

namespace {

class ReceiptFailuresTest : public test::ReceiptTest {
protected:
    // As the module's start binds them: a file's own failures reach the error handler.
    ReceiptFailuresTest() {
        for (FILEMANAGER* f : written_files())
            f->SETERRORS(&errors);
    }
    // Unbinds each file's error handler, so files used by later tests do not report to this
    // fixture's handler.
    ~ReceiptFailuresTest() override {
        for (FILEMANAGER* f : written_files())
            f->SETERRORS(nullptr);
    }
    // Runs `station` in a child process on a fresh thread (a forked child must not touch the
    // parent's connections), with a display of its own. Answers the child's pid; the child ends
    // with what `station` answers.
    static pid_t start_station(const std::function<int(HeadlessDisplay&)>& station) {
        // In the child, the thread opens its own files and display. Only the low 8 bits of the
        // answer survive as the exit status, and _exit ends the child without running the parent's
        // cleanup.
        pid_t pid = ::fork();
        if (pid == 0) {
            int answer = 0;
            std::thread([&] {
                HeadlessDisplay display;
                ScopedDisplay use{display};
                for (FILEMANAGER* f : files())
                    f->OPEN();
                answer = station(display);
            }).join();
            ::_exit(answer & 0xFF);
        }
        // Only the parent gets here; the child never returns from the branch above.
        return pid;
    }
    static int end_of(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A station ended by a signal, as SIGKILL does, answers -1 instead of an exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // One byte on a pipe serves as a signal between processes; the write's result is ignored.
    static void send_byte(int fd) {
        char byte = 1;
        (void)!::write(fd, &byte, 1);
    }
    static bool take_byte(int fd) {
        char byte = 0;
        // False on end of file, which is what happens once every write end is closed without a
        // byte sent.
        return ::read(fd, &byte, 1) == 1;
    }
    static int records_of(FILEMANAGER& f) { return static_cast<int>(f.RECORDS()); }
};

// Each case fails one write, or the commit, on the first Full Close. Its second Full Close is
// expected to post everything once, with exactly one error report.
TEST_F(ReceiptFailuresTest, AFaultAtEachWriteOrAtCommitLeavesEveryFileAsItWasAndTheRetryPostsOnce) {
    add_item("WIDGET", "5", "100", "12.50", "2.5", "3");
    add_item("CAM", "0", "100", "0", "100", "100", "S");
    add_po_item("WIDGET", 1, "ACME", "2");
    add_po_item("CAM", 1, "ACME", "90");
    const struct {
        const char* file;
        FaultOperation operation;
    } faults[] = {
        {"PO03POHEADER", FaultOperation::Update},     {"IN02INVITEM", FaultOperation::Update},
        {"IN09TRANSHISTORY", FaultOperation::Insert}, {"IN04SERIAL", FaultOperation::Insert},
        {"PO02POITEM", FaultOperation::Next},         {"PO02POITEM", FaultOperation::Update},
        {"IN06DAILYAUDIT", FaultOperation::Insert},   {"PO04PODetail", FaultOperation::Update},
        {"KOVUSERACTIONS", FaultOperation::Insert},   {"PO03POHEADER", FaultOperation::Commit},
    };
    int n = 0;
    for (const auto& f : faults) {
        SCOPED_TRACE(std::string(f.file) + " " + std::to_string(static_cast<int>(f.operation)));
        // Every case gets its own PO, 10000000 plus n, and its own serial, SN-n, so later cases
        // never meet earlier ones' records.
        const std::string po = std::to_string(10000000 + n);
        const std::string serial = "SN-" + std::to_string(n++);
        add_header("O", po.c_str());
        add_line(1, "WIDGET", "10", "0", "2.5", "", NoDate, po.c_str());
        add_line(2, "CAM", "1", "0", "100", "", NoDate, po.c_str());
        const Num widgets = item("WIDGET").QtyOnHand.num();
        const int histories_before = records_of(ACCESS.IN09TRANSHISTORY);
        const int serials_before = records_of(ACCESS.IN04SERIAL);
        const int audits_before = records_of(ACCESS.IN06DAILYAUDIT);
        const int actions_before = records_of(ACCESS.KOVUSERACTIONS);
        clear_recorded_error_reports();

        std::string before, after;
        std::string status_after_refusal;
        bool still_open = false;
        HeadlessSteps steps = screen.on("UpdatePO03PurOrdersToClose");
        type_row(steps, 1, "10");
        type_row(steps, 2, "1", nullptr, serial.c_str());
        steps
            .inspect([&](Window&) {
                before = written_state();
                // The fault is armed only at the last moment, so typing the rows and taking the
                // snapshot are not affected.
                inject_fault(f.file, f.operation, ErrFileSystem);
            })
            .click("?FullClose")
            .inspect([&](Window& w) {
                after = written_state();
                status_after_refusal = POH.Status.clip();
                still_open = w.is_open();
            })
            .click("?FullClose");
        // Opens the case's own PO in change mode; the scripted steps play out inside this call.
        EXPECT_EQ(receive(ChangeRecord, po.c_str()), RequestCompleted);
        EXPECT_TRUE(still_open);
        EXPECT_TRUE(before == after) << "a refused save writes nothing";
        EXPECT_EQ(status_after_refusal, "O") << "the status the header had before the button";
        const auto reports = recorded_error_reports();
        EXPECT_EQ(reports.size(), 1u);
        EXPECT_TRUE(!reports.empty() && reports[0].code == ErrFileSystem);

        // One full receipt adds 10 WIDGETs on hand. It also adds one history and one audit per
        // line (2 each), one serial for CAM, and one user action.
        EXPECT_EQ(item("WIDGET").QtyOnHand.num(), widgets + Num(10));
        EXPECT_EQ(line(1, po.c_str()).QTYRECEIVED.num(), Num(10));
        EXPECT_EQ(line(2, po.c_str()).SERIALNO.clip(), serial);
        EXPECT_EQ(header(po.c_str()).Status.clip(), "C");
        EXPECT_EQ(records_of(ACCESS.IN09TRANSHISTORY), histories_before + 2);
        EXPECT_EQ(records_of(ACCESS.IN04SERIAL), serials_before + 1);
        EXPECT_EQ(records_of(ACCESS.IN06DAILYAUDIT), audits_before + 2);
        EXPECT_EQ(records_of(ACCESS.KOVUSERACTIONS), actions_before + 1);
        for (const std::string& failure : screen.failures())
            ADD_FAILURE() << failure;
        // Clears the faults so the next case starts with none armed.
        clear_faults();
    }
}

TEST_F(ReceiptFailuresTest, AStationKilledInTheMiddleOfA200LineReceiptPostsNothingAndTheRetryPostsOnce) {
    constexpr int Lines = 200;
    add_header("O");
    for (int i = 1; i <= Lines; ++i)
        add_line(i, "WIDGET", "1", "0", "1.5");
    add_item("WIDGET", "0", "200", "0", "1.5", "1.5");
    const std::string before = written_state();

    // Takes the steps by value and receives 1 on each of the 200 rows before Full Close.
    auto receive_all = [](HeadlessSteps steps) {
        for (int i = 1; i <= Lines; ++i)
            type_row(steps, i, "1");
        steps.click("?FullClose");
    };
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t station = start_station([&](HeadlessDisplay& display) {
        int updates = 0;
        // Counts PO04PODetail updates. At the 150th it tells the parent it is ready, then sleeps
        // 60 seconds so that it is killed partway through the posting.
        set_fault_probe([&](std::string_view file, FaultOperation operation) {
            // Killed while writing line 150: the first 149 lines and their postings are written.
            if (file == "PO04PODetail" && operation == FaultOperation::Update && ++updates == 150) {
                send_byte(ready[1]);
                std::this_thread::sleep_for(std::chrono::seconds(60));
            }
        });
        receive_all(display.on("UpdatePO03PurOrdersToClose"));
        // Loads the header into the buffer and asks for a change, as the form is opened for a
        // receipt.
        header();
        GLOBALREQUEST = ChangeRecord;
        receipts::UpdatePO03PurOrdersToClose();
        return 1; // never gets here
    });
    ::close(ready[1]);
    ASSERT_TRUE(take_byte(ready[0])) << "the station did not reach line 150";
    ::close(ready[0]);
    ::kill(station, SIGKILL);
    // The station was killed, not exited, so its end reads -1.
    EXPECT_EQ(end_of(station), -1);

    EXPECT_TRUE(written_state() == before) << "the killed posting left nothing";

    // The parent receives the same 200 lines itself. Each line must post once: 200 on hand, 0 on
    // order, 200 histories and audits, and one action.
    receive_all(screen.on("UpdatePO03PurOrdersToClose"));
    EXPECT_EQ(receive(), RequestCompleted);
    EXPECT_EQ(item("WIDGET").QtyOnHand.num(), Num(Lines));
    EXPECT_EQ(item("WIDGET").QtyOnOrder.num(), Num(0));
    EXPECT_EQ(histories().size(), static_cast<std::size_t>(Lines));
    EXPECT_EQ(audits().size(), static_cast<std::size_t>(Lines));
    EXPECT_EQ(actions().size(), 1u);
    EXPECT_EQ(line(Lines).QTYRECEIVED.num(), Num(1));
    EXPECT_EQ(header().Status.clip(), "C");
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(ReceiptFailuresTest, TwoStationsReceivingOnePurchaseOrderPostItOnce) {
    add_header("O");
    add_line(1, "WIDGET", "5", "0", "2");
    add_item("WIDGET", "0", "5", "0", "2", "2");
    // Each station reads the order, types the receipt, waits until both have, then saves; a
    // refused save is left with Cancel. It ends with its response, plus 10 when it was told 89.
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    auto station = [&](HeadlessDisplay& display) {
        HeadlessSteps steps = display.on("UpdatePO03PurOrdersToClose");
        type_row(steps, 1, "5");
        steps
            .inspect([&](Window&) {
                // Each station says it is ready and then blocks until the parent lets it go, so
                // both have typed the receipt before either saves.
                send_byte(ready[1]);
                take_byte(go[0]);
            })
            .click("?FullClose")
            .click("?Cancel");
        display.expect_message("Discard the changes?").answer("&Yes"); // the refused receipt is dropped
        clear_recorded_error_reports();
        header();
        GLOBALREQUEST = ChangeRecord;
        receipts::UpdatePO03PurOrdersToClose();
        const auto reports = recorded_error_reports();
        // Only the last error report is checked for the record-changed code.
        const bool told_changed = !reports.empty() && reports.back().code == ErrRecordChanged;
        return GLOBALRESPONSE + (told_changed ? 10 : 0);
    };
    const pid_t one = start_station(station);
    const pid_t two = start_station(station);
    // Waits for both stations to be ready before releasing both at once.
    ASSERT_TRUE(take_byte(ready[0]));
    ASSERT_TRUE(take_byte(ready[0]));
    send_byte(go[1]);
    send_byte(go[1]);
    const std::multiset<int> ends{end_of(one), end_of(two)};
    // A multiset is used because either station may win. One must complete, and the other must be
    // cancelled after being told the record changed.
    EXPECT_EQ(ends, (std::multiset<int>{RequestCompleted, RequestCancelled + 10}));
    for (int fd : {ready[0], ready[1], go[0], go[1]})
        ::close(fd);

    // On hand rises by 5 only once, though both stations typed 5.
    EXPECT_EQ(item("WIDGET").QtyOnHand.num(), Num(5)) << "on hand up once";
    EXPECT_EQ(item("WIDGET").QtyOnOrder.num(), Num(0));
    EXPECT_EQ(line(1).QTYRECEIVED.num(), Num(5));
    EXPECT_EQ(histories().size(), 1u);
    EXPECT_EQ(audits().size(), 1u);
    EXPECT_EQ(actions().size(), 1u);
    EXPECT_EQ(header().Status.clip(), "C");
}

} // namespace
