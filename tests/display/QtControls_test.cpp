// Each family of controls drawn by the Qt display (offscreen), with a key press and an edit
// made on the widgets and seen by the model on the procedure's thread.
#include "platform/display/qt/QtDisplay.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace kov;
using namespace kov::ctl;
using kov::test::pump_until;

namespace {

class QtControls : public ::testing::Test {
protected:
    void TearDown() override {
        if (run_ && !run_->ended) {
            screen_.close_all();
            pump_until([&] { return run_->ended.load(); }, 3000);
        }
        if (run_ && !run_->ended) screen_.shutdown();
        wait_for_started_threads();
    }
    // Starts the procedure and waits for its window to show.
    QWidget* open(WindowDecl decl, std::function<void(Window&)> setup,
                  std::function<void(Window&, test::EventLog&)> handler = {}) {
        run_ = test::start_procedure(std::move(decl), "QtSample", std::move(setup), std::move(handler));
        QWidget* w = nullptr;
        EXPECT_TRUE(pump_until([&] { return (w = screen_.window_widget("QtSample")) != nullptr; }));
        return w;
    }
    QWidget* widget(const char* id) { return screen_.control_widget("QtSample", id); }
    bool logged(const std::string& line) {
        return pump_until([&] { return run_->log.has(line); });
    }
    bool focused(const char* id) {
        return pump_until([&] { return widget(id) && widget(id)->hasFocus(); });
    }

    QtDisplay screen_;
    ScopedDisplay use_{screen_};
    std::shared_ptr<test::ProcedureRun> run_;
};

WindowDecl form(std::vector<ControlDecl> controls) {
    WindowDecl d;
    d.name = "SampleWindow";
    d.caption = "Sample";
    d.at = {0, 0, 220, 120};
    for (auto& c : controls)
        d.add(std::move(c));
    return d;
}

TEST_F(QtControls, EntriesTakeTypingAndLeaveOnTab) {
    WindowDecl d =
        form({prompt("?NamePrompt", {4, 6, 30, 10}, "&Name:"),
              entry("?Name", {40, 4, 60, 12}, "@s10").upper_case(), entry("?City", {40, 20, 60, 12}, "@s10"),
              spin("?Copies", {40, 36, 40, 12}, "@n3", 1, 9),
              button("?OK", {40, 80, 40, 14}, "&OK").default_button()});
    QWidget* window = open(d, [](Window& w) {
        static thread_local Str<10> name, city;
        static thread_local int copies = 1;
        w.bind("?Name", FieldRef(name));
        w.bind("?City", FieldRef(city));
        w.bind("?Copies", FieldRef(copies));
    });
    ASSERT_TRUE(window);
    ASSERT_TRUE(focused("?Name"));
    // Typed fast, as a person does: the later keys wait while the model takes the earlier ones.
    test::type(widget("?Name"), "ab");
    test::press(widget("?Name"), Qt::Key_Tab);
    EXPECT_TRUE(logged("Accepted ?Name=AB")) << run_->log.text();
    EXPECT_TRUE(focused("?City"));
    EXPECT_EQ(static_cast<QLineEdit*>(widget("?Name"))->text(), "AB"); // the model's upper case shown
    // A character outside Windows-1252 never reaches the entry.
    test::type(widget("?City"), QString::fromUtf8("x\u0101y"));
    test::press(widget("?City"), Qt::Key_Tab);
    EXPECT_TRUE(logged("Accepted ?City=xy")) << run_->log.text();
    // The spin's Up key goes to the model, which steps the value.
    ASSERT_TRUE(focused("?Copies"));
    test::press(widget("?Copies"), Qt::Key_Up);
    EXPECT_TRUE(logged("NewSelection ?Copies")) << run_->log.text();
    EXPECT_TRUE(
        pump_until([&] { return static_cast<QLineEdit*>(widget("?Copies"))->text().trimmed() == "2"; }));
}

} // namespace
