// The calling thread's managers of a data file found by its name (case-blind), for the parts of
// the data library that follow relations from file to file; null when no file has that name.
// Files.cpp answers from the thread's ACCESS and RELATE sets.
#pragma once

#include <string_view>

class FILEMANAGER;
class RELATIONMANAGER;

namespace kov {
FILEMANAGER* file_manager(std::string_view name);
RELATIONMANAGER* relation_manager(std::string_view name);
} // namespace kov
