// The window manager's contract, through a small form over PO03POHEADER run headless: the
// requests (insert, change, delete, view), the OK pass and required fields, Cancel, field
// history and the previous/next record keys.
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/TOOLBARCLASS.h"
#include "platform/global/framework/TOOLBARUPDATECLASS.h"
#include "platform/global/framework/WINDOWMANAGER.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"
#include "tests/global/DataFixture.h"

#include <functional>
#include <optional>

using namespace kov;
using namespace kov::ctl;

namespace {

// Drives a WINDOWMANAGER form over the PO03POHEADER file on a headless display: each test first
// queues scripted steps and expected messages with screen.on and expect_message, then runs the
// form, which plays them back. form_decl builds the purchase order window. Form's INIT sets up the
// toolbar, Ctrl+H history, update file and Cancel button in a fixed order. The fixture's run binds
// the entries to the shared POH buffer and calls RUN. Tests check the response, GLOBALREQUEST and
// VCRREQUEST, what reached the file, and that the display logged no failures. Later sections check
// component call order, a navigation component and the unsaved-changes check.
WindowDecl form_decl() {
    WindowDecl d;
    d.name = "FormWindow";
    d.caption = "Purchase Order";
    // Only LOCATION is marked required; the required-field test relies on this, expecting "A value
    // is required in this field." when OK is clicked with it empty.
    d.add(entry("?POH:LOCATION", {}, "@s4").require())
        .add(entry("?POH:PONUMBER", {}, "@s8"))
        .add(entry("?POH:VENDCODE", {}, "@s9"))
        .add(entry("?POH:BUYER", {}, "@s25"))
        .add(button("?OK", {}, "&OK").default_button())
        .add(button("?Cancel", {}, "&Cancel"));
    return d;
}

// The buffer that ADDHISTORYFILE pairs with POH for Ctrl+H. The history test fills it through a
// saved insert, and the read-only test sets it by hand as the last saved record.
thread_local PO03POHEADERRecord History_POH;

// A form as a window procedure writes one: the request, the files, the history, priming.
class Form : public WINDOWMANAGER {
public:
    // "UpdateTestForm" is the name the headless scripts attach to through screen.on, so every
    // scripted test of this form uses it.
    explicit Form(Window& w) : WINDOWMANAGER(w, "UpdateTestForm") {}

    int INIT() override {
        // REQUEST is taken from GLOBALREQUEST before the base INIT and before the reset below. The
        // insert test expects GLOBALREQUEST to be 0 once the form has run.
        REQUEST = GLOBALREQUEST;
        if (int rc = WINDOWMANAGER::INIT()) return rc;
        ADDITEM(toolbar);
        // The update target is initialised against this manager before the toolbar is pointed at
        // it.
        update_target.INIT(*this);
        toolbar.ADDTARGET(update_target);
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        ADDHISTORYFILE(POH, History_POH);
        // VENDCODE and BUYER take part in Ctrl+H; PONUMBER does not, which the history test uses
        // to check that Ctrl+H there changes nothing.
        ADDHISTORYFIELD(window().number("?POH:VENDCODE"), 4);
        ADDHISTORYFIELD(window().number("?POH:BUYER"), 12);
        // VENDORADDR exists only in the declaration the read-only history test builds, so its
        // history field is added only when the control is present.
        if (window().exists(window().number("?POH:VENDORADDR")))
            ADDHISTORYFIELD(window().number("?POH:VENDORADDR"), 3);
        ADDUPDATEFILE(RELATE.PO03POHEADER);
        // The Cancel button ends the form with the response RequestCancelled, which the cancel,
        // delete and view tests expect from RUN.
        ADDITEM(window().number("?Cancel"), RequestCancelled);
        RELATE.PO03POHEADER.OPEN();
        // Tells KILL that the file was opened here and must be closed.
        FILESOPENED = true;
        // A view sets no OK control and primes nothing. The view test expects nothing to be
        // written whatever is typed.
        if (REQUEST != ViewRecord) {
            OKCONTROL = window().number("?OK");
            // A failing PRIMEUPDATE ends INIT with 5 before the window is opened.
            if (PRIMEUPDATE()) return 5;
        }
        OPEN();
        SETALERTS();
        return 0;
    }
    int KILL() override {
        // The base KILL runs first; the file is closed only if it succeeded and INIT got as far as
        // opening it.
        if (int rc = WINDOWMANAGER::KILL()) return rc;
        if (FILESOPENED) RELATE.PO03POHEADER.CLOSE();
        return 0;
    }
    // Runs when an insert is primed. The insert test sees "DEFAULT BUYER" on screen at open, and
    // the unsaved test counts an untouched insert as having nothing unsaved, so primed values are
    // the baseline.
    void PRIMEFIELDS() override { POH.BUYER = "DEFAULT BUYER"; }
    int TAKEACCEPTED() override {
        if (FIELD() == window().number("?POH:VENDCODE")) {
            // Latches true once the vendor is accepted while ACCEPTINGALL holds, so the insert
            // test can tell that OK re-accepts each field.
            pass_seen = pass_seen || ACCEPTINGALL();
            // "BAD" stands for a failing field check: selecting the field and returning Notify
            // keeps the focus on the vendor with no message. The required-field test checks both.
            if (POH.VENDCODE.clip() == "BAD") {
                window().select("?POH:VENDCODE");
                return Level.Notify; // the field's check stops
            }
        }
        return WINDOWMANAGER::TAKEACCEPTED();
    }

