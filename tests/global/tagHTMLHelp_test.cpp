// The help object: finding a topic's page in the help folder whatever its case and a leading
// "~", handing it to xdg-open as one argument, and saying so when there is no page.
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/help/tagHTMLHelp.h"
#include "tests/support/KitTestSupport.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace kov;

namespace {

// Builds a help folder holding one page at its top and one in a kov subfolder, points the suite
// settings' Help folder at it, and puts a bin folder first on the path. There a shell script named
// xdg-open appends each argument it gets, NUL-terminated, to a file that opened() splits back into
// one entry per argument. The tests call SetTopic and ShowTopic and check what was opened and
// which messages the headless display showed.
class HelpTest : public ::testing::Test {
protected:
    HelpTest()
        : help_("help"), bin_("bin"), settings_("[Folders]\nHelp=" + help_.path().string() + "\n"),
          path_(bin_.path()) {
        std::filesystem::create_directories(help_ / "kov");
        test::write_file(help_ / "kov" / "entermodifypos.htm", "<html></html>");
        test::write_file(help_ / "Browse Orders.htm", "<html></html>");
        // NUL ends each argument, so a page whose name has a blank still reads back as one entry.
        test::write_script(bin_ / "xdg-open", "#!/bin/sh\nprintf '%s\\0' \"$@\" >> '" +
                                                  (bin_ / "opened").string() + "'\nexit 0\n");
        help.Init("kov.chm", 123);
    }
    std::vector<std::string> opened() {
        // No file means xdg-open was never run.
        if (!std::filesystem::exists(bin_ / "opened")) return {};
        return test::split_nul(test::read_file(bin_ / "opened"));
    }

    test::TempFolder help_;
    test::TempFolder bin_;
    test::ScopedSuiteSettings settings_;
    // Built after bin_, whose path it takes; members are built in declaration order.
    test::ScopedPathPrefix path_;
    HeadlessDisplay screen;
    ScopedDisplay use{screen};
    tagHTMLHelp help;
};

TEST_F(HelpTest, TopicIsFoundWhateverItsCaseAndALeadingTilde) {
    // The expected list shows this resolves to entermodifypos.htm inside kov, despite the case and
    // the "~".
    help.SetTopic("~EnterModifyPOs.htm");
    EXPECT_TRUE(help.ShowTopic());
    EXPECT_TRUE(help.ShowTopic("BROWSE ORDERS.HTM")) << "a page with a blank in its name is one argument";
    EXPECT_EQ(opened(), (std::vector<std::string>{(help_ / "kov" / "entermodifypos.htm").string(),
                                                  (help_ / "Browse Orders.htm").string()}));
    EXPECT_TRUE(screen.messages().empty());
}

TEST_F(HelpTest, MissingTopicOrOneNamingAnotherFolderSaysSoAndOpensNothing) {
    // A page outside the help folder; the "../bin/secret.htm" topic must not open it.
    test::write_file(bin_ / "secret.htm", "x");
    const std::string looked =
        "|Looked in " + help_.path().string() + " and " + (help_ / "kov").string() + ".";
    screen.expect_message("There is no help page for this window (Nowhere.htm)." + looked).answer(1);
    screen.expect_message("There is no help page for this window (../bin/secret.htm)." + looked).answer(1);
    // No topic set and none given gives this message.
    screen.expect_message("This window has no help topic.").answer(1);
    EXPECT_FALSE(help.ShowTopic("Nowhere.htm"));
    EXPECT_FALSE(help.ShowTopic("../bin/secret.htm"));
    EXPECT_FALSE(help.ShowTopic());
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(HelpTest, ATopicWithoutAnExtensionIsFoundAsItsHtmPage) {
    test::write_file(help_ / "Form Printing Adjustment.htm", "<html></html>");
    EXPECT_TRUE(help.ShowTopic("Form Printing Adjustment"));
    EXPECT_EQ(opened(), (std::vector<std::string>{(help_ / "Form Printing Adjustment.htm").string()}));
    EXPECT_TRUE(screen.failures().empty());
}

// Status 3 is xdg-open's "no program for this": a machine without a browser. Either way the
// person learns where the page is, to open it by hand.
TEST_F(HelpTest, BrowserThatFailsIsReportedWithThePagesFile) {
    const std::string page = "|Open it by hand: " + (help_ / "kov" / "entermodifypos.htm").string();
    const struct {
        int status;
        std::string message;
    } cases[] = {
        {3, "The help page could not be shown: no program to open HTML pages was found." + page},
        {4, "The help page could not be shown: xdg-open ended with status 4." + page},
    };
    for (const auto& c : cases) {
        // Each case rewrites the script to exit with that status.
        test::write_script(bin_ / "xdg-open", "#!/bin/sh\nexit " + std::to_string(c.status) + "\n");
        screen.expect_message(c.message).answer(1);
        EXPECT_FALSE(help.ShowTopic("EnterModifyPOs.htm")) << c.status;
    }
    EXPECT_EQ(screen.messages().size(), 2u);
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

} // namespace
