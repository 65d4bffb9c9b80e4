// A clerk at the screen (the Qt display, offscreen) enters a purchase order on the demo company:
// the vendor and two lines typed with Tab between the fields, OK, then Print to a PDF file from
// the order's form. Keys and clicks go through the window system's path, so what a person types
// over a field's shown value, and where Tab leaves the focus, is what the order holds.
#include "platform/display/qt/QtDisplay.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"
#include "tests/host/DemoOnScreen.h"
#include "tests/support/PdfTestSupport.h"
#include "tests/support/StoredOrder.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

using namespace kov;
using kov::test::pump_until;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class PurchaseOrderOnScreen : public test::DemoOnScreen {};

TEST_F(PurchaseOrderOnScreen, TwoLinesTypedWithTabAreSavedAndPrintedToPdf) {
    const char* browse = "BrowsePO03PurchaseOrders";
    const char* form = "UpdatePO03PurOrders";
    ASSERT_NO_FATAL_FAILURE(new_order_for("ACME"));
    // Each line: the quantity typed over its 0.00, Tab to the item, the item, Tab.
    for (auto [quantity, item] : {std::pair{"5", "PAPER-LTR-20"}, std::pair{"2", "LABEL-1X4"}}) {
        press(form, "?Insert");
        type_and_tab(form, "?EditQuantity", quantity);
        type_and_tab(form, "?EditItem", item);
        ASSERT_TRUE(focused(form, "?EditItem:Lookup")) << "the item was not taken";
    }
    press(form, "?OK");
    ASSERT_TRUE(gone(form));

    // The order on file, the browse on it: Change, Print, PDF.
    press(browse, "?Change");
    ASSERT_TRUE(shown(form));
    press(form, "?Print");
    ASSERT_TRUE(shown("CriteriaForPrintingPOEmail"));
    press("CriteriaForPrintingPOEmail", "?PDF");
    ASSERT_TRUE(pump_until([&] { return screen_.open_dialog() != nullptr; }, 20000)) << "no PDF Done note";
    qobject_cast<QDialog*>(screen_.open_dialog())->accept();
    ASSERT_TRUE(gone(form));
    press(browse, "?Close");
    ASSERT_TRUE(pump_until([&] { return ended_->load(); }));

    ASSERT_EQ(ACCESS.PO03POHEADER.OPEN(), 0);
    ASSERT_EQ(ACCESS.PO04PODetail.OPEN(), 0);
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "99999998";
    ASSERT_EQ(ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM), 0);
    EXPECT_EQ(POH.VENDCODE.clip(), "ACME");
    EXPECT_EQ(POH.Status.clip(), "O");
    std::vector<std::string> lines;
    POD.Location = "MAIN";
    POD.PONumber = "99999998";
    POD.LINE = 0;
    ACCESS.PO04PODetail.SET(POD.PKLOCPOLINE, POD.PKLOCPOLINE, 2);
    while (ACCESS.PO04PODetail.TRYNEXT() == 0 && POD.PONumber == "99999998")
        lines.push_back(POD.ITEMNUMBER.clip() + ":" + POD.QTYORDER.num().to_string(2));
    EXPECT_THAT(lines, ElementsAre("PAPER-LTR-20:5.00", "LABEL-1X4:2.00"));
    ACCESS.PO04PODetail.CLOSE();
    ACCESS.PO03POHEADER.CLOSE();

    std::vector<std::filesystem::path> pdfs;
    for (const auto& e :
         std::filesystem::directory_iterator(suite_->folder() / "KOVT7DAT" / "REPORTS" / "PO"))
        pdfs.push_back(e.path());
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_THAT(test::pdf_text(pdfs[0]), HasSubstr("99999998"));
    EXPECT_THAT(test::pdf_text(pdfs[0]), HasSubstr("ACM-LABEL-1X4"));
}

