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

namespace activity {

class CriteriaWindow : public module::WindowFrame {
public:
    CriteriaWindow(kov::Window& window, module::WindowSetup setup);

protected:
    // The three run buttons.
    enum class RunButton { Print, Preview, Pdf };

    void set_up() override;

    // The run button `field` is (when it is one) runs the report with it.
    void TakeRunButtons(int field, const std::function<void(RunButton)>& run);
    // The two account fields and their look-up buttons ("?LookupAcct1", "?LookupAcct2").
    void TakeAccountFields(int field, kov::Str<15>& first, kov::Str<15>& last, std::string_view first_control,
                           std::string_view last_control);
    // A post month outside 1-18 accepted in its field: "Post Month <value> is Not Valid.", the
    // focus stays on the field and true comes back (the event is then to be notified).
    bool RefusePostMonth(int field, int post_month, std::string_view control);
    // A check that failed: the message (caption "Invalid Entry"), the focus on the field; false.
    bool Refuse(const std::string& text, std::string_view focus);
    // A range and a mask together are refused, as is a first account after the last.
    bool RangeAndMaskValid(const kov::Str<15>& first, const kov::Str<15>& last, const kov::Str<15>& mask,
                           const std::string& range_text, std::string_view focus);
    // The PDF name of a preview or PDF run; false when none could be made (the run stops).
    static bool NamePdf(RunButton button, std::string_view procedure, kov::Str<60>& pdf_file);

    // The look-up button of an account field: the browse opens on the typed account; a chosen
    // account replaces it.
    void LookUpAccount(kov::Str<15>& field, std::string_view control);
    // An account typed and accepted: when it is not in the chart, the browse offers one, opening
    // at the account typed (or the next); a cancelled browse puts the focus back on the field.
    void AcceptAccount(kov::Str<15>& field, std::string_view control);
    // Fills a blank last account from the first.
    void FillLast(const kov::Str<15>& first, kov::Str<15>& last, std::string_view last_control);
    // The CSV check box: ticked enables the folder, the file and the folder button.
    void EnableCsv(bool ticked, const std::vector<std::string>& controls);
    // The folder button: the folder dialog on the field; a folder is taken only whole.
    void ChooseFolder(kov::Str<80>& folder, std::string_view control);
    // The "Email on PDF" switch: ticked enables the address entry (white) and disables Print.
    void EnableEmail();
    // Mails the PDF the run `out` wrote when "Email on PDF" is ticked: after a PDF run always, after
    // a preview only when "Create PDF on Exit" asked for it (that request is then cleared).
    void MailPdfIfWritten(bool preview, const module::SendPdfMember& member,
                          const module::ReportOutcome& out);
    // The "Selected Printer: ..." line: the printer, or "PDF: " and the file Print writes.
    static std::string PrinterLine();
    // Fills `line` with the printer line and binds it to "?LOC:PRINTERNAME".
    void BindPrinterLine(kov::Str<40>& line);
    // Binds the CSV block: "?LOC:CSVFILE", "?LOC:CSVFOLDER", "?LOC:FILEFORCSV".
    void BindCsv(std::uint16_t& check, kov::Str<80>& folder, kov::Str<20>& file);
    // Binds "Email on PDF" and its address to the globals they set.
    void BindEmail();

    // The company record: the first GL04 record, or a cleared one when there is none.
    static void ReadCompany();
    // For the windows that open GL04 only once they are open: opens and reads it; the close
    // closes it only when it was opened.
    void OpenCompanyFile();
    void CloseCompanyFile();

private:
    bool company_open_ = false;
};

} // namespace activity
