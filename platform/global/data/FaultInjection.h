// A test hook: the next operation of one kind on one data file fails with a chosen error code,
// so the failure paths of windows and reports run for real instead of being imagined.
#pragma once

#include <functional>
#include <string_view>

namespace kov {

enum class FaultOperation { Insert, Update, Delete, Next, Commit, ViewOpen, Fetch };

// The next `operation` on `file` (any thread) fails with `code`. Injecting again replaces.
void inject_fault(std::string_view file, FaultOperation operation, int code);
// Forgets every injected fault.
void clear_faults();
// The code injected for this file and operation, consumed; 0 when none.
int take_fault(std::string_view file, FaultOperation operation);

// Called, on the thread doing it, before each operation that could take an injected fault, so a
// test can stop a station at a chosen write (pause it there, or end its process). Empty: none.
using FaultProbe = std::function<void(std::string_view file, FaultOperation operation)>;
void set_fault_probe(FaultProbe probe);

} // namespace kov
