// INI files on disk: atomic replacement under a lock, names through the path mapping, and many
// writers at once (threads and processes) that never tear the file or lose a key.
#include "platform/runtime/IniFile.h"
#include "platform/runtime/IniText.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using kov::IniFile;
namespace fs = std::filesystem;

TEST(IniFile, MissingFileReadsAsDefaultsAndFirstWriteCreatesIt) {
    kov::test::TempFolder dir("ini");
    IniFile ini(dir / "new.INI");
    EXPECT_EQ(ini.read("S", "k"), std::nullopt);
    EXPECT_EQ(ini.read("S", "k", "dflt"), "dflt");
    ini.write("S", "k", "v");
    EXPECT_EQ(kov::test::read_file(dir / "new.INI"), "[S]\r\nk=v\r\n");
    // Nothing else is left behind in the folder but the lock file.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path()))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".new.INI.lock", "new.INI"}));
}

TEST(IniFile, WriteKeepsTheFileModeAndItsOtherLines) {
    kov::test::TempFolder dir("ini");
    const std::string before = "; note\n[A]\nx = 1 \n\n[B]\ny=2\n";
    kov::test::write_file(dir / "f.ini", before);
    ::chmod((dir / "f.ini").c_str(), 0640);
    IniFile(dir / "f.ini").write("a", "X", "3");
    EXPECT_EQ(kov::test::read_file(dir / "f.ini"), "; note\n[A]\nX=3\n\n[B]\ny=2\n");
    struct stat st {};
    ASSERT_EQ(::stat((dir / "f.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(IniFile, RefusesWhatWouldBreakTheFileAndLeavesItAlone) {
    kov::test::TempFolder dir("ini");
    kov::test::write_file(dir / "f.ini", "[S]\nk=1\n");
    IniFile ini(dir / "f.ini");
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"S", "k", "2\n[Evil]\nx=1"},
        {"S\r\nx", "k", "v"},
        {"S]", "k", "v"},
        {"S", "a=b", "v"},
        {"S", "  ", "v"},
        // Read back as a section header or a comment, such a key could never be found again.
        {"S", "[k", "v"},
        {"S", ";k", "v"},
        {"S", " #k", "v"},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(ini.write(c.section, c.key, c.value), kov::IniError) << c.key << "=" << c.value;
        EXPECT_FALSE(kov::PUTINI(c.section, c.key, c.value, (dir / "f.ini").string())) << c.key;
    }
    EXPECT_EQ(kov::test::read_file(dir / "f.ini"), "[S]\nk=1\n");

    // An unwritable folder: a clear error naming the file, and no change.
    IniFile nowhere(dir / "no-such-folder" / "x.ini");
    try {
        nowhere.write("S", "k", "v");
        FAIL() << "write into a missing folder succeeded";
    } catch (const kov::IniError& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-folder"), std::string::npos) << e.what();
    }
}

TEST(IniFile, SystemNamesGoThroughThePathMapping) {
    kov::test::TempFolder data("data");
    fs::create_directories(data / "inis");
    fs::create_directories(data / "drive" / "KOVT7DAT" / "Reports" / "RptIni");
    kov::test::ScopedSuiteSettings settings("[Drives]\nK=" + (data / "drive").string() +
                                            "\n[Folders]\nIni=" + (data / "inis").string() + "\n");
    // A blank name is WIN.INI in the Ini folder; a bare name goes there too.
    EXPECT_TRUE(kov::PUTINI("DISPLAY STRINGS 2.0", "ButtonOk", "&Ok"));
    EXPECT_EQ(kov::test::read_file(data / "inis" / "WIN.INI"), "[DISPLAY STRINGS 2.0]\r\nButtonOk=&Ok\r\n");
    EXPECT_TRUE(kov::PUTINI("DISPLAY STRINGS 2.0", "ButtonOk", "O&K", "KOVCPCS.INI"));
    EXPECT_EQ(kov::GETINI("display strings 2.0", "BUTTONOK", "", "kovcpcs.ini"), "O&K");
    // A drive path lands in the mapped folder, matching the existing folders without case.
    EXPECT_TRUE(kov::PUTINI("POPO", "LEFT", "65534", "K:\\KOVT7DAT\\REPORTS\\RPTINI\\LUSKAR.INI"));
    EXPECT_EQ(kov::GETINI("POPO", "LEFT", "0", "k:\\kovt7dat\\reports\\rptini\\luskar.ini"), "65534");
    EXPECT_TRUE(fs::exists(data / "drive" / "KOVT7DAT" / "Reports" / "RptIni" / "LUSKAR.INI"));
    // An unmapped drive: reads give the default, writes answer false.
    EXPECT_EQ(kov::GETINI("POPO", "LEFT", "0", "Q:\\X.INI"), "0");
    EXPECT_FALSE(kov::PUTINI("POPO", "LEFT", "1", "Q:\\X.INI"));
    EXPECT_THROW(IniFile::named("Q:\\X.INI"), kov::IniError);
}

TEST(IniFile, AWriteReplacesALinkStandingInItsPlaceAndNeverWritesThroughIt) {
    kov::test::TempFolder dir("ini");
    kov::test::write_file(dir / "elsewhere.txt", "[S]\nk=1\n");
    fs::create_symlink(dir / "elsewhere.txt", dir / "link.ini");
    IniFile(dir / "link.ini").write("S", "k", "2");
    EXPECT_FALSE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(kov::test::read_file(dir / "link.ini"), "[S]\nk=2\n");
    EXPECT_EQ(kov::test::read_file(dir / "elsewhere.txt"), "[S]\nk=1\n");
    // A link planted as the lock file: refused, and nothing made where it points.
    fs::create_symlink(dir / "made.txt", dir / ".locked.ini.lock");
    EXPECT_THROW(IniFile(dir / "locked.ini").write("S", "k", "v"), kov::IniError);
    EXPECT_FALSE(fs::exists(dir / "made.txt"));
    EXPECT_FALSE(fs::exists(dir / "locked.ini"));
}

TEST(IniFile, AWriteSweepsTheTemporaryFilesAKilledWriterLeft) {
    kov::test::TempFolder dir("ini");
    kov::test::write_file(dir / "f.ini", "[S]\nk=1\n");
    const std::vector<std::string> left = {".f.ini.0123456789abcdef.tmp", ".f.ini.fedcba9876543210.tmp"};
    const std::vector<std::string> others = {".g.ini.0123456789abcdef.tmp", // another file's
                                             ".f.ini.lock", ".f.ini.notrandomdigits.tmp", "f.ini.bak"};
    for (const auto& n : left)
        kov::test::write_file(dir / n, "[S]\nk=");
    for (const auto& n : others)
        kov::test::write_file(dir / n, "x");
    IniFile(dir / "f.ini").write("S", "k", "2");
    for (const auto& n : left)
        EXPECT_FALSE(fs::exists(dir / n)) << n;
    for (const auto& n : others)
        EXPECT_TRUE(fs::exists(dir / n)) << n;
    EXPECT_EQ(kov::test::read_file(dir / "f.ini"), "[S]\nk=2\n");
}

// Every line is a comment, a section header or a key line, and each writer's keys hold one of
// the values it wrote: a torn or interleaved file would break one of these.
void expect_well_formed(const std::string& text) {
    static const std::regex line(R"(; keep me|\[Other\]|other=untouched|\[Keys\]|w\d+k\d+=w\d+k\d+v\d+|)");
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find("\r\n", pos);
        ASSERT_NE(nl, std::string::npos) << "unterminated line in:\n" << text;
        std::string l = text.substr(pos, nl - pos);
        ASSERT_TRUE(std::regex_match(l, line)) << "bad line \"" << l << "\" in:\n" << text;
        pos = nl + 2;
    }
}

