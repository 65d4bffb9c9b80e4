// Which accounts and which journals a ledger report takes.
//
// Accounts: a range (first to last, compared as texts) or a 15-character mask in which "?"
// matches any character; a mask of fifteen "?" is no mask. Journals: one "1"/"0" flag per source
// journal and one for the user journals "J1" to "J9" together; no flag set takes every journal.
#pragma once

#include "ledger/common/LedgerValues.h"
#include "platform/runtime/Str.h"

#include <array>
#include <string>
#include <string_view>

namespace ledger {

inline constexpr std::string_view NoMask = "???????????????";

// Every one of the mask's 15 positions is "?" or equals the account's character there (blanks
// count as characters: a blank mask matches only a blank account number).
bool MatchAccountMask(std::string_view mask, std::string_view account);
bool is_no_mask(std::string_view mask);

struct AccountSelection {
    kov::Str<15> first;
    kov::Str<15> last;
    kov::Str<15> mask{NoMask};

    bool has_range() const { return !first.blank(); }
    bool has_mask() const { return !is_no_mask(mask); }
    // A range when the first account is given, else the mask, else every account.
    bool selects(std::string_view account) const;
};

struct JournalSelection {
    std::array<bool, Journals.size()> on{}; // indexed like Journals

    static JournalSelection from_flags(std::string_view je, std::string_view cr, std::string_view cd,
                                       std::string_view jc, std::string_view sj, std::string_view pj,
                                       std::string_view py, std::string_view in, std::string_view user);
    bool& operator[](Journal j) { return on[static_cast<std::size_t>(j)]; }
    bool operator[](Journal j) const { return on[static_cast<std::size_t>(j)]; }
    bool any() const;
    bool selects(std::string_view source) const;
};

} // namespace ledger
