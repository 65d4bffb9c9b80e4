// The print criteria windows the purchase-order form runs, found by name in this library's own
// export table (CriteriaForPrintingPOEmail, CriteriaForPrintingPO; both void()).
#pragma once

#include <string_view>

namespace kov {
struct ExportTable;
}

namespace entry {

// Where the table comes from: this library's own table by default; a test may point elsewhere.
using ExportTableSource = const kov::ExportTable* (*)();
extern ExportTableSource PrintCriteriaTable;

// Runs the procedure exported as `name`; false (nothing run) when the table has none.
bool RunPrintCriteria(std::string_view name);

} // namespace entry
