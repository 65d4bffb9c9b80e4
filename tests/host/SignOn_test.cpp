// Signing on to the demo company: the password the demo folder tells, the one-way form the user
// file and the sign-on keep, a wrong id or password refused with nothing set, and the action log
// naming the signed-on user of a generation run, and nobody once signed off.
#include "demo/DemoCompanyPurchasing.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/data/Files.h"
#include "platform/host/SignOn.h"
#include "platform/host/SignOnWindow.h"
#include "platform/runtime/Window.h"
#include "tests/host/DemoSuite.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace kov;

namespace {

class SignOnTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { suite_ = std::make_unique<test::DemoSuite>(); }
    static void TearDownTestSuite() { suite_.reset(); }
    // Clearing the kept password form before and after each test keeps one test's sign-on, or its
    // "signed on already" value, from reaching the next test.
    void SetUp() override { GLO.SECUSERPASSWORD = ""; }
    void TearDown() override { GLO.SECUSERPASSWORD = ""; }

    // The password the demo folder tells a person ("User DEMO, password ...").
    static std::string demo_password() {
        // Only the first line of the demo sign-on file is read; a line without the expected lead
        // gives "", which the 16-character check in the first TEST_F then fails on.
        std::ifstream in(suite_->folder() / demo::DemoSignOnFile);
        std::string line;
        std::getline(in, line);
        const std::string lead = "User DEMO, password ";
        return line.starts_with(lead) ? line.substr(lead.size()) : std::string();
    }
    // Signs on through the window with `id` and `password`, answering a refusal's message.
    // `refusal` is the message expected, "" for none.
    std::string sign_on_with(const std::string& id, const std::string& password,
                             const std::string& refusal = {}) {
        // The presses are set up on the headless display before run_sign_on is called below, so
        // the window meets them as it opens.
        auto w = screen_.on("SignOnWindow").type("?UserID", id).type("?Password", password).click("?OK");
        // On a refusal, the message is answered and the password field's text is captured at that
        // moment; Cancel then closes the window, so run_sign_on returns without anyone signed on.
        if (!refusal.empty()) {
            screen_.expect_message(refusal).answer("&OK");
            w.inspect([&](Window& shown) {
                 password_after_refusal_ = shown.screen_text(shown.number("?Password"));
             }).click("?Cancel");
        }
        // The tests read the result as the signed-on user id, "" when nobody signed on.
        return host::run_sign_on();
    }
    // Runs a Generate Only for one vendor's requisitions; answers the action records it added.
    long long generate_for(const char* vendor) {
        // The action count is taken before and after the run; the difference is what this one run
        // added.
        const long long before = actions();
        // Without requisitions a run that adds nothing would prove nothing about who is logged.
        EXPECT_GT(requisitions(), 0);
        // The criteria pick one vendor as both ends of the range; Cancel closes the window after
        // Generate Only has run.
        screen_.on("CriteriaForGeneratingPOFromReq")
            .click("?POTypeVendor")
            .type("?LOC:VENDORFROM", vendor)
            .type("?LOC:VENDORTO", vendor)
            .click("?GenerateOnly")
            .click("?Cancel");
        // The exported procedure is called on this thread and plays the presses set up just above.
        suite_->exports("TAMBRILL").function<void()>("CriteriaForGeneratingPOFromReq")();
        // A run uses up its vendor's requisitions, and the demo company is shared by every test of
        // the suite, so each generation in this file uses a vendor no other run uses (ACME,
        // BOLTCO, CASCADE, DELTA).
        EXPECT_EQ(requisitions(vendor), 0) << "the run took " << vendor << "'s requisitions";
        return actions() - before;
    }
    // Requisitions at MAIN, the generation window's location (of one vendor, or all).
    static long long requisitions(const char* vendor = nullptr) {
        EXPECT_EQ(ACCESS.PO05REQUISITIONS.OPEN(), 0);
        long long n = 0;
        ACCESS.PO05REQUISITIONS.SET();
        while (ACCESS.PO05REQUISITIONS.TRYNEXT() == 0)
            n += PORQ.Location.clip() == "MAIN" && (!vendor || PORQ.VendCode.clip() == vendor);
        ACCESS.PO05REQUISITIONS.CLOSE();
        return n;
    }
    static long long actions() {
        EXPECT_EQ(ACCESS.KOVUSERACTIONS.OPEN(), 0);
        const long long n = ACCESS.KOVUSERACTIONS.RECORDS();
        ACCESS.KOVUSERACTIONS.CLOSE();
        return n;
    }
    // Adds (or replaces) a user of the demo company keeping `kept` as the password's form.
    static void keep_user(const std::string& id, const std::string& kept) {
        ASSERT_EQ(ACCESS.KOVUSERS.OPEN(), 0);
        // Any record with this id is deleted first, so the INSERT cannot collide with a user an
        // earlier test added to the shared company.
        ACCESS.KOVUSERS.CLEAR();
        KUSERS.UserID = id;
        if (ACCESS.KOVUSERS.TRYFETCH(KOVUSERSRecord::PKUSERID) == 0) ACCESS.KOVUSERS.DELETE();
        // A second CLEAR drops the fields of the record just fetched, so only UserID and Password
        // are set on the new one.
        ACCESS.KOVUSERS.CLEAR();
        KUSERS.UserID = id;
        KUSERS.Password = kept;
        ASSERT_EQ(ACCESS.KOVUSERS.INSERT(), 0);
        ACCESS.KOVUSERS.CLOSE();
    }
    // Gives "" for an id with no user record.
    static std::string kept_form(const std::string& id) {
        EXPECT_EQ(ACCESS.KOVUSERS.OPEN(), 0);
        ACCESS.KOVUSERS.CLEAR();
        KUSERS.UserID = id;
        std::string kept =
            ACCESS.KOVUSERS.TRYFETCH(KOVUSERSRecord::PKUSERID) == 0 ? KUSERS.Password.clip() : "";
        ACCESS.KOVUSERS.CLOSE();
        return kept;
    }
    // The whole action file is walked, and only the user of the last record reached is kept; the
    // tests take it as the latest action.
    static std::string last_action_user() {
        EXPECT_EQ(ACCESS.KOVUSERACTIONS.OPEN(), 0);
        ACCESS.KOVUSERACTIONS.SET();
        std::string user;
        while (ACCESS.KOVUSERACTIONS.TRYNEXT() == 0)
            user = KACTS.UserID.clip();
        ACCESS.KOVUSERACTIONS.CLOSE();
        return user;
    }

