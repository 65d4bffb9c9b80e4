#include "purchasing/common/PrintCriteria.h"

#include "platform/runtime/Exports.h"

// Defined by the library's export table; absent where only the code is linked (tests).
extern "C" const kov::ExportTable* kov_exports_TAMBRILL() __attribute__((weak));

namespace entry {

namespace {
const kov::ExportTable* own_table() {
    return kov_exports_TAMBRILL ? kov_exports_TAMBRILL() : nullptr;
}
} // namespace

ExportTableSource PrintCriteriaTable = &own_table;

bool RunPrintCriteria(std::string_view name) {
    const kov::ExportTable* table = PrintCriteriaTable ? PrintCriteriaTable() : nullptr;
    if (!table) return false;
    const kov::ExportEntry* e = table->find(name);
    if (!e || *e->type != typeid(void())) return false;
    table->function<void()>(name)();
    return true;
}

} // namespace entry
