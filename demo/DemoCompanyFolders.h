// The demo company's folders and INI files: the report folders under the data folder, a folder
// for the ledger reports' CSV files, DATADRV.INI (which names the program folder) and CSVGL.INI
// in it (where the CSV files go).
#pragma once

#include <filesystem>

namespace kov::demo {

// Makes them under `root`, the folder drive K: leads to. Throws std::runtime_error.
void write_demo_folders(const std::filesystem::path& root);

} // namespace kov::demo
