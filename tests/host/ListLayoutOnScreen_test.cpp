// The purchasing windows' lists and look-up buttons as drawn (the Qt display, offscreen, on the
// demo company): every list heading and every cell (descriptions excepted) shows its whole text
// within its column, the last column ends short of the list's scroll bar, the order form's and
// the PO-item look-up's columns hold the longest texts their fields hold in the demo, and the
// generation window's "..." buttons keep clear of the "Through" prompts beside them.
#include "platform/display/qt/QtDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Picture.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"
#include "tests/host/DemoOnScreen.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

using namespace kov;
using kov::test::pump_until;

namespace {

// The room a cell's text takes: its advance and the item view's text margin on each side.
int cell_room(const QTableWidget* t, const QFont& font, const QString& text) {
    const int margin = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
    return QFontMetrics(font).horizontalAdvance(text) + 2 * margin;
}

// A column of a list bound to a record field: its heading and the field's text as shown.
struct FieldColumn {
    const char* heading;
    std::function<std::string()> shown; // from the file's record buffer
};

// The longest text each column's field holds over every record of `file`.
std::map<std::string, std::string> longest_in(FILEMANAGER& file, const std::vector<FieldColumn>& columns) {
    std::map<std::string, std::string> longest;
    ProcedureLock::Hold hold;
    EXPECT_EQ(file.OPEN(), 0);
    file.SET();
    while (file.TRYNEXT() == 0)
        for (const FieldColumn& c : columns) {
            std::string text = c.shown();
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            while (!text.empty() && text.front() == ' ')
                text.erase(0, 1);
            if (text.size() > longest[c.heading].size()) longest[c.heading] = text;
        }
    file.CLOSE();
    return longest;
}

class ListLayoutOnScreen : public test::DemoOnScreen {
protected:
    // Each column headed as in `longest` is wide enough for its text there.
    static void expect_columns_hold(QWidget* window, const std::map<std::string, std::string>& longest) {
        auto* t = window->findChild<QTableWidget*>();
        ASSERT_TRUE(t);
        for (const auto& [heading, text] : longest) {
            int column = -1;
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->horizontalHeaderItem(c) &&
                    t->horizontalHeaderItem(c)->text().remove('&') == heading.c_str())
                    column = c;
            ASSERT_GE(column, 0) << heading;
            EXPECT_LE(cell_room(t, t->font(), QString::fromLatin1(text.c_str())), t->columnWidth(column))
                << "\"" << heading << "\" cuts \"" << text << "\"";
        }
    }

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
                // The cells below it, a description's excepted (it is cut by design); the rows
                // of a list of two-line rows span columns of their own and are left out.
                if (text.contains("Description")) continue;
                for (int r = 0; r < t->rowCount(); ++r) {
                    const QTableWidgetItem* cell = t->item(r, c);
                    if (!cell || cell->text().trimmed().isEmpty() || t->columnSpan(r, c) != 1) continue;
                    const QFont font = cell->data(Qt::FontRole).isValid() ? cell->font() : t->font();
                    EXPECT_LE(cell_room(t, font, cell->text().trimmed()), t->columnWidth(c))
                        << name << ": \"" << cell->text().toStdString() << "\" under \"" << text.toStdString()
                        << "\" is cut";
                }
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

// The order form's columns whose width is free (all but Rec'd and Description) hold the longest
// text their fields hold in the demo company, and so do the PO-item look-up's, description
// included; both lists still end short of their scroll bars.
TEST_F(ListLayoutOnScreen, OrderLinesAndThePOItemLookUpHoldTheDemosLongestTexts) {
    const std::map<std::string, std::string> lines = longest_in(
        ACCESS.PO04PODetail, {{"Quantity", [] { return format(Value(POD.QTYORDER.num()), "n-10.2"); }},
                              {"Your PO Item", [] { return POD.ITEMNUMBER.clip(); }},
                              {"Vendor's Item", [] { return POD.VENDORITEM.clip(); }},
                              {"UM", [] { return POD.UOM.clip(); }},
                              {"Date Due", [] { return format(Value(POD.DATE.value()), "d1"); }},
                              {"Cost", [] { return format(Value(POD.COST.num()), "n-12.3"); }},
                              {"Ext Cost", [] { return format(Value(POD.EXTCOST.num()), "n-17.2"); }}});
    std::map<std::string, std::string> items =
        longest_in(ACCESS.PO02POITEM, {{"Item", [] { return POIT.ItemNumber.clip(); }},
                                       {"Vendor", [] { return POIT.VendCode.clip(); }},
                                       {"Vendor's Item", [] { return POIT.VendorItem.clip(); }},
                                       {"Description", [] { return POIT.Description.clip(); }},
                                       {"Lead", [] { return format(Value(POIT.LEADTIME.value()), "n3"); }}});
    std::map<std::string, std::string> with_lead = lines;
    with_lead["Lead"] = items["Lead"];
    items.erase("Lead");
    for (const auto& [heading, text] : with_lead)
        std::cout << "order lines, longest " << heading << ": \"" << text << "\"\n";
    for (const auto& [heading, text] : items)
        std::cout << "PO items, longest " << heading << ": \"" << text << "\"\n";

    const char* browse = "BrowsePO03PurchaseOrders";
    const char* form = "UpdatePO03PurOrders";
    start(browse);
    ASSERT_TRUE(shown(browse));
    test::pump(200);
    press(browse, "?Change");
    ASSERT_TRUE(shown(form));
    test::pump(200);
    expect_columns_hold(screen_.window_widget(form), with_lead);
    expect_lists_fit(screen_.window_widget(form), form);

    // The look-up of the line's item.
    press(form, "?Insert");
    ASSERT_TRUE(pump_until([&] {
        QWidget* b = control(form, "?EditItem:Lookup");
        return b && b->isVisible();
    }));
    press(form, "?EditItem:Lookup");
    const char* lookup = "BROWSEPO02ITEMFILEFORLOCATION";
    ASSERT_TRUE(shown(lookup));
    test::pump(200);
    expect_columns_hold(screen_.window_widget(lookup), items);
    expect_lists_fit(screen_.window_widget(lookup), lookup);
    ASSERT_TRUE(close_everything());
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
