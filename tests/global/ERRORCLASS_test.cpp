// The error handler: one shared handler, each thread's errors reported under its own procedure.
#include "platform/global/ERRORCLASS.h"
#include "platform/global/ErrorReports.h"

#include <gtest/gtest.h>

#include <barrier>
#include <thread>

namespace {

// Each test starts from an empty report list and a hook that discards messages, and leaves its
// thread with a blank status.
class ErrorHandler : public ::testing::Test {
protected:
    void SetUp() override {
        // The size checks of 2 and 3 reports depend on counting from zero.
        kov::clear_recorded_error_reports();
        kov::set_error_display_hook([](const kov::ErrorReport&) {}); // nothing on stderr
    }
    void TearDown() override {
        kov::set_error_display_hook({});
        kov::thread_error_status().clear_error(); // the name and error a test gave its thread
        kov::thread_error_status().clear_procedure_name();
    }
};

TEST_F(ErrorHandler, ThreadsReportUnderTheirOwnProcedureNames) {
    ERRORCLASS shared;
    // Although INIT receives the creating thread's status, the test expects each calling thread to
    // read and write its own name and code.
    shared.INIT(&kov::thread_error_status()); // made on this thread, used by all
    shared.SETPROCEDURENAME("MainWindow");

    // Both threads name themselves before either reports, so a handler that kept the name
    // itself would report one of them under the other's name.
    std::barrier named(2);
    auto run = [&](std::string procedure, int code, std::string file) {
        shared.SETPROCEDURENAME(procedure);
        named.arrive_and_wait();
        shared.THROWFILE(code, file);
        EXPECT_EQ(shared.GETPROCEDURENAME(), procedure);
        EXPECT_EQ(kov::thread_error_status().error_code(), code);
        EXPECT_EQ(kov::thread_error_status().error_file(), file);
    };
    std::thread a(run, "UpdatePO03PurOrders", 35, "PO03POHEADER");
    std::thread b(run, "PrintGeneralLedgerReport", 90, "GL01");
    a.join();
    b.join();

    // The threads may report in either order, so each report is matched by its procedure name.
    auto reports = kov::recorded_error_reports();
    ASSERT_EQ(reports.size(), 2u);
    for (const auto& r : reports) {
        if (r.procedure == "UpdatePO03PurOrders") {
            EXPECT_EQ(r.file, "PO03POHEADER");
            EXPECT_EQ(r.code, 35);
            EXPECT_EQ(r.text, "Record Not Found");
        } else {
            EXPECT_EQ(r.procedure, "PrintGeneralLedgerReport");
            EXPECT_EQ(r.file, "GL01");
            EXPECT_EQ(r.code, 90);
        }
        // The caption is expected to be the procedure name, and the message must contain both the
        // file and the text.
        EXPECT_EQ(r.caption, r.procedure);
        EXPECT_NE(r.message.find(r.file), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(r.text), std::string::npos) << r.message;
    }
    // The creating thread's name and status are untouched by the others.
    EXPECT_EQ(shared.GETPROCEDURENAME(), "MainWindow");
    // A code of 0 shows that the other threads' errors never touched this thread's status.
    EXPECT_EQ(kov::thread_error_status().error_code(), 0);
}

TEST_F(ErrorHandler, NameClearsWhenOmittedAndMessagesGoThroughTheHook) {
    std::vector<std::string> shown;
    // Replaces the silent hook from SetUp and collects each message shown.
    kov::set_error_display_hook([&](const kov::ErrorReport& r) { shown.push_back(r.message); });
    ERRORCLASS errors;
    errors.INIT();
    errors.SETPROCEDURENAME("BrowsePO03PurchaseOrders");
    // Code 32 is expected to give the message "Error: (File Is Already Locked).|Error Code:
    // 32|Procedure: BrowsePO03PurchaseOrders", and THROW must answer Level.Notify.
    EXPECT_EQ(errors.THROW(32), Level.Notify);
    // Calling with no argument empties the name, so the next message drops its "|Procedure:" part.
    errors.SETPROCEDURENAME();
    EXPECT_EQ(errors.GETPROCEDURENAME(), "");
    // The extra text is expected in parentheses after the standard text, followed by "accessing"
    // and the file name.
    errors.THROWFILE(90, "PO04PODetail", "disk I/O error");
    errors.THROWMESSAGE(1001, "The vendor has no e-mail address.");

    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0],
              "Error: (File Is Already Locked).|Error Code: 32|Procedure: BrowsePO03PurchaseOrders");
    EXPECT_EQ(shown[1], "Error: (File System Error (disk I/O error)) accessing PO04PODetail.|Error Code: 90");
    auto reports = kov::recorded_error_reports();
    // THROWMESSAGE's text is kept as given. With no procedure name, the caption falls back to
    // "Error".
    EXPECT_EQ(reports[2].text, "The vendor has no e-mail address.");
    EXPECT_EQ(reports[2].caption, "Error");
}

TEST_F(ErrorHandler, AHandlerPinnedToItsOwnStatusObjectKeepsToIt) {
    ERRORSTATUSCLASS own;
    ERRORCLASS errors;
    errors.INIT(&own);
    errors.SETPROCEDURENAME("Job");
    // The throw runs on another thread, yet the name and code are expected to land in `own`.
    std::thread([&] { errors.THROW(33); }).join();
    EXPECT_EQ(own.procedure_name(), "Job");
    EXPECT_EQ(own.error_code(), 33);
    // This thread's shared status is checked to have received no procedure name.
    EXPECT_EQ(kov::thread_error_status().procedure_name(), "");
    EXPECT_EQ(kov::recorded_error_reports().at(0).procedure, "Job");
}

} // namespace