    // The test's answer where it gives one, else the framework's own.
    bool has_unsaved_changes() const override {
        // An empty optional falls through to the framework's own comparison; the closing test sets
        // it to force the question on or off.
        return unsaved ? *unsaved : WINDOWMANAGER::has_unsaved_changes();
    }

    TOOLBARCLASS toolbar;
    TOOLBARUPDATECLASS update_target;
    bool pass_seen = false;
    // Set by the fixture's run or left empty.
    std::optional<bool> unsaved;
};

// Opens the file through ACCESS so tests can insert and read records beside the form's own RELATE
// opening. VCRREQUEST is reset because several tests check what the form leaves in it.
class WindowManagerTest : public test::DataFolderTest {
protected:
    WindowManagerTest() {
        EXPECT_EQ(ACCESS.PO03POHEADER.OPEN(), 0);
        VCRREQUEST = 0;
    }
    ~WindowManagerTest() override { ACCESS.PO03POHEADER.CLOSE(); }

    void add(const char* loc, const char* po, const char* vendor) {
        // CLEAR first so fields left in POH by an earlier read do not go into the new record.
        ACCESS.PO03POHEADER.CLEAR();
        POH.LOCATION = loc;
        POH.PONUMBER = po;
        POH.VENDCODE = vendor;
        // An ASSERT inside a helper returns only from the helper; the calling test keeps running.
        ASSERT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
    }
    // Reads a header into the buffer as a browse leaves it before calling the form.
    bool read(const char* loc, const char* po) {
        POH.LOCATION = loc;
        POH.PONUMBER = po;
        // Fetches by the LOCATION and PONUMBER key and reports success as rc 0. Tests use it both
        // to load POH before a run and to check afterwards what the file holds.
        return ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM) == 0;
    }
    // The script must be queued before the call. The window and form are built fresh for each run
    // and destroyed on return, so pass_seen is copied out first.
    std::int32_t run(std::int32_t request, std::optional<bool> unsaved = std::nullopt) {
        GLOBALREQUEST = request;
        Window w(form_decl());
        w.bind("?POH:LOCATION", FieldRef(POH.LOCATION));
        w.bind("?POH:PONUMBER", FieldRef(POH.PONUMBER));
        w.bind("?POH:VENDCODE", FieldRef(POH.VENDCODE));
        w.bind("?POH:BUYER", FieldRef(POH.BUYER));
        Form form(w);
        form.unsaved = unsaved;
        std::int32_t response = form.RUN();
        pass_seen = form.pass_seen;
        return response;
    }

    HeadlessDisplay screen;
    // Declared after screen so it is built after it and torn down before it; it makes the headless
    // screen the display for the test.
    ScopedDisplay use{screen};
    bool pass_seen = false;
};

TEST_F(WindowManagerTest, InsertPrimesTheRecordAndWritesItOnOk) {
    screen.on("UpdateTestForm")
        .inspect([](Window& w) { EXPECT_EQ(w.screen_text(w.number("?POH:BUYER")), "DEFAULT BUYER"); })
        .type("?POH:LOCATION", "MAIN")
        .type("?POH:PONUMBER", "00000001")
        .type("?POH:VENDCODE", "ACME")
        .click("?OK");
    // A completed insert also leaves GLOBALREQUEST cleared, which INIT does.
    EXPECT_EQ(run(InsertRecord), RequestCompleted);
    EXPECT_TRUE(pass_seen) << "the vendor was accepted in the OK pass";
    EXPECT_EQ(GLOBALREQUEST, 0);
    ASSERT_TRUE(read("MAIN", "00000001"));
    EXPECT_EQ(POH.VENDCODE.clip(), "ACME");
    // The buyer was never typed: the primed value went to the file.
    EXPECT_EQ(POH.BUYER.clip(), "DEFAULT BUYER");
    EXPECT_TRUE(screen.failures().empty());
}