void write_many(const fs::path& file, int writer, int keys, int rounds) {
    IniFile ini(file);
    for (int r = 0; r < rounds; ++r)
        for (int k = 0; k < keys; ++k) {
            std::string key = "w" + std::to_string(writer) + "k" + std::to_string(k);
            ini.write("Keys", key, key + "v" + std::to_string(r));
        }
}

TEST(IniFile, ConcurrentWritersInThreadsAndProcessesNeverTearOrLoseKeys) {
    kov::test::TempFolder dir("ini");
    const fs::path file = dir / "shared.INI";
    const std::string head = "; keep me\r\n[Other]\r\nother=untouched\r\n";
    kov::test::write_file(file, head);
    constexpr int processes = 3, threads = 4, keys = 3, rounds = 25;

    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (!done) {
            expect_well_formed(kov::test::read_file(file));
            ++reads;
        }
    });

    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // A separate process with writer threads of its own.
            std::vector<std::thread> ts;
            for (int t = 0; t < threads; ++t)
                ts.emplace_back(write_many, file, (p + 1) * 10 + t, keys, rounds);
            for (auto& t : ts)
                t.join();
            ::_exit(0);
        }
        children.push_back(pid);
    }
    std::vector<std::thread> ts;
    for (int t = 0; t < threads; ++t)
        ts.emplace_back(write_many, file, t, keys, rounds);
    for (auto& t : ts)
        t.join();
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    done = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);

    const std::string text = kov::test::read_file(file);
    expect_well_formed(text);
    EXPECT_EQ(text.substr(0, head.size()), head);
    std::vector<int> writers;
    for (int t = 0; t < threads; ++t)
        writers.push_back(t);
    for (int p = 0; p < processes; ++p)
        for (int t = 0; t < threads; ++t)
            writers.push_back((p + 1) * 10 + t);
    for (int w : writers)
        for (int k = 0; k < keys; ++k) {
            std::string key = "w" + std::to_string(w) + "k" + std::to_string(k);
            EXPECT_EQ(kov::ini_find(text, "Keys", key), key + "v" + std::to_string(rounds - 1));
        }
    EXPECT_EQ(kov::ini_keys(text, "Keys").size(), writers.size() * keys);
}

} // namespace
