// The private temporary folder. The folder is made once per process, so the checks that need a
// fresh one run in a child process.
#include "platform/runtime/TempFolder.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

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

} // namespace
