#include "ledger/common/AccountReport.h"

#include "platform/global/data/Files.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/ErrorCodes.h"

namespace ledger {

FILEMANAGER& AccountReport::process_file() {
    return ACCESS.GL02;
}

void AccountReport::open_files() {
    for (FILEMANAGER* f : {&ACCESS.GL02, &ACCESS.GL01, &ACCESS.GL13, &ACCESS.GL04})
        f->USEFILE();
    // The run is one reading of the ledger: its figures agree with each other whatever another
    // station posts meanwhile, and no read of the run takes the database's read lock anew.
    reading_.begin(ACCESS.GL02);
    if (const int e = ACCESS.GL04.TRYFETCHFIRST()) {
        if (e != kov::ErrRecordNotFound && e != kov::ErrRecordNotAvailable)
            company_error_ = module::last_file_error(ACCESS.GL04, e);
        ACCESS.GL04.CLEAR();
    }
    company_ = COM.COMPANYNAME.clip();
    fiscal_end_ = COM.FiscalYearEndMonth;
    if (fiscal_end_ < 1 || fiscal_end_ > 12) fiscal_end_ = 12;
    run_date_ = kov::today();
    run_time_ = kov::clock_time();
}

void AccountReport::close_files() {
    reading_.end();
    for (FILEMANAGER* f : {&ACCESS.GL04, &ACCESS.GL13, &ACCESS.GL01, &ACCESS.GL02})
        f->CLOSE();
}

} // namespace ledger
