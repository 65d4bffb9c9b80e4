#include "purchasing/printing/PrintModule.h"

#include "common/ReportOutput.h"
#include "platform/global/Files.h"

namespace printing {

bool UsesFormB() {
    return POCO.FormType == "B";
}

void TakeCopyLabels(PrintVariables& MOD) {
    MOD.CopyLabel[0] = POCO.CopyLabel1.view();
    MOD.CopyLabel[1] = POCO.CopyLabel2.view();
    MOD.CopyLabel[2] = POCO.CopyLabel3.view();
    MOD.CopyLabel[3] = POCO.CopyLabel4.view();
}

void PrintByFormType(PrintVariables& MOD, const PrintModule& m) {
    // What the callers read afterwards tells of this run only, also when no report ran.
    module::ReportPdfWritten = false;
    module::ReportPrinted = false;
    if (UsesFormB()) {
        if (m.FormB) m.FormB(MOD);
    } else if (m.FormA) {
        m.FormA(MOD);
    }
}

bool PrintReachedOutput(const PrintVariables& MOD) {
    return MOD.PDF == "Y" ? module::ReportPdfWritten : module::ReportPrinted;
}

int ReadCompany() {
    return ACCESS.PO01POCompany.TRYFETCHFIRST();
}

} // namespace printing