    static std::unique_ptr<test::DemoSuite> suite_;
    HeadlessDisplay screen_;
    ScopedDisplay use_{screen_};
    // Starting at "?" means a refusal whose field was never captured cannot pass the emptiness
    // check.
    std::string password_after_refusal_ = "?";
};

std::unique_ptr<test::DemoSuite> SignOnTest::suite_;

// The form is 20 characters, ignores trailing blanks in both id and password, changes with the
// user id and with letter case, differs from the earlier form, and is "" for an empty or all-blank
// password.
TEST(PasswordForm, IsSaltedByUserFillsTheFieldAndIsBlankForABlankPassword) {
    const std::string form = host::password_form("DEMO", "abc");
    EXPECT_EQ(form.size(), 20u);
    EXPECT_EQ(host::password_form("DEMO", "abc   "), form) << "the blanks a fixed-width field pads with";
    EXPECT_EQ(host::password_form("DEMO  ", "abc"), form);
    EXPECT_NE(host::password_form("CLERK", "abc"), form) << "another user, another form";
    EXPECT_NE(host::password_form("DEMO", "Abc"), form) << "case counts";
    EXPECT_NE(form, host::earlier_password_form("abc"));
    for (const char* blank : {"", "    "})
        EXPECT_EQ(host::password_form("DEMO", blank), "") << '"' << blank << '"';
}

