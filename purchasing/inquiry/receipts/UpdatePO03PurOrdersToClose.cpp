/*
 * Runs the receipt form over one purchase-order header in POH and its lines in POD, with cell
 * editors that refuse any entry whose extended cost or totals would not fit. ReceiptLines shares
 * the list's extra row values with the editors through one RowValues. On save, its
 * BEFOREADDINGCHILD posts each row through post_receipt_line, using the PostingSettings that
 * ReceiptForm fills when it opens and again just before the lines are saved. Partial Close or Full
 * Close picks the close kind, and TAKECOMPLETED sets the header status from it and calls save.
 * Save checks for overflow, begins the transaction, updates the header, checks the serials again,
 * saves and posts the lines, logs the action, then commits or rolls back. A failure is kept in
 * last_failure and reported only after the rollback.
 */
#include "purchasing/inquiry/receipts/UpdatePO03PurOrdersToClose.h"

#include "common/CALENDARBRESK.h"
#include "common/ModuleServices.h"
#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/RecordGuard.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "platform/global/framework/EDITENTRYCLASS.h"
#include "platform/global/framework/EDITENTRYLUCLASS.h"
#include "platform/global/framework/INVOICECLASS.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Window.h"
#include "purchasing/common/OpenQuantity.h"
#include "purchasing/common/Overflow.h"
#include "purchasing/common/RecordBindings.h"
#include "purchasing/common/UserActionLog.h"
#include "purchasing/inquiry/receipts/CriteriaForDoubleCheck.h"
#include "purchasing/inquiry/receipts/ReceiptPosting.h"
#include "purchasing/inquiry/receipts/ReceiptVariables.h"
#include "resources/purchasing/UpdatePO03PurOrders.h"
#include "resources/purchasing/UpdatePO03PurOrdersToClose.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace receipts {

