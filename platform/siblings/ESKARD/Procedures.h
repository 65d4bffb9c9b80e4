// ESKARD's look-up.
#pragma once

// Locations by code; the choice is left in INLO.
void BROWSEIN03LOCATIONFILE();
