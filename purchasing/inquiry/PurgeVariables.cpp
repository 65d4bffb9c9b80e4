#include "purchasing/inquiry/PurgeVariables.h"

namespace purge {

ModuleVariables MOD;

} // namespace purge
