// The purchasing windows' lists and look-up buttons as drawn (the Qt display, offscreen, on the
// demo company): every list heading shows its whole text within its column, the last column ends
// short of the list's scroll bar, and the generation window's "..." buttons keep clear of the
// "Through" prompts beside them.
#include "platform/display/qt/QtDisplay.h"
#include "tests/display/QtTestSupport.h"
#include "tests/host/DemoOnScreen.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace kov;
using kov::test::pump_until;

namespace {

class ListLayoutOnScreen : public test::DemoOnScreen {
protected:
    // Every list of the window: each shown heading's text fits its column (with the heading's own
    // margins, as the heading itself sizes a section for its text), and the columns end inside the list's
    // client area less a vertical scroll bar.
    static void expect_lists_fit(QWidget* window, const char* name) {
        const auto tables = window->findChildren<QTableWidget*>();
        ASSERT_FALSE(tables.empty()) << name << " has no list";
        for (QTableWidget* t : tables) {
            if (!t->isVisible()) continue;
            QHeaderView* head = t->horizontalHeader();
            const int margin = t->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
            const QFontMetrics metrics(head->font());
            int end = 0;
            for (int c = 0; c < t->columnCount(); ++c) {
                if (t->isColumnHidden(c)) continue;
                end += t->columnWidth(c);
                const QTableWidgetItem* item = t->horizontalHeaderItem(c);
                if (!item || !head->isVisible()) continue;
                const QString text = item->text().remove('&');
                const int needed =
                    std::max(metrics.horizontalAdvance(text) + 2 * margin, head->sectionSizeHint(c));
                EXPECT_LE(needed, t->columnWidth(c))
                    << name << ": the heading \"" << text.toStdString() << "\" is cut";
            }
            const int bar = t->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, t);
            EXPECT_LE(end, t->width() - 2 * t->frameWidth() - bar)
                << name << ": the last column runs under the scroll bar";
        }
    }
};

struct ListWindow {
    const char* procedure; // started from the menu
    const char* button;    // pressed on it to reach `window` (nullptr: the procedure's own window)
    const char* window;
};

TEST_F(ListLayoutOnScreen, EveryPurchasingListShowsWholeHeadingsAndItsLastColumn) {
    const ListWindow cases[] = {
        {"BrowsePO03PurchaseOrders", nullptr, "BrowsePO03PurchaseOrders"},
        {"BrowsePO03PurchaseOrders", "?Change", "UpdatePO03PurOrders"},
        {"BrowsePO03PurchaseOrdersForInquiry", nullptr, "BrowsePO03PurchaseOrdersForInquiry"},
        {"BrowsePO03PurchaseOrdersForInquiry", "?View", "UpdatePO03PurOrdersForInquiry"},
        {"BrowsePO03ClosedPurchaseOrders", nullptr, "BrowseWindow"},
        {"BrowsePO03PurchaseOrdersForClosing", nullptr, "BrowseWindow"},
        {"BrowsePO03PurchaseOrdersForClosing", "?Post", "UpdatePO03PurOrdersToClose"},
        {"ViewtheItemQueue", nullptr, "ViewtheItemQueue"},
    };
    for (const ListWindow& c : cases) {
        SCOPED_TRACE(std::string(c.procedure) + (c.button ? std::string(" ") + c.button : std::string()));
        start(c.procedure);
        const char* first = c.button ? c.procedure : c.window;
        ASSERT_TRUE(shown(first)) << first;
        if (c.button) {
            test::pump(200);
            press(first, c.button);
            ASSERT_TRUE(shown(c.window)) << c.window;
        }
        test::pump(200);
        expect_lists_fit(screen_.window_widget(c.window), c.window);
        ASSERT_TRUE(close_everything()) << c.procedure << " did not end";
        *ended_ = false;
    }
}

// The look-up and calendar buttons of the "From" entries keep a gap before the "Through" prompt.
TEST_F(ListLayoutOnScreen, GenerationLookupButtonsKeepClearOfTheThroughPrompts) {
    const char* window = "CriteriaForGeneratingPOFromReq";
    start(window);
    ASSERT_TRUE(shown(window));
    test::pump(100);
    const std::pair<const char*, const char*> pairs[] = {{"?LookupClassFrom", "?ClassThrough"},
                                                         {"?LookupVendorFrom", "?VendorThrough"},
                                                         {"?CalendarFrom", "?DateThrough"}};
    for (const auto& [button, prompt] : pairs) {
        QWidget* b = control(window, button);
        QWidget* p = control(window, prompt);
        ASSERT_TRUE(b && p) << button;
        const int b_right = b->mapTo(b->window(), QPoint(b->width(), 0)).x();
        const int p_left = p->mapTo(p->window(), QPoint(0, 0)).x();
        EXPECT_GE(p_left - b_right, 3)
            << button << " ends at x " << b_right << ", " << prompt << " starts at x " << p_left;
    }
    press(window, "?Cancel");
    ASSERT_TRUE(ended());
}

} // namespace
