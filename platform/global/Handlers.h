// Forward declarations of the data library's service classes that cross library borders
// (INIT of a module or sibling library takes the suite's error and INI handlers).
#pragma once

class ERRORCLASS;
class INICLASS;

namespace kov {
// Signature of every library's INIT and KILL export.
using InitFunction = void(ERRORCLASS* errors, INICLASS* ini);
using KillFunction = void();
} // namespace kov
