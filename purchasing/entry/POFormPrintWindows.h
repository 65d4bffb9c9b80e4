// The print windows Print on the purchase-order form runs, by the company's form type: the entry
// module's own criteria windows, called directly. A test points them at windows of its own, or
// at none (nothing is printed then), as the print windows are handed the module's reports.
#pragma once

namespace entry {

struct PrintCriteriaWindows {
    void (*form_a)() = nullptr; // CriteriaForPrintingPOEmail: every form type but "B"
    void (*form_b)() = nullptr; // CriteriaForPrintingPO: form type "B"
};

// The form's windows: the entry module's two by default.
extern PrintCriteriaWindows POFormPrintWindows;

} // namespace entry
