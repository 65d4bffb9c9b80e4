// A purchase-order form with its lines edited in place, run headless over PO03POHEADER and
// PO04PODetail: the form saves as the purchase-order form does (transaction, line editor's
// preparation, header, lines, commit), and the line editor and its column editors record every
// hook they are called through.
#pragma once

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/global/ERRORCLASS.h"
#include "platform/global/Globals.h"
#include "platform/global/data/FaultInjection.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "platform/global/framework/EDITENTRYCLASS.h"
#include "platform/global/framework/EDITENTRYLUCLASS.h"
#include "platform/global/framework/INVOICECLASS.h"
#include "platform/global/framework/WINDOWMANAGER.h"
#include "platform/runtime/ControlList.h"
#include "platform/runtime/Window.h"
#include "tests/global/DataFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace kov::test {

// Declares the form: three header entries bound to POH in run, a list with five columns (Quantity,
// Item, Description, Cost, Ext Cost), in-place edit entries with no position of their own, a
// look-up button for the item, and Insert, Change, Delete, OK (the default button) and Cancel.
inline WindowDecl lines_form_decl() {
    using namespace kov::ctl;
    WindowDecl d;
    d.name = "LinesForm";
    d.caption = "Purchase Order";
    d.add(entry("?POH:LOCATION", {4, 4, 30, 10}, "@s4"))
        .add(entry("?POH:PONUMBER", {40, 4, 40, 10}, "@s8"))
        .add(entry("?POH:VENDCODE", {90, 4, 40, 10}, "@s9"))
        .add(list("?List", {4, 20, 320, 100},
                  parse_list_format("40R(2)|M~Quantity~L(1)@n-10.2@80L(2)|M~Item~@s20@100L(2)|M~Description~@"
                                    "s150@50R(2)|M~Cost~@n-12.3@50R(2)|M~Ext Cost~@n-12.2@")))
        .add(entry("?EditQuantity", {}, "@n-10.2"))
        .add(entry("?EditItem", {}, "@s20"))
        .add(button("?EditItem:Lookup", {}, "..."))
        .add(entry("?EditCost", {}, "@n-12.3"))
        .add(button("?Insert", {4, 124, 40, 12}, "&Insert"))
        .add(button("?Change", {48, 124, 40, 12}, "Ch&ange"))
        .add(button("?Delete", {92, 124, 40, 12}, "&Delete"))
        .add(button("?OK", {200, 140, 40, 12}, "&OK").default_button())
        .add(button("?Cancel", {250, 140, 40, 12}, "&Cancel"));
    return d;
}

// Every hook call, in order, as "NAME" or "NAME(args)".
using CallLog = std::vector<std::string>;

// Strips spaces only, from both ends, because field and list texts come padded.
inline std::string trim(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    while (!s.empty() && s.front() == ' ')
        s.erase(0, 1);
    return s;
}

