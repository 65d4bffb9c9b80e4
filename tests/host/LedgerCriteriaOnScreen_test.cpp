// A bookkeeper at the screen (the Qt display, offscreen) opens the ledger criteria windows that
// can mail their PDF: until "Email on PDF" is ticked, the address entry takes no typing and wears
// the window's own grey, as every disabled entry does, so it does not look like a field to fill.
// Every criteria window's CSV check box shows its whole text, and the monthly trial balance's
// hint on the source journals sits inside their group.
#include "tests/host/DemoOnScreen.h"
#include "tests/support/KitTestSupport.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>

using namespace kov;
using kov::test::pump_until;

namespace {

class LedgerCriteriaOnScreen : public test::DemoOnScreen {
protected:
    // The colour painted in the middle of the control, near its left edge (inside the frame).
    static QRgb inside(QWidget* w) {
        const QImage img = w->grab().toImage();
        return img.pixel(4, img.height() / 2);
    }
};

TEST_F(LedgerCriteriaOnScreen, AddressEntryLooksDisabledUntilEmailOnPdf) {
    for (const char* window : {"CriteriaForMonthlyTrialBalance", "CriteriaForGLReport"}) {
        SCOPED_TRACE(window);
        *ended_ = false;
        start("VORNEX", window);
        ASSERT_TRUE(shown(window));
        QWidget* address = nullptr;
        ASSERT_TRUE(pump_until(
            [&] { return (address = control(window, "?GLO:EMAILADDRESS")) && address->isVisible(); }));
        EXPECT_FALSE(address->isEnabled());
        const QRgb window_grey = address->parentWidget()->palette().color(QPalette::Window).rgb();
        EXPECT_EQ(QColor(inside(address)).name().toStdString(), QColor(window_grey).name().toStdString())
            << "a disabled entry in white";

        press(window, "?GLO:EMAILPDF");
        ASSERT_TRUE(pump_until([&] { return address->isEnabled(); }));
        EXPECT_EQ(QColor(inside(address)).name().toStdString(), QColor(Qt::white).name().toStdString());
        press(window, "?GLO:EMAILPDF");
        ASSERT_TRUE(pump_until([&] { return !address->isEnabled(); }));
        EXPECT_EQ(QColor(inside(address)).name().toStdString(), QColor(window_grey).name().toStdString())
            << "untick leaves it white";

        press(window, "?Cancel");
        ASSERT_TRUE(ended());
    }
}

// Help between a refused post month and Print: Help shows its page, and Print asks the post
// month's check again instead of printing "Post Month(s) 1 Through 19".
TEST_F(LedgerCriteriaOnScreen, HelpLeavesARefusedPostMonthForPrintToRefuseAgain) {
    test::TempFolder bin("bin");
    test::write_script(bin / "xdg-open",
                       "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + (bin / "opened").string() + "'\n");
    test::ScopedPathPrefix path(bin.path());
    const char* window = "CriteriaForGLReport";
    start("VORNEX", window);
    ASSERT_TRUE(shown(window));
    type_and_tab(window, "?LOC:GLRPTPM1", "1");
    type_and_tab(window, "?LOC:GLRPTPM2", "19");
    QMessageBox* box = message();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text().toStdString(), "Post Month 19 is Not Valid.");
    box->buttons().front()->click();
    ASSERT_TRUE(focused(window, "?LOC:GLRPTPM2"));

    press(window, "?Help");
    ASSERT_TRUE(pump_until([&] { return std::filesystem::exists(bin / "opened"); })) << "Help shows its page";
    EXPECT_EQ(screen_.open_dialog(), nullptr);
    press(window, "?Print");
    box = message();
    ASSERT_TRUE(box) << "Print went ahead on post month 19";
    EXPECT_EQ(box->text().toStdString(), "Post Month 19 is Not Valid.");
    box->buttons().front()->click();
    EXPECT_TRUE(focused(window, "?LOC:GLRPTPM2"));
    press(window, "?Cancel");
    ASSERT_TRUE(ended());
}

TEST_F(LedgerCriteriaOnScreen, CsvCheckBoxesShowTheirWholeText) {
    const std::pair<const char*, const char*> windows[] = {
        {"CriteriaForRunningBalanceRpt", "?LOC:CSVFILE"}, {"CriteriaForNetChgReport", "?LOC:CSVFILE"},
        {"CriteriaForGLReport", "?LOC:CSVFILE"},          {"CriteriaForMonthlyTrialBalance", "?LOC:CSVFILE"},
        {"CriteriaForPostedJEDetail", "?MOD:CSVFILE"},
    };
    for (const auto& [window, id] : windows) {
        SCOPED_TRACE(window);
        *ended_ = false;
        start("VORNEX", window);
        ASSERT_TRUE(shown(window));
        QCheckBox* box = nullptr;
        ASSERT_TRUE(pump_until(
            [&] { return (box = qobject_cast<QCheckBox*>(control(window, id))) && box->isVisible(); }));
        EXPECT_LE(box->sizeHint().width(), box->width())
            << "\"" << box->text().toStdString() << "\" is cut: it needs " << box->sizeHint().width()
            << " pixels";
        press(window, "?Cancel");
        ASSERT_TRUE(ended());
    }
}

TEST_F(LedgerCriteriaOnScreen, TheSourceJournalHintSitsInsideItsGroup) {
    const char* window = "CriteriaForMonthlyTrialBalance";
    start("VORNEX", window);
    ASSERT_TRUE(shown(window));
    QWidget *hint = nullptr, *group = nullptr;
    ASSERT_TRUE(pump_until([&] {
        return (hint = control(window, "?JournalHint")) && (group = control(window, "?JournalGroup")) &&
               hint->isVisible();
    }));
    const QRect inner(hint->mapTo(hint->window(), QPoint(0, 0)), hint->size());
    const QRect outer(group->mapTo(group->window(), QPoint(0, 0)), group->size());
    EXPECT_TRUE(outer.contains(inner))
        << "the hint at " << inner.x() << "," << inner.y() << " " << inner.width() << "x" << inner.height()
        << "; the group at " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
        << outer.height();
    press(window, "?Cancel");
    ASSERT_TRUE(ended());
}

} // namespace
