// The PO item a vendor sells as one item at one location (PO02POITEM). A location's item may be
// bought from several vendors, one record per sequence; the vendor's is the first of that item
// and location, from the start sequence on, whose vendor code is the vendor's.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace purchasing {

struct VendorItemLookup {
    enum class Answer { Found, NotFound, ReadError };
    Answer answer = Answer::NotFound;
    int error = 0; // the failed read's code (ReadError only)

    bool found() const { return answer == Answer::Found; }
};

// Walks the records of `item` at `location` in sequence order, from `start_sequence` (from the
// first when none), for the one of `vendor`. Found: POIT holds it, as ACCESS.PO02POITEM's current
// record (an update writes it back). Otherwise POIT holds whatever was read last; a read error
// is answered with its code, reported to no one (ERRORCODE and ERROR tell it).
VendorItemLookup find_vendor_item(std::string_view location, std::string_view item, std::string_view vendor,
                                  std::optional<std::int16_t> start_sequence);

} // namespace purchasing
