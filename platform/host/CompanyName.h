// The name of the company the suite opens on, for its main window's title.
#pragma once

#include <string>

namespace kov::host {

// The name in the company's ledger settings (GL04), else in its purchase-order settings
// (PO01POCompany), clipped; "" when the company's database does not exist yet or names none.
// Reads on a thread of its own, so the calling thread keeps no record buffers or connections.
std::string company_name();

} // namespace kov::host