TEST(PasswordForm, TheEarlierFormIsTheHeadOfTheSha256Digest) {
    const struct {
        const char* clear;
        const char* kept;
    } cases[] = {
        {"abc", "ba7816bf8f01cfea4141"},    // SHA-256 of "abc" begins ba7816bf 8f01cfea 414140de
        {"abc   ", "ba7816bf8f01cfea4141"}, // the blanks a fixed-width field pads with
        {"", ""},
    };
    // As with the new form, trailing blanks are dropped before hashing, and an empty password
    // gives "" instead of a digest.
    for (const auto& c : cases)
        EXPECT_EQ(host::earlier_password_form(c.clear), c.kept) << '"' << c.clear << '"';
}

TEST_F(SignOnTest, TheDemoTellsItsPasswordOnlyToItsOwnerAndKeepsOnlyItsForm) {
    const std::string password = demo_password();
    ASSERT_EQ(password.size(), 16u);
    // The sign-on file must grant no group or other permission bits, so only its owner can read
    // the clear password.
    const auto perms = std::filesystem::status(suite_->folder() / demo::DemoSignOnFile).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    ASSERT_EQ(ACCESS.KOVUSERS.OPEN(), 0);
    KUSERS.UserID = "DEMO";
    ASSERT_EQ(ACCESS.KOVUSERS.TRYFETCH(KOVUSERSRecord::PKUSERID), 0);
    EXPECT_EQ(KUSERS.Password.clip(), host::password_form("DEMO", password));
    EXPECT_NE(KUSERS.Password.clip(), password);
    ACCESS.KOVUSERS.CLOSE();
}

