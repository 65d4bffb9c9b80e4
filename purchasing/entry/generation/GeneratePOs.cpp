#include "purchasing/entry/generation/GeneratePOs.h"

#include "platform/global/data/Files.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Picture.h"
#include "purchasing/common/Overflow.h"
#include "purchasing/common/ShipTo.h"
#include "purchasing/entry/OnOrder.h"
#include "purchasing/entry/PONumbering.h"

#include <map>
#include <optional>
#include <utility>

namespace entry::generation {

namespace {

// One requisition taken into the current group: the stored row it was read from (the delete
// is refused when another station changed or removed it since), its values and the unit of
// measure of its item (blank when the item is not on file at the location).
struct TakenRequisition {
    FILEMANAGER::WriteState row;
    PO05REQUISITIONSRecord record;
    kov::Str<4> uom;
};

struct GroupKey {
    kov::Str<9> vendor;
    std::int32_t due = 0;
};

bool in_range(const std::string& value, const std::string& from, const std::string& to) {
    return !(value < from || value > to);
}

// Positions the walk at the location's first requisition at or after (vendor, due).
void position(const std::string& location, const kov::Str<9>& vendor, std::int32_t due) {
    ACCESS.PO05REQUISITIONS.CLEAR();
    PORQ.Location = location;
    PORQ.VendCode = vendor;
    PORQ.DueDate = due;
    ACCESS.PO05REQUISITIONS.SET(PORQ.AKLOCVENDORDUEDATE, PORQ.AKLOCVENDORDUEDATE);
}

class Generator {
public:
    Generator(const GenerationCriteria& c, const OrderWritten& w, const Progress& p)
        : c_(c), written_(w), progress_(p) {}

    GenerationResult run();

private:
    // Reads the next group from the walk's position. `next` gets the key of the requisition
    // that ended it (none at the end of the location's requisitions). 0 or a read error.
    int collect(std::vector<TakenRequisition>& group, std::optional<GroupKey>& next);
    bool takes(kov::Str<4>& uom);
    // One transaction for the group's purchase order; ErrRecordChanged when a requisition of
    // the group was gone or changed (nothing is then written).
    int write_order(const std::vector<TakenRequisition>& group, kov::Str<8>& number);
    void build_header(const std::vector<TakenRequisition>& group);
    // "" when the group's lines and totals fit a purchase order; else why it is refused.
    std::string refusal(const std::vector<TakenRequisition>& group) const;

