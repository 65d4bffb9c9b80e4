/*
 * Checks HndZip, which packs files from one or more source folders into a single zip archive in an
 * output folder, each file stored under its bare name. The tests make their calls in this order:
 * output folder and archive name, then for each file a source folder followed by add_file, which
 * takes the folder current at that point, and finally run. make() supplies a path mapping that
 * puts the test folder behind "C:\" and a message hook that records into shown. A failed run
 * leaves archive_path empty and nothing in the output folder; a successful one leaves only the
 * archive there.
 */
#include "platform/kit/HndZip.h"

#include "tests/support/KitTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ZipTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace kov {
namespace {

class HndZipTest : public ::testing::Test {
protected:
    test::TempFolder folder{"zip"};
    std::filesystem::path out = folder / "out";
    std::vector<std::pair<std::string, std::string>> shown;
    std::string a = test::binary_sample(200000, 5);
    std::string b = "second file";

    void SetUp() override {
        std::filesystem::create_directories(folder / "reports" / "po");
        std::filesystem::create_directories(folder / "other");
        std::filesystem::create_directories(out);
        test::write_file(folder / "reports" / "po" / "PO000101.pdf", a);
        test::write_file(folder / "other" / "notes.txt", b);
    }

    // The system's "C:\" is the test folder.
    HndZip make() {
        return HndZip(
            [this](const std::string& p) {
                // "C:\" is three characters: "C:\reports\po\" becomes "reports/po/" once the
                // backslashes turn into slashes, and so folder/reports/po/.
                std::string rest = p.starts_with("C:\\") ? p.substr(3) : p;
                std::replace(rest.begin(), rest.end(), '\\', '/');
                // A path that is absolute after the slash change, such as out.string(), is used as
                // it stands.
                return rest.starts_with("/") ? std::filesystem::path(rest) : folder.path() / rest;
            },
            [this](const std::string& text, const std::string& caption) {
                shown.emplace_back(text, caption);
            });
    }

    // Sorted names of everything in out, so a test can see that no temporary file stayed beside
    // the archive.
    std::vector<std::string> names_in_out() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(out))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(HndZipTest, ZipsFilesUnderTheirBareNamesWithProgress) {
    HndZip zip = make();
    std::vector<int> progress;
    // progress records each percent the callback reports; the values must never fall, and
    // progress_percent ends at 100.
    ASSERT_TRUE(zip.InitControl([&](int percent, const std::string&) { progress.push_back(percent); }));
    zip.set_progress_text("");
    zip.set_output_folder(out.string());
    zip.set_archive_name("attachments.zip");
    // One source folder ends in a backslash and the other does not; both must lead to their file.
    zip.set_source_folder("C:\\reports\\po\\");
    zip.add_file("PO000101.pdf", true);
    zip.set_source_folder("C:\\other");
    zip.add_file("notes.txt", true);
    ASSERT_TRUE(zip.run()) << zip.error_text();
    EXPECT_EQ(zip.error_number(), 0);
    EXPECT_EQ(zip.archive_path(), (out / "attachments.zip").string());

    const auto entries = test::list_archive(out / "attachments.zip");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries.at("PO000101.pdf") == a);
    EXPECT_EQ(entries.at("notes.txt"), b);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(zip.progress_percent(), 100);
    EXPECT_THAT(names_in_out(), ::testing::ElementsAre("attachments.zip"))
        << "no temporary file stays behind";
}

