// What every ledger criteria window does the same way, written once: the chart-of-accounts
// look-up (HASKET's BROWSECOA2 as look-up 1), accepting a typed account, the CSV check box that
// enables its folder and file, the folder button, the printer line, and the PDF name of a run.
#pragma once

#include "common/ReportFileName.h"
#include "common/ReportOutcome.h"
#include "common/SendPdfByEmail.h"
#include "common/WindowFrame.h"
#include "platform/runtime/Str.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ledger {

class CriteriaWindow : public module::WindowFrame {
public:
    CriteriaWindow(kov::Window& window, module::WindowSetup setup);

protected:
    // The three run buttons.
    enum class RunButton { Print, Preview, Pdf };

    void set_up() override;

    // The run button `field` is (when it is one) runs the report with it.
    void take_run_buttons(int field, const std::function<void(RunButton)>& run);
    // The two account fields and their look-up buttons ("?LookupAcct1", "?LookupAcct2").
    void take_account_fields(int field, kov::Str<15>& first, kov::Str<15>& last,
                             std::string_view first_control, std::string_view last_control);
    // A post month outside 1-18 accepted in its field: "Post Month <value> is Not Valid.", the
    // focus stays on the field and true comes back (the event is then to be notified).
    bool refuse_post_month(int field, int post_month, std::string_view control);
    // A check that failed: the message (caption "Invalid Entry"), the focus on the field; false.
    bool refuse(const std::string& text, std::string_view focus);
    // A range and a mask together are refused, as is a first account after the last.
    bool range_and_mask_valid(const kov::Str<15>& first, const kov::Str<15>& last, const kov::Str<15>& mask,
                              const std::string& range_text, std::string_view focus);
    // The PDF name of a preview or PDF run; false when none could be made (the run stops).
    static bool name_pdf(RunButton button, std::string_view procedure, kov::Str<60>& pdf_file);

    // The look-up button of an account field: the browse opens on the typed account; a chosen
    // account replaces it.
    void look_up_account(kov::Str<15>& field);
    // An account typed and accepted: when it is not in the chart, the browse offers one, opening
    // at the account typed (or the next); a cancelled browse puts the focus back on the field.
    void accept_account(kov::Str<15>& field, std::string_view control);
    // Fills a blank last account from the first.
    void fill_last(const kov::Str<15>& first, kov::Str<15>& last, std::string_view last_control);
    // The CSV check box: ticked enables the folder, the file and the folder button.
    void enable_csv(bool ticked, const std::vector<std::string>& controls);
    // The folder button: the folder dialog on the field; a folder is taken only whole.
    void choose_folder(kov::Str<80>& folder, std::string_view control);
    // The "Email on PDF" switch: ticked enables the address entry (white) and disables Print.
    void enable_email();
    // Mails the PDF the run `out` wrote when "Email on PDF" is ticked: after a PDF run always, after
    // a preview only when "Create PDF on Exit" asked for it (that request is then cleared).
    void mail_pdf_if_written(bool preview, const module::SendPdfMember& member,
                             const module::ReportOutcome& out);
    // The "Selected Printer: ..." line: the printer, or "PDF: " and the file Print writes.
    static std::string printer_line();
    // Fills `line` with the printer line and binds it to "?LOC:PRINTERNAME".
    void bind_printer_line(kov::Str<40>& line);
    // Binds the CSV block: "?LOC:CSVFILE", "?LOC:CSVFOLDER", "?LOC:FILEFORCSV".
    void bind_csv(std::uint16_t& check, kov::Str<80>& folder, kov::Str<20>& file);
    // Binds "Email on PDF" and its address to the globals they set.
    void bind_email();

    // The company record: the first GL04 record, or a cleared one when there is none.
    static void read_company();
    // For the windows that open GL04 only once they are open: opens and reads it; the close
    // closes it only when it was opened.
    void open_company_file();
    void close_company_file();

private:
    bool company_open_ = false;
};

} // namespace ledger
