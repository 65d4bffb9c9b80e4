// Message boxes and file selectors asked by procedure threads: shown by the GUI thread without a
// nested event loop, answered through the dialog, the answer handed back to the thread.
#include "platform/display/qt/QtDialogs.h"
#include "platform/display/qt/QtDisplay.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

using namespace kov;
using kov::test::pump_until;

namespace {

TEST(QtDialogs, FilterListsBecomeQtNameFilters) {
    struct Case {
        std::string filter;
        std::vector<std::string> expected;
    } cases[] = {
        {"PDF files|*.pdf|All files|*.*", {"PDF files (*.pdf)", "All files (*.*)"}},
        {"Pictures|*.png;*.jpg", {"Pictures (*.png *.jpg)"}},
        {"", {}},
        {"Dangling", {}}, // a name without patterns offers nothing rather than a broken filter
    };
    // The filter is streamed after a failed comparison so the output names the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(qt_name_filters(c.filter), c.expected) << c.filter;
}

// use_ is declared after screen_, so it is built from a display that already exists and is
// destroyed before that display goes.
class QtDialogAnswers : public ::testing::Test {
protected:
    // Shutdown answers a question still open (see AQuestionOpenAtShutdownGetsItsDefault), so a
    // thread blocked in a dialog can end before the wait for started threads.
    void TearDown() override {
        screen_.shutdown();
        wait_for_started_threads();
    }
    QtDisplay screen_;
    ScopedDisplay use_{screen_};
};

// The thread asks with Yes as the default, and the GUI thread finds the box through open_dialog.
// Esc must hand BUTTON_CANCEL back to the thread rather than the default.
TEST_F(QtDialogAnswers, EscAnswersCancelAndTheThreadGetsItsFlag) {
    // The test treats zero as "not answered yet" and polls until the thread stores something else.
    std::atomic<unsigned> answer{0};
    START([&] {
        answer = MESSAGE("Save changes?", "Confirm", MessageIcon::Question,
                         BUTTON_YES | BUTTON_NO | BUTTON_CANCEL, BUTTON_YES);
    });
    QWidget* box = nullptr;
    // The box appears only after the thread's request reaches the GUI thread, so events are pumped
    // until open_dialog returns it.
    ASSERT_TRUE(pump_until([&] { return (box = screen_.open_dialog()) != nullptr; }));
    auto* message = qobject_cast<QMessageBox*>(box);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), "Save changes?");
    EXPECT_EQ(message->icon(), QMessageBox::Question);
    // Qt button texts keep the ampersand that marks the access key, so Yes reads "&Yes".
    EXPECT_EQ(message->defaultButton()->text(), "&Yes");
    QTest::keyClick(message, Qt::Key_Escape);
    EXPECT_TRUE(pump_until([&] { return answer.load() != 0; }));
    EXPECT_EQ(answer.load(), BUTTON_CANCEL);
}

// A short question under a longer caption: the box is wide enough for the window manager to
// draw the whole caption in its bold title font beside the title bar's icon and three buttons.
TEST_F(QtDialogAnswers, AMessageBoxIsWideEnoughForItsCaption) {
    const std::pair<const char*, const char*> cases[] = {
        {"Discard the changes?", "Unsaved Changes"},
        {"Are you sure?", "Delete Purchase Orders"},
        {"Done.", "Quantity Received is greater than Quantity Ordered"},
    };
    for (const auto& [text, caption] : cases) {
        std::atomic<unsigned> answer{0};
        START([&, text = text, caption = caption] {
            answer = MESSAGE(text, caption, MessageIcon::Question, BUTTON_YES | BUTTON_NO, BUTTON_NO);
        });
        QWidget* box = nullptr;
        // The wait is for a visible box, then 50 ms more of events, so its size after showing is
        // the one measured.
        ASSERT_TRUE(pump_until([&] { return (box = screen_.open_dialog()) != nullptr && box->isVisible(); }));
        test::pump(50);
        QFont title = QApplication::font();
        title.setBold(true);
        // Three title-bar buttons are taken as 20 pixels each, with 24 more added. For example, a
        // bold caption 200 pixels wide needs a box at least 200 + 60 + 24 = 284 pixels wide.
        const int buttons = 3 * 20;
        EXPECT_GE(box->width(),
                  QFontMetrics(title).horizontalAdvance(QString::fromLatin1(caption)) + buttons + 24)
            << caption;
        // Esc ends each question so its thread finishes before the next case starts another.
        QTest::keyClick(box, Qt::Key_Escape);
        ASSERT_TRUE(pump_until([&] { return answer.load() != 0; }));
    }
}

// The same request is used twice. Typing a name and accepting must return the one full path.
// Rejecting must return an empty optional.
TEST_F(QtDialogAnswers, FileSelectorAnswersTheChosenNameOrNothing) {
    test::TempFolder folder("files");
    test::write_file(folder / "order.pdf", "%PDF");
    // chosen is not atomic: the thread writes it before setting state, and the test also joins the
    // thread before reading chosen.
    std::atomic<int> state{0};
    std::optional<std::vector<std::string>> chosen;
    FileRequest request;
    request.title = "Attach";
    request.folder = folder.path().string();
    request.filter = "PDF files|*.pdf";
    for (bool accept : {true, false}) {
        state = 0;
        START([&] {
            chosen = current_display().select_files(request);
            state = 1;
        });
        QWidget* w = nullptr;
        ASSERT_TRUE(pump_until([&] { return (w = screen_.open_dialog()) != nullptr; }));
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        // The request's filter reaches the dialog converted the way FilterListsBecomeQtNameFilters
        // expects.
        EXPECT_EQ(dialog->nameFilters(), QStringList{"PDF files (*.pdf)"});
        if (accept) {
            // As a person does: the name typed into the dialog's name field, then Open.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(name);
            name->setText("order.pdf");
            // QFileDialog's accept reads the typed name and resolves it against the dialog's
            // folder, here the temporary one.
            QMetaObject::invokeMethod(dialog, "accept");
        } else {
            static_cast<QDialog*>(dialog)->reject();
        }
        ASSERT_TRUE(pump_until([&] { return state.load() == 1; }));
        // Joining the thread as well as seeing state == 1 makes the write to chosen complete
        // before the checks read it.
        wait_for_started_threads();
        if (accept) {
            ASSERT_TRUE(chosen.has_value());
            ASSERT_EQ(chosen->size(), 1u);
            EXPECT_EQ(chosen->front(), (folder / "order.pdf").string());
        } else {
            EXPECT_FALSE(chosen.has_value());
        }
        // This gives the closed dialog up to a second to go, so the next round's open_dialog wait
        // finds the new one; the result is not checked.
        pump_until([&] { return screen_.open_dialog() == nullptr; }, 1000);
    }
}

// The question uses custom labels with 2 as the default. Shutting the display down while the box
// is open must release the thread with exactly that value.
TEST_F(QtDialogAnswers, AQuestionOpenAtShutdownGetsItsDefault) {
    std::atomic<int> answer{0};
    START([&] { answer = MESSAGE("Still there?", "Question", MessageIcon::Question, "&Yes|&No", 2); });
    ASSERT_TRUE(pump_until([&] { return screen_.open_dialog() != nullptr; }));
    screen_.shutdown();
    wait_for_started_threads();
    EXPECT_EQ(answer.load(), 2);
}

} // namespace
