// The Qt previewer as a person meets it: the window opens inside the screen's available area,
// Ctrl++ and Ctrl+- zoom, "Create PDF on Exit" has an access key, and the choice reaches the
// procedure thread that waits for it.
#include "platform/output/Previewer.h"
#include "platform/runtime/Report.h"
#include "tests/output/OutputTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace kov {
namespace {

// Polls for up to 20 seconds, running pending events on this thread each round so the window asked
// for by the procedure thread can appear; answers the first visible top-level widget named
// "PRINTPREVIEW", or null when none shows in time.
QWidget* shown_previewer() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "PRINTPREVIEW" && w->isVisible()) return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
}

// Sends only a key press, synchronously and with no release, so the zoom label can be checked as
// soon as this returns.
void key(QWidget* w, int code, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, code, modifiers);
    QApplication::sendEvent(w, &press);
}

// Needs the widget application to exist before the previewer thread starts, since this thread runs
// the event loop the window lives in.
TEST(QtPreviewer, OpensOnTheScreenZoomsFromTheKeyboardAndAnswersTheProcedure) {
    ASSERT_TRUE(ensure_widget_application()) << "this test program must make the widget application first";
    test::TempFolder folder("qtpreview");
    Report report(test::small_report(), folder.path());
    for (int i = 0; i < 3; ++i)
        report.print("DETAIL");
    report.end_page();
    PageList pages = report.pages();
    std::int16_t pdf = 0;
    PreviewRequest request;
    request.pages = &pages;
    request.title = "Small Report";
    request.create_pdf = &pdf;

    std::optional<int> answer;
    // show_qt_previewer does not return until the window closes, so it runs on its own thread
    // while this one drives the widgets; `answer` is written there and read only after join.
    std::thread procedure([&] { answer = show_qt_previewer(request); });
    QWidget* w = shown_previewer();
    ASSERT_NE(w, nullptr);
    const QRect area = w->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(w->geometry()))
        << "window " << w->width() << "x" << w->height() << " on " << area.width() << "x" << area.height();

    auto* zoom = w->findChild<QLabel*>("?Zoom");
    ASSERT_NE(zoom, nullptr);
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* zoom;
    };
    EXPECT_EQ(zoom->text().toStdString(), "100%");
    // Each step moves the zoom 25 points: Ctrl+Shift+Plus and Ctrl+= both zoom in, three Ctrl+-
    // take 150% down to 75%, and a minus without Control leaves 75% as it is.
    for (Step s :
         {Step{Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, "125%"},
          Step{Qt::Key_Equal, Qt::ControlModifier, "150%"}, Step{Qt::Key_Minus, Qt::ControlModifier, "125%"},
          Step{Qt::Key_Minus, Qt::ControlModifier, "100%"}, Step{Qt::Key_Minus, Qt::ControlModifier, "75%"},
          Step{Qt::Key_Minus, Qt::NoModifier, "75%"}}) {
        key(w, s.key, s.modifiers);
        EXPECT_EQ(zoom->text().toStdString(), s.zoom);
    }

    auto* create_pdf = w->findChild<QCheckBox*>("?CreatePdf");
    ASSERT_NE(create_pdf, nullptr);
    EXPECT_EQ(QKeySequence::mnemonic(create_pdf->text()), QKeySequence(Qt::ALT | Qt::Key_C));
    create_pdf->setChecked(true);
    // Exit closes the window, which lets the procedure thread return PreviewClosed and set `pdf`
    // to 1 because the box was ticked just before.
    w->findChild<QPushButton*>("?Exit")->click();
    procedure.join();
    EXPECT_EQ(answer, PreviewClosed);
    EXPECT_EQ(pdf, 1);
    free_page_list(report.pages());
}

} // namespace
} // namespace kov