namespace {

using kov::Num;

// The form's values of the line list row besides the line record.
struct RowValues {
    // The line's open quantity as it was queued; the over-receipt warning compares the quantity
    // received now with this value.
    kov::Decimal<11, 2> QtyOpen;     // LOC:QtyOpen
    // Set to zero each time a row is queued, so every row starts out receiving nothing until it is
    // edited.
    kov::Decimal<11, 2> QtyReceived; // the quantity received now
    // The date, serial and cost as loaded, kept beside each row so posting and change detection
    // can compare against what is on file.
    std::int32_t DateOnFile = 0;
    kov::Str<25> SerialOnFile;
    kov::Decimal<11, 4> CostOnFile;
};

// List columns.
enum Column : int {
    // These numbers follow the order of the ADDFIELD calls in set_up, so a column moved there must
    // be renumbered here too.
    ColQtyOpen = 1,
    ColQtyReceived = 2,
    ColDateReceived = 3,
    ColCost = 4,
    ColItem = 5,
    ColDescription = 6,
    ColSerial = 7,
    ColExtCost = 8,
    // POD:QTYRECEIVED as loaded: what earlier saves already received, as distinct from what is
    // received now.
    ColQtyReceivedBefore = 9,
    ColQtyOrder = 10,
    ColDateOnFile = 11,
    ColSerialOnFile = 12,
    ColCostOnFile = 13,
};

// Stays None until a close button is chosen; TAKECOMPLETED will not save while it is None.
enum class CloseKind { None, Partial, Full };

// Declared ahead because the editors hold a ReceiptLines reference before that class is defined.
class ReceiptForm;
class ReceiptLines;

// Refuses a row's entry whose value would give a line or total the purchase order cannot hold:
// 5, or 0 when it fits.
int refuse_overflow(SBRW::EDITENTRYCLASS& editor, const ReceiptLines& lines, kov::Window* window);

// Warns when the quantity received now is more than the open quantity, but does not refuse it; the
// value stays.
class QuantityEditor : public SBRW::EDITENTRYCLASS {
public:
    QuantityEditor(RowValues& row, const ReceiptLines& lines) : row_(row), lines_(lines) {}
    int TAKESELECTED() override {
        // Set each time the cell is entered, so the warning can show once per entry.
        check_ = true;
        return 0;
    }
    int TAKEACCEPTED() override {
        // The overflow check runs first; an entry refused there returns 5 and shows no warning.
        if (refuse_overflow(*this, lines_, window()) != 0) return 5;
        // For example, with 10 open and 12 typed, the warning shows and the entry is still
        // accepted with 0.
        if (check_ && row_.QtyReceived.num() > row_.QtyOpen.num()) {
            kov::MESSAGE("Quantity Received is greater than Quantity Ordered.", "Warning",
                         kov::MessageIcon::None, kov::BUTTON_OK, kov::BUTTON_OK);
            // Cleared so a second accept within the same entry does not warn again.
            check_ = false;
        }
        return 0;
    }

private:
    RowValues& row_;
    const ReceiptLines& lines_;
    bool check_ = false; // the over-receipt check flag
};

// "Unit Cost": a plain entry whose product with the quantities must fit the line.
class CostEditor : public SBRW::EDITENTRYCLASS {
public:
    explicit CostEditor(const ReceiptLines& lines) : lines_(lines) {}
    // Returns 0 or 5. The cost just typed counts through POD.COST, because the row being edited is
    // read from the buffer.
    int TAKEACCEPTED() override { return refuse_overflow(*this, lines_, window()); }

private:
    const ReceiptLines& lines_;
};

class DateEditor : public SBRW::EDITENTRYLUCLASS {
public:
    // The lookup button fills POD.DATERECEIVED through module::look_up_date.
    int LOOKUP() override { return module::look_up_date(*this, POD.DATERECEIVED); }
};

class SerialEditor : public SBRW::EDITENTRYCLASS {
public:
    explicit SerialEditor(RowValues& row) : row_(row) {}
    // A failed read lets the entry through here. check_serials repeats the check under the
    // transaction, and a failed read there stops the save.
    int TAKEACCEPTED() override {
        PostingFailure failure;
        const SerialVerdict v = check_receipt_serial(POH.LOCATION.view(), POD.ITEMNUMBER.view(),
                                                     POD.SERIALNO.view(), row_.QtyReceived.num(), failure);
        if (v == SerialVerdict::Accepted || v == SerialVerdict::ReadFailed) return 0;
        kov::MESSAGE(serial_message(v), SerialCaption, kov::MessageIcon::None, kov::BUTTON_OK,
                     kov::BUTTON_OK);
        // The refused serial is cleared and the row redisplayed, so the row cannot keep it;
        // returning 5 refuses the entry.
        POD.SERIALNO.clear();
        DISPLAY();
        return 5;
    }

private:
    RowValues& row_;
};

// The line list. SAVE calls BEFOREADDINGCHILD once per row, and that call posts the row into
// inventory before the row is written.
class ReceiptLines : public SINV::INVOICECLASS {
public:
    ReceiptLines(RowValues& row, PostingSettings& settings) : row_(row), settings_(settings) {}

