// Every window the frame opens over another one (the calendar, a look-up, a criteria window
// opened from a form, a message, the previewer) is a dialog of the window that opened it: its
// parent is that window, it is window-modal to it, and so the window system keeps it above its
// owner (on X the window manager learns it as the owner's transient). On the Qt display,
// offscreen, on the demo company.
#include "platform/host/SuiteApplication.h"
#include "platform/runtime/PreviewRequest.h"
#include "tests/host/DemoOnScreen.h"

#include <QApplication>
#include <QMessageBox>

using namespace kov;
using kov::test::pump_until;

namespace {

class ModalOwnersOnScreen : public test::DemoOnScreen {
protected:
    // The window shown under `name` (procedure or caption) once it shows, else null.
    QWidget* shown_window(const char* name) {
        QWidget* w = nullptr;
        pump_until(
            [&] {
                w = screen_.window_widget(name);
                return w && w->isVisible();
            },
            20000);
        return w;
    }
    static void expect_dialog_of(QWidget* dialog, QWidget* owner, const char* what) {
        ASSERT_TRUE(dialog) << what;
        EXPECT_EQ(dialog->parentWidget(), owner) << what;
        EXPECT_EQ(dialog->windowType(), Qt::Dialog) << what << ": not the owner's transient on X";
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal) << what;
    }
};

TEST_F(ModalOwnersOnScreen, TheCriteriaWindowOwnsItsCalendarLookUpMessageAndPreviewer) {
    ScopedPreviewer previewer(host::previewer_over_windows(screen_));
    const char* criteria = "CriteriaForGLReport";
    start("VORNEX", criteria);
    QWidget* window = shown_window(criteria);
    ASSERT_TRUE(window);

    press(criteria, "?CalFrom");
    expect_dialog_of(shown_window("Select a Date"), window, "the calendar");
    QWidget* calendar = screen_.window_widget("Select a Date");
    kov::test::press(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Escape);
    ASSERT_TRUE(gone("Select a Date"));

    press(criteria, "?LookupAcct1");
    expect_dialog_of(shown_window("Select an Account"), window, "the account look-up");
    screen_.window_widget("Select an Account")->close();
    ASSERT_TRUE(gone("Select an Account"));

    press(criteria, "?LOC:GLRPTPM1");
    kov::test::press(control(criteria, "?LOC:GLRPTPM1"), Qt::Key_A, Qt::ControlModifier);
    type_and_tab(criteria, "?LOC:GLRPTPM1", "19");
    QMessageBox* box = message();
    expect_dialog_of(box, window, "the refusal");
    box->buttons().front()->click();
    ASSERT_TRUE(focused(criteria, "?LOC:GLRPTPM1"));
    kov::test::type(control(criteria, "?LOC:GLRPTPM1"), "1");

    press(criteria, "?Preview");
    QWidget* preview = nullptr;
    ASSERT_TRUE(pump_until(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "PRINTPREVIEW" && w->isVisible()) preview = w;
            if (auto* note = qobject_cast<QMessageBox*>(screen_.open_dialog()))
                note->buttons().front()->click();
            return preview != nullptr;
        },
        30000));
    expect_dialog_of(preview, window, "the previewer");
    preview->close();
    press(criteria, "?Cancel");
    ASSERT_TRUE(ended());
}

TEST_F(ModalOwnersOnScreen, TheFormOwnsThePrintCriteriaItOpens) {
    const char* browse = "BrowsePO03PurchaseOrders";
    const char* form = "UpdatePO03PurOrders";
    start(browse);
    QWidget* list = shown_window(browse);
    ASSERT_TRUE(list);
    press(browse, "?Change");
    QWidget* order = shown_window(form);
    expect_dialog_of(order, list, "the form over its browse");
    press(form, "?Print");
    expect_dialog_of(shown_window("CriteriaForPrintingPOEmail"), order, "the print criteria");
}

} // namespace
