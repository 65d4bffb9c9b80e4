// Files written whole or not at all through a temporary file made exclusively beside them.
#include "platform/runtime/FileReplacement.h"
#include "tests/support/FolderNames.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Masking with 07777 keeps the permission and special bits, so the result compares directly with
// values such as 0640.
mode_t mode_of(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// The three targets are a file that does not exist yet, an existing file whose 0640 mode must
// survive, and a symbolic link to victim.txt. The link must be replaced by a regular file, with
// victim.txt unchanged.
TEST(FileReplacement, ReplacesTheTargetWholeAndNeverFollowsALinkStandingThere) {
    kov::test::TempFolder dir("replace");
    kov::test::write_file(dir / "victim.txt", "keep");
    kov::test::write_file(dir / "old.ini", "[S]\n");
    ::chmod((dir / "old.ini").c_str(), 0640);
    fs::create_symlink(dir / "victim.txt", dir / "link.csv");
    struct Case {
        const char* target;
        mode_t mode; // 0: not checked
    } cases[] = {{"new.pdf", 0}, {"old.ini", 0640}, {"link.csv", 0}};
    for (const Case& c : cases) {
        kov::replace_file(dir / c.target, std::string("new ") + c.target);
        EXPECT_FALSE(fs::is_symlink(dir / c.target)) << c.target;
        EXPECT_EQ(kov::test::read_file(dir / c.target), std::string("new ") + c.target);
        if (c.mode) {
            EXPECT_EQ(mode_of(dir / c.target), c.mode) << c.target;
        }
    }
    EXPECT_EQ(kov::test::read_file(dir / "victim.txt"), "keep");
    // Nothing is left behind but the files themselves.
    EXPECT_EQ(kov::test::names_in(dir.path()),
              (std::vector<std::string>{"link.csv", "new.pdf", "old.ini", "victim.txt"}));
}

// Two replacements of the same target must get distinct temporary files in the target's folder,
// with no group or other permission bits.
TEST(FileReplacement, TemporaryFilesAreFreshUnguessableAndGoneWithoutCommit) {
    kov::test::TempFolder dir("replace");
    kov::test::write_file(dir / "report.pdf", "old");
    {
        kov::FileReplacement a(dir / "report.pdf"), b(dir / "report.pdf");
        EXPECT_EQ(a.temporary().parent_path(), dir.path()); // beside the target: one file system
        EXPECT_NE(a.temporary(), b.temporary());
        EXPECT_EQ(mode_of(a.temporary()) & 077, 0u) << "no one else may open it meanwhile";
        a.write("half");
        // Opened by name the way a library does, it is this very file.
        std::FILE* f = std::fopen(b.open_name().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("through the name", f);
        std::fclose(f);
        b.commit();
    } // a is dropped without commit
    // A wrote "half" but was destroyed without commit. Only b's content arrives, and a's temporary
    // file is gone as well.
    EXPECT_EQ(kov::test::read_file(dir / "report.pdf"), "through the name");
    EXPECT_EQ(kov::test::names_in(dir.path()), std::vector<std::string>{"report.pdf"});

    // Making the temporary file in a folder that does not exist must throw from the constructor,
    // with the target's path in the message.
    try {
        kov::FileReplacement nowhere(dir / "no-such-folder" / "x.csv");
        FAIL() << "a temporary file in a missing folder";
    } catch (const kov::FileReplacementError& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-folder/x.csv"), std::string::npos) << e.what();
    }
}

} // namespace