    // Runs as each POD line is queued: records the open quantity, clears the amount received now,
    // and keeps the on-file date, serial and cost.
    void SETQUEUERECORD() override {
        row_.QtyOpen = purchasing::open_quantity(POD).num();
        row_.QtyReceived = kov::Decimal<11, 2>();
        row_.DateOnFile = POD.DATERECEIVED.value();
        row_.SerialOnFile = POD.SERIALNO;
        row_.CostOnFile = POD.COST.num();
    }
    void GETEDITROW(int action) override {
        INVOICECLASS::GETEDITROW(action);
        // An edited row with no date gets today's date; rows_changed ignores this, so opening a
        // row alone is not a change.
        if (POD.DATERECEIVED.value() == kov::NoDate) POD.DATERECEIVED = kov::today();
    }
    // The line total, by the one extended-cost rule of receiving. The entries refuse what would
    // not fit; a value that would not anyway (lines as read) is left as it stands.
    void CALCTOTALS() override {
        // Uses the header's current status, so a recompute after a refused save, with the status
        // put back, returns to the ordered rule.
        const bool closing = POH.Status == "C";
        Num sum(0);
        for (int i = 1; i <= RECORDS(); ++i) {
            const Num ext = ext_cost(i, closing);
            // Only a value that fits is written into the row's cell, but every row adds to the sum
            // rounded to 4 places; for example, 3 ordered at 2.50 gives 7.5000 when not closing.
            if (purchasing::check_ext_cost(ext).empty()) SETVALUE(i, ColExtCost, kov::Value(ext.rounded(4)));
            sum = sum + ext.rounded(4);
        }
        // When the sum will not fit, Total keeps its previous value.
        if (kov::fits<decltype(Total)>(sum)) Total = sum;
    }
    // "" when every row's extended cost, by either close, the line total and the PO's total
    // (with its sales tax and freight) fit their fields; the row being edited counts with what
    // its editors hold. Otherwise the refusal naming the first that does not.
    std::string overflow_refusal() const {
        // Both closes are checked because the close is not yet known while entries are typed. For
        // example, with 5 ordered, 2 received before, 10 now and cost 1, closing gives 12 and not
        // closing gives 5.
        for (const bool closing : {false, true}) {
            Num sum(0);
            for (int i = 1; i <= RECORDS(); ++i) {
                const Num ext = ext_cost(i, closing);
                if (std::string m = purchasing::check_ext_cost(ext); !m.empty()) return m;
                sum = sum + ext.rounded(4);
            }
            if (std::string m = purchasing::check_fits<decltype(Total)>("Line Total", sum); !m.empty())
                return m;
            // The header total exactly as save writes it: the line total plus sales tax plus
            // freight.
            const Num total = sum + POH.SALESTAXAMOUNT.num() + POH.FREIGHTAMT.num();
            if (std::string m = purchasing::check_fits<decltype(POH.TOTALCOST)>("Total", total); !m.empty())
                return m;
        }
        return {};
    }
    // A nonzero return from post_receipt_line stops SAVE, and last_failure then says which read or
    // write failed.
    int BEFOREADDINGCHILD() override {
        ReceiptRow row;
        row.Received = row_.QtyReceived;
        row.DateOnFile = row_.DateOnFile;
        row.SerialOnFile = row_.SerialOnFile;
        return post_receipt_line(settings_, row, last_failure);
    }

    // True when a row receives something now or takes a unit cost other than the one on file:
    // what a save would store. The row being edited counts with what its editors hold, typed
    // text not yet taken included; the date an edit puts in by itself does not count.
    bool rows_changed() const {
        for (int i = 1; i <= RECORDS(); ++i) {
            // The row being edited is judged by the buffer and its editors, since its cells may
            // not yet hold what was typed.
            if (EDITACTION() != SINV::NoAction && i == EDITROW()) {
                if (!row_.QtyReceived.is_zero() || POD.COST.num() != row_.CostOnFile.num()) return true;
                continue;
            }
            // Any other row counts as changed when its cells show a quantity received now, or a
            // cost different from the cost on file.
            if (!VALUE(i, ColQtyReceived).number().is_zero() ||
                VALUE(i, ColCost).number() != VALUE(i, ColCostOnFile).number())
                return true;
        }
        return false;
    }

    kov::Decimal<11, 2> Total;   // the line total
    PostingFailure last_failure; // what stopped the last posting

private:
    // Row i's extended cost by the rule of receiving; the row being edited from the buffer.
    Num ext_cost(int i, bool closing) const {
        // The row being edited already has its line in POD, so that record is used directly.
        if (EDITACTION() != SINV::NoAction && i == EDITROW())
            return receipt_ext_cost(POD, row_.QtyReceived.num(), closing);
        // For any other row, a zeroed record is filled with just the three values receipt_ext_cost
        // reads from the cells.
        PO04PODetailRecord line{};
        line.QTYORDER = VALUE(i, ColQtyOrder).number();
        line.QTYRECEIVED = VALUE(i, ColQtyReceivedBefore).number();
        line.COST = VALUE(i, ColCost).number();
        return receipt_ext_cost(line, VALUE(i, ColQtyReceived).number(), closing);
    }