// A column editor that logs each hook as "name.HOOK". TAKEACCEPTED logs the trimmed value and
// answers 5 when `refuse` is set and returns true, otherwise 0.
class RecordingEditor : public SBRW::EDITENTRYCLASS {
public:
    RecordingEditor(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void INIT() override {
        log_.push_back(name_ + ".INIT");
        EDITENTRYCLASS::INIT();
    }
    void KILL() override {
        log_.push_back(name_ + ".KILL");
        EDITENTRYCLASS::KILL();
    }
    int TAKESELECTED() override {
        log_.push_back(name_ + ".TAKESELECTED");
        return 0;
    }
    int TAKEACCEPTED() override {
        log_.push_back(name_ + ".TAKEACCEPTED(" + trim(USEVAR.get().text()) + ")");
        return refuse && refuse(USEVAR.get()) ? 5 : 0;
    }
    std::function<bool(const Value&)> refuse;

private:
    CallLog& log_;
    std::string name_;
};

// The item column's editor with a look-up. It logs under the fixed name EditItem.
class RecordingLookupEditor : public SBRW::EDITENTRYLUCLASS {
public:
    explicit RecordingLookupEditor(CallLog& log) : log_(log) {}
    void INIT() override {
        log_.push_back("EditItem.INIT");
        EDITENTRYLUCLASS::INIT();
    }
    void KILL() override {
        log_.push_back("EditItem.KILL");
        EDITENTRYLUCLASS::KILL();
    }
    int TAKESELECTED() override {
        log_.push_back("EditItem.TAKESELECTED");
        return 0;
    }
    int TAKEACCEPTED() override {
        log_.push_back("EditItem.TAKEACCEPTED(" + trim(USEVAR.get().text()) + ")");
        return 0;
    }
    // The item look-up: chooses `chosen` unless it is empty (the person cancelled).
    int LOOKUP() override {
        log_.push_back("EditItem.LOOKUP");
        // With nothing chosen it answers 5 and leaves POD's item unchanged.
        if (chosen.empty()) return 5;
        POD.ITEMNUMBER = chosen;
        return 0;
    }
    std::string chosen;

private:
    CallLog& log_;
};

// The line editor. Its hooks log their calls, total the extended cost, and fill in the line's
// computed fields.
class RecordingLines : public SINV::INVOICECLASS {
public:
    explicit RecordingLines(CallLog& log) : log_(log) {}
    int BEFOREADDINGCHILD() override {
        log_.push_back("BEFOREADDINGCHILD(" + POD.ITEMNUMBER.clip() + ")");
        // Copies the header's vendor onto each new line before it is added.
        POD.VendCode = POH.VENDCODE; // as the purchase-order lines do
        return 0;
    }
    // Sums column 5 (Ext Cost) over rows 1 to RECORDS(). For example, rows of 10 and 20 give 30.
    // It also keeps what busy() reported while the totals ran.
    void CALCTOTALS() override {
        log_.push_back("CALCTOTALS");
        total = Decimal<13, 4>();
        for (int i = 1; i <= RECORDS(); ++i)
            total = total + Decimal<13, 4>(VALUE(i, 5).number());
        busy_during_totals = busy();
    }
    void GETEDITROW(int action) override {
        log_.push_back("GETEDITROW(" + std::to_string(action) + ")");
        INVOICECLASS::GETEDITROW(action);
    }
    bool ISEMPTYROW() override { return INVOICECLASS::ISEMPTYROW(); }
    void RESETFROMASK(int action, int response) override {
        log_.push_back("RESETFROMASK(" + std::to_string(action) + "," + std::to_string(response) + ")");
        // The extended cost follows quantity and cost, as the lines compute it.
        POD.EXTCOST = Decimal<13, 4>(POD.QTYORDER.num() * POD.COST.num());
        INVOICECLASS::RESETFROMASK(action, response);
    }
    // Answers the test's flag, which is false unless a test sets it.
    bool CONTINUEINSERT() override { return continue_insert; }

    Decimal<13, 4> total;
    int busy_during_totals = 0;
    bool continue_insert = false;

private:
    CallLog& log_;
};

// The form: header fields, the lines, and the save of the purchase-order form.
class LinesForm : public WINDOWMANAGER {
public:
    LinesForm(Window& w, CallLog& log)
        : WINDOWMANAGER(w, "LinesForm"), Lines(log), EditQuantity(log, "EditQuantity"), EditItem(log),
          EditCost(log, "EditCost"), log_(log) {}

