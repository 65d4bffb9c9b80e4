/*
 * The one inquiry::MOD set that the inquiry windows share.
 */
#include "purchasing/inquiry/ModuleVariables.h"

namespace inquiry {

ModuleVariables MOD;

} // namespace inquiry
