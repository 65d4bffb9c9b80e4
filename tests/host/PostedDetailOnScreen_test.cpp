// A bookkeeper at the screen (the Qt display, offscreen) looks for the postings of one batch on
// the demo company: the posted journal-entry detail window from VORNEX, the batch typed, the
// Source Journals left alone, "Create CSV File" ticked, then PDF. The CSV file lands in the demo's
// CSV folder with only that batch's lines, and the PDF names the batch in its titles.
#include "platform/display/qt/QtDisplay.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"
#include "tests/host/DemoSuite.h"
#include "tests/support/PdfTestSupport.h"

#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <sstream>
#include <string>

using namespace kov;
using kov::test::pump_until;

TEST(PostedDetailOnScreen, OneBatchToPdfAndCsv) {
    test::DemoSuite suite;
    QtDisplay screen;
    ScopedDisplay use(screen);
    const char* window = "CriteriaForPostedJEDetail";
    const std::filesystem::path csv = suite.folder() / "KOVT7DAT" / "CSV" / "GLJE01.CSV";
    std::filesystem::remove(csv);

    auto ended = std::make_shared<std::atomic<bool>>(false);
    auto* body = suite.exports("VORNEX").function<void()>(window);
    START([body, ended] {
        body();
        *ended = true;
    });
    const auto control = [&](const char* id) { return screen.control_widget(window, id); };
    ASSERT_TRUE(pump_until(
        [&] { return control("?LOC:PostedJEBatch") && control("?LOC:PostedJEBatch")->isVisible(); }));
    test::click(control("?LOC:PostedJEBatch"));
    test::type(control("?LOC:PostedJEBatch"), "JE2603");
    test::press(control("?LOC:PostedJEBatch"), Qt::Key_Tab);
    test::click(control("?MOD:CSVFILE"));
    ASSERT_TRUE(pump_until([&] { return control("?MOD:CSVFOLDER")->isEnabled(); }))
        << "the CSV box enables its folder";
    test::click(control("?PDF"));
    ASSERT_TRUE(pump_until([&] { return screen.open_dialog() != nullptr; }, 20000)) << "no PDF Done note";
    qobject_cast<QDialog*>(screen.open_dialog())->accept();
    test::click(control("?Cancel"));
    ASSERT_TRUE(pump_until([&] { return ended->load(); }));
    screen.shutdown();
    wait_for_started_threads();

    std::istringstream rows(test::read_file(csv));
    std::string line;
    ASSERT_TRUE(std::getline(rows, line)) << csv;
    EXPECT_EQ(line.substr(0, 33), "\"Account Number\",\"Account Name\",\"");
    int lines = 0;
    while (std::getline(rows, line)) {
        ++lines;
        EXPECT_NE(line.find(",\"JE2603\",\"JE\","), std::string::npos) << line;
        EXPECT_EQ(line.back(), '\r') << "CR LF ends each row";
    }
    EXPECT_GT(lines, 1);
    std::filesystem::path pdf;
    for (const auto& e : std::filesystem::directory_iterator(suite.folder() / "KOVT7DAT" / "REPORTS" / "GL"))
        if (e.path().filename().string().rfind("POSTEDJEDTL", 0) == 0) pdf = e.path();
    ASSERT_FALSE(pdf.empty()) << "no POSTEDJEDTL PDF";
    const std::string text = test::pdf_text(pdf);
    EXPECT_NE(text.find("For Batch ID: JE2603"), std::string::npos) << text;
    EXPECT_NE(text.find("REPORT TOTAL"), std::string::npos) << text;
}
