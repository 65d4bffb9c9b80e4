// The suite's own error handler and INI handler, which the host hands to every module library's
// INIT: errors reported under the running procedure's name, window positions and other settings
// of the suite in "kovsuite.INI" (a bare name, so it lives in the settings' Ini folder).
#pragma once

#include "platform/global/ERRORCLASS.h"
#include "platform/global/INICLASS.h"

namespace kov::host {

class SuiteServices {
public:
    SuiteServices();
    ~SuiteServices();
    SuiteServices(const SuiteServices&) = delete;
    SuiteServices& operator=(const SuiteServices&) = delete;

    ERRORCLASS* errors() { return &errors_; }
    INICLASS* ini() { return &ini_; }

private:
    ERRORCLASS errors_;
    INICLASS ini_;
};

} // namespace kov::host
