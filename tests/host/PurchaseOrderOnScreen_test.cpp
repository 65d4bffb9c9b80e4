// A clerk at the screen (the Qt display, offscreen) enters a purchase order on the demo company:
// the vendor and two lines typed with Tab between the fields, OK, then Print to a PDF file from
// the order's form. Keys and clicks go through the window system's path, so what a person types
// over a field's shown value, and where Tab leaves the focus, is what the order holds.
#include "platform/display/qt/QtDisplay.h"
#include "platform/global/Files.h"
#include "platform/runtime/Threads.h"
#include "tests/display/QtTestSupport.h"
#include "tests/host/DemoOnScreen.h"
#include "tests/support/PdfTestSupport.h"

#include <QDialog>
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
    start(browse);
    ASSERT_TRUE(shown(browse));
    press(browse, "?Insert");
    ASSERT_TRUE(shown(form));
    press(form, "?POH:VENDCODE");
    type_and_tab(form, "?POH:VENDCODE", "ACME");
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

} // namespace
