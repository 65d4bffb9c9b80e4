// ARBELT's look-up.
#pragma once

#include <string>

// The addresses of one vendor; the choice is left in APVADD.
void SELECTAP02VENDADDRESS(std::string vendor);
