// The objects of UpdatePO03PurOrders: its Window (the header side, saving and Print), its line
// list Lines with one editor per editable column, and its Transaction.
#pragma once

#include "common/WindowFrame.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "platform/global/framework/EDITENTRYCLASS.h"
#include "platform/global/framework/EDITENTRYLUCLASS.h"
#include "platform/global/framework/FORMVCRCLASS.h"
#include "platform/global/framework/INVOICECLASS.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Str.h"
#include "purchasing/entry/OnOrder.h"

#include <cstdint>
#include <string>

namespace entry {

class POForm;

// The form's own values (LOC:).
struct POFormLocals {
    kov::Str<40> VENDORADDR1;
    kov::Str<40> VENDORADDR2;
    kov::Str<30> VENDORADDR3;
    kov::Decimal<13, 4> TOTALEXTCOST;
    // The FOB field's prompt: the company's caption as the form opened (the company record is
    // read again by the save's numbering and by the print windows; the prompt keeps its text).
    kov::Str<10> FOBLABEL;
    std::uint16_t LEADTIME = 0; // the Lead column of the row in the buffer
};

// The columns of the line list: the fields of Lines, in the order the form adds them.
enum LineColumn : int {
    ColQtyOrder = 1,
    ColQtyReceived, // "Rec'd"
    ColItem,
    ColVendorItem,
    ColDescription,
    ColUnit,
    ColLeadTime,
    ColDueDate,
    ColCost,
    ColExtCost,
    ColSerial,
    ColDateReceived,
};

class POLines : public SINV::INVOICECLASS {
public:
    explicit POLines(POForm& form) : form_(form) {}

    int BEFOREADDINGCHILD() override;
    void CALCTOTALS() override;
    void GETEDITROW(int action) override;
    bool ISEMPTYROW() override;
    void RESETFROMASK(int action, int response) override;
    void SETQUEUERECORD() override;

    // The row action under way (insert, change, delete) with the row as it was before it.
    bool insert_flag = false;
    bool change_flag = false;
    bool delete_flag = false;
    kov::Str<25> remembered_item;
    kov::Decimal<11, 4> remembered_qty;
    kov::Decimal<11, 4> remembered_received;
    // The item as it stood when an editor of the row was selected (all its characters).
    kov::Str<25> kept_item;

    void queue_change(); // the change of a row edit, as the quantity editor ends

    // "" when every row's extended cost and the order's subtotal, sales tax and total fit their
    // fields, the row being edited counted as quantity x cost from the buffer; otherwise the
    // refusal naming the first that does not.
    std::string overflow_refusal() const;
    // The row's extended cost := quantity x cost, and the totals recalculated. When a value
    // would not fit, nothing is stored and the refusal is returned.
    std::string apply_ext_cost();
    // Refuses the editor's entry with `message`: focus kept, looked at again before the row ends.
    int refuse(SBRW::EDITENTRYCLASS& editor, const std::string& message);

private:
    void forget_row();
    POForm& form_;
};

// The column editors. Selecting any of them keeps the row's item.
class POEditor : public SBRW::EDITENTRYCLASS {
public:
    explicit POEditor(POLines& lines) : lines_(lines) {}
    int TAKESELECTED() override;

protected:
    POLines& lines_;
};

class EditQuantityClass : public POEditor {
public:
    using POEditor::POEditor;
    int TAKEACCEPTED() override;
    void KILL() override;
};

class EditCostClass : public POEditor {
public:
    using POEditor::POEditor;
    int TAKEACCEPTED() override;
};

class EditItemClass : public SBRW::EDITENTRYLUCLASS {
public:
    EditItemClass(POLines& lines, POForm& form) : lines_(lines), form_(form) {}
    int TAKESELECTED() override;
    int TAKEACCEPTED() override;
    int LOOKUP() override;

private:
    POLines& lines_;
    POForm& form_;
};

class EditDueDateClass : public SBRW::EDITENTRYLUCLASS {
public:
    explicit EditDueDateClass(POLines& lines) : lines_(lines) {}
    int TAKESELECTED() override;
    int LOOKUP() override;

private:
    POLines& lines_;
};

// Prior and Next move the form over the open purchase orders by number.
class PONavigation : public FORMVCRCLASS {
public:
    explicit PONavigation(POForm& form) : form_(form) {}
    void TAKEMOVED() override;

private:
    POForm& form_;
};

class POForm : public module::WindowFrame {
public:
    explicit POForm(kov::Window& w);
    ~POForm() override;

