/*
 * Defines the single purge-module MOD shared by the purge window, the range walk and the report.
 */
#include "purchasing/inquiry/purge/PurgeVariables.h"

namespace purge {

ModuleVariables MOD;

} // namespace purge
