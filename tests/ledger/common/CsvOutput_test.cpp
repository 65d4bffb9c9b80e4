// The reports' CSV lines and the writing of the file at the end of a run.
#include "ledger/common/CsvOutput.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/runtime/CsvLine.h"
#include "platform/runtime/TempFolder.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

using namespace ledger;

namespace {

// Reads the file's bytes unchanged; a missing file reads as an empty string.
std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CsvOutputTest : public ::testing::Test {
protected:
    kov::test::TempFolder folder_{"csv"};
    // Drive C maps to folder_, so a path such as "C:\GL.CSV" lands in this test's folder.
    kov::test::ScopedSuiteSettings settings_{"[Drives]\nC=" + folder_.path().string() + "\n"};
    kov::HeadlessDisplay screen_;
    kov::ScopedDisplay use_{screen_};
};

} // namespace

TEST(CsvLine, EscapingAndLineFormat) {
    // Quotes are doubled and trailing blanks dropped while leading blanks stay; an all-blank text
    // becomes empty. csv_trimmed trims both ends.
    EXPECT_EQ(CsvEscapeQuotes("  Say \"hi\"   "), "  Say \"\"hi\"\"");
    EXPECT_EQ(CsvEscapeQuotes("     "), "");
    EXPECT_EQ(csv_trimmed("   -1,234.50  "), "-1,234.50");
    // csv_quoted_line takes fields already escaped, which is why x""y passes through unchanged,
    // while csv_line does the escaping itself and turns q" into q"". Both end each line with CRLF.
    EXPECT_EQ(kov::csv_quoted_line({"A", "", "x\"\"y"}), "\"A\",\"\",\"x\"\"y\"\r\n");
    EXPECT_EQ(kov::csv_line({"A,B", "q\"", "\xE9"}), "\"A,B\",\"q\"\"\",\"\xE9\"\r\n")
        << "Windows-1252 bytes kept";
}

