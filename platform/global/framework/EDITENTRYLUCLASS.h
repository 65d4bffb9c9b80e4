// A column editor with a lookup: the entry has a small button beside it that runs a lookup
// (a select browse, the calendar). The procedure overrides LOOKUP: it runs the lookup and, when
// a value was chosen, stores it in the column's variable and answers 0; otherwise it answers 5
// and the focus stays on the entry. After 0 the entry's accepted handling runs on the new value,
// as if the person had typed it.
#pragma once

#include "platform/global/framework/EDITENTRYCLASS.h"

namespace SBRW {

class EDITENTRYLUCLASS : public EDITENTRYCLASS {
public:
    // ---- Filled by INVOICECLASS::ADDEDITCONTROL
    int LOOKUPFEQ = 0; // the lookup button (hidden and shown with the entry)

    void INIT() override;
    void KILL() override;

    // The lookup hook: 0 = chosen, 5 = stay.
    virtual int LOOKUP() { return 5; }

    int lookup_button() const override { return LOOKUPFEQ; }
    int TAKELOOKUP() override;
};

} // namespace SBRW