    RowValues& row_;
    PostingSettings& settings_;
};

int refuse_overflow(SBRW::EDITENTRYCLASS& editor, const ReceiptLines& lines, kov::Window* window) {
    // Every row and total is checked, not only the cell being accepted, since one entry changes
    // the line total and the PO total.
    const std::string refusal = lines.overflow_refusal();
    return refusal.empty() ? 0 : purchasing::refuse_line_entry(editor, window, refusal);
}

class ReceiptForm : public module::WindowFrame {
public:
    // Row and Settings are declared before Lines and the editors, so they are built first and
    // their references bind to live members.
    explicit ReceiptForm(kov::Window& w)
        : WindowFrame(w, window_setup()), Lines(Row, Settings), EditQuantity(Row, Lines), EditCost(Lines),
          EditSerial(Row) {}

    RowValues Row;
    PostingSettings Settings;
    ReceiptLines Lines;
    QuantityEditor EditQuantity;
    DateEditor EditDate;
    CostEditor EditCost;
    SerialEditor EditSerial;
    // Covers every file in written_files, added in set_up, so one rollback undoes all the writes
    // of a save.
    STRAN::TRANSACTIONMANAGER Transaction;

protected:
    void set_up() override {
        // Registers the header record and the listed fields with the form's history, which
        // SAVEHISTORY uses after a committed save.
        ADDHISTORYFILE(POH, history());
        for (auto [id, number] : {std::pair{"?POH:LOCATION", 1},
                                  {"?POH:PONUMBER", 2},
                                  {"?POH:VENDCODE", 4},
                                  {"?POH:POSTMONTH", 17},
                                  {"?POH:FREIGHTAMT", 24},
                                  {"?POH:SALESTAXAMOUNT", 26}})
            ADDHISTORYFIELD(window().number(id), number);
        ADDITEM(window().number("?Cancel"), kov::RequestCancelled);
        WATCHFILE(ACCESS.PO03POHEADER); // closing unsaved asks, as the order form does

        // The lines are those of this header's location and PO number, in PKLOCPOLINE order.
        Lines.INIT(*this, window().number("?List"), RELATE.PO04PODetail, POD.PKLOCPOLINE);
        Lines.ADDLINK(POD.Location, POH.LOCATION);
        Lines.ADDLINK(POD.PONumber, POH.PONUMBER);
        Lines.ADDFIELD(Row.QtyOpen);
        Lines.ADDFIELD(Row.QtyReceived);
        Lines.ADDFIELD(POD.DATERECEIVED);
        Lines.ADDFIELD(POD.COST);
        Lines.ADDFIELD(POD.ITEMNUMBER);
        Lines.ADDFIELD(POD.DESCRIPTION);
        Lines.ADDFIELD(POD.SERIALNO);
        Lines.ADDFIELD(POD.EXTCOST);
        Lines.ADDFIELD(POD.QTYRECEIVED);
        Lines.ADDFIELD(POD.QTYORDER);
        Lines.ADDFIELD(Row.DateOnFile);
        Lines.ADDFIELD(Row.SerialOnFile);
        Lines.ADDFIELD(Row.CostOnFile);
        Lines.ADDEDITCONTROL(EditQuantity, ColQtyReceived, window().number("?EditQtyReceived"));
        Lines.ADDEDITCONTROL(EditDate, ColDateReceived, window().number("?EditDateReceived"),
                             window().number("?EditDateReceived:Lookup"));
        Lines.ADDEDITCONTROL(EditCost, ColCost, window().number("?EditCost"));
        Lines.ADDEDITCONTROL(EditSerial, ColSerial, window().number("?EditSerial"));
        Lines.ChangeControl = window().number("?Select");
        // Rows can be neither added nor removed; a receipt only posts the lines already on the
        // order.
        Lines.INSERTALLOWED = false;
        Lines.DELETEALLOWED = false;
        Lines.POPUP = true;
        Lines.EDITFROMPOPUP = true;
        ADDITEM(Lines);

        // The same list the save writes, so every write it makes joins the transaction.
        for (FILEMANAGER* f : written_files())
            Transaction.ADDFILE(*f);
    }

