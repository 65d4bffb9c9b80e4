// Pieces the laser form A and its alignment mask share.
#pragma once

#include "platform/runtime/ReportBand.h"

namespace printing {

// The page form behind every page of form A and its mask: the frame of the line area with its
// column rules, at (10, 469), 8510 x 10552.
kov::ReportBand FormALaserPageForm();

} // namespace printing
