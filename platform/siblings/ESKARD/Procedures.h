// ESKARD's look-ups.
#pragma once

// Locations by code; the choice is left in INLO.
void BROWSEIN03LOCATIONFILE();
// Item classes by code; the choice is left in INCL.
void BROWSEIN05CLASSFILE();
