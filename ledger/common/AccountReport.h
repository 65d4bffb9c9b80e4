// What every ledger report that walks the chart of accounts does alike: it walks GL02, reads the
// detail lines, net changes and the company record beside it, and keeps the company's name, its
// fiscal year-end month (12 when the record holds none in 1-12) and the moment the run started.
// From the opening of its files to their closing the run is one reading of the ledger
// (kov::Reading).
#pragma once

#include "common/AccessWarnings.h"
#include "common/ReportFrame.h"
#include "platform/global/data/Reading.h"

#include <cstdint>
#include <string>

namespace ledger {

class AccountReport : public module::ReportFrame {
public:
    using ReportFrame::ReportFrame;

protected:
    FILEMANAGER& process_file() override;
    void open_files() override;
    void close_files() override;

    std::string company_;
    int fiscal_end_ = 12;
    std::int32_t run_date_ = 0, run_time_ = 0;
    // A read of the company record that failed (code 0: read, or the file holds none); the
    // fiscal year is then unknown, and a report that needs it ends its run.
    module::FileAccessError company_error_;

private:
    kov::Reading reading_;
};

} // namespace ledger
