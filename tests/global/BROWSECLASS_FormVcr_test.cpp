// A form's record navigation over an order and filter: first, next, prior, page and last moves,
// and the end of the order leaving the shown record in the buffer.
#include "platform/global/data/Files.h"
#include "platform/global/framework/FORMVCRCLASS.h"
#include "platform/global/framework/WINDOWMANAGER.h"
#include "platform/runtime/ErrorCodes.h"
#include "tests/global/DataFixture.h"

using namespace kov;

namespace {

class FormVcrTest : public test::DataFolderTest {
protected:
    FormVcrTest() {
        EXPECT_EQ(RELATE.PO03POHEADER.OPEN(), 0);
        // Closed orders are every third one; vendors run backwards so the vendor order differs.
        for (int i = 1; i <= 30; ++i) {
            ACCESS.PO03POHEADER.CLEAR();
            POH.LOCATION = "MAIN";
            POH.PONUMBER = std::to_string(10000000 + i);
            POH.Status = i % 3 == 0 ? "C" : "O";
            POH.VENDCODE = std::string("V").append(std::to_string(100 - i));
            EXPECT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
        }
    }
    ~FormVcrTest() override { RELATE.PO03POHEADER.CLOSE(); }
};

TEST_F(FormVcrTest, MovesThroughTheFilteredOrderAndStopsAtItsEnds) {
    FORMVCRCLASS nav;
    nav.INIT(ACCESS.PO03POHEADER);
    nav.ADDSORTORDER(POH.AKPONUM);
    nav.ADDSORTORDER(POH.AKVENDORLOCPONO);
    nav.SETSORT(2);
    nav.SETFILTER("(POH:Status = 'C')");
    nav.PAGESIZE = 3;
    // Opened on PO 15 (vendor V85): in vendor order the closed ones run 30, 27, ..., 3.
    POH.LOCATION = "MAIN";
    POH.PONUMBER = "10000015";
    ASSERT_EQ(ACCESS.PO03POHEADER.FETCH(POH.PKLOCPONUM), 0);
    struct Step {
        int vcr;
        int rc;
        const char* po;
    } steps[] = {
        {VcrForward, 0, "10000012"},
        {VcrForward, 0, "10000009"},
        {VcrBackward, 0, "10000012"},
        {VcrPageForward, 0, "10000003"}, // only three remain: the page stops on the last
        {VcrForward, ErrRecordNotAvailable, "10000003"},
        {VcrFirst, 0, "10000030"},
        {VcrBackward, ErrRecordNotAvailable, "10000030"},
        {VcrPageForward, 0, "10000021"},
        {VcrLast, 0, "10000003"},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(nav.MOVE(s.vcr), s.rc) << s.vcr;
        EXPECT_EQ(POH.PONUMBER.clip(), s.po) << s.vcr;
    }
    // The record shown is the file's, current for a later write.
    POH.BUYER = "PAT";
    EXPECT_EQ(ACCESS.PO03POHEADER.UPDATE(), 0);
}

} // namespace