// A new order typed in, Print, Cancel in "Message To Print On PO": the order is stored once as
// not printed (N), its lines numbered as typed, and the form closes. When its status cannot be
// put back at once (another station's update in the way, here a fault), the form stays with its
// prompts as they were, and Alt+O saves it as N with its lines stored once.
TEST_F(PurchaseOrderOnScreen, NewOrderPrintedWithNothingPutOutIsStoredOnce) {
    const char* browse = "BrowsePO03PurchaseOrders";
    const char* form = "UpdatePO03PurOrders";
    const char* message_window = "CriteriaForPrintingPOEmail";
    auto text_of = [&](const char* id) {
        QWidget* w = control(form, id);
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text().trimmed().toStdString();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().trimmed().toStdString();
        return std::string("?");
    };
    for (const bool kept_open : {false, true}) {
        SCOPED_TRACE(kept_open ? "status not put back at once" : "status put back");
        ASSERT_NO_FATAL_FAILURE(new_order_for("ACME"));
        for (auto [quantity, item] : {std::pair{"2", "PAPER-LTR-20"}, std::pair{"3", "LABEL-1X4"}}) {
            press(form, "?Insert");
            type_and_tab(form, "?EditQuantity", quantity);
            type_and_tab(form, "?EditItem", item);
            ASSERT_TRUE(focused(form, "?EditItem:Lookup")) << "the item was not taken";
        }
        const std::string fob = text_of("?POCO:LABEL");
        EXPECT_FALSE(fob.empty());
        if (kept_open) inject_fault("PO03POHEADER", FaultOperation::Update, 90);
        const std::string po = text_of("?POH:PONUMBER"); // no other station takes a number here
        press(form, "?Print");
        ASSERT_TRUE(shown(message_window));
        press(message_window, "?Cancel");
        if (kept_open) {
            // Whatever the file error says first, then the form's own word.
            bool told = false;
            while (!told) {
                QMessageBox* box = message();
                ASSERT_NE(box, nullptr) << "no Status Not Saved";
                told = box->windowTitle() == "Status Not Saved";
                box->accept();
            }
            test::pump(100);
            ASSERT_NE(screen_.window_widget(form), nullptr) << "the form stays for the order to be saved";
            EXPECT_EQ(text_of("?POCO:LABEL"), fob);
            QWidget* window = screen_.window_widget(form);
            test::press(window->focusWidget() ? window->focusWidget() : window, Qt::Key_O, Qt::AltModifier);
        }
        ASSERT_TRUE(gone(form));
        EXPECT_EQ(screen_.open_dialog(), nullptr);
        clear_faults();
        press(browse, "?Close");
        ASSERT_TRUE(pump_until([&] { return ended_->load(); }));
        ended_->store(false);

        ASSERT_EQ(ACCESS.PO03POHEADER.OPEN(), 0);
        ASSERT_EQ(ACCESS.PO04PODetail.OPEN(), 0);
        const test::StoredOrder stored = test::ReadStoredOrder("MAIN", po);
        ACCESS.PO04PODetail.CLOSE();
        ACCESS.PO03POHEADER.CLOSE();
        ASSERT_TRUE(stored.found) << po;
        EXPECT_EQ(stored.status, "N");
        EXPECT_THAT(stored.lines, ElementsAre("1 PAPER-LTR-20 2", "2 LABEL-1X4 3"));
        EXPECT_EQ(stored.total, stored.lines_tax_freight);
    }
}

// A line whose extended cost is as wide as a line can hold shows it whole in the Ext Cost column;
// 99,999 x 99,999 is refused at the cost it was typed in, with the message naming the limit, and
// the focus stays there with the order still open.
TEST_F(PurchaseOrderOnScreen, ExtCostShowsWholeAndALineTooLargeIsRefusedAtItsCost) {
    const char* browse = "BrowsePO03PurchaseOrders";
    const char* form = "UpdatePO03PurOrders";
    ASSERT_NO_FATAL_FAILURE(new_order_for("ACME"));
    press(form, "?POH:SALESTAXRATE");
    type_and_tab(form, "?POH:SALESTAXRATE", "0");
    auto line = [&](const char* quantity, const char* cost) {
        press(form, "?Insert");
        type_and_tab(form, "?EditQuantity", quantity);
        press(form, "?EditCost");
        ASSERT_TRUE(focused(form, "?EditCost"));
        test::press(control(form, "?EditCost"), Qt::Key_End);
        for (int i = 0; i < 16; ++i)
            test::press(control(form, "?EditCost"), Qt::Key_Backspace);
        type_and_tab(form, "?EditCost", cost);
    };
    line("-1000", "999999.9999");
    QWidget* list = control(form, "?List");
    auto* table = qobject_cast<QTableWidget*>(list) ? qobject_cast<QTableWidget*>(list)
                                                    : list->findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    auto ext = [&] {
        return table->rowCount() >= 1 && table->item(0, 9) ? table->item(0, 9)->text().trimmed().toStdString()
                                                           : std::string();
    };
    pump_until([&] { return ext() == "-999,999,999.90"; });
    EXPECT_EQ(ext(), "-999,999,999.90");
    // The widest a line's extended cost shows fits its column as drawn.
    const QFontMetrics metrics(table->font());
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("-1,000,000,000.00")), table->columnWidth(9));

    line("99999", "99999");
    ASSERT_TRUE(pump_until([&] { return screen_.open_dialog() != nullptr; })) << "no refusal";
    auto* box = qobject_cast<QMessageBox*>(screen_.open_dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_THAT(box->text().toStdString(),
                HasSubstr("Ext Cost would be 9,999,800,001.0000: more than 999,999,999.9999"));
    box->accept();
    EXPECT_TRUE(focused(form, "?EditCost"));

    // Esc drops the row's edit; Cancel leaves without saving (Yes, should a question come).
    test::press(control(form, "?EditCost"), Qt::Key_Escape);
    press(form, "?Cancel");
    ASSERT_TRUE(pump_until([&] {
        if (auto* q = qobject_cast<QMessageBox*>(screen_.open_dialog()))
            for (QAbstractButton* b : q->buttons())
                if (b->text().remove('&') == "Yes") b->click();
        return screen_.window_widget(form) == nullptr;
    }));
    press(browse, "?Close");
    ASSERT_TRUE(pump_until([&] { return ended_->load(); }));
}

} // namespace
