// PrintPOFormBMASKReport: the alignment sheet of form B. Per company record, the small line band
// 25 times and the totals band, with the real company block, FOB caption and message, to the
// previewer or the printer as MOD:Preview says.
#pragma once

#include "common/ReportFrame.h"
#include "purchasing/printing/AddressBlocks.h"
#include "purchasing/printing/PrintVariables.h"

#include <string>

namespace printing {

class FormBMaskReport : public module::ReportFrame {
public:
    explicit FormBMaskReport(const PrintVariables& MOD, std::string procedure = "PrintPOFormBMASKReport");

protected:
    const kov::ReportDeclaration& declaration() const override;
    FILEMANAGER& process_file() override;
    int open_process() override;
    int next_record() override;
    void set_up_report(kov::Report& report) override;
    void print_record(kov::Report& report) override;

private:
    kov::Str<60> message_;
    CompanyBlock company_block_;
    std::string fob_caption_;
};

void PrintPOFormBMASKReport(PrintVariables& MOD);

} // namespace printing
