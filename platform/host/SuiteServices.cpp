#include "platform/host/SuiteServices.h"

namespace kov::host {

SuiteServices::SuiteServices() {
    errors_.INIT(&thread_error_status()); // follows whichever thread reports
    ini_.INIT("kovsuite.INI");
}

SuiteServices::~SuiteServices() {
    ini_.KILL();
    errors_.KILL();
}

} // namespace kov::host
