// The demo company's purchasing settings and cast: the PO and inventory company records,
// locations, states, terms codes, vendors with their alternate addresses, an SMTP account and a
// user.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kov::demo {

// The demo's user, and the file in the demo folder that tells a person its password.
inline constexpr const char* DemoUserID = "DEMO";
inline constexpr const char* DemoSignOnFile = "demo-sign-on.txt";

// The PO number the first demo order gets; the company's next number follows the last order.
inline constexpr int DemoFirstPONumber = 1001;

// Who prints the purchase orders: company "01" on laser form A, company "02" on form B.
struct DemoFormCompany {
    const char* name = "Kestrel Office Supply";
    const char* form_type = "A";
};
inline constexpr DemoFormCompany DemoFormBCompany{"Kestrel Wholesale Supply", "B"};
inline constexpr const char* DemoFormBCompanyCode = "02";

// Makes a random password for this demo folder (never a built-in one) and writes it, for the
// person trying the demo, into DemoSignOnFile under `root` (readable by its owner only).
// Answers the password. Throws std::runtime_error on failure.
std::string write_demo_sign_on(const std::filesystem::path& root);

// Writes the records in one transaction (the data library's globals name the demo company); the
// user DEMO gets `password_kept`, the one-way form of its password. Throws std::runtime_error on
// failure.
void write_demo_purchasing_setup(int order_count, std::string_view password_kept,
                                 const DemoFormCompany& form = {});

} // namespace kov::demo
