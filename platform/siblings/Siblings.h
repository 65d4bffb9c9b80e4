// The export tables of the sibling libraries, for the module libraries that link them.
#pragma once

#include "platform/runtime/Exports.h"

#define KOV_SIBLING_TABLE(NAME) extern "C" const kov::ExportTable* kov_exports_##NAME()

KOV_SIBLING_TABLE(CORMAST);
KOV_SIBLING_TABLE(ARBELT);
KOV_SIBLING_TABLE(DELVIN);
KOV_SIBLING_TABLE(ESKARD);
KOV_SIBLING_TABLE(FENWORK);
KOV_SIBLING_TABLE(GORLITH);
KOV_SIBLING_TABLE(HASKET);
KOV_SIBLING_TABLE(JOSTRA);
