#include "purchasing/entry/ModuleVariables.h"

namespace entry {

ModuleVariables MOD;

} // namespace entry