    // opened_files is the written files plus the read-only vendor, location, company and user
    // files.
    void open_files() override {
        for (FILEMANAGER* f : opened_files())
            f->OPEN();
    }
    void close_files() override {
        for (FILEMANAGER* f : opened_files())
            f->CLOSE();
    }
    // No previous/next record keys: they would save without a close.
    void add_toolbar_targets() override {}

    int before_open() override {
        // A throw happens only when ERRORS is set, and Fatal keeps the form from opening in either
        // case.
        if (REQUEST == kov::InsertRecord || REQUEST == kov::DeleteRecord) {
            // As the inquiry form: a receipt never adds a purchase order nor removes one.
            if (ERRORS) ERRORS->THROW(REQUEST == kov::InsertRecord ? 25 : 14);
            return Level.Fatal;
        }
        // Any request other than change runs as a view, and nothing can be posted.
        viewing = REQUEST != kov::ChangeRecord;
        if (!viewing) {
            // Making Full Close the OK control sends its press through the OKCONTROL branch of
            // TAKEACCEPTED and so through choose_close.
            OKCONTROL = window().number("?FullClose");
            // A return of 3 from the list's prime-update step stops the form before it opens.
            if (Lines.BEFOREPRIMEUPDATE() == 3) return Level.Fatal;
        }
        return 0;
    }

    void after_open() override {
        // Other requests than change and view are shown as a view, under the window's own caption.
        if (REQUEST == kov::ViewRecord) window().set_caption("View Record");
        if (viewing) {
            window().disable(window().number("?PartialClose"));
            window().disable(window().number("?FullClose"));
        }
        {
            const kov::RecordGuard kept(POH);
            INLO.Location = POH.LOCATION;
            // A lookup that misses clears its record, so the settings taken below come out blank
            // rather than left over from an earlier record.
            if (ACCESS.IN03LOCATION.TRYFETCH(INLO.PKLOCATION) != 0) ACCESS.IN03LOCATION.CLEAR();
            if (ACCESS.IN01COMPANY.TRYFETCHFIRST() != 0) ACCESS.IN01COMPANY.CLEAR();
            APVEN.VendCode = POH.VENDCODE;
            if (ACCESS.AP02VENDOR.TRYFETCH(APVEN.UKVENDCODE) != 0) ACCESS.AP02VENDOR.CLEAR();
            if (ACCESS.PO01POCompany.TRYFETCHFIRST() != 0) ACCESS.PO01POCompany.CLEAR();
        }

        // The PO company's default post month, or today's month when it is 0; for example, 0 in
        // March gives 3.
        const int month = POCO.DefaultPostMonth.value();
        POH.POSTMONTH = static_cast<std::uint16_t>(month != 0 ? month : kov::month_of(kov::today()));

        // Costing and accounts are taken when the form opens; location, PO, vendor, month and
        // closing are filled only at save, from the header as it then stands.
        Settings.CostingMethod = INCO.CostingMethod;
        Settings.CompanyAccount1 = INCO.GLAccount1;
        Settings.CompanyAccount2 = INCO.GLAccount2;
        Settings.SkipDailyAudit = INCO.SkipDailyAudit == "Y";
        Settings.LocationAccount1 = INLO.GLAccount1;
        Settings.LocationAccount2 = INLO.GLAccount2;

        Lines.LOAD();
        RESET(true);
    }

