// What the suite checks in its settings before it starts, so that a mistake in suite.ini is
// told at once, in words that name the file, the key and its value and say what to change,
// instead of turning up later as an empty window or an error deep in a procedure:
//   - KOV_SUITE_SETTINGS naming no file, or no suite.ini where the suite looks for it;
//   - a settings file that cannot be read, or a line of it that is neither a [Section], a
//     Key=Value nor a comment;
//   - a [Drives] key that is not one letter, or a drive whose folder does not exist;
//   - a [Company] without DataFolder or Code; a DataFolder on a drive [Drives] does not map;
//     a DataFolder that does not exist or lies on a network file system.
#pragma once

#include <string>
#include <vector>

namespace kov::host {

// The problems of the process's settings (the file suite_settings_path() names, as loaded);
// empty when the suite may start on them.
std::vector<std::string> suite_settings_problems();

} // namespace kov::host
