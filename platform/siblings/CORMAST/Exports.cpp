/*
 * Publishes CORMAST's export table, which holds the INIT and KILL hooks under CORMAST-prefixed
 * names and its three vendor browses, each listed by its procedure name; kov_exports_CORMAST
 * returns it.
 */
#include "platform/siblings/CORMAST/Procedures.h"
#include "platform/siblings/SiblingFrame.h"

#include <array>

namespace {
const std::array entries{
    kov::exported("CORMAST:INIT", &kov::sibling::INIT),
    kov::exported("CORMAST:KILL", &kov::sibling::KILL),
    kov::exported("BROWSEAP02VENDORFORUPDATE", &BROWSEAP02VENDORFORUPDATE),
    kov::exported("BROWSEAP02VENDORINFO", &BROWSEAP02VENDORINFO),
    kov::exported("BROWSEAP02VENDORFORINQUIRY", &BROWSEAP02VENDORFORINQUIRY),
};
const kov::ExportTable table{"CORMAST", entries};
} // namespace

extern "C" KOV_EXPORT const kov::ExportTable* kov_exports_CORMAST() {
    return &table;
}