namespace {

// The files in a folder, by name.
std::vector<std::string> files_in(const std::filesystem::path& folder) {
    // Names are sorted so that lists can be compared with ==.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Whether the report said at its start what it wants (the reports do) or only at the end.
TEST_F(CsvOutputTest, CompletedRunReplacesTheFileWholeAndOtherRunsLeaveItAlone) {
    const auto target = folder_.path() / "GL.CSV";
    kov::test::write_file(target, "old\r\n");
    struct Case {
        bool completed, create;
        const char* expected;
    } cases[] = {
        {false, true, "old\r\n"}, // cancelled, partial preview or read error
        {true, false, "old\r\n"}, // no CSV asked for
        {true, true, "\"1\",\"a\"\r\n\"2\",\"b\"\r\n"},
    };
    // told decides whether the report named its target before adding rows. Every combination must
    // leave the old file alone unless the run is both completed and meant to create a CSV.
    for (bool told : {false, true})
        for (const Case& c : cases) {
            CsvOutput out;
            // The trailing blanks in the path are deliberate; the same padded path is passed to
            // write.
            if (told) out.target(c.create, "C:\\GL.CSV  ");
            out.add({"1", "a"});
            out.add({"2", "b"});
            // While the report runs, the file stands as it was; a run that wants no CSV makes
            // nothing beside it.
            EXPECT_EQ(read_file(target), "old\r\n");
            if (told && !c.create) {
                EXPECT_EQ(files_in(folder_.path()), std::vector<std::string>{"GL.CSV"});
            }
            // write reports true only when the run completed and a CSV was wanted.
            EXPECT_EQ(out.write(c.completed, c.create, "C:\\GL.CSV  "), c.completed && c.create);
            EXPECT_EQ(read_file(target), c.expected) << told << c.completed << c.create;
            // No temporary file is left beside it.
            EXPECT_EQ(files_in(folder_.path()), std::vector<std::string>{"GL.CSV"}) << told << c.completed;
            // The old content is restored so that each case starts from the same file.
            kov::test::write_file(target, "old\r\n");
        }
}

// A report that said where its file goes writes its rows there once: into the replacement of
// the file, nothing into the private temporary folder.
TEST_F(CsvOutputTest, TheRowsGoStraightIntoTheReplacementOfTheFile) {
    // The private temporary folder is listed before and after to show that no row went there.
    const auto temp = kov::private_temp_folder();
    const std::vector<std::string> before = files_in(temp);
    CsvOutput out;
    out.target(true, "C:\\GL.CSV");
    std::string expected;
    for (int i = 0; i < 20000; ++i) { // several buffers' worth
        out.add({std::to_string(i), "a row of the ledger"});
        expected += "\"" + std::to_string(i) + "\",\"a row of the ledger\"\r\n";
    }
    EXPECT_EQ(files_in(temp), before);
    // No GL.CSV exists yet in this test, so the single file found is the replacement written
    // during the run.
    EXPECT_EQ(files_in(folder_.path()).size(), 1u) << "the replacement, beside its target";
    EXPECT_TRUE(out.write(true, true, "C:\\GL.CSV"));
    EXPECT_EQ(read_file(folder_.path() / "GL.CSV"), expected);
    EXPECT_EQ(files_in(folder_.path()), std::vector<std::string>{"GL.CSV"});
}

// A write that fails while the report runs (here: the file size limit) says so as the report
// closes, and the file stays as it was.
TEST_F(CsvOutputTest, AFailedWriteLeavesTheOldFileAndSaysSoAtTheEnd) {
    const auto target = folder_.path() / "GL.CSV";
    kov::test::write_file(target, "old\r\n");
    // SIGXFSZ is ignored so that going over the size limit makes the write fail instead of ending
    // the process. 20000 rows of roughly 30 bytes each far exceed the 64 KiB limit.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* const old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    CsvOutput out;
    out.target(true, "C:\\GL.CSV");
    for (int i = 0; i < 20000; ++i)
        out.add({std::to_string(i), "a row of the ledger"});
    screen_.expect_message("Unable to write to file: C:\\GL.CSV !").answer("&OK");
    const bool written = out.write(true, true, "C:\\GL.CSV");
    // The limit and the signal handler are restored before any expectation, so a failed ASSERT
    // below cannot leave the process limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(written);
    ASSERT_EQ(screen_.messages().size(), 1u);
    EXPECT_EQ(screen_.messages()[0].request.caption, "Output Error!");
    EXPECT_EQ(read_file(target), "old\r\n");
    EXPECT_EQ(files_in(folder_.path()), std::vector<std::string>{"GL.CSV"});
}

TEST_F(CsvOutputTest, AnEmptyRunWritesAnEmptyFile) {
    CsvOutput out;
    // With no header and no rows, a completed run still creates the file, and it is empty.
    EXPECT_TRUE(out.write(true, true, "C:\\EMPTY.CSV"));
    EXPECT_EQ(read_file(folder_.path() / "EMPTY.CSV"), "");
}

TEST_F(CsvOutputTest, UnableToCreateOffersARetryAndNoGivesUp) {
    // Each pass scripts two questions: Yes retries and meets the same failure, then No gives up,
    // so write returns false.
    for (bool told : {false, true}) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        CsvOutput out;
        if (told) out.target(true, "C:\\MISSING\\GL.CSV");
        out.add({"1"});
        EXPECT_TRUE(screen.messages().empty()) << "the question comes as the report closes";
        screen.expect_message("Unable to create: C:\\MISSING\\GL.CSV||Do you want to retry?").answer("&Yes");
        screen.expect_message("Unable to create: C:\\MISSING\\GL.CSV||Do you want to retry?").answer("&No");
        EXPECT_FALSE(out.write(true, true, "C:\\MISSING\\GL.CSV"));
        ASSERT_EQ(screen.messages().size(), 2u);
        EXPECT_EQ(screen.messages()[0].request.caption, "File Creation Error!");
        EXPECT_TRUE(screen.failures().empty());
    }
}

// The person makes the folder and answers Yes: the rows of the run go into the file.
TEST_F(CsvOutputTest, ARetryAfterTheFolderWasMadeWritesTheRows) {
    // The folder is made while the question is on screen, before the scripted Yes, so the retry
    // finds it.
    struct MakingTheFolder : kov::HeadlessDisplay {
        std::filesystem::path folder;
        int show_message(const kov::MessageRequest& request) override {
            std::filesystem::create_directories(folder);
            return HeadlessDisplay::show_message(request);
        }
    } screen;
    screen.folder = folder_.path() / "LATER";
    kov::ScopedDisplay use(screen);
    CsvOutput out;
    out.target(true, "C:\\LATER\\GL.CSV");
    out.add({"1", "a"});
    screen.expect_message("Unable to create: C:\\LATER\\GL.CSV||Do you want to retry?").answer("&Yes");
    EXPECT_TRUE(out.write(true, true, "C:\\LATER\\GL.CSV"));
    EXPECT_EQ(read_file(folder_.path() / "LATER" / "GL.CSV"), "\"1\",\"a\"\r\n");
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(CsvOutputTest, APathThatNamesAFolderCannotBeCreated) {
    // A blank file name leaves the folder alone, or the name of a folder that exists: the create
    // question, never a write error after the report went out.
    std::filesystem::create_directories(folder_.path() / "DOCS");
    // The three paths are the root with a blank file name, a folder with a trailing backslash, and
    // the bare name of an existing folder.
    for (const char* path : {"C:\\", "C:\\DOCS\\", "C:\\DOCS"}) {
        kov::HeadlessDisplay screen;
        kov::ScopedDisplay use(screen);
        CsvOutput out;
        out.add({"1"});
        screen.expect_message("Unable to create: " + std::string(path) + "||Do you want to retry?")
            .answer("&No");
        EXPECT_FALSE(out.write(true, true, path)) << path;
        ASSERT_EQ(screen.messages().size(), 1u) << path;
        EXPECT_EQ(screen.messages()[0].request.caption, "File Creation Error!") << path;
        EXPECT_TRUE(screen.failures().empty()) << path << ::testing::PrintToString(screen.failures());
        EXPECT_TRUE(std::filesystem::is_directory(folder_.path() / "DOCS")) << path;
    }
    // DOCS must still be empty once every path has been tried.
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path() / "DOCS")) << "no temporary file left behind";
}

