#include "purchasing/inquiry/ReceiptVariables.h"

namespace receipts {

ModuleVariables MOD;

} // namespace receipts