// The kept form typed as a password is refused too, so the form stored in the user file is not
// itself a way in.
TEST_F(SignOnTest, AWrongIdOrPasswordIsRefusedAndChangesNothing) {
    const std::string password = demo_password();
    const std::string wrong = "The User ID or password is not correct.";
    const struct {
        const char* what;
        std::string id, password, message;
    } cases[] = {
        {"wrong password", "DEMO", password + "x", wrong},
        {"another's id", "NOBODY", password, wrong},
        {"password in the form kept", "DEMO", host::password_form("DEMO", password), wrong},
        {"blank password", "DEMO", "", "Type your User ID and password."},
    };
    // Each case runs once with nobody signed on and once with a value already kept; a refusal must
    // leave either one exactly as it was.
    for (const std::string& before : {std::string(), std::string("signed on already")}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (before.empty() ? "" : ", " + before));
            GLO.SECUSERPASSWORD = before;
            EXPECT_EQ(sign_on_with(c.id, c.password, c.message), "");
            EXPECT_EQ(GLO.SECUSERPASSWORD.clip(), before);
            EXPECT_EQ(kov::clip(password_after_refusal_), "") << "the password is emptied for another try";
        }
    }
    // failures() collects what the headless display met unscripted, such as an unexpected message.
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(SignOnTest, ASignedOnUserIsNamedInTheActionLogAndNobodyOnceSignedOff) {
    ASSERT_EQ(sign_on_with("DEMO", demo_password()), "DEMO");
    EXPECT_EQ(GLO.SECUSERPASSWORD.clip(), host::password_form("DEMO", demo_password()));
    // One matching vendor run adds one action record, which must name DEMO.
    EXPECT_EQ(generate_for("ACME"), 1);
    EXPECT_EQ(last_action_user(), "DEMO");

    host::sign_off();
    EXPECT_FALSE(host::signed_on());
    // Once signed off, the same kind of run adds no action record at all.
    EXPECT_EQ(generate_for("BOLTCO"), 0);
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(SignOnTest, TwoUsersWithOnePasswordAreEachNamedAsThemselves) {
    keep_user("CLERK", host::password_form("CLERK", demo_password()));
    // The same password kept for two users gives two different forms, because the form depends on
    // the user id.
    EXPECT_NE(kept_form("CLERK"), kept_form("DEMO"));
    for (const char* who : {"CLERK", "DEMO"}) {
        SCOPED_TRACE(who);
        ASSERT_EQ(sign_on_with(who, demo_password()), who);
        EXPECT_EQ(generate_for(std::string(who) == "CLERK" ? "CASCADE" : "DELTA"), 1);
        EXPECT_EQ(last_action_user(), who);
    }
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(SignOnTest, AFormKeptTheEarlierWaySignsOnOnceAndIsKeptTheNewWayFromThen) {
    const std::string wrong = "The User ID or password is not correct.";
    keep_user("OLDHAND", host::earlier_password_form("old-secret"));
    // The wrong password must neither sign on nor rewrite the kept earlier form.
    EXPECT_EQ(sign_on_with("OLDHAND", "old-secrets", wrong), "");
    EXPECT_EQ(kept_form("OLDHAND"), host::earlier_password_form("old-secret"))
        << "a wrong try changes nothing";

    ASSERT_EQ(sign_on_with("OLDHAND", "old-secret"), "OLDHAND");
    // A right password kept the earlier way is rewritten in the new, per-user form, and that form
    // becomes the signed-on form.
    EXPECT_EQ(kept_form("OLDHAND"), host::password_form("OLDHAND", "old-secret"));
    EXPECT_EQ(GLO.SECUSERPASSWORD.clip(), kept_form("OLDHAND"));
    EXPECT_EQ(sign_on_with("OLDHAND", "old-secret"), "OLDHAND") << "and by the new form from then on";
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

TEST_F(SignOnTest, ALongPasswordIsTakenWholeOrRefusedNeverCut) {
    std::string long_one;
    // The pieces run "pass-0 " (7 characters) up to "pass-13 " (8), so the loop stops at 102
    // characters, ending in a blank.
    for (int i = 0; long_one.size() < 100; ++i)
        long_one += "pass-" + std::to_string(i) + ' ';
    const std::string too_long(host::LongestPassword + 1, 'x');
    keep_user("LONG", host::password_form("LONG", long_one));
    // HEAD keeps the form of the first 64 characters only, so a cut to 64 would let the whole
    // password in.
    keep_user("HEAD", host::password_form("HEAD", long_one.substr(0, 64)));
    // HUGE keeps the form of the first LongestPassword characters, so cutting too_long by one
    // would sign on; the refusal must come instead.
    keep_user("HUGE", host::password_form("HUGE", too_long.substr(0, host::LongestPassword)));

    EXPECT_EQ(sign_on_with("LONG", long_one), "LONG");
    EXPECT_EQ(sign_on_with("HEAD", long_one, "The User ID or password is not correct."), "")
        << "the first 64 characters are not the password typed";
    EXPECT_EQ(sign_on_with("HUGE", too_long, "A password has at most 254 characters."), "");
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

// A password whose 255th character is a blank: cut to the entry's 255 characters and then to
// its last non-blank one, it would pass for its first 254. Typed whole, or as the screen's entry
// keeps it (255 characters), it is refused.
TEST_F(SignOnTest, APasswordCutAfterABlankIsRefusedNotTakenShorter) {
    const std::string head(host::LongestPassword, 'y');
    keep_user("BLANK", host::password_form("BLANK", head));
    for (const std::string& typed : {head + ' ' + std::string(45, 'z'), head + ' '}) {
        SCOPED_TRACE(typed.size());
        EXPECT_EQ(sign_on_with("BLANK", typed, "A password has at most 254 characters."), "");
    }
    // Once the blank and the rest are gone, the same 254 characters are accepted.
    EXPECT_EQ(sign_on_with("BLANK", head), "BLANK") << "the 254 characters themselves sign on";
    EXPECT_TRUE(screen_.failures().empty()) << ::testing::PrintToString(screen_.failures());
}

} // namespace
