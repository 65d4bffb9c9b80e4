// GORLITH's look-ups.
#pragma once

#include <string>

// PO items of one location, by location, item and sequence; the choice is left in POIT.
void BROWSEPO02ITEMFILEFORLOCATION(std::string location);
// States by code; the choice is left in ST.
void SELECTSTATESINPO();
