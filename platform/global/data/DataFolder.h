// Where the current company's data lives: the database of the data folder GLO.DATADRV and the
// company code GLO.CURRENTCODE, at the moment of the call.
//
// Stations share a data folder on one host's local file system; SQLite's locking is not safe
// on network file systems, so a data folder on one is refused with a clear message rather than
// risking torn records.
#pragma once

#include <filesystem>
#include <string>

namespace kov {

struct DataLocation {
    std::filesystem::path folder;   // the mapped data folder
    std::filesystem::path database; // the company's database file in it
    int code = 0;                   // 0, or the runtime's error code
    std::string message;            // why it cannot be used, in words for a person
    bool ok() const { return code == 0; }
};

DataLocation company_database();
// The database file of a company code in a (mapped) folder.
std::filesystem::path database_file(const std::filesystem::path& folder, std::string_view company);

// True for the file-system types (statfs magic numbers) of network file systems.
bool is_network_file_system(unsigned long type);
// "" when the folder is on a local file system, else why it is refused.
std::string network_refusal(const std::filesystem::path& folder);

} // namespace kov