    const GenerationCriteria& c_;
    const OrderWritten& written_;
    const Progress& progress_;
};

bool Generator::takes(kov::Str<4>& uom) {
    if (PORQ.Location.clip() != c_.location) return false;
    const std::string vendor = PORQ.VendCode.clip();
    if (!c_.vendor_from.empty() && !in_range(vendor, c_.vendor_from, c_.vendor_to)) return false;
    const std::int32_t due = PORQ.DueDate;
    if (!kov::is_no_date(c_.date_from) && (due < c_.date_from || due > c_.date_to)) return false;
    ACCESS.IN02INVITEM.CLEAR();
    INI.Location = PORQ.Location;
    INI.ItemNumber = PORQ.ItemNumber;
    const bool found = ACCESS.IN02INVITEM.TRYFETCH(INI.UKLOCATIONITEM) == 0;
    // An item not on file is not limited by the class range, and gives no unit of measure.
    if (found && !c_.class_from.empty() && !in_range(INI.Class.clip(), c_.class_from, c_.class_to))
        return false;
    uom = found ? INI.UOM : kov::Str<4>{};
    return true;
}

int Generator::collect(std::vector<TakenRequisition>& group, std::optional<GroupKey>& next) {
    group.clear();
    next.reset();
    for (;;) {
        const int rc = ACCESS.PO05REQUISITIONS.TRYNEXT();
        if (rc == kov::ErrRecordNotAvailable) return 0;
        if (rc != 0) return rc;
        if (progress_) progress_();
        // The key starts with the location: past it, the location has no more requisitions.
        if (PORQ.Location.clip() != c_.location) return 0;
        kov::Str<4> uom;
        if (!takes(uom)) continue;
        if (!group.empty()) {
            const PO05REQUISITIONSRecord& first = group.front().record;
            if (PORQ.VendCode != first.VendCode ||
                (!c_.one_per_vendor && std::int32_t(PORQ.DueDate) != std::int32_t(first.DueDate))) {
                next = GroupKey{PORQ.VendCode, PORQ.DueDate};
                return 0;
            }
        }
        group.push_back({ACCESS.PO05REQUISITIONS.write_state(), PORQ, uom});
    }
}

kov::Num line_ext_cost(const PO05REQUISITIONSRecord& r) {
    return (r.Quantity.num() * r.Cost.num()).rounded(2);
}

kov::Num group_total(const std::vector<TakenRequisition>& group) {
    kov::Num total(0);
    for (const TakenRequisition& r : group)
        total = total + line_ext_cost(r.record);
    return total;
}

std::string Generator::refusal(const std::vector<TakenRequisition>& group) const {
    std::string why;
    for (const TakenRequisition& r : group)
        if (why.empty()) why = purchasing::check_ext_cost(line_ext_cost(r.record));
    if (why.empty())
        why = purchasing::check_order_totals(group_total(group), POCO.SalesTaxRate.num().rounded(4), 0);
    if (why.empty()) {
        // What the group adds to each item's quantity on order.
        std::map<std::pair<std::string, std::string>, kov::Num> on_order;
        for (const TakenRequisition& r : group) {
            kov::Num& q = on_order[{r.record.Location.clip(), r.record.ItemNumber.clip()}];
            q = q + r.record.Quantity.num();
        }
        for (const auto& [key, change] : on_order)
            if (why.empty() && !key.second.empty()) why = on_order_refusal(key.first, key.second, change);
    }
    if (why.empty()) return {};
    const PO05REQUISITIONSRecord& first = group.front().record;
    std::string order = "vendor " + first.VendCode.clip();
    if (!c_.one_per_vendor) order += " due " + kov::format(kov::Value(std::int32_t(first.DueDate)), "d2");
    return "The purchase order for " + order + " was not generated: " + why +
           " Its requisitions are still on file.";
}

void Generator::build_header(const std::vector<TakenRequisition>& group) {
    const PO05REQUISITIONSRecord& first = group.front().record;
    const kov::Num total = group_total(group);

    ACCESS.PO03POHEADER.CLEAR();
    POH.LOCATION = first.Location;
    POH.VENDCODE = first.VendCode;
    // Each record read is cleared first: one not on file gives blanks, never another's values.
    ACCESS.AP02VENDOR.CLEAR();
    APVEN.VendCode = first.VendCode;
    if (ACCESS.AP02VENDOR.TRYFETCH(APVEN.UKVENDCODE) != 0) ACCESS.AP02VENDOR.CLEAR();
    if (!APVEN.TermsCode.clip().empty()) {
        ACCESS.AP11TERMSCODE.CLEAR();
        APTRM.TermsCode = APVEN.TermsCode;
        if (ACCESS.AP11TERMSCODE.TRYFETCH(APTRM.PKTERMSCODE) == 0)
            POH.TERMS = APTRM.Description.clip().substr(0, 25);
    }
    if (POH.TERMS.clip().empty()) POH.TERMS = POCO.DefaultTerms;
    ACCESS.IN03LOCATION.CLEAR();
    INLO.Location = first.Location;
    if (ACCESS.IN03LOCATION.TRYFETCH(INLO.PKLOCATION) != 0) ACCESS.IN03LOCATION.CLEAR();
    purchasing::ship_to_from_location(purchasing::ShipToFill::All);
    POH.BUYER = POCO.DefaultBuyer;
    POH.VIA = POCO.DefaultVia;
    POH.FOB = POCO.DefaultFOB;
    POH.DATE = kov::today();
    POH.POSTMONTH = static_cast<std::uint16_t>(kov::month_of(kov::today()));
    POH.Status = c_.print ? "O" : "N";
    POH.PHONE = APVEN.Phone;
    POH.CONTACT = APVEN.Contact;
    POH.SALESTAXRATE = POCO.SalesTaxRate.num().rounded(4);
    const purchasing::OrderTotals totals = purchasing::compute_order_totals(total, POH.SALESTAXRATE.num(), 0);
    POH.SALESTAXAMOUNT = totals.tax;
    POH.TOTALCOST = totals.total;
}

int Generator::write_order(const std::vector<TakenRequisition>& group, kov::Str<8>& number) {
    if (int rc = LockPOCompany([] { return true; })) return rc;
    STRAN::TRANSACTIONMANAGER transaction;
    for (FILEMANAGER* f : {&ACCESS.PO03POHEADER, &ACCESS.PO04PODetail, &ACCESS.IN02INVITEM,
                           &ACCESS.PO01POCompany, &ACCESS.PO05REQUISITIONS})
        transaction.ADDFILE(*f);
    int rc = transaction.BEGINLOGOUT();
    if (rc != 0) {
        unlock_po_company();
        return rc;
    }
    auto step = [&]() -> int {
        // The requisitions first: a group another station took meanwhile writes nothing.
        for (const TakenRequisition& r : group) {
            ACCESS.PO05REQUISITIONS.restore_write_state(r.row);
            PORQ = r.record;
            if (int e = ACCESS.PO05REQUISITIONS.TRYDELETE()) return e;
        }
        build_header(group);
        if (int e = reserve_po_number(POH.PONUMBER)) return e;
        if (int e = ACCESS.PO03POHEADER.TRYINSERT()) return e;
        if (int e = advance_po_number(POH.PONUMBER)) return e;
        OnOrderQueue on_order;
        std::uint16_t line = 0;
        for (const TakenRequisition& r : group) {
            const PO05REQUISITIONSRecord& q = r.record;
            ACCESS.PO04PODetail.CLEAR();
            POD.Location = POH.LOCATION;
            POD.PONumber = POH.PONUMBER;
            POD.LINE = ++line;
            POD.ITEMNUMBER = q.ItemNumber;
            POD.DESCRIPTION = q.Description;
            POD.VENDORITEM = q.VendorItem;
            POD.UOM = r.uom;
            POD.QTYORDER = q.Quantity.num();
            POD.DATE = q.DueDate;
            POD.COST = q.Cost.num();
            POD.EXTCOST = line_ext_cost(q);
            POD.VendCode = POH.VENDCODE;
            POD.PostMonth = static_cast<std::int16_t>(POH.POSTMONTH);
            if (int e = ACCESS.PO04PODetail.TRYINSERT()) return e;
            on_order.add(POH.LOCATION.clip(), q.ItemNumber.clip(), q.Quantity.num());
        }
        return on_order.apply();
    };
    rc = step();
    if (rc == 0) {
        rc = transaction.COMMIT();
    } else {
        transaction.ROLLBACK();
    }
    unlock_po_company();
    if (rc == 0) number = POH.PONUMBER;
    return rc;
}

GenerationResult Generator::run() {
    GenerationResult result;
    kov::Str<9> from;
    from = c_.vendor_from;
    position(c_.location, from, c_.date_from);
    std::vector<TakenRequisition> group;
    std::optional<GroupKey> next;
    for (;;) {
        if (int rc = collect(group, next)) {
            result.error = rc;
            result.message = "The requisitions could not be read: " + std::string(kov::error_text(rc)) + ".";
            return result;
        }
        if (group.empty()) return result;
        const PO05REQUISITIONSRecord first = group.front().record;
        if (std::string why = refusal(group); !why.empty()) {
            // Nothing is written: its requisitions stay, and the next group follows.
            result.refused.push_back(std::move(why));
            if (!next) return result;
            position(c_.location, next->vendor, next->due);
            continue;
        }
        kov::Str<8> number;
        const int rc = write_order(group, number);
        if (rc == kov::ErrRecordChanged || rc == kov::ErrRecordNotAvailable) {
            // Another station took one of them: read what is left of the group again.
            position(c_.location, first.VendCode, first.DueDate);
            continue;
        }
        if (rc != 0) {
            result.error = rc;
            result.message = "The purchase order for vendor " + first.VendCode.clip() +
                             " could not be written: " + std::string(kov::error_text(rc)) +
                             ". The run stops; the requisitions of that order are still on file.";
            return result;
        }
        result.orders.push_back(number.clip());
        if (written_ && !written_()) return result;
        if (!next) return result;
        position(c_.location, next->vendor, next->due);
    }
}

} // namespace

GenerationResult GeneratePOsFromRequisitions(const GenerationCriteria& criteria, const OrderWritten& written,
                                             const Progress& progress) {
    for (FILEMANAGER* f :
         {&ACCESS.PO05REQUISITIONS, &ACCESS.PO01POCompany, &ACCESS.PO03POHEADER, &ACCESS.PO04PODetail,
          &ACCESS.IN02INVITEM, &ACCESS.IN03LOCATION, &ACCESS.AP02VENDOR, &ACCESS.AP11TERMSCODE})
        if (int rc = f->ensure_open()) return {{}, rc, "The purchasing files could not be opened.", {}};
    if (ACCESS.PO01POCompany.TRYFETCHFIRST() != 0) ACCESS.PO01POCompany.CLEAR();
    return Generator(criteria, written, progress).run();
}

} // namespace entry::generation