TEST_F(HndZipTest, ReplacesAnOldArchiveAndNeverFollowsALink) {
    test::write_file(folder / "victim.txt", "keep me");
    // The archive's place already holds a link to a file outside out; run must put a real archive
    // there and leave the linked file untouched, and the existing report.zip must be replaced by
    // an archive holding only the new entry.
    std::filesystem::create_symlink(folder / "victim.txt", out / "attachments.zip");
    test::write_file(out / "report.zip", "an old archive");
    for (const char* name : {"attachments.zip", "report.zip"}) {
        HndZip zip = make();
        zip.set_output_folder(out.string());
        zip.set_archive_name(name);
        zip.set_source_folder("C:\\other\\");
        zip.add_file("notes.txt");
        ASSERT_TRUE(zip.run()) << zip.error_text();
        EXPECT_FALSE(std::filesystem::is_symlink(out / name));
        const auto entries = test::list_archive(out / name);
        EXPECT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries.at("notes.txt"), b);
    }
    EXPECT_EQ(test::read_file(folder / "victim.txt"), "keep me");
}

TEST_F(HndZipTest, FailuresLeaveNoArchiveAndSayWhy) {
    std::filesystem::create_symlink(folder / "other" / "notes.txt", folder / "other" / "link.txt");
    test::write_file(folder / "reports" / "notes.txt", "same bare name");
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files; // source folder, bare name
        std::string archive;
        std::string output;
        int error;
    };
    // Each case fails with its own number: a link or a folder given as a source counts as not
    // found, two files with the same bare name would collide in the archive, and an archive name
    // reaching out of the output folder or an output folder that does not exist means nothing is
    // written.
    const Case cases[] = {
        {"nothing to zip", {}, "attachments.zip", out.string(), HndZip::NothingToZip},
        {"missing source",
         {{"C:\\other\\", "gone.pdf"}},
         "attachments.zip",
         out.string(),
         HndZip::SourceNotFound},
        {"source is a link",
         {{"C:\\other\\", "link.txt"}},
         "attachments.zip",
         out.string(),
         HndZip::SourceNotFound},
        {"source is a folder", {{"C:\\", "other"}}, "attachments.zip", out.string(), HndZip::SourceNotFound},
        {"same bare name twice",
         {{"C:\\other\\", "notes.txt"}, {"C:\\reports\\", "notes.txt"}},
         "attachments.zip",
         out.string(),
         HndZip::DuplicateName},
        {"archive name with a folder",
         {{"C:\\other\\", "notes.txt"}},
         "../escape.zip",
         out.string(),
         HndZip::ArchiveNotWritten},
        {"missing output folder",
         {{"C:\\other\\", "notes.txt"}},
         "attachments.zip",
         (folder / "no-such-folder").string(),
         HndZip::ArchiveNotWritten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        HndZip zip = make();
        // The error is cleared first, so the number checked afterwards comes from run alone.
        zip.clear_error();
        zip.set_output_folder(c.output);
        zip.set_archive_name(c.archive);
        for (const auto& [source, name] : c.files) {
            zip.set_source_folder(source);
            zip.add_file(name);
        }
        EXPECT_FALSE(zip.run());
        EXPECT_EQ(zip.error_number(), c.error);
        EXPECT_EQ(zip.archive_path(), "");
        EXPECT_TRUE(names_in_out().empty());
        // show_error(true) shows the current error once through the hook, with error_text as its
        // text.
        zip.show_error(true);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].first, zip.error_text());
    }
    // The "../escape.zip" name did not put an archive in the folder above out.
    EXPECT_FALSE(std::filesystem::exists(folder / "escape.zip"));
}

TEST_F(HndZipTest, ErrorNumbersCarryTheKitsTexts) {
    HndZip zip = make();
    // set_error picks the text that belongs to a number; NothingToZip's text is fixed here word
    // for word.
    zip.set_error(HndZip::NothingToZip);
    EXPECT_EQ(zip.error_text(), "No files provided. Nothing to zip.");
    zip.show_error(true);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "No files provided. Nothing to zip.");
    zip.set_error(HndZip::ControlNotCreated);
    EXPECT_THAT(zip.error_text(), ::testing::HasSubstr("libzip"));
    zip.clear_error();
    EXPECT_EQ(zip.error_number(), 0);
    EXPECT_EQ(zip.error_text(), "");
}

} // namespace
} // namespace kov
