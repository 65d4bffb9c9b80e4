// Refused input and unsaved work on the demo company's real windows, at the screen (the Qt
// display, offscreen): letters in a purchase-order line's quantity are refused with a message
// naming the column and what it takes, and the next keystroke replaces them; a refused post month
// never keeps the bookkeeper from Cancel; a new order with a line asks before Esc or Cancel
// discard it, while Esc in a line being edited cancels only that line.
#include "tests/host/DemoOnScreen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

using namespace kov;
using kov::test::pump_until;

namespace {

class RefusalsOnScreen : public test::DemoOnScreen {};

} // namespace

TEST_F(RefusalsOnScreen, LettersInALineQuantityAreRefusedAndTypedOver) {
    const char* form = "UpdatePO03PurOrders";
    ASSERT_NO_FATAL_FAILURE(new_order_for("ACME"));
    test::click(control(form, "?Insert"));
    ASSERT_TRUE(focused(form, "?EditQuantity"));
    auto* quantity = static_cast<QLineEdit*>(control(form, "?EditQuantity"));
    test::type(quantity, "abc");
    test::press(quantity, Qt::Key_Tab);
    QMessageBox* box = message();
    ASSERT_TRUE(box) << "refused without a word";
    EXPECT_EQ(box->text().toStdString(),
              "Quantity takes a number of up to 6 digits before the point and 2 after it.");
    box->accept();
    ASSERT_TRUE(focused(form, "?EditQuantity"));
    test::type(quantity, "5");
    EXPECT_TRUE(pump_until([&] { return quantity->text() == "5"; })) << quantity->text().toStdString();
    test::press(quantity, Qt::Key_Tab);
    EXPECT_TRUE(focused(form, "?EditItem")) << "5 was taken";
}

TEST_F(RefusalsOnScreen, CancelClosesTheLedgerWindowWhileThePostMonthIsRefused) {
    const char* window = "CriteriaForGLReport";
    start("VORNEX", window);
    ASSERT_TRUE(shown(window));
    test::click(control(window, "?LOC:GLRPTPM1"));
    ASSERT_TRUE(focused(window, "?LOC:GLRPTPM1"));
    auto* month = qobject_cast<QLineEdit*>(control(window, "?LOC:GLRPTPM1"));
    if (!month) month = qobject_cast<QComboBox*>(control(window, "?LOC:GLRPTPM1"))->lineEdit();
    month->selectAll();
    test::press(month, Qt::Key_Backspace);
    test::press(month, Qt::Key_Tab);
    QMessageBox* box = message();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text().toStdString(), "Post Month 0 is Not Valid.");
    box->accept();
    ASSERT_TRUE(pump_until([&] { return screen_.open_dialog() == nullptr; }));
    test::click(control(window, "?Cancel"));
    EXPECT_TRUE(pump_until([&] { return ended_->load(); })) << "Cancel did nothing";
    EXPECT_EQ(screen_.open_dialog(), nullptr) << "the post month was checked again";
}

TEST_F(RefusalsOnScreen, ANewOrderWithALineAsksBeforeEscOrCancelDiscardIt) {
    const char* browse = "BrowsePO03PurchaseOrders";
    const char* form = "UpdatePO03PurOrders";
    ASSERT_NO_FATAL_FAILURE(new_order_for("ACME"));
    // One line completed (Insert ends it and starts the next).
    test::click(control(form, "?Insert"));
    ASSERT_TRUE(focused(form, "?EditQuantity"));
    test::type(control(form, "?EditQuantity"), "2");
    test::press(control(form, "?EditQuantity"), Qt::Key_Tab);
    ASSERT_TRUE(focused(form, "?EditItem"));
    test::type(control(form, "?EditItem"), "LABEL-1X4");
    test::press(control(form, "?EditItem"), Qt::Key_Tab);
    ASSERT_TRUE(focused(form, "?EditItem:Lookup")) << "the item was not taken";
    test::click(control(form, "?Insert"));
    ASSERT_TRUE(focused(form, "?EditQuantity"));
    // Esc in the line being edited: that line goes, without a question, and the form stays.
    test::press(control(form, "?EditQuantity"), Qt::Key_Escape);
    EXPECT_FALSE(pump_until([&] { return screen_.open_dialog() != nullptr; }, 300)) << "Esc in a line asked";
    ASSERT_TRUE(pump_until([&] { return !control(form, "?EditQuantity")->isVisible(); }));
    ASSERT_TRUE(shown(form));
    // Esc on the form asks: No keeps the order; Cancel asks again: Yes discards it.
    for (const char* answer : {"&No", "&Yes"}) {
        if (std::string_view(answer) == "&No") {
            QWidget* at = screen_.window_widget(form)->focusWidget();
            test::press(at ? at : screen_.window_widget(form), Qt::Key_Escape);
        } else {
            test::click(control(form, "?Cancel"));
        }
        QMessageBox* box = message();
        ASSERT_TRUE(box) << "the order with a line was dropped without a question";
        EXPECT_EQ(box->text().toStdString(), "Discard the changes?");
        for (QAbstractButton* b : box->buttons())
            if (b->text() == answer) b->click();
        if (std::string_view(answer) == "&No") {
            ASSERT_TRUE(pump_until([&] { return screen_.open_dialog() == nullptr; }));
            EXPECT_TRUE(shown(form)) << "No keeps the order";
        }
    }
    EXPECT_TRUE(pump_until([&] { return screen_.window_widget(form) == nullptr; }));
    test::click(control(browse, "?Close"));
    EXPECT_TRUE(pump_until([&] { return ended_->load(); }));
}
