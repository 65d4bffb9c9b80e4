// JOSTRA, the ledger maintenance library: what VORNEX calls of it.
#pragma once

// "Beginning Balance Report": every account's beginning balance for the year in a debit or a
// credit column, the two totals and, when they differ, by how much the beginning balances are
// out of balance. The pages go to the previewer, which prints them or writes them as a PDF file
// under the data folder's "REPORTS\GL\". Reads the chart of accounts; writes no data.
void PRINTBEGINNINGBALANCEYEARENDCLOSEREPORT();
