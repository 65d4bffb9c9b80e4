// The walk of a purge over one location's PO numbers first to last: the closed ("C") and void
// ("V") headers only, stopping at the location's end or the first number past the range. In list
// mode each one goes on the purge list; otherwise each is deleted with its lines, whole or not
// at all, and only the ones deleted are counted (a failed delete is reported by the data
// library, and the walk goes on with the next header).
#pragma once

#include <string_view>

namespace purge {

enum class PurgeMode { List, Delete };

// Answers the number of headers listed or deleted.
int ProcessPurgeRange(std::string_view location, std::string_view first, std::string_view last,
                      PurgeMode mode);

} // namespace purge