TEST_F(CsvOutputTest, TheHeaderComesFirstAndStandsAloneWithoutRows) {
    struct Case {
        int rows;
        bool completed;
        const char* expected;
    } cases[] = {
        {2, true, "\"H1\",\"H2\"\r\n\"1\",\"a\"\r\n\"1\",\"a\"\r\n"},
        {0, true, "\"H1\",\"H2\"\r\n"},
        {0, false, "old\r\n"},
    };
    for (const Case& c : cases) {
        kov::test::write_file(folder_.path() / "H.CSV", "old\r\n");
        CsvOutput out;
        out.header({"H1", "H2"});
        for (int i = 0; i < c.rows; ++i)
            out.text("1").field("a").end_row();
        out.write(c.completed, true, "C:\\H.CSV");
        EXPECT_EQ(read_file(folder_.path() / "H.CSV"), c.expected) << c.rows << c.completed;
    }
}

TEST_F(CsvOutputTest, ARowBuiltFieldByFieldWritesTheBytesOfTheSameRowAdded) {
    // Each row is built twice, once as a vector for add and once field by field, with text
    // escaping and trimmed trimming. The two files must hold identical bytes, including the
    // Windows-1252 é.
    const char* texts[] = {"  Say \"hi\"   ", "     ", "\"\"", "caf\xE9 ", ""};
    const char* formatted[] = {"   -1,234.50  ", "      ", "12/31/25", "0.00"};
    CsvOutput added, built;
    for (int row = 0; row < 2; ++row) {
        std::vector<std::string> fields{"Detail"};
        built.field("Detail");
        for (const char* t : texts) {
            fields.push_back(CsvEscapeQuotes(t));
            built.text(t);
        }
        for (const char* f : formatted) {
            fields.push_back(csv_trimmed(f));
            built.trimmed(f);
        }
        added.add(fields);
        built.end_row();
    }
    ASSERT_TRUE(added.write(true, true, "C:\\ADDED.CSV"));
    ASSERT_TRUE(built.write(true, true, "C:\\BUILT.CSV"));
    const std::string row =
        "\"Detail\",\"  Say \"\"hi\"\"\",\"\",\"\"\"\"\"\",\"caf\xE9\",\"\",\"-1,234.50\",\"\","
        "\"12/31/25\",\"0.00\"\r\n";
    EXPECT_EQ(read_file(folder_.path() / "ADDED.CSV"), row + row);
    EXPECT_EQ(read_file(folder_.path() / "BUILT.CSV"), row + row);
}
