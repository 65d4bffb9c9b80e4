// The INI handler: window placements by procedure name and plain values, through the path
// mapping of the handler's file name.
#include "platform/global/INICLASS.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Mapping drive K to the temporary folder makes "K:\tambrill.INI" resolve to tambrill.INI inside
// it.
TEST(INICLASS, StoresAndRestoresWindowPlacementsByProcedureName) {
    kov::test::TempFolder dir("iniclass");
    kov::test::ScopedSuiteSettings settings("[Drives]\nK=" + dir.path().string() + "\n");
    INICLASS ini;
    ini.INIT("K:\\tambrill.INI", 0, 0);

    kov::WindowPlacement w{7, 7, 7, 7, false};
    // A missing section answers false and leaves the placement untouched.
    EXPECT_FALSE(ini.FETCH("UpdatePO03PurOrders", w)); // nothing stored: window left alone
    EXPECT_EQ(w, (kov::WindowPlacement{7, 7, 7, 7, false}));

    EXPECT_TRUE(ini.UPDATE("UpdatePO03PurOrders", kov::WindowPlacement{-20, 15, 400, 300, true}));
    EXPECT_TRUE(ini.UPDATE("BrowsePO03PurchaseOrders", kov::WindowPlacement{1, 2, 3, 4, false}));
    // The lower-case name finds the section stored as "UpdatePO03PurOrders", so section lookup
    // ignores case.
    EXPECT_TRUE(ini.FETCH("updatepo03purorders", w));
    EXPECT_EQ(w, (kov::WindowPlacement{-20, 15, 400, 300, true}));
    // Each section keeps the name first given, in the order it was written. Lines end in CRLF, and
    // Maximize is stored as Yes or No.
    EXPECT_EQ(kov::test::read_file(dir / "tambrill.INI"),
              "[UpdatePO03PurOrders]\r\nXPos=-20\r\nYPos=15\r\nWidth=400\r\nHeight=300\r\nMaximize=Yes\r\n"
              "[BrowsePO03PurchaseOrders]\r\nXPos=1\r\nYPos=2\r\nWidth=3\r\nHeight=4\r\nMaximize=No\r\n");
}

TEST(INICLASS, IgnoresDamagedPlacementsAndReadsPlainValues) {
    kov::test::TempFolder dir("iniclass");
    // A has a non-numeric Width, B has a Width of 0, and C has no Width. "EXCL = Y" has spaces
    // around the equals sign, which the read of "excl" is expected to trim.
    kov::test::write_file(dir / "v.ini", "[A]\nXPos=1\nYPos=2\nWidth=x\nHeight=4\n"
                                         "[B]\nXPos=1\nYPos=2\nWidth=0\nHeight=4\n"
                                         "[C]\nXPos=1\nYPos=2\nHeight=4\n"
                                         "[Criteria]\nEXCL = Y\n");
    INICLASS ini;
    ini.INIT((dir / "v.ini").string());
    kov::WindowPlacement w;
    for (const char* damaged : {"A", "B", "C"})
        EXPECT_FALSE(ini.FETCH(damaged, w)) << damaged;
    EXPECT_EQ(ini.FETCH("criteria", "excl"), "Y");
    EXPECT_EQ(ini.FETCH("criteria", "missing"), "");
    // FETCH answers an empty string for a missing key, while TRYFETCH tells it apart with nullopt.
    EXPECT_EQ(ini.TRYFETCH("criteria", "missing"), std::nullopt);
    EXPECT_TRUE(ini.UPDATE("Criteria", "EXCL", "N"));
    EXPECT_EQ(ini.FETCH("Criteria", "EXCL"), "N");
    // A value holding a line break and a section header would add a section, so it is refused.
    EXPECT_FALSE(ini.UPDATE("Criteria", "EXCL", "N\n[X]")); // refused, file unchanged
    EXPECT_EQ(ini.FETCH("Criteria", "EXCL"), "N");

    INICLASS unmapped;
    // Drive Q has no mapping, so reads and writes both answer false.
    unmapped.INIT("Q:\\nowhere.INI");
    EXPECT_FALSE(unmapped.FETCH("A", w));
    EXPECT_FALSE(unmapped.UPDATE("A", kov::WindowPlacement{1, 1, 1, 1, false}));
}

} // namespace