    int TAKEACCEPTED() override {
        const int f = FIELD();
        // Freight and sales tax enter the PO total, so changing either is checked against
        // overflow_refusal and refused with Notify.
        if (!viewing && (is(f, "?POH:FREIGHTAMT") || is(f, "?POH:SALESTAXAMOUNT"))) {
            if (const std::string refusal = Lines.overflow_refusal(); !refusal.empty()) {
                purchasing::refuse_form_entry(window(), f, refusal);
                return Level.Notify;
            }
        }
        // Partial Close asks no questions and clears log_text, so no action is logged;
        // POSTCOMPLETED then leads to TAKECOMPLETED.
        if (!viewing && is(f, "?PartialClose")) {
            Close = CloseKind::Partial;
            log_text.clear();
            POSTCOMPLETED();
            return Level.Benign;
        }
        if (!viewing && f != 0 && f == OKCONTROL) {
            // A row still being edited must complete first, and the close must then be chosen; if
            // either fails, nothing is saved.
            if (Lines.EDITACTION() != SINV::NoAction && !Lines.COMPLETEROW()) return Level.Notify;
            if (!choose_close()) return Level.Notify;
        }
        return WindowFrame::TAKEACCEPTED();
    }

    // What closing now would drop: a row received (or costed anew) or a header field changed
    // from the record as the form opened it.
    bool has_unsaved_changes() const override {
        if (viewing) return false;
        // An open quantity or cost editor whose text has changed counts, even before the row is
        // completed.
        for (const char* editor : {"?EditQtyReceived", "?EditCost"})
            if (Lines.EDITACTION() != SINV::NoAction && window().control(window().number(editor)).changed)
                return true;
        return Lines.rows_changed() || record_changed();
    }

    int TAKECOMPLETED() override {
        // Saves only for a change request, with a close chosen; a view or any other request
        // returns Notify.
        if (viewing || REQUEST != kov::ChangeRecord || Close == CloseKind::None) return Level.Notify;
        const kov::Str<1> before = POH.Status;
        // Full gives "C"; partial turns "O" into "P" and "N" into "Q" and leaves any other status
        // as it was. For example, "N" with a partial close gives "Q".
        POH.Status = Close == CloseKind::Full ? "C"
                     : POH.Status == "O"      ? "P"
                     : POH.Status == "N"      ? "Q"
                                              : before;
        const int rc = save();
        // On failure the status and close are put back and log_text cleared, and totals are
        // recomputed under the restored status before the failure is reported.
        if (rc != 0) {
            POH.Status = before;
            Close = CloseKind::None;
            log_text.clear();
            Lines.CALCTOTALS();
            report_failure();
            return rc;
        }
        // History is written only after the commit succeeds.
        SAVEHISTORY();
        return 0;
    }

private:
    static module::WindowSetup window_setup() {
        module::WindowSetup s;
        s.procedure = "UpdatePO03PurOrdersToClose";
        s.help_topic = "PostPOReceipts.htm";
        s.close_button = "?Cancel";
        s.sheet = "?CurrentTab";
        return s;
    }
    static PO03POHEADERRecord& history() {
        // One history record per thread, kept between runs of the form on that thread.
        thread_local PO03POHEADERRecord history{};
        return history;
    }
    static std::vector<FILEMANAGER*> written_files() {
        return {&ACCESS.PO03POHEADER, &ACCESS.PO04PODetail, &ACCESS.IN02INVITEM,    &ACCESS.IN09TRANSHISTORY,
                &ACCESS.IN04SERIAL,   &ACCESS.PO02POITEM,   &ACCESS.IN06DAILYAUDIT, &ACCESS.KOVUSERACTIONS};
    }
    static std::vector<FILEMANAGER*> opened_files() {
        std::vector<FILEMANAGER*> files = written_files();
        for (FILEMANAGER* f : {&ACCESS.AP02VENDOR, &ACCESS.IN03LOCATION, &ACCESS.IN01COMPANY,
                               &ACCESS.PO01POCompany, &ACCESS.KOVUSERS})
            files.push_back(f);
        return files;
    }

