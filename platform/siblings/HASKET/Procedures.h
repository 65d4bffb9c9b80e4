// HASKET's chart-of-accounts browse.
#pragma once

// Accounts by number, opened on the account in COA:AccountNumber; the choice is left in COA.
void BROWSECOA2();
