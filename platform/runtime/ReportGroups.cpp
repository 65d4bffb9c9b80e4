/*
 * Turns a declaration's breaks and totals into parsed expressions and follows them record by
 * record: the constructor checks bands, parses keys and values and binds each total's control to
 * its running figure; next_record ends and starts groups and adds to totals; finish ends what is
 * open. Footers print innermost first before headers print outermost first, so a footer still sees
 * its ended group's key and totals.
 */
#include "platform/runtime/ReportGroups.h"

#include <stdexcept>

namespace kov {

namespace {

// Rejects text that does not parse or that names something `names` does not bind; `what` names the
// place in the message.
Expr parsed(const Report& report, const std::string& text, const Bindings& names, const std::string& what) {
    ParsedExpression p = parse_expression(text);
    if (!p.ok)
        throw std::invalid_argument("report " + report.name() + ": " + what + " \"" + text +
                                    "\": " + p.error);
    if (std::string name = first_unbound_name(p.expr, names); !name.empty())
        throw std::invalid_argument("report " + report.name() + ": " + what + " \"" + text + "\" uses " +
                                    name + ", which the report does not bind");
    return std::move(p.expr);
}

} // namespace

ReportGroups::ReportGroups(Report& report, const Bindings& names) : report_(report), names_(names) {
    const ReportDeclaration& decl = report.declaration();
    for (const ReportBreak& b : decl.breaks) {
        for (const std::string* band : {&b.header, &b.footer})
            if (!band->empty()) (void)report.band(*band); // throws for a band that is not declared
        breaks_.push_back({&b, parsed(report, b.key, names, "the key of break " + b.id), Value()});
    }
    keys_.resize(breaks_.size());
    for (const ReportTotal& t : decl.totals) {
        int reset = -1;
        if (!t.reset.empty()) {
            for (std::size_t i = 0; i < breaks_.size(); ++i)
                if (breaks_[i].declared->id == t.reset) reset = static_cast<int>(i);
            if (reset < 0)
                throw std::invalid_argument("report " + report.name() + ": the total " + t.control +
                                            " resets at " + t.reset + ", which is not a break");
        }
        Expr value;
        if (t.kind == TotalKind::Sum)
            value = parsed(report, t.value, names, "the value of total " + t.control);
        totals_.push_back({&t, std::move(value), reset, Num(0)});
    }
    // Bound only after every total is pushed; each lambda captures this and an index rather than a
    // pointer into totals_, so this object must outlive the report's printing.
    for (std::size_t i = 0; i < totals_.size(); ++i)
        report.bind(totals_[i].declared->control, [this, i] { return totals_[i].figure; });
}

void ReportGroups::print_band(const Break& b, bool header) {
    const std::string& band = header ? b.declared->header : b.declared->footer;
    if (hook_) hook_(report_, *b.declared, header);
    if (!band.empty()) report_.print(band);
}

void ReportGroups::next_record() {
    for (std::size_t i = 0; i < breaks_.size(); ++i)
        keys_[i] = evaluate(breaks_[i].key, names_);
    std::size_t first = 0; // the outermost group that starts with this record
    if (started_) {
        // With breaks REGION and ACCOUNT, a record with the same REGION but a new ACCOUNT stops
        // first at 1: only ACCOUNT's footer prints, its totals reset and its header prints.
        while (first < breaks_.size() && keys_[first] == breaks_[first].current)
            ++first;
        for (std::size_t i = breaks_.size(); i-- > first;)
            print_band(breaks_[i], false);
    }
    started_ = true;
    for (Total& t : totals_)
        if (t.reset >= static_cast<int>(first)) t.figure = Num(0);
    for (std::size_t i = first; i < breaks_.size(); ++i) {
        breaks_[i].current = std::move(keys_[i]);
        print_band(breaks_[i], true);
    }
    for (Total& t : totals_)
        t.figure = t.declared->kind == TotalKind::Count ? t.figure + Num(1)
                                                        : t.figure + evaluate(t.value, names_).number();
}

void ReportGroups::finish() {
    // With no record seen nothing prints; clearing started_ keeps a second call from printing
    // footers again.
    if (!started_) return;
    for (std::size_t i = breaks_.size(); i-- > 0;)
        print_band(breaks_[i], false);
    started_ = false;
}

const Value& ReportGroups::key(std::string_view break_id) const {
    for (const Break& b : breaks_)
        if (b.declared->id == break_id) return b.current;
    throw std::out_of_range("report " + report_.name() + " has no break " + std::string(break_id));
}

Num ReportGroups::total(std::string_view control) const {
    for (const Total& t : totals_)
        if (t.declared->control == control) return t.figure;
    throw std::out_of_range("report " + report_.name() + " has no total shown by " + std::string(control));
}

} // namespace kov
