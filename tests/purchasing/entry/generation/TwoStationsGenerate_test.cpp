// Two stations (processes) generating purchase orders for one location at the same time: every
// requisition is ordered exactly once, no number is taken twice, and the quantities on order
// rise by exactly what was ordered.
#include "tests/purchasing/entry/generation/GenerationFixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace kov;

namespace entry::test {
namespace {

constexpr int Vendors = 120;
constexpr int PerVendor = 3;
const char* const Items[] = {"BOLT", "NUT", "WASHER"};

std::string vendor_code(int v) {
    char text[8];
    std::snprintf(text, sizeof text, "V%02d", v);
    return text;
}

// One station's run, started by the test below in a process of its own.
TEST(TwoStationsGenerate, DISABLED_Station) {
    GLO.DATADRV = "K:\\";
    GLO.CURRENTCODE = "01";
    // Both stations start together: when the test lays down the start file.
    const char* start = std::getenv("KOV_TEST_START_FILE");
    ASSERT_NE(start, nullptr);
    kov::test::write_file(std::string(start) + "." + std::to_string(::getpid()), "ready");
    while (!std::filesystem::exists(start))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    generation::GenerationCriteria c;
    c.location = "MAIN";
    c.one_per_vendor = true;
    const auto r = generation::GeneratePOsFromRequisitions(c);
    EXPECT_EQ(r.error, 0) << r.message;
    release_thread_connections();
}

class TwoStationsGenerateTest : public GenerationTest {};

TEST_F(TwoStationsGenerateTest, EveryRequisitionIsOrderedExactlyOnce) {
    // Quantity q (1, 2, ...) names each requisition; each vendor's are due on different days.
    int q = 0;
    std::map<std::string, int> wanted; // item -> total quantity
    for (int v = 0; v < Vendors; ++v)
        for (int k = 0; k < PerVendor; ++k) {
            ++q;
            add_req("MAIN", vendor_code(v).c_str(), day(10 + k), Items[k], std::to_string(q).c_str(), "1");
            wanted[Items[k]] += q;
        }
    add_req("EAST", "V00", day(10), "BOLT", "999", "1"); // another location's stays
    std::map<std::string, std::string> before;
    for (const char* item : Items)
        before[item] = on_order("MAIN", item);

    close_all();
    for (FILEMANAGER* f : extra_files())
        f->CLOSE();
    release_thread_connections();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::filesystem::path start = data_.path() / "start";
    ::setenv("KOV_TEST_START_FILE", start.c_str(), 1);
    std::vector<pid_t> stations;
    for (int s = 0; s < 2; ++s) {
        std::vector<std::string> args{self, "--gtest_also_run_disabled_tests",
                                      "--gtest_filter=TwoStationsGenerate.DISABLED_Station"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        ASSERT_EQ(::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ), 0);
        stations.push_back(pid);
    }
    ::unsetenv("KOV_TEST_START_FILE");
    // Both are waiting once each has laid down its ready file.
    for (int waited = 0; waited < 60000; ++waited) {
        int ready = 0;
        for (pid_t pid : stations)
            ready += std::filesystem::exists(start.string() + "." + std::to_string(pid));
        if (ready == 2) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kov::test::write_file(start, "go");
    for (pid_t pid : stations) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "station " << pid;
    }
    open_all();
    for (FILEMANAGER* f : extra_files())
        EXPECT_EQ(f->OPEN(), 0);

    EXPECT_EQ(requisitions(), 1) << "only EAST's is left";
    std::set<std::string> numbers;
    std::vector<std::string> heads;
    ACCESS.PO03POHEADER.SET(POH.AKPONUM);
    while (ACCESS.PO03POHEADER.TRYNEXT() == 0) {
        numbers.insert(POH.PONUMBER.clip());
        heads.push_back(POH.PONUMBER.clip());
    }
    EXPECT_EQ(numbers.size(), heads.size()) << "no number twice";
    EXPECT_GE(heads.size(), static_cast<std::size_t>(Vendors));
    char next[16];
    std::snprintf(next, sizeof next, "%08d", 999 + static_cast<int>(heads.size()));
    EXPECT_EQ(next_number(), next);
    // Each requisition's quantity is on exactly one line.
    std::multiset<int> ordered;
    for (const std::string& po : heads) {
        const auto lines = lines_of("MAIN", po.c_str());
        EXPECT_FALSE(lines.empty()) << po;
        for (const std::string& l : lines)
            ordered.insert(std::stoi(l.substr(l.find(':') + 1)));
    }
    std::multiset<int> expected;
    for (int i = 1; i <= q; ++i)
        expected.insert(i);
    EXPECT_EQ(ordered, expected);
    for (const char* item : Items)
        EXPECT_EQ(on_order("MAIN", item), (num(before[item].c_str()) + Num(wanted[item])).to_string(2))
            << item;
}

} // namespace
} // namespace entry::test
