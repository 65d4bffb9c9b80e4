// Every test program runs in a folder of its own under the build tree, made before anything of
// the program starts (the libraries' set-up included) and removed when it ends. What the system
// writes to its current folder (the window positions in ".\tambrill.INI" and ".\VORNEX.INI" and
// their lock files) lands there, never in the folder the program was started from, a checkout
// when it is run by hand.
#pragma once

#include <filesystem>

namespace kov::test {

// The folder the program was started from (its current folder before it moved to its own).
const std::filesystem::path& started_in();

} // namespace kov::test