    // Full Close: asks when lines are received short. False when the person returns to the PO.
    bool choose_close() {
        bool short_line = false;
        // A line is short when ordered minus received before is more than received now; for
        // example, 10 ordered, 4 before and 5 now gives open 6, which is more than 5.
        for (int i = 1; i <= Lines.RECORDS(); ++i) {
            const Num open =
                Lines.VALUE(i, ColQtyOrder).number() - Lines.VALUE(i, ColQtyReceivedBefore).number();
            if (open > Lines.VALUE(i, ColQtyReceived).number()) short_line = true;
        }
        char choice = 'C';
        if (short_line) {
            // The double-check window leaves its answer in MOD.CloseChoice: 'C' closes, 'P' saves
            // as partial, and anything else returns to the form.
            CriteriaForDoubleCheckAClose();
            choice = MOD.CloseChoice.view()[0];
        }
        if (choice != 'C' && choice != 'P') {
            Close = CloseKind::None;
            return false;
        }
        // Choosing 'P' at the prompt saves as a partial close even though Full Close was pressed,
        // and it is logged as such.
        Close = choice == 'C' ? CloseKind::Full : CloseKind::Partial;
        log_text = purchasing::receipt_close_details(choice == 'C', POH.PONUMBER.view());
        return true;
    }

    int save() {
        last_failure = {};
        // A value the purchase order cannot hold is refused at its entry; one that came about
        // otherwise stops the save before anything is begun.
        if (const std::string refusal = Lines.overflow_refusal(); !refusal.empty()) {
            window().refuse(window().number("?List"), refusal);
            return Level.Notify;
        }
        if (int rc = Transaction.BEGINLOGOUT()) return fail(rc, "PO03POHEADER");
        // Totals are recomputed under the new status before the header total is written; for
        // example, lines of 100.00, tax 8.25 and freight 10.00 give 118.25.
        int rc = Lines.SAVEINIT();
        if (rc == 0) {
            Lines.CALCTOTALS();
            POH.TOTALCOST = Lines.Total.num() + POH.SALESTAXAMOUNT.num() + POH.FREIGHTAMT.num();
            // rc keeps the failing code, so every later step is skipped and the transaction is
            // rolled back.
            if ((rc = ACCESS.PO03POHEADER.TRYUPDATE())) fail(rc, ACCESS.PO03POHEADER);
        }
        // Serials are checked after the header write, inside the transaction, so the check sees
        // what is on file at posting time.
        if (rc == 0) rc = check_serials();
        if (rc == 0) {
            // Filled just before the lines are saved, because BEFOREADDINGCHILD reads Settings for
            // every row it posts.
            Settings.Location = POH.LOCATION;
            Settings.PoNumber = POH.PONUMBER;
            Settings.VendCode = POH.VENDCODE;
            Settings.PostMonth = POH.POSTMONTH.value();
            Settings.Closing = POH.Status == "C";
            // Cleared so a code left by an earlier attempt is not reported for this one.
            Lines.last_failure = {};
            kov::Window saving(entry::UpdatePO03PurOrdersSavingWindow());
            saving.open("SavingWindow");
            saving.display();
            rc = Lines.SAVE();
            saving.close();
            // Copied only when the posting recorded a code; a failure without one leaves
            // last_failure as cleared at the start of the save.
            if (rc && Lines.last_failure.code) last_failure = Lines.last_failure;
        }
        // Logged inside the transaction only when choose_close set log_text, so a failed log rolls
        // the receipt back too.
        if (rc == 0 && !log_text.empty()) {
            rc = purchasing::LogUserAction(purchasing::PostReceiptsAction, log_text,
                                           purchasing::LogReport::Quiet);
            if (rc) fail(rc, ACCESS.KOVUSERACTIONS);
        }
        if (rc != 0) {
            Transaction.ROLLBACK();
            return rc;
        }
        // A failed commit is reported against the header file.
        if ((rc = Transaction.COMMIT())) return fail(rc, "PO03POHEADER");
        return 0;
    }

