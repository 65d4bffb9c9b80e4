// The page header the two trial balance layouts share: the ledger page header with the period
// centred under the title and the five title lines, then the report's column heads.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

#include <string>
#include <vector>

namespace balances {

// The header of a page `width` wide, `height` high, under the title `title`; `heads` follow it.
kov::ReportBand trial_balance_header(int width, int height, std::string title,
                                     std::vector<kov::ReportControl> heads);

} // namespace balances
