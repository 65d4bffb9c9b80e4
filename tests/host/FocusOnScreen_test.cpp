// The keyboard focus shows wherever it is, in every window (the Qt display, offscreen, on the
// demo company): a push button reached by its access key, a "..." button reached with Tab and a
// list are drawn otherwise with the focus than without it, and the ledger windows' field
// highlight (light yellow) stays as it was.
#include "tests/host/DemoOnScreen.h"

#include <QImage>
#include <QPixmap>

using namespace kov;
using kov::test::pump_until;

namespace {

class FocusOnScreen : public test::DemoOnScreen {
protected:
    bool has_focus(const char* window, const char* id) {
        return pump_until([&] { return control(window, id) && control(window, id)->hasFocus(); });
    }
    // Presses Tab until the model's focus reaches `id` (at most `most` times).
    bool tab_to(const char* window, const char* id, int most = 40) {
        for (int i = 0; i < most; ++i) {
            if (has_focus(window, id)) return true;
            QWidget* w = screen_.window_widget(window);
            test::press(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Tab);
            test::pump(30);
        }
        return has_focus(window, id);
    }
    static QImage look(QWidget* w) {
        test::pump(50);
        return w->grab().toImage();
    }
};

TEST_F(FocusOnScreen, AButtonReachedByItsAccessKeyShowsTheFocus) {
    const char* browse = "BrowsePO03PurchaseOrders";
    start(browse);
    ASSERT_TRUE(shown(browse));
    QWidget* window = screen_.window_widget(browse);
    const QImage without = look(control(browse, "?Delete"));
    // "Ven&dor" and "&Delete": the second Alt+D reaches Delete.
    test::press(window->focusWidget(), Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(has_focus(browse, "?POH:VENDCODE"));
    test::press(window->focusWidget(), Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(has_focus(browse, "?Delete"));
    EXPECT_NE(look(control(browse, "?Delete")), without) << "Delete has the focus and does not show it";
    test::press(window->focusWidget(), Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(has_focus(browse, "?POH:VENDCODE"));
    EXPECT_EQ(look(control(browse, "?Delete")), without) << "the focus has left Delete";
    press(browse, "?Close");
    ASSERT_TRUE(ended());
}

TEST_F(FocusOnScreen, TheListShowsTheFocus) {
    const char* browse = "BrowsePO03PurchaseOrders";
    start(browse);
    ASSERT_TRUE(shown(browse));
    ASSERT_TRUE(tab_to(browse, "?POH:PONUMBER"));
    const QImage without = look(control(browse, "?Browse:1"));
    ASSERT_TRUE(tab_to(browse, "?Browse:1"));
    EXPECT_NE(look(control(browse, "?Browse:1")), without);
    press(browse, "?Close");
    ASSERT_TRUE(ended());
}

TEST_F(FocusOnScreen, TheLookUpButtonShowsTheFocusAndTheFieldHighlightStays) {
    const char* criteria = "CriteriaForGLReport";
    start("VORNEX", criteria);
    ASSERT_TRUE(shown(criteria));
    const QImage without = look(control(criteria, "?LookupAcct1"));
    ASSERT_TRUE(tab_to(criteria, "?LOC:GLRPTACCT1"));
    // The field highlight: a light yellow inside while the entry has the focus.
    const QImage entry = look(control(criteria, "?LOC:GLRPTACCT1"));
    EXPECT_EQ(QColor(entry.pixel(4, entry.height() / 2)).name().toStdString(), "#ffff80");
    ASSERT_TRUE(tab_to(criteria, "?LookupAcct1", 1));
    EXPECT_NE(look(control(criteria, "?LookupAcct1")), without)
        << "the \"...\" button does not show the focus";
    press(criteria, "?Cancel");
    ASSERT_TRUE(ended());
}

} // namespace