    // The serials of this receipt, checked again under the transaction before anything is
    // posted: each must still be free, and no two rows may receive one serial of one item.
    int check_serials() {
        // Pairs of item and clipped serial already met in this receipt; a later row with the same
        // pair is refused, and the first row keeps it.
        std::vector<std::pair<std::string, std::string>> seen;
        for (int i = 1; i <= Lines.RECORDS(); ++i) {
            Lines.GETROW(i);
            // Rows receiving nothing now, or with a blank serial, are not checked.
            if (Row.QtyReceived.is_zero() || POD.SERIALNO.blank()) continue;
            PostingFailure failure;
            SerialVerdict v = check_receipt_serial(POH.LOCATION.view(), POD.ITEMNUMBER.view(),
                                                   POD.SERIALNO.view(), Row.QtyReceived.num(), failure);
            const std::pair<std::string, std::string> key{POD.ITEMNUMBER.clip(), POD.SERIALNO.clip()};
            if (v == SerialVerdict::Accepted && std::find(seen.begin(), seen.end(), key) != seen.end())
                v = SerialVerdict::AlreadyReceived;
            seen.push_back(key);
            if (v == SerialVerdict::ReadFailed) {
                last_failure = failure;
                // A failed read stops the save with its own code, and the file and detail are kept
                // for the report.
                return failure.code;
            }
            if (v != SerialVerdict::Accepted) {
                // Kept to show after the rollback, with the offending row selected so it can be
                // corrected.
                serial_refusal = std::string(serial_message(v));
                Lines.SELECTROW(i);
                return Level.Notify;
            }
        }
        return 0;
    }

    int fail(int code, FILEMANAGER& file) {
        // The file's error text is taken only when its last error code matches the failing code.
        last_failure = {code, file.name(), file.ERRORCODE() == code ? file.ERROR() : std::string(), {}};
        return code;
    }
    int fail(int code, const char* file) {
        last_failure = {code, file, {}, {}};
        return code;
    }

    // Told only now that the transaction is rolled back and no file is locked.
    void report_failure() {
        // A serial refusal shows first, then either a value refusal or a file error; everything is
        // cleared afterwards, so nothing is shown twice.
        if (!serial_refusal.empty()) {
            const std::string text = std::move(serial_refusal);
            serial_refusal.clear();
            kov::MESSAGE(text, SerialCaption, kov::MessageIcon::None, kov::BUTTON_OK, kov::BUTTON_OK);
        }
        if (!last_failure.refusal.empty())
            kov::MESSAGE(last_failure.refusal, "Invalid Entry", kov::MessageIcon::Exclamation);
        else if (last_failure.code && ERRORS)
            ERRORS->THROWFILE(last_failure.code, last_failure.file, last_failure.detail);
        last_failure = {};
    }

    // Set in before_open; while true, TAKEACCEPTED, has_unsaved_changes and TAKECOMPLETED do no
    // posting work.
    bool viewing = false;
    CloseKind Close = CloseKind::None;
    // Text of the close for the action log; empty means no log record is written.
    std::string log_text;
    std::string serial_refusal;
    PostingFailure last_failure;
};

} // namespace

// Binds the header fields and MOD:Status to the window, runs the form, and stores its result in
// GLOBALRESPONSE.
void UpdatePO03PurOrdersToClose() {
    kov::Window w(UpdatePO03PurOrdersToCloseWindow());
    purchasing::bind_header_fields(w);
    w.bind("?MOD:Status", kov::FieldRef(MOD.Status));
    ReceiptForm form(w);
    GLOBALRESPONSE = form.RUN();
}

} // namespace receipts
