// "Generate PO's From Requisitions": the location, one purchase order per vendor or per vendor
// and due date, the optional class, vendor and due-date ranges, the printer line and the
// Generate & Print, Generate Only, Cancel and Help buttons; and the progress window of a run.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace entry::generation {

const kov::WindowDecl& CriteriaForGeneratingPOFromReqWindow();
const kov::WindowDecl& CriteriaForGeneratingPOFromReqProgressWindow();

} // namespace entry::generation