// A change edits what is in POH when the form starts, so the record is read first, as a browse
// would.
TEST_F(WindowManagerTest, ChangeUpdatesTheRecordReadBeforeTheCall) {
    add("MAIN", "00000001", "ACME");
    ASSERT_TRUE(read("MAIN", "00000001"));
    screen.on("UpdateTestForm").type("?POH:VENDCODE", "ZENITH").click("?OK");
    EXPECT_EQ(run(ChangeRecord), RequestCompleted);
    ASSERT_TRUE(read("MAIN", "00000001"));
    EXPECT_EQ(POH.VENDCODE.clip(), "ZENITH");
    // One record afterwards shows the change replaced the record and added none.
    EXPECT_EQ(ACCESS.PO03POHEADER.RECORDS(), 1);
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(WindowManagerTest, DeleteAsksFirstAndNoKeepsTheRecord) {
    add("MAIN", "00000001", "ACME");
    ASSERT_TRUE(read("MAIN", "00000001"));
    // Answering No to the delete question leaves the form open, so the script clicks Cancel to end
    // the first run.
    screen.on("UpdateTestForm").click("?OK").click("?Cancel");
    screen.expect_message("Are you sure you want to delete this record?").answer("&No");
    EXPECT_EQ(run(DeleteRecord), RequestCancelled);
    // The record survives the No; the second run below answers Yes and it is gone.
    EXPECT_TRUE(read("MAIN", "00000001"));

    screen.on("UpdateTestForm").click("?OK");
    screen.expect_message("Are you sure you want to delete this record?").answer("&Yes");
    EXPECT_EQ(run(DeleteRecord), RequestCompleted);
    EXPECT_FALSE(read("MAIN", "00000001"));
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(WindowManagerTest, ViewWritesNothingWhateverIsTyped) {
    add("MAIN", "00000001", "ACME");
    ASSERT_TRUE(read("MAIN", "00000001"));
    // CHANGED is typed, OK clicked and F7 pressed; the run still ends cancelled with the file
    // unchanged.
    screen.on("UpdateTestForm").type("?POH:VENDCODE", "CHANGED").click("?OK").press(F7Key);
    EXPECT_EQ(run(ViewRecord), RequestCancelled);
    // F7 is pressed here; the test expects the forward request to be left for the caller even
    // though nothing is saved.
    EXPECT_EQ(VCRREQUEST, VcrForward) << "moving on from a view needs no save";
    EXPECT_TRUE(screen.failures().empty());
    ASSERT_TRUE(read("MAIN", "00000001"));
    EXPECT_EQ(POH.VENDCODE.clip(), "ACME");
}

TEST_F(WindowManagerTest, CancelAndCloseWriteNothing) {
    // Typing counts as unsaved work under the framework's own check, so Cancel here and the close
    // box below both ask to discard.
    screen.on("UpdateTestForm").type("?POH:LOCATION", "MAIN").type("?POH:PONUMBER", "1").click("?Cancel");
    screen.expect_message("Discard the changes?").answer("&Yes");
    EXPECT_EQ(run(InsertRecord), RequestCancelled);
    screen.on("UpdateTestForm").type("?POH:LOCATION", "MAIN").type("?POH:PONUMBER", "1").close();
    screen.expect_message("Discard the changes?").answer("&Yes");
    EXPECT_EQ(run(InsertRecord), RequestCancelled);
    // Neither insert reached the file after the discard.
    EXPECT_EQ(ACCESS.PO03POHEADER.RECORDS(), 0);
    EXPECT_TRUE(screen.failures().empty());
}

// Closing a form with unsaved work by its close box, Esc or Cancel asks first: No keeps the
// form open with what was typed, Yes discards as Cancel does. Without unsaved work, and on OK,
// nothing is asked.
TEST_F(WindowManagerTest, ClosingUnsavedWorkAsksDiscardTheChangesFirst) {
    // One way of leaving the form, with a name for the failure messages.
    struct Way {
        const char* name;
        std::function<void(HeadlessSteps&)> close;
    } ways[] = {
        {"close box", [](HeadlessSteps& s) { s.close(); }},
        {"Esc", [](HeadlessSteps& s) { s.press(EscKey); }},
        {"Cancel", [](HeadlessSteps& s) { s.click("?Cancel"); }},
    };
    for (const Way& way : ways) {
        // Each way runs three scripts: twice with unsaved forced true, then once forced false.
        HeadlessSteps steps = screen.on("UpdateTestForm");
        steps.type("?POH:LOCATION", "MAIN").type("?POH:PONUMBER", "00000009");
        // The first close is answered No, so the inspect that follows must find the form still
        // open with the number typed.
        way.close(steps);
        steps.inspect([](Window& w) {
            EXPECT_TRUE(w.is_open());
            EXPECT_EQ(w.screen_text(w.number("?POH:PONUMBER")), "00000009") << "nothing typed is lost";
        });
        way.close(steps);
        // Questions are queued in order: the first close gets No, the second Yes.
        screen.expect_message("Discard the changes?").answer("&No");
        screen.expect_message("Discard the changes?").answer("&Yes");
        // Unsaved is forced true so the question is asked whatever the framework would compute.
        EXPECT_EQ(run(InsertRecord, true), RequestCancelled) << way.name;
        EXPECT_EQ(ACCESS.PO03POHEADER.RECORDS(), 0) << way.name;

        // With unsaved forced false the close must not ask. No message is queued, so the failures
        // check below catches an unexpected question.
        HeadlessSteps plain = screen.on("UpdateTestForm");
        plain.type("?POH:LOCATION", "MAIN");
        way.close(plain);
        EXPECT_EQ(run(InsertRecord, false), RequestCancelled) << way.name << ": nothing to ask about";
        EXPECT_TRUE(screen.failures().empty()) << way.name << ::testing::PrintToString(screen.failures());
    }
    // Even with unsaved forced true, OK writes the record without a question.
    screen.on("UpdateTestForm").type("?POH:LOCATION", "MAIN").type("?POH:PONUMBER", "00000009").click("?OK");
    EXPECT_EQ(run(InsertRecord, true), RequestCompleted) << "OK saves without a question";
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

// A text the field's picture refuses is told about in the person's terms, stays on screen with
// the focus, and is selected so the next keystroke replaces it.
TEST(WindowManagerRefusal, RefusedTextSaysWhatTheFieldTakesAndKeepsTheFocus) {
    // A control, the text typed into it and the exact message expected when Tab leaves it.
    struct Case {
        const char* control;
        const char* typed;
        const char* message;
    } cases[] = {
        {"?Quantity", "abc", "Quantity takes a number of up to 6 digits before the point and 2 after it."},
        {"?Quantity", "12345678",
         "Quantity takes a number of up to 6 digits before the point and 2 after it."},
        {"?Copies", "-2", "Copies takes a number of up to 3 digits, without a point, not below zero."},
        {"?DueDate", "13/45/26", "Date Due takes a date as mm/dd/yy."},
        {"?DateTo", "2/30/2026", "J/E Dates takes a date as mm/dd/yyyy."},
        {"?Phone", "abc", "Phone takes digits as (###)###-####."},
    };
    // The window is declared once and reused for each case.
    WindowDecl d;
    d.name = "RefusalWindow";
    d.add(prompt("?Quantity:Prompt", {}, "&Quantity:"))
        .add(entry("?Quantity", {}, "@n-10.2"))
        .add(prompt("?Copies:Prompt", {}, "Copies:"))
        .add(entry("?Copies", {}, "@n3"))
        .add(entry("?DueDate", {}, "@d1"))
        .add(prompt("?Date:Prompt", {}, "J/E Dates:"))
        .add(entry("?DateFrom", {}, "@d2"))
        .add(prompt("?Date2:Prompt", {}, "through"))
        .add(entry("?DateTo", {}, "@d2"))
        .add(prompt("?Phone:Prompt", {}, "Phone:"))
        .add(entry("?Phone", {}, "@P(###)###-####P"))
        .add(button("?Cancel", {}, "&Cancel"));
    for (const Case& c : cases) {
        // A fresh display per case, so messages() holds only this case's message.
        HeadlessDisplay screen;
        ScopedDisplay use(screen);
        // thread_local statics: one variable of each kind is shared by every case's binding.
        thread_local Decimal<11, 2> quantity;
        thread_local std::int32_t copies, due, from, to;
        thread_local Str<10> phone;
        unsigned selects_before = 0;
        // Records the select count before Tab so the check after Tab can prove the refused text
        // was selected again.
        screen.on("RefusalTest")
            .type(c.control, c.typed)
            .inspect([&](Window& w) { selects_before = w.snapshot().selects; })
            .press(TabKey)
            .inspect([&](Window& w) {
                // The focus stays on the refused control instead of moving on with the Tab.
                EXPECT_EQ(w.control(w.focus()).id, c.control) << c.typed;
                EXPECT_EQ(w.screen_text(w.number(c.control)), c.typed) << "the refused text stays";
                EXPECT_GT(w.snapshot().selects, selects_before) << c.typed << ": its text is selected";
            })
            .click("?Cancel");
        // The one refusal message of the case, answered with button 1.
        screen.expect_message(c.message).answer(1);
        Window w(d);
        // The other names come from the prompts, with "&" and ":" dropped in the expected texts;
        // DateTo's message uses "J/E Dates", not the "through" prompt just before it.
        w.control("?DueDate").name = "Date Due"; // as a line editor names its column's entry
        w.bind("?Quantity", FieldRef(quantity));
        w.bind("?Copies", FieldRef(copies));
        w.bind("?DueDate", FieldRef(due));
        w.bind("?DateFrom", FieldRef(from));
        w.bind("?DateTo", FieldRef(to));
        w.bind("?Phone", FieldRef(phone));
        // A plain manager driven by hand instead of RUN: INIT, ADDITEM, OPEN, ASK, then KILL.
        WINDOWMANAGER manager(w, "RefusalTest");
        ASSERT_EQ(manager.INIT(), 0);
        manager.ADDITEM(w.number("?Cancel"), RequestCancelled);
        manager.OPEN();
        manager.ASK();
        manager.KILL();
        // Exactly one message per case, and its caption is "Invalid Entry".
        ASSERT_EQ(screen.messages().size(), 1u) << c.typed;
        EXPECT_EQ(screen.messages()[0].request.caption, "Invalid Entry");
        EXPECT_TRUE(screen.failures().empty()) << c.typed << ::testing::PrintToString(screen.failures());
    }
}

TEST_F(WindowManagerTest, RequiredFieldAndStoppedFieldCheckKeepTheFormOpen) {
    screen.on("UpdateTestForm")
        .type("?POH:PONUMBER", "00000002")
        .click("?OK") // location missing
        .inspect([](Window& w) { EXPECT_EQ(w.focus(), w.number("?POH:LOCATION")); })
        .type("?POH:LOCATION", "MAIN")
        .type("?POH:VENDCODE", "BAD")
        .click("?OK") // the vendor's own check refuses
        .inspect([](Window& w) { EXPECT_EQ(w.focus(), w.number("?POH:VENDCODE")); })
        .type("?POH:VENDCODE", "GOOD")
        .click("?OK");
    // Only the missing location gives a message; the BAD vendor is refused silently by
    // TAKEACCEPTED.
    screen.expect_message("A value is required in this field.").answer(1);
    EXPECT_EQ(run(InsertRecord), RequestCompleted);
    EXPECT_EQ(ACCESS.PO03POHEADER.RECORDS(), 1);
    ASSERT_TRUE(read("MAIN", "00000002"));
    EXPECT_EQ(POH.VENDCODE.clip(), "GOOD");
    EXPECT_TRUE(screen.failures().empty());
}

// The first run saves a record with vendor ACME and buyer JONES, which becomes the history.
TEST_F(WindowManagerTest, CtrlHPutsBackTheFieldOfTheLastSavedRecord) {
    screen.on("UpdateTestForm")
        .type("?POH:LOCATION", "MAIN")
        .type("?POH:PONUMBER", "00000001")
        .type("?POH:VENDCODE", "ACME")
        .type("?POH:BUYER", "JONES")
        .click("?OK");
    ASSERT_EQ(run(InsertRecord), RequestCompleted);
    screen.on("UpdateTestForm")
        .type("?POH:LOCATION", "MAIN")
        .type("?POH:PONUMBER", "00000002")
        .press("?POH:VENDCODE", CtrlH)
        .press("?POH:PONUMBER", CtrlH) // no history on this field: nothing changes
        .click("?OK");
    ASSERT_EQ(run(InsertRecord), RequestCompleted);
    ASSERT_TRUE(read("MAIN", "00000002"));
    EXPECT_EQ(POH.VENDCODE.clip(), "ACME");
    // Ctrl+H was pressed only in the vendor, so the buyer keeps its primed value instead of JONES.
    EXPECT_EQ(POH.BUYER.clip(), "DEFAULT BUYER") << "only the field asked for comes back";
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(WindowManagerTest, CtrlHChangesOnlyWhatThePersonCouldType) {
    // The last record saved on this thread.
    ACCESS.PO03POHEADER.CLEAR();
    POH.VENDCODE = "ACME";
    POH.BUYER = "JONES";
    // Sets the history by hand instead of saving a record first.
    History_POH = POH;

    enum Fix { Nothing, ReadOnly, Disabled, Hidden };
    // Each case: where Ctrl+H is pressed, which control is fixed and how, the expected return of
    // RESTOREHISTORY and the text the control shows afterwards.
    const struct {
        const char* control; // Ctrl+H here
        const char* fixed;   // this control is
        Fix how;
        bool restored;
        const char* after; // what the control's field holds then
    } cases[] = {
        {"?POH:BUYER", "?POH:BUYER", Nothing, true, "JONES"},
        {"?POH:VENDCODE", "?POH:VENDCODE", ReadOnly, false, "BOLTCO"},
        {"?POH:VENDCODE", "?POH:VENDCODE", Disabled, false, "BOLTCO"},
        {"?POH:BUYER", "?POH:BUYER", Hidden, false, "SMITH"},
        // A group over vendor and address: not while a field inside it is fixed.
        {"?POH:VENDORADDR", "?POH:BUYER", ReadOnly, true, "ACME"},
        {"?POH:VENDORADDR", "?POH:VENDCODE", ReadOnly, false, "BOLTCO"},
        {"?POH:VENDORADDR", "?POH:VENDCODE", Disabled, false, "BOLTCO"},
    };
    // Adds VENDORADDR so Form's INIT registers its history field.
    WindowDecl decl = form_decl();
    decl.add(entry("?POH:VENDORADDR", {}, "@s12"));
    GLOBALREQUEST = InsertRecord;
    Window w(decl);
    w.bind("?POH:LOCATION", FieldRef(POH.LOCATION));
    w.bind("?POH:PONUMBER", FieldRef(POH.PONUMBER));
    w.bind("?POH:VENDCODE", FieldRef(POH.VENDCODE));
    w.bind("?POH:BUYER", FieldRef(POH.BUYER));
    w.bind("?POH:VENDORADDR", FieldRef(POH.VENDORADDR()));
    Form form(w);
    auto steps = screen.on("UpdateTestForm");
    PO03POHEADERRecord primed;
    // Taken at open, after priming, and put back after every case.
    steps.inspect([&](Window&) { primed = POH; });
    for (const auto& c : cases)
        steps.inspect([&](Window& win) {
            // Puts values different from the history into the buffer, so a restore shows as ACME
            // or JONES.
            POH.VENDCODE = "BOLTCO";
            POH.BUYER = "SMITH";
            const int fixed = win.number(c.fixed);
            // The three calls clear the other two fixes, so each case applies only its own.
            win.set_read_only(fixed, c.how == ReadOnly);
            win.disable(fixed, c.how == Disabled);
            win.hide(fixed, c.how == Hidden);
            const std::string what = std::string(c.control) + " with " + c.fixed + " fixed " +
                                     std::to_string(static_cast<int>(c.how));
            // RESTOREHISTORY returns whether anything was restored; for the group, true when the
            // buyer is fixed and ACME comes back, false whenever the vendor is fixed.
            EXPECT_EQ(form.RESTOREHISTORY(win.number(c.control)), c.restored) << what;
            // Reads the field bound to the control and clips it, so the check sees what the
            // control holds, not the screen.
            EXPECT_EQ(std::string(kov::clip(win.use(win.number(c.control)).get().text())), c.after) << what;
            win.set_read_only(fixed, false);
            win.disable(fixed, false);
            win.hide(fixed, false);
            POH = primed; // nothing to discard when the form is cancelled
            // Shows the restored buffer before the next case runs.
            win.display();
        });
    steps.click("?Cancel");
    // The form was built before the script, and RUN plays the queued inspects before the Cancel.
    EXPECT_EQ(form.RUN(), RequestCancelled);
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

TEST_F(WindowManagerTest, NextRecordKeySavesThenLeavesTheWishForTheCaller) {
    add("MAIN", "00000001", "ACME");
    ASSERT_TRUE(read("MAIN", "00000001"));
    // F7 in a change saves the edit and ends the run as completed.
    screen.on("UpdateTestForm").type("?POH:VENDCODE", "NEXTONE").press(F7Key);
    EXPECT_EQ(run(ChangeRecord), RequestCompleted);
    // The forward request is left in VCRREQUEST for the caller to move on.
    EXPECT_EQ(VCRREQUEST, VcrForward);
    ASSERT_TRUE(read("MAIN", "00000001"));
    EXPECT_EQ(POH.VENDCODE.clip(), "NEXTONE");
    EXPECT_TRUE(screen.failures().empty());
}

TEST_F(WindowManagerTest, FailedWriteKeepsTheFormOpenAndTheTyping) {
    add("MAIN", "00000001", "ACME");
    // PONUMBER 00000001 is already on file, so the insert on OK fails.
    screen.on("UpdateTestForm")
        .type("?POH:LOCATION", "MAIN")
        .type("?POH:PONUMBER", "00000001") // already on file
        .click("?OK")
        .inspect([](Window& w) {
            // After the failed write the form must still be open with the typing kept.
            EXPECT_TRUE(w.is_open());
            EXPECT_EQ(w.screen_text(w.number("?POH:PONUMBER")), "00000001");
        })
        .click("?Cancel");
    EXPECT_EQ(run(InsertRecord), RequestCancelled);
    // The file still holds only the record added before the run.
    EXPECT_EQ(ACCESS.PO03POHEADER.RECORDS(), 1);
}

} // namespace

namespace {

// A component that writes down when the manager calls it.
struct Recorder : WindowComponent {
    // log is a reference, so the vector must outlive the Recorder.
    Recorder(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    void attach(WINDOWMANAGER& m) override {
        manager = &m;
        log.push_back(name + ".attach");
    }
    // Only Accepted events are logged, keeping other events out of the expected sequence.
    void prepare_event() override {
        if (manager->EVENT() == event::Accepted) log.push_back(name + ".prepare");
    }
    int take_event() override {
        if (manager->EVENT() != event::Accepted) return Level.Benign;
        log.push_back(name + ".take");
        // When consume is set, Notify from this component stops the event before later components;
        // the log has no second.take for Go.
        return consume ? Level.Notify : Level.Benign;
    }
    void set_alerts() override { log.push_back(name + ".alerts"); }
    void kill() override { log.push_back(name + ".kill"); }
    std::string name;
    std::vector<std::string>& log;
    WINDOWMANAGER* manager = nullptr;
    bool consume = false;
};

// A manager that logs its own handler next to two Recorders.
class Logged : public WINDOWMANAGER {
public:
    Logged(Window& w, std::vector<std::string>& l) : WINDOWMANAGER(w, "Logged"), log(l) {}
    int INIT() override {
        // The base INIT's return is not checked.
        WINDOWMANAGER::INIT();
        ADDITEM(first);
        ADDITEM(second);
        // The expected log has one first.attach, so a repeated ADDITEM of a component has no
        // effect.
        ADDITEM(first); // twice: still once
        ADDITEM(window().number("?Cancel"), RequestCancelled);
        OPEN();
        SETALERTS();
        return 0;
    }
    int TAKEACCEPTED() override {
        // Returning Notify here stops Stop before any component's take_event; the log shows only
        // the prepares and window.stop.
        if (FIELD() == window().number("?Stop")) {
            log.push_back("window.stop");
            return Level.Notify;
        }
        if (FIELD() == window().number("?Go")) log.push_back("window.go");
        return WINDOWMANAGER::TAKEACCEPTED();
    }
    // Declared before first and second, so it is bound before they take a reference to it; members
    // are built in declaration order.
    std::vector<std::string>& log;
    Recorder first{"first", log};
    Recorder second{"second", log};
};

TEST(WindowManagerComponents, HandlersComeFirstThenComponentsInOrderAndKillInReverse) {
    HeadlessDisplay screen;
    ScopedDisplay use{screen};
    WindowDecl d;
    d.name = "Logged";
    d.add(button("?Go", {}, "Go")).add(button("?Stop", {}, "Stop")).add(button("?Cancel", {}, "Cancel"));
    std::vector<std::string> log;
    screen.on("Logged").click("?Go").click("?Stop").click("?Cancel");
    Window w(d);
    Logged win(w, log);
    win.first.consume = true;
    EXPECT_EQ(win.RUN(), RequestCancelled);
    // Order expected: attach and alerts in adding order; for each Accepted event all prepares,
    // then the window's handler, then takes; kill in reverse.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "first.attach", "second.attach", "first.alerts", "second.alerts",
                       // Go: both prepare, the window, then the first component consumes it
                       "first.prepare", "second.prepare", "window.go", "first.take",
                       // Stop: the window's handler stops it before any component
                       "first.prepare", "second.prepare", "window.stop",
                       // Cancel: the manager closes; the first component still sees it
                       "first.prepare", "second.prepare", "first.take", "second.kill", "first.kill"}));
    EXPECT_TRUE(screen.failures().empty());
}

} // namespace

namespace {

// A record navigation that moves the form to the next header itself.
struct NextHeader : WindowComponent {
    // Returns false for anything but the forward request, leaving it to the framework. Otherwise
    // it loads 00000002 into POH and reports whether the fetch worked.
    bool take_vcr(int vcr) override {
        if (vcr != VcrForward) return false;
        // The test expects "SAVED" here: the edit is written before this is called.
        calls.push_back(POH.VENDCODE.clip()); // what was saved before the move
        POH.LOCATION = "MAIN";
        POH.PONUMBER = "00000002";
        return ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM) == 0;
    }
    std::vector<std::string> calls;
};

class NavigatedForm : public Form {
public:
    using Form::Form;
    int INIT() override {
        // Added before Form's INIT, so the navigation is the first component.
        ADDITEM(navigation);
        return Form::INIT();
    }
    NextHeader navigation;
};

TEST_F(WindowManagerTest, RecordNavigationComponentMovesTheFormAfterTheSave) {
    add("MAIN", "00000001", "ACME");
    add("MAIN", "00000002", "BETA");
    ASSERT_TRUE(read("MAIN", "00000001"));
    screen.on("UpdateTestForm")
        .type("?POH:VENDCODE", "SAVED")
        .press(F7Key)
        .inspect([](Window& w) { EXPECT_EQ(w.screen_text(w.number("?POH:VENDCODE")), "BETA"); })
        .type("?POH:VENDCODE", "BETA2")
        .click("?OK");
    GLOBALREQUEST = ChangeRecord;
    Window w(form_decl());
    w.bind("?POH:LOCATION", FieldRef(POH.LOCATION));
    w.bind("?POH:PONUMBER", FieldRef(POH.PONUMBER));
    w.bind("?POH:VENDCODE", FieldRef(POH.VENDCODE));
    w.bind("?POH:BUYER", FieldRef(POH.BUYER));
    NavigatedForm form(w);
    EXPECT_EQ(form.RUN(), RequestCompleted);
    EXPECT_EQ(form.navigation.calls, std::vector<std::string>{"SAVED"});
    // The navigation returned true, so VCRREQUEST is left at VcrNone.
    EXPECT_EQ(VCRREQUEST, VcrNone) << "the form moved itself: nothing left for the caller";
    ASSERT_TRUE(read("MAIN", "00000001"));
    EXPECT_EQ(POH.VENDCODE.clip(), "SAVED");
    ASSERT_TRUE(read("MAIN", "00000002"));
    EXPECT_EQ(POH.VENDCODE.clip(), "BETA2");
    EXPECT_TRUE(screen.failures().empty());
}

} // namespace

namespace {

// A form that counts its writes and lets the script ask whether it holds unsaved changes.
class CountingForm : public Form {
public:
    using Form::Form;
    int TAKECOMPLETED() override {
        const int rc = Form::TAKECOMPLETED();
        // Only a completed write with rc 0 is counted.
        if (rc == 0) ++writes;
        return rc;
    }
    int writes = 0;
};

struct ChangeCase {
    const char* name;
    std::int32_t request;
    std::function<void(HeadlessSteps&)> steps; // before the question is asked
    bool unsaved;
    // Writes expected after OK; an untouched insert still writes once.
    int writes; // on OK
};

TEST_F(WindowManagerTest, UnsavedChangesAreWhatDiffersFromTheRecordAsRead) {
    const ChangeCase cases[] = {
        {"change, nothing typed", ChangeRecord, [](HeadlessSteps&) {}, false, 0},
        {"change, typed, not yet left", ChangeRecord,
         [](HeadlessSteps& s) { s.type("?POH:VENDCODE", "ZENITH"); }, true, 1},
        {"change, typed and taken", ChangeRecord,
         [](HeadlessSteps& s) { s.type("?POH:VENDCODE", "ZENITH").press(TabKey); }, true, 1},
        {"change, typed and put back", ChangeRecord,
         [](HeadlessSteps& s) {
             s.type("?POH:VENDCODE", "ZENITH").press(TabKey).type("?POH:VENDCODE", "ACME").press(TabKey);
         },
         false, 0},
        {"insert, nothing typed", InsertRecord, [](HeadlessSteps&) {}, false, 1},
        {"insert, typed", InsertRecord, [](HeadlessSteps& s) { s.type("?POH:BUYER", "JONES"); }, true, 1},
        {"view, typed", ViewRecord, [](HeadlessSteps& s) { s.type("?POH:VENDCODE", "ZENITH"); }, false, 0},
    };
    for (const ChangeCase& c : cases) {
        // Removes both keys so each case starts with only 00000001 on file.
        POH.LOCATION = "MAIN";
        for (const char* po : {"00000001", "00000002"}) {
            POH.PONUMBER = po;
            if (ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM) == 0) {
                ASSERT_EQ(ACCESS.PO03POHEADER.DELETE(), 0);
            }
        }
        add("MAIN", "00000001", "ACME");
        ASSERT_TRUE(read("MAIN", "00000001"));
        GLOBALREQUEST = c.request;
        Window w(form_decl());
        w.bind("?POH:LOCATION", FieldRef(POH.LOCATION));
        w.bind("?POH:PONUMBER", FieldRef(POH.PONUMBER));
        w.bind("?POH:VENDCODE", FieldRef(POH.VENDCODE));
        w.bind("?POH:BUYER", FieldRef(POH.BUYER));
        CountingForm form(w);
        HeadlessSteps steps = screen.on("UpdateTestForm");
        // No case has unsaved changes at open, primed insert included.
        steps.inspect([&](Window&) { EXPECT_FALSE(form.has_unsaved_changes()) << c.name << ": as opened"; });
        c.steps(steps);
        // Starts as the wrong answer, so the check fails if the inspect never runs.
        bool unsaved = !c.unsaved;
        steps.inspect([&](Window&) { unsaved = form.has_unsaved_changes(); });
        if (c.request == InsertRecord) // a record of its own, or the write fails
            steps.type("?POH:LOCATION", "MAIN").type("?POH:PONUMBER", "00000002");
        steps.click("?OK");
        // The script adds a Cancel after OK in a view, and the view case expects no write.
        if (c.request == ViewRecord) steps.click("?Cancel");
        form.RUN();
        // Typing and putting back the original value counts as no change.
        EXPECT_EQ(unsaved, c.unsaved) << c.name;
        EXPECT_EQ(form.writes, c.writes) << c.name;
    }
    EXPECT_TRUE(screen.failures().empty()) << ::testing::PrintToString(screen.failures());
}

} // namespace
