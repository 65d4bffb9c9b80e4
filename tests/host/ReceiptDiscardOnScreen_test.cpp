// The receipt form at the screen (the Qt display, offscreen) on the demo company: with a quantity
// received typed, Esc, Cancel, the close box and the suite's Exit each ask "Discard the changes?"
// first; No keeps the form with what was typed, Yes closes it and nothing is posted.
#include "platform/display/qt/QtDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"
#include "tests/host/DemoOnScreen.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace kov;
using kov::test::pump_until;

namespace {

class ReceiptDiscardOnScreen : public test::DemoOnScreen {
protected:
    // Every line's received quantity and extended cost, read while no procedure runs.
    static std::string lines_on_file() {
        std::string out;
        ProcedureLock::Hold hold;
        EXPECT_EQ(ACCESS.PO04PODetail.OPEN(), 0);
        ACCESS.PO04PODetail.SET();
        while (ACCESS.PO04PODetail.TRYNEXT() == 0)
            out += POD.PONumber.clip() + ":" + POD.QTYRECEIVED.num().to_string(4) + ":" +
                   POD.EXTCOST.num().to_string(4) + " ";
        ACCESS.PO04PODetail.CLOSE();
        return out;
    }
    // Answers the open question with this button; false when none was asked.
    bool answer_question(const char* label) {
        QMessageBox* box = message();
        if (!box) return false;
        EXPECT_EQ(box->text().toStdString(), "Discard the changes?");
        for (QAbstractButton* b : box->buttons())
            if (b->text() == label) b->click();
        return pump_until([&] { return screen_.open_dialog() == nullptr; });
    }
};

TEST_F(ReceiptDiscardOnScreen, AReceiptTypedIsKeptOnNoAndDroppedOnYes) {
    const char* browse = "BrowsePO03PurchaseOrdersForClosing";
    const char* form = "UpdatePO03PurOrdersToClose";
    const std::string before = lines_on_file();
    start(browse);
    ASSERT_TRUE(shown(browse));
    press(browse, "?Post");
    ASSERT_TRUE(shown(form));
    auto* lines = qobject_cast<QTableWidget*>(control(form, "?List"));
    ASSERT_TRUE(lines);
    ASSERT_TRUE(pump_until([&] { return lines->rowCount() >= 2; }));
    // A quantity received on the first row, the row left for the freight.
    press(form, "?Select");
    ASSERT_TRUE(focused(form, "?EditQtyReceived"));
    test::type(control(form, "?EditQtyReceived"), "1");
    press(form, "?POH:FREIGHTAMT");
    ASSERT_TRUE(focused(form, "?POH:FREIGHTAMT"));
    ASSERT_TRUE(pump_until([&] { return !control(form, "?EditQtyReceived")->isVisible(); }));
    auto received = [&] {
        return lines->item(0, 1) ? lines->item(0, 1)->text().trimmed().toStdString() : "";
    };
    ASSERT_EQ(received(), "1.00");

    struct Way {
        const char* name;
        std::function<void()> close;
    } ways[] = {
        {"Esc", [&] { test::press(control(form, "?POH:FREIGHTAMT"), Qt::Key_Escape); }},
        {"Cancel", [&] { press(form, "?Cancel"); }},
        {"close box", [&] { screen_.window_widget(form)->close(); }},
        {"File > Exit", [&] { screen_.close_all(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.close();
        ASSERT_TRUE(answer_question("&No")) << "closed without a question";
        ASSERT_TRUE(shown(form)) << "No keeps the form";
        EXPECT_EQ(received(), "1.00") << "No keeps what was typed";
    }
    press(form, "?Cancel");
    ASSERT_TRUE(answer_question("&Yes"));
    ASSERT_TRUE(gone(form));
    press(browse, "?Close");
    ASSERT_TRUE(ended());
    EXPECT_EQ(lines_on_file(), before) << "Yes posts nothing";
}

} // namespace