    // REQUEST is read from GLOBALREQUEST before the base INIT, and both globals are zeroed
    // afterwards. The fields are added in list-column order (1 Quantity, 2 Item, 3 Description, 4
    // Cost, 5 Ext Cost), and the edit controls attach by those column numbers, so Description and
    // Ext Cost get no editor.
    int INIT() override {
        REQUEST = GLOBALREQUEST;
        if (int rc = WINDOWMANAGER::INIT()) return rc;
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        ADDUPDATEFILE(RELATE.PO03POHEADER);
        ADDITEM(window().number("?Cancel"), RequestCancelled);
        Lines.INIT(*this, window().number("?List"), RELATE.PO04PODetail, POD.PKLOCPOLINE);
        // Each line's location and PO number are tied to the header's.
        Lines.ADDLINK(POD.Location, POH.LOCATION);
        Lines.ADDLINK(POD.PONumber, POH.PONUMBER);
        Lines.ADDFIELD(POD.QTYORDER);
        Lines.ADDFIELD(POD.ITEMNUMBER);
        Lines.ADDFIELD(POD.DESCRIPTION);
        Lines.ADDFIELD(POD.COST);
        Lines.ADDFIELD(POD.EXTCOST);
        Lines.ADDEDITCONTROL(EditQuantity, 1, window().number("?EditQuantity"));
        Lines.ADDEDITCONTROL(EditItem, 2, window().number("?EditItem"), window().number("?EditItem:Lookup"));
        Lines.ADDEDITCONTROL(EditCost, 4, window().number("?EditCost"));
        Lines.InsertControl = window().number("?Insert");
        Lines.ChangeControl = window().number("?Change");
        Lines.DeleteControl = window().number("?Delete");
        Lines.POPUP = true;
        ADDITEM(Lines);
        // Both files join the transaction that TAKECOMPLETED begins and commits.
        Transaction.ADDFILE(ACCESS.PO03POHEADER);
        Transaction.ADDFILE(ACCESS.PO04PODetail);
        RELATE.PO03POHEADER.OPEN();
        RELATE.PO04PODetail.OPEN();
        FILESOPENED = true;
        // Any request other than ViewRecord sets the OK control and prepares the lines.
        // BEFOREPRIMEUPDATE answering 3 ends INIT with 3, and a failing PRIMEUPDATE ends it with
        // 5.
        if (REQUEST != ViewRecord) {
            OKCONTROL = window().number("?OK");
            if (int rc = Lines.BEFOREPRIMEUPDATE(); rc == 3) return rc;
            if (PRIMEUPDATE()) return 5;
        }
        OPEN();
        // Loads the lines only after OPEN.
        Lines.LOAD();
        SETALERTS();
        RESET();
        return 0;
    }
    int KILL() override {
        if (int rc = WINDOWMANAGER::KILL()) return rc;
        // Closes the files only if INIT got as far as opening them.
        if (FILESOPENED) {
            RELATE.PO03POHEADER.CLOSE();
            RELATE.PO04PODetail.CLOSE();
        }
        return 0;
    }
    // Saves in a fixed order: begin the transaction, prepare the lines, save the header through
    // the base class, save the lines, then commit. Any failure after the begin rolls back, logs
    // "ROLLBACK" and answers that step's code. A failed begin returns at once, with no rollback.
    int TAKECOMPLETED() override {
        if (int rc = Transaction.BEGINLOGOUT()) return rc;
        if (int rc = Lines.SAVEINIT()) {
            Transaction.ROLLBACK();
            log_.push_back("ROLLBACK");
            return rc;
        }
        if (int rc = WINDOWMANAGER::TAKECOMPLETED()) {
            Transaction.ROLLBACK();
            log_.push_back("ROLLBACK");
            return rc;
        }
        if (int rc = Lines.SAVE()) {
            Transaction.ROLLBACK();
            log_.push_back("ROLLBACK");
            return rc;
        }
        const int rc = Transaction.COMMIT();
        log_.push_back(rc ? "COMMIT FAILED" : "COMMIT");
        return rc;
    }

    RecordingLines Lines;
    RecordingEditor EditQuantity;
    RecordingLookupEditor EditItem;
    RecordingEditor EditCost;
    STRAN::TRANSACTIONMANAGER Transaction;

private:
    CallLog& log_;
};

// Opens both files and routes their errors to `errors`. The destructor clears injected faults,
// detaches the handler and closes the files.
class LineEditorTest : public DataFolderTest {
protected:
    LineEditorTest() {
        EXPECT_EQ(ACCESS.PO03POHEADER.OPEN(), 0);
        EXPECT_EQ(ACCESS.PO04PODetail.OPEN(), 0);
        errors.INIT();
        ACCESS.PO04PODetail.SETERRORS(&errors);
        ACCESS.PO03POHEADER.SETERRORS(&errors);
    }
    ~LineEditorTest() override {
        clear_faults();
        ACCESS.PO04PODetail.SETERRORS(nullptr);
        ACCESS.PO03POHEADER.SETERRORS(nullptr);
        ACCESS.PO03POHEADER.CLOSE();
        ACCESS.PO04PODetail.CLOSE();
    }

