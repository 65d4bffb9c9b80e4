// What the two trial balance layouts draw alike: the head of the page (date, time, company and
// title centred, page number, the five title lines) and their right-aligned amounts and centred
// texts.
#pragma once

#include "platform/runtime/ReportDeclaration.h"

#include <string>
#include <vector>

namespace balances {

// The head of a page `width` wide under the title `title`; the column heads follow it.
std::vector<kov::ReportControl> TrialBalanceHeading(int width, std::string title);

// An amount right-aligned in `w`.
kov::ReportControl TrialAmount(std::string id, int x, int y, int w, std::string picture);

// A text centred in `w`.
kov::ReportControl TrialCentered(std::string id, int x, int y, int w, std::string text = {});

} // namespace balances
