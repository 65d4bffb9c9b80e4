// The window "Posted Journal Entry Detail Report": order, selection criteria, CSV file and the
// Print, Preview and PDF buttons.
#pragma once

#include "platform/runtime/WindowDecl.h"

namespace activity {

const kov::WindowDecl& CriteriaForPostedJEDetailWindow();

} // namespace activity
