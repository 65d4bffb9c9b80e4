// Two stations (processes) entering purchase orders into one data folder at the same time: every
// order gets its own number, the counter ends past the highest, and every order is whole.
#include "purchasing/entry/UpdatePO03PurOrders.h"
#include "tests/purchasing/entry/EntryFixture.h"

#include <set>
#include <spawn.h>
#include <sys/wait.h>

// Each station is started with this process's environment, so both stations see the same settings
// as the test that starts them.
extern char** environ;

using namespace kov;

namespace entry::test {
namespace {

// Two stations of 15 orders each make 30 orders, numbered 00000999 to 00001028, which leaves the
// counter at 00001029.
constexpr int OrdersPerStation = 15;

// One station's run, started by the test below in a process of its own.
TEST(TwoStations, DISABLED_Station) {
    // This is a plain TEST with no fixture, so the station sets its data drive and company code
    // itself.
    GLO.DATADRV = "K:\\";
    GLO.CURRENTCODE = "01";
    HeadlessDisplay screen;
    ScopedDisplay use{screen};
    for (int i = 0; i < OrdersPerStation; ++i) {
        screen.on("UpdatePO03PurOrders")
            .type("?POH:VENDCODE", "ACME")
            .click("?Insert")
            .type("?EditQuantity", "1")
            .type("?EditItem", "BOLT")
            .press(TabKey)
            .click("?Insert")
            .type("?EditQuantity", "2")
            .type("?EditItem", "NUT")
            .press(TabKey)
            .click("?OK");
        GLOBALREQUEST = InsertRecord;
        UpdatePO03PurOrders();
        std::string shown;
        // The messages the window showed are gathered so that a failed order reports what the
        // clerk would have seen.
        for (const ShownMessage& m : screen.messages())
            shown += m.request.text + " / ";
        ASSERT_EQ(GLOBALRESPONSE, RequestCompleted)
            << "order " << i << ": " << shown << ::testing::PrintToString(screen.failures());
    }
    release_thread_connections();
}

class TwoStationsTest : public EntryTest {};

TEST_F(TwoStationsTest, NoDuplicateNumbersAndEveryOrderWhole) {
    // The parent closes its files and connections while the stations write, then reopens them with
    // open_all to read what the stations wrote.
    close_all();
    release_thread_connections();
    // The test reads /proc/self/exe, so it runs only on Linux, and each station runs this same
    // test binary.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<pid_t> stations;
    for (int s = 0; s < 2; ++s) {
        std::vector<std::string> args{self, "--gtest_also_run_disabled_tests",
                                      "--gtest_filter=TwoStations.DISABLED_Station"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        // Both stations are spawned before either is waited on, so they enter orders at the same
        // time.
        ASSERT_EQ(::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ), 0);
        stations.push_back(pid);
    }
    for (pid_t pid : stations) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // A station that fails an assertion exits with a non-zero status.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "station " << pid;
    }
    open_all();

    std::set<std::string> numbers;
    ACCESS.PO03POHEADER.SET(POH.AKPONUM);
    while (ACCESS.PO03POHEADER.TRYNEXT() == 0)
        numbers.insert(POH.PONUMBER.clip());
    EXPECT_EQ(headers(), 2 * OrdersPerStation);
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(2 * OrdersPerStation)) << "no number twice";
    EXPECT_EQ(*numbers.begin(), "00000999");
    EXPECT_EQ(*numbers.rbegin(), "00001028");
    EXPECT_EQ(next_number(), "00001029");
    for (const std::string& po : numbers)
        EXPECT_EQ(lines_of("MAIN", po.c_str()).size(), 2u) << po;
    // BOLT starts with 5 on order and each of the 30 orders adds 1, giving 35.00; NUT gets 2 per
    // order, giving 60.00.
    EXPECT_EQ(on_order("MAIN", "BOLT"), std::to_string(5 + 2 * OrdersPerStation) + ".00");
    EXPECT_EQ(on_order("MAIN", "NUT"), std::to_string(2 * 2 * OrdersPerStation) + ".00");
}

} // namespace
} // namespace entry::test
