#include "common/LibraryGlobals.h"

namespace module {

LIBRARYGLOBALS GLO;

} // namespace module
