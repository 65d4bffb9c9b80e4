/*
 * Decides whether an account number or a journal source passes a report's selection. Positions
 * past the end of a text read as blanks, so masks and accounts shorter than fifteen characters
 * compare as if padded. A given first account makes the range win over any mask, and a journal
 * selection with no flag ticked takes every source.
 */
#include "ledger/common/AccountSelection.h"

namespace ledger {

namespace {
// A position past the end reads as a blank: mask "1?" against account "15" matches, since
// positions 2 to 14 are blanks on both sides.
char at(std::string_view s, std::size_t i) {
    return i < s.size() ? s[i] : ' ';
}
// Only "1", once trailing blanks are removed, counts as ticked; "Y" or "01" do not.
bool ticked(std::string_view flag) {
    return kov::clip(flag) == "1";
}
} // namespace

bool MatchAccountMask(std::string_view mask, std::string_view account) {
    // Always fifteen positions, whatever the lengths given; characters of the account past the
    // fifteenth are never looked at.
    for (std::size_t i = 0; i < NoMask.size(); ++i) {
        const char m = at(mask, i);
        if (m != '?' && m != at(account, i)) return false;
    }
    return true;
}

bool is_no_mask(std::string_view mask) {
    for (std::size_t i = 0; i < NoMask.size(); ++i)
        if (at(mask, i) != '?') return false;
    return true;
}

bool AccountSelection::selects(std::string_view account) const {
    // has_range looks only at the first account, so a last account given without a first is
    // ignored and the mask decides.
    if (has_range()) return first <= account && last >= account;
    if (has_mask()) return MatchAccountMask(mask, account);
    return true;
}

JournalSelection JournalSelection::from_flags(std::string_view je, std::string_view cr, std::string_view cd,
                                              std::string_view jc, std::string_view sj, std::string_view pj,
                                              std::string_view py, std::string_view in,
                                              std::string_view user) {
    JournalSelection s;
    s[Journal::JE] = ticked(je);
    s[Journal::CR] = ticked(cr);
    s[Journal::CD] = ticked(cd);
    s[Journal::JC] = ticked(jc);
    s[Journal::SJ] = ticked(sj);
    s[Journal::PJ] = ticked(pj);
    s[Journal::PY] = ticked(py);
    s[Journal::IN] = ticked(in);
    s[Journal::User] = ticked(user);
    return s;
}

bool JournalSelection::any() const {
    for (bool b : on)
        if (b) return true;
    return false;
}

bool JournalSelection::selects(std::string_view source) const {
    if (!any()) return true;
    // A source passes when any ticked journal claims it through is_journal.
    for (Journal j : Journals)
        if ((*this)[j] && is_journal(source, j)) return true;
    return false;
}

} // namespace ledger