    POFormLocals LOC;
    POLines Lines;
    EditQuantityClass EditQuantity;
    EditItemClass EditItem;
    POEditor EditVendorItem;
    POEditor EditDescription;
    POEditor EditUnit;
    EditDueDateClass EditDueDate;
    EditCostClass EditCost;
    STRAN::TRANSACTIONMANAGER Transaction;
    PONavigation Navigation;
    OnOrderQueue OnOrder; // this form's net on-order changes, applied when it saves

    int PRIMEUPDATE() override;
    void PRIMEFIELDS() override;
    int TAKECOMPLETED() override;
    int TAKEACCEPTED() override;
    int TAKESELECTED() override;
    void ASK() override;

    // The form's numbered runs, in the order of its run table: the look-ups of the line list's
    // item and of the header's codes, and the line detail form.
    enum class Run : int {
        ItemLookup = 1,
        DetailForm,
        AddressLookup,
        LocationLookup,
        VendorLookup,
        StateLookup
    };

    // Recalculate the totals: sales tax from the rate, the total from subtotal, tax and freight.
    void recalculate_totals();
    // Refuses the entry `control` when a value computed from the order would not fit its field
    // (Lines.overflow_refusal); true when refused.
    bool refuse_overflow(int control);
    // Runs a look-up of the run table with the select request: RequestCompleted when a record
    // was chosen (it is then in its file's buffer).
    std::int32_t look_up(Run run);

protected:
    void set_up() override;
    void open_files() override;
    void close_files() override;
    int before_open() override;
    void after_open() override;

private:
    friend class POLines;
    friend class EditItemClass;
    friend class PONavigation;

    void set_up_runs();

    // What the header's fields and buttons do when accepted (POFormAccepted.cpp); each answers
    // as TAKEACCEPTED does.
    int accept_vendor();
    int accept_address_code();
    int accept_vendor_address();
    int accept_location();
    int accept_state();
    int accept_freight();
    int accept_tax_rate();
    int look_up_address();
    int look_up_location();
    int look_up_vendor();
    int look_up_state();
    int pick_date();
    int show_vendor_info();
    int start_new_item();
    int edit_line_detail();
    int step_back();
    int step_forward();
    int step(int direction);
    int press_ok();
    int print_order();
    // The rule of a code whose record must be on file (see POFormAccepted.cpp).
    template <class Code>
    bool on_file(int control, Code& code, Code& record_code, FILEMANAGER& file, const kov::Key& key,
                 Run lookup);
    template <class Code>
    void choose(Code& code, Code& record_code, Run lookup, bool from_typed);
    void take_vendor_details();
    void take_ship_to_from_location();

    int save();
    // `numbering_error` and `refused` tell why a new purchase order could not be numbered.
    int save_in_transaction(bool numbering, kov::Str<8>& refused, int& numbering_error);
    int delete_in_transaction();
    void status_rule();
    void print();
    void show_record(); // the steps of opening that depend on the record shown
    void build_vendor_lines();
    void vendor_details();
    void blank_vendor_details();
    void read_only_keys(bool on);

    // Remembered as fields are selected.
    kov::Str<4> remembered_location_;
    kov::Str<9> remembered_vendor_;
    kov::Str<3> remembered_address_;
    kov::Str<9> info_vendor_;  // the vendor for Vendor Info: blank until the vendor was accepted
    kov::Str<8> shown_number_; // the PO number shown when the form opened (insert)
    bool location_fixed_ = false;
    // OK or Next was pressed: the save that follows applies the status rule first. The framework
    // saves only a purchase order that changed, so one only looked at keeps its status.
    bool status_rule_due_ = false;
};

// The copy of the last header saved from the form on this thread (Ctrl+H puts its values back).
PO03POHEADERRecord& po_form_history();

} // namespace entry
