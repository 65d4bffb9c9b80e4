// PrintPOFormALaserMASKReport: the alignment sheet of laser form A. Per company record, the
// line band 25 times and the totals band, with the real company block and FOB caption, placed
// with the adjustments on screen; shown in the previewer (no PDF, no copy labels).
#pragma once

#include "common/ReportFrame.h"
#include "purchasing/printing/AddressBlocks.h"
#include "purchasing/printing/PrintVariables.h"

#include <string>

namespace printing {

struct FormAMaskInstance {
    std::string procedure = "PrintPOFormALaserMASKReport";
    bool always_preview = true; // false: MOD:Preview decides (the inquiry's copy)
};

class FormAMaskReport : public module::ReportFrame {
public:
    explicit FormAMaskReport(const PrintVariables& MOD, const FormAMaskInstance& instance = {});

protected:
    const kov::ReportDeclaration& declaration() const override { return form_; }
    FILEMANAGER& process_file() override;
    int open_process() override;
    int next_record() override;
    void set_up_report(kov::Report& report) override;
    void print_record(kov::Report& report) override;

private:
    kov::ReportDeclaration form_;
    CompanyBlock company_block_;
    std::string fob_caption_;
};

void PrintPOFormALaserMASKReport(PrintVariables& MOD);

} // namespace printing
