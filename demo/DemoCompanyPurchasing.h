// The demo company's purchasing settings and cast: the PO and inventory company records,
// locations, states, terms codes, vendors with their alternate addresses, an SMTP account and a
// user.
#pragma once

namespace kov::demo {

// The PO number the first demo order gets; the company's next number follows the last order.
inline constexpr int DemoFirstPONumber = 1001;

// Who prints the purchase orders: company "01" on laser form A, company "02" on form B.
struct DemoFormCompany {
    const char* name = "Kestrel Office Supply";
    const char* form_type = "A";
};
inline constexpr DemoFormCompany DemoFormBCompany{"Kestrel Wholesale Supply", "B"};
inline constexpr const char* DemoFormBCompanyCode = "02";

// Writes the records in one transaction (the data library's globals name the demo company).
// Throws std::runtime_error on failure.
void write_demo_purchasing_setup(int order_count, const DemoFormCompany& form = {});

} // namespace kov::demo