    // Static, and works on the global files and POH. The ASSERT returns only from this helper.
    static void add_header(const char* po, const char* vendor = "ACME") {
        ACCESS.PO03POHEADER.CLEAR();
        POH.LOCATION = "MAIN";
        POH.PONUMBER = po;
        POH.VENDCODE = vendor;
        ASSERT_EQ(ACCESS.PO03POHEADER.INSERT(), 0);
    }
    // The extended cost is quantity times cost, so a quantity of 3 at a cost of 5 gives 15.
    static void add_line(const char* po, int line, const char* item, long long qty, long long cost) {
        ACCESS.PO04PODetail.CLEAR();
        POD.Location = "MAIN";
        POD.PONumber = po;
        POD.LINE = static_cast<std::uint16_t>(line);
        POD.ITEMNUMBER = item;
        POD.DESCRIPTION = std::string("Description of ") + item;
        POD.QTYORDER = Decimal<11, 4>(qty);
        POD.COST = Decimal<11, 4>(cost);
        POD.EXTCOST = Decimal<13, 4>(qty * cost);
        POD.SERIALNO = std::string("SER-") + item; // no column shows it
        ASSERT_EQ(ACCESS.PO04PODetail.INSERT(), 0);
    }
    // Sets the header key from `po` and answers whether the read found it.
    static bool read_header(const char* po) {
        POH.LOCATION = "MAIN";
        POH.PONUMBER = po;
        return ACCESS.PO03POHEADER.TRYFETCH(POH.PKLOCPONUM) == 0;
    }
    // The lines on file for a purchase order: "line:item:qty" in key order.
    static std::vector<std::string> lines_on_file(const char* po) {
        std::vector<std::string> out;
        ACCESS.PO04PODetail.CLEAR();
        POD.Location = "MAIN";
        POD.PONumber = po;
        ACCESS.PO04PODetail.SET(POD.PKLOCPOLINE, POD.PKLOCPOLINE, 2);
        // The key walk runs on past this PO's lines, so the loop also stops once PONumber changes.
        // A row reads, for example, "1:WIDGET:3".
        while (ACCESS.PO04PODetail.TRYNEXT() == 0 && POD.PONumber == po)
            out.push_back(std::to_string(POD.LINE.value()) + ":" + POD.ITEMNUMBER.clip() + ":" +
                          std::to_string(POD.QTYORDER.num().to_integer()));
        return out;
    }

    // Runs the form for `request` on the header in the buffer (read it first for change).
    std::int32_t run(std::int32_t request) {
        GLOBALREQUEST = request;
        Window w(lines_form_decl());
        w.bind("?POH:LOCATION", FieldRef(POH.LOCATION));
        w.bind("?POH:PONUMBER", FieldRef(POH.PONUMBER));
        w.bind("?POH:VENDCODE", FieldRef(POH.VENDCODE));
        LinesForm form(w, log);
        // Points at the local form only while RUN lasts and is reset to null afterwards.
        form_ = &form;
        std::int32_t response = form.RUN();
        total = form.Lines.total;
        form_ = nullptr;
        return response;
    }
    // The rows the list showed last: "quantity|item|cost" per row.
    std::vector<std::string> shown_rows() const {
        std::vector<std::string> out;
        const WindowSnapshot* s = screen.window("LinesForm");
        // Empty when the form was never shown. Columns 0, 1 and 3 are quantity, item and cost.
        if (!s) return out;
        for (const auto& row : s->find("?List")->rows)
            out.push_back(trim(row[0].text) + "|" + trim(row[1].text) + "|" + trim(row[3].text));
        return out;
    }
    // The calls logged from the first one starting with `from` on.
    CallLog calls_from(const std::string& from) const {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].rfind(from, 0) == 0) return CallLog(log.begin() + static_cast<long>(i), log.end());
        return {};
    }

    HeadlessDisplay screen;
    // Declared after `screen`, so it is built after the display and destroyed before it. It keeps
    // the headless display in use for the fixture's lifetime.
    ScopedDisplay use{screen};
    ERRORCLASS errors;
    CallLog log;
    LinesForm* form_ = nullptr;
    Decimal<13, 4> total;
};

} // namespace kov::test
