// The system's Windows-style paths on this host.
#include "platform/runtime/Paths.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(Paths, MapsTheSystemsPathsOntoTheHost) {
    kov::test::TempFolder root("paths");
    const fs::path k = root / "kdrive";
    fs::create_directories(k / "KovT7Dat" / "reports" / "PO");
    fs::create_directories(root / "inis");
    kov::test::write_file(k / "KovT7Dat" / "reports" / "PO" / "Po2401010010001.pdf", "");
    kov::test::ScopedSuiteSettings settings("[Drives]\nk = " + k.string() +
                                            "\n[Folders]\nIni=" + (root / "inis").string() + "\n");
    const fs::path cwd = fs::current_path();

    struct Case {
        std::string system;
        fs::path expected;
    } cases[] = {
        // Drive letters (either case) through [Drives]; existing components matched without case.
        {"K:\\KOVT7DAT\\", k / "KovT7Dat/"},
        {"k:\\kovt7dat\\REPORTS\\PO\\", k / "KovT7Dat" / "reports" / "PO/"},
        {"K:\\KOVT7DAT\\REPORTS\\PO\\PO2401010010001.PDF",
         k / "KovT7Dat" / "reports" / "PO" / "Po2401010010001.pdf"},
        // A missing tail is kept as written, below the part that exists.
        {"K:\\KOVT7DAT\\REPORTS\\GL\\New\\X.PDF", k / "KovT7Dat" / "reports" / "GL" / "New" / "X.PDF"},
        // Trailing blanks of a fixed-width field are not part of the name.
        {"K:\\KOVT7DAT\\    ", k / "KovT7Dat/"},
        {"K:\\", k.string() + "/"},
        {"K:\\KOVT7DAT\\..\\KOVT7DAT\\.\\REPORTS", k / "KovT7Dat" / "reports"},
        // Relative paths count from the current folder; ".\x" is the current folder too.
        {".\\tambrill.INI", cwd / "tambrill.INI"},
        {"REPORTS\\RPTINI\\LUSKAR.INI", cwd / "REPORTS" / "RPTINI" / "LUSKAR.INI"},
        // Bare INI names and the blank name go to the Ini folder.
        {"KOVCPCS.INI", root / "inis" / "KOVCPCS.INI"},
        {"", root / "inis" / "WIN.INI"},
        {"   ", root / "inis" / "WIN.INI"},
        // A bare name that is not an INI file stays in the current folder.
        {"GLGL0001.CSV", cwd / "GLGL0001.CSV"},
        // Host paths pass through.
        {(k / "KovT7Dat").string(), k / "KovT7Dat"},
        // Windows-1252 names reach the host as UTF-8.
        {"K:\\R\xC9SUM\xC9.TXT", k / "R\xC3\x89SUM\xC3\x89.TXT"},
    };
    for (const auto& c : cases) {
        auto mapped = kov::map_path(c.system);
        ASSERT_TRUE(mapped.ok()) << c.system << ": " << mapped.error;
        EXPECT_EQ(mapped.path, c.expected) << c.system;
    }
    EXPECT_EQ(fs::current_path(), cwd); // mapping never changes the current folder
}

// As on a Windows drive, ".." never climbs above the drive's folder, however [Drives] spells it.
TEST(Paths, DotDotStopsAtTheDrivesRootForEitherSpellingOfItsFolder) {
    kov::test::TempFolder root("paths");
    const fs::path k = root / "kdrive";
    fs::create_directories(k / "KovT7Dat");
    kov::test::ScopedSuiteSettings settings("[Drives]\nK=" + k.string() + "\nL=" + k.string() + "/\n");
    struct Case {
        std::string path; // after the drive letter
        fs::path expected;
    } cases[] = {
        {"\\..\\..\\etc\\passwd", k / "etc" / "passwd"},
        {"\\KOVT7DAT\\..\\..\\..\\x.ini", k / "x.ini"},
        {"..\\..\\x.ini", k / "x.ini"},
        {"\\..\\", k.string() + "/"},
        {"\\KOVT7DAT", k / "KovT7Dat"},
        {"\\KOVT7DAT\\..\\KOVT7DAT\\", k / "KovT7Dat/"},
    };
    for (const auto& c : cases) {
        for (const char* drive : {"K:", "L:"}) {
            auto mapped = kov::map_path(drive + c.path);
            ASSERT_TRUE(mapped.ok()) << drive << c.path << ": " << mapped.error;
            EXPECT_EQ(mapped.path, c.expected) << drive << c.path;
        }
    }
    EXPECT_EQ(kov::map_path("\\..\\..\\etc").path, fs::path("/etc"));
}

TEST(Paths, UnmappedDrivesAndNetworkPathsAreClearErrors) {
    kov::test::ScopedSuiteSettings settings("[Drives]\nK=/srv/kovdata\n");
    auto mapped = kov::map_path("Q:\\KOVT7DAT\\");
    EXPECT_FALSE(mapped.ok());
    EXPECT_TRUE(mapped.path.empty());
    EXPECT_NE(mapped.error.find("Q:"), std::string::npos) << mapped.error;
    EXPECT_NE(mapped.error.find("[Drives]"), std::string::npos) << mapped.error;
    EXPECT_FALSE(kov::map_path("\\\\server\\share\\x.ini").ok());
}

TEST(Paths, AnAmbiguousCaseMatchPicksTheSameNameEveryTime) {
    kov::test::TempFolder root("paths");
    fs::create_directories(root / "Data");
    fs::create_directories(root / "DATA2");
    fs::create_directories(root / "data");
    kov::test::ScopedSuiteSettings settings("[Drives]\nK=" + root.path().string() + "\n");
    EXPECT_EQ(kov::map_path("K:\\data").path, root / "data"); // the exact name first
    EXPECT_EQ(kov::map_path("K:\\DaTa").path, root / "Data"); // else the first in name order
}

} // namespace
