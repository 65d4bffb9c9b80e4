/*
 * Keeps a process-wide table of one-shot error codes, keyed by upper-cased file name and
 * operation, and an optional probe callback, all under one mutex. Two atomic flags mirror whether
 * any fault or probe is set, so take_fault answers 0 without locking when neither is. A taken code
 * is erased, so each injection fails one operation.
 */
#include "platform/global/data/FaultInjection.h"

#include "platform/runtime/Str.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>

namespace kov {

namespace {
std::mutex fault_mutex;
std::map<std::pair<std::string, FaultOperation>, int> faults;
std::atomic<bool> any_fault{false}; // keeps the hot paths free of the mutex
FaultProbe probe;
std::atomic<bool> any_probe{false};
} // namespace

void set_fault_probe(FaultProbe p) {
    std::lock_guard lock(fault_mutex);
    any_probe = static_cast<bool>(p);
    probe = std::move(p);
} // namespace

void inject_fault(std::string_view file, FaultOperation operation, int code) {
    std::lock_guard lock(fault_mutex);
    faults[{upper(file), operation}] = code;
    any_fault = true;
}

void clear_faults() {
    std::lock_guard lock(fault_mutex);
    faults.clear();
    any_fault = false;
}

int take_fault(std::string_view file, FaultOperation operation) {
    if (any_probe) {
        FaultProbe p;
        {
            std::lock_guard lock(fault_mutex);
            p = probe;
        }
        if (p) p(file, operation); // outside the lock: it may wait
    }
    if (!any_fault) return 0;
    std::lock_guard lock(fault_mutex);
    auto it = faults.find({upper(file), operation});
    if (it == faults.end()) return 0;
    int code = it->second;
    faults.erase(it);
    any_fault = !faults.empty();
    return code;
}

} // namespace kov
