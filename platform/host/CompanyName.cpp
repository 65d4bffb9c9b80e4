/*
 * Reads the company's name from the company database. It takes the first record of the GL04 file,
 * and when that gives no name, the first record of the PO company file. The result is empty when
 * the database location is not usable or its file does not exist.
 */
#include "platform/host/CompanyName.h"

#include "platform/global/data/DataFolder.h"
#include "platform/global/data/Files.h"

#include <system_error>
#include <thread>

namespace kov::host {

namespace {

// The first record's name field of a one-record file; "" when it has none.
template <typename Field>
std::string first_name(FILEMANAGER& file, const Field& name) {
    std::string found;
    // A file that fails to open gives an empty name, and it is not closed.
    if (file.OPEN() != 0) return found;
    if (file.TRYFETCHFIRST() == 0) found = name.clip();
    file.CLOSE();
    return found;
}

} // namespace

std::string company_name() {
    const DataLocation where = company_database();
    std::error_code ec;
    if (!where.ok() || !std::filesystem::exists(where.database, ec)) return {};
    std::string name;
    // The reads run on a separate thread that is joined at once. Capturing name by reference holds
    // because join comes before return.
    std::thread reader([&name] {
        name = first_name(ACCESS.GL04, COM.COMPANYNAME);
        if (name.empty()) name = first_name(ACCESS.PO01POCompany, POCO.NAME);
    });
    reader.join();
    return name;
}

} // namespace kov::host
