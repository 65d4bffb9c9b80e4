/*
 * Defines the one receipt module MOD set that the browse and form share.
 */
#include "purchasing/inquiry/receipts/ReceiptVariables.h"

namespace receipts {

ModuleVariables MOD;

} // namespace receipts
