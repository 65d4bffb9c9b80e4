// Windows profile semantics on the text of an INI file.
#include "platform/runtime/IniText.h"

#include <gtest/gtest.h>

namespace {

using kov::ini_find;
using kov::ini_set;

const std::string sample = "; settings of the purchase-order forms\r\n"
                           "[POPO]\r\n"
                           "  LEFT = 65534  \r\n"
                           "up=2\r\n"
                           "\r\n"
                           "[ Window ]\r\n"
                           "XPos=10\r\n"
                           "XPos=99\r\n"
                           "Caption=\"  quoted  \"\r\n"
                           "broken line without equals\r\n"
                           "Empty=\r\n"
                           "[popo]\r\n"
                           "LEFT=1\r\n"
                           "RIGHT=7\r\n";

TEST(IniText, ReadsWithWindowsRules) {
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    } cases[] = {
        {"POPO", "LEFT", "65534"},           // blanks around names and values trimmed
        {"popo", "left", "65534"},           // case-insensitive
        {" POPO ", " UP ", "2"},             // caller's blanks trimmed too
        {"Window", "XPos", "10"},            // first key wins
        {"WINDOW", "Caption", "  quoted  "}, // one pair of quotes removed, inside kept
        {"Window", "Empty", ""},             // present but empty is not missing
        {"Window", "broken line without equals", std::nullopt},
        {"POPO", "RIGHT", std::nullopt}, // only the first section counts
        {"Nowhere", "LEFT", std::nullopt},
        {"POPO", "; settings of the purchase-order forms", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini_find(sample, c.section, c.key), c.expected) << c.section << "/" << c.key;
}

// A byte-order mark some editors put at the start of a file is not part of the first line.
TEST(IniText, AByteOrderMarkAtTheStartIsSkipped) {
    const std::string text = "\xEF\xBB\xBF[Printer]\r\nName=Office\r\n";
    EXPECT_EQ(ini_find(text, "Printer", "Name"), "Office");
    EXPECT_EQ(kov::ini_sections(text), std::vector<std::string>{"Printer"});
    EXPECT_EQ(ini_set(text, "Printer", "Name", "Hall"), "\xEF\xBB\xBF[Printer]\r\nName=Hall\r\n");
    EXPECT_EQ(ini_find("\xEF\xBB\xBFKey=1\r\n[S]\r\nk=2\r\n", "S", "k"), "2");
}

TEST(IniText, Windows1252LettersCompareWithoutCase) {
    EXPECT_EQ(ini_find("[R\xC9SUM\xC9]\nCL\xC9=1\n", "r\xE9sum\xE9", "cl\xE9"), "1");
    EXPECT_EQ(ini_find("[\x8A]\nk=2\n", "\x9A", "K"), "2");
}

TEST(IniText, WritesKeepEveryOtherLineByteForByte) {
    // Replace an existing key: only its line changes.
    std::string changed = ini_set(sample, "popo", "left", "3");
    std::string expected = sample;
    expected.replace(expected.find("  LEFT = 65534  \r\n"), 18, "left=3\r\n");
    EXPECT_EQ(changed, expected);

    // New key: after the last key of the first matching section, before its blank line.
    changed = ini_set(sample, "POPO", "DOWN", "4");
    EXPECT_EQ(changed.substr(0, changed.find("\r\n\r\n[ Window ]")),
              "; settings of the purchase-order forms\r\n[POPO]\r\n  LEFT = 65534  \r\nup=2\r\nDOWN=4");
    EXPECT_EQ(ini_find(changed, "POPO", "DOWN"), "4");

    // New section: appended at the end with the file's own line ending.
    changed = ini_set(sample, "New", "A", "b c");
    EXPECT_EQ(changed, sample + "[New]\r\nA=b c\r\n");

    // Removal takes away only the key line.
    changed = ini_set(sample, "POPO", "UP", std::nullopt);
    expected = sample;
    expected.erase(expected.find("up=2\r\n"), 6);
    EXPECT_EQ(changed, expected);
    EXPECT_EQ(ini_set(sample, "POPO", "MISSING", std::nullopt), sample);
}

TEST(IniText, WritesIntoEdgeShapedTexts) {
    struct Case {
        std::string before;
        std::string after;
    } cases[] = {
        {"", "[S]\r\nk=v\r\n"},                      // empty file: Windows line endings
        {"[S]\nx=1", "[S]\nx=1\nk=v\n"},             // last line without an ending
        {"[S]\nk=old", "[S]\nk=v"},                  // replaced last line keeps having none
        {"[S]\n[T]\nk=1\n", "[S]\nk=v\n[T]\nk=1\n"}, // empty section gets the key after its header
        {"junk\n", "junk\n[S]\nk=v\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini_set(c.before, "S", "k", "v"), c.after) << c.before;
}

TEST(IniText, ListsKeysAndSectionsOnce) {
    EXPECT_EQ(kov::ini_keys(sample, "window"), (std::vector<std::string>{"XPos", "Caption", "Empty"}));
    EXPECT_EQ(kov::ini_sections(sample), (std::vector<std::string>{"POPO", "Window"}));
}

// A section of thousands of keys, each written again further down in another case (Windows-1252
// letters among them): every key is listed once, in its first spelling, in file order.
TEST(IniText, ListsALargeSectionOnceInFirstSpelling) {
    std::string text = "[Keys]\r\n";
    std::vector<std::string> expected;
    for (int k = 0; k < 5000; ++k) {
        expected.push_back("Cl\xE9" + std::to_string(k));
        text += expected.back() + "=" + std::to_string(k) + "\r\n";
    }
    for (int k = 4999; k >= 0; k -= 3)
        text += "  CL\xC9" + std::to_string(k) + " =again\r\n";
    text += "[Other]\r\nextra=1\r\n[KEYS]\r\nlater=1\r\n";
    EXPECT_EQ(kov::ini_keys(text, "keys"), expected);
}

} // namespace
