// The private temporary folder. The folder is made once per process, so the checks that need a
// fresh one run in a child process.
#include "platform/runtime/TempFolder.h"
#include "tests/support/FolderNames.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

mode_t mode_of(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// Runs `body` in a child process (a fresh private folder) and answers whether it passed.
template <class F>
bool in_child(F body) {
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(body() ? 0 : 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(TempFolder, PrivateUnpredictableAndReused) {
    kov::test::TempFolder parent("tmpparent");
    ::chmod(parent.path().c_str(), 0777); // a shared parent, as /tmp is
    kov::test::ScopedSuiteSettings settings("[Folders]\nTemp=" + parent.path().string() + "\n");
    EXPECT_TRUE(in_child([&] {
        fs::path folder = kov::private_temp_folder();
        std::string prefix = "kov-" + std::to_string(::geteuid()) + "-";
        return folder.parent_path() == parent.path() && folder.filename().string().starts_with(prefix) &&
               folder.filename().string().size() == prefix.size() + 6 && mode_of(folder) == 0700 &&
               kov::private_temp_folder() == folder;
    }));
}

TEST(TempFolder, FilesAndSubfoldersAreNewEachTime) {
    kov::test::TempFolder parent("tmpparent");
    kov::test::ScopedSuiteSettings settings("[Folders]\nTemp=" + parent.path().string() + "\n");
    EXPECT_TRUE(in_child([&] {
        fs::path a = kov::make_temp_file("attach-", ".zip");
        fs::path b = kov::make_temp_file("attach-", ".zip");
        fs::path sub = kov::make_temp_subfolder("mail-");
        return a != b && fs::exists(a) && fs::file_size(a) == 0 && a.extension() == ".zip" &&
               a.parent_path() == kov::private_temp_folder() && mode_of(a) == 0600 && mode_of(sub) == 0700 &&
               sub.parent_path() == kov::private_temp_folder();
    }));
    EXPECT_TRUE(in_child([&] {
        try {
            kov::make_temp_file("../escape-");
            return false;
        } catch (const kov::TempFolderError&) {
            return true;
        }
    }));
}

TEST(TempFolder, RefusesFoldersThatAreNotPrivate) {
    kov::test::TempFolder dir("tmpcheck");
    fs::create_directory(dir / "open");
    ::chmod((dir / "open").c_str(), 0755);
    fs::create_directory(dir / "closed");
    ::chmod((dir / "closed").c_str(), 0700);
    fs::create_directory_symlink(dir / "closed", dir / "link");
    kov::test::write_file(dir / "file", "");

    EXPECT_NO_THROW(kov::check_private_folder(dir / "closed"));
    for (const char* bad : {"open", "link", "file", "missing"})
        EXPECT_THROW(kov::check_private_folder(dir / bad), kov::TempFolderError) << bad;
    EXPECT_THROW(kov::check_private_folder("/"), kov::TempFolderError); // another user's
}

TEST(TempFolder, UsesTheRuntimeFolderWhenNoParentIsSet) {
    kov::test::TempFolder runtime("xdgrt");
    ::chmod(runtime.path().c_str(), 0700);
    kov::test::ScopedSuiteSettings settings("");
    EXPECT_TRUE(in_child([&] {
        ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        return kov::private_temp_folder() == runtime / "kov-suite" && mode_of(runtime / "kov-suite") == 0700;
    }));
    // A runtime folder open to others is not used.
    ::chmod(runtime.path().c_str(), 0755);
    EXPECT_TRUE(in_child([&] {
        ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        try {
            kov::private_temp_folder();
            return false;
        } catch (const kov::TempFolderError&) {
            return true;
        }
    }));
}

// Settings reloaded with another parent (the next company folder, the next test's demo) get a
// folder under it, even when the first parent has gone meanwhile.
TEST(TempFolder, FollowsTheSettingsToAnotherParent) {
    EXPECT_TRUE(in_child([&] {
        fs::path first;
        {
            kov::test::TempFolder parent("tmpparent");
            kov::test::ScopedSuiteSettings settings("[Folders]\nTemp=" + parent.path().string() + "\n");
            first = kov::make_temp_subfolder("report-");
            if (first.parent_path().parent_path() != parent.path()) return false;
        }
        kov::test::TempFolder parent("tmpparent");
        kov::test::ScopedSuiteSettings settings("[Folders]\nTemp=" + parent.path().string() + "\n");
        const fs::path second = kov::make_temp_subfolder("report-");
        return second.parent_path().parent_path() == parent.path() && fs::is_directory(second);
    }));
}

// One process of the suite using its folder, started by the tests below: it ends normally.
TEST(TempFolder, DISABLED_UsedByAProcessThatEnds) {
    kov::make_temp_file("attach-", ".zip");
    kov::make_temp_subfolder("report-");
}

TEST(TempFolder, ARandomFolderGoesWithItsProcess) {
    kov::test::TempFolder parent("tmpparent");
    kov::test::ScopedSuiteSettings settings("[Folders]\nTemp=" + parent.path().string() + "\n");
    for (int run = 0; run < 3; ++run)
        ASSERT_TRUE(
            kov::test::passed(kov::test::run_test_in_child("TempFolder.DISABLED_UsedByAProcessThatEnds")));
    EXPECT_EQ(kov::test::names_in(parent.path()), std::vector<std::string>{});
}

TEST(TempFolder, FoldersOfProcessesThatNoLongerRunAreSweptAtStart) {
    kov::test::TempFolder parent("tmpparent");
    kov::test::ScopedSuiteSettings settings("[Folders]\nTemp=" + parent.path().string() + "\n");
    const std::string mine = "kov-" + std::to_string(::geteuid()) + "-";
    pid_t gone = ::fork(); // a process that has ended: its number is free
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    std::string started; // this process's start time, as the record holds it
    {
        std::ifstream in("/proc/self/stat");
        std::string stat;
        std::getline(in, stat);
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        for (int n = 3; n <= 22 && fields >> started; ++n) {
        }
    }
    const struct {
        std::string name;
        std::string record; // "" for none
        bool kept;
    } cases[] = {
        {mine + "killed", std::to_string(gone) + " 1\n", false},
        {mine + "reused", std::to_string(::getpid()) + " 1\n", false}, // its number, another start
        {mine + "running", std::to_string(::getpid()) + " " + started + "\n", true},
        {mine + "making", "", true}, // another process is making it this moment
        {"kov-0x-other", std::to_string(gone) + " 1\n", true},
    };
    for (const auto& c : cases) {
        fs::create_directory(parent / c.name);
        ::chmod((parent / c.name).c_str(), 0700);
        kov::test::write_file(parent / c.name / "attachments.zip", "zip");
        if (!c.record.empty()) kov::test::write_file(parent / c.name / ".owner", c.record);
    }
    fs::create_directory_symlink(parent / (mine + "killed"), parent / (mine + "link"));
    ASSERT_TRUE(in_child([] { return !kov::private_temp_folder().empty(); }));
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(parent / c.name), c.kept) << c.name;
    EXPECT_TRUE(fs::is_symlink(parent / (mine + "link")));
}

} // namespace

// A start that needs no temporary file sweeps all the same, and makes no folder of its own.
TEST(TempFolder, TheStartSweepsWithoutMakingAFolder) {
    kov::test::TempFolder parent("tmpparent");
    kov::test::ScopedSuiteSettings settings("[Folders]\nTemp=" + parent.path().string() + "\n");
    const std::string killed = "kov-" + std::to_string(::geteuid()) + "-killed";
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    fs::create_directory(parent / killed);
    ::chmod((parent / killed).c_str(), 0700);
    kov::test::write_file(parent / killed / ".owner", std::to_string(gone) + " 1\n");
    ASSERT_TRUE(in_child([] {
        kov::sweep_abandoned_temp_folders();
        return true;
    }));
    EXPECT_EQ(kov::test::names_in(parent.path()), std::vector<std::string>{});
}
