// CORMAST's vendor browses.
#pragma once

#include <string>

// Vendors by code; the choice is left in APVEN.
void BROWSEAP02VENDORFORUPDATE();
void BROWSEAP02VENDORFORINQUIRY();
// Vendor information, started on its own thread, positioned on `vendor` when it is on file.
void BROWSEAP02VENDORINFO(std::string vendor);
