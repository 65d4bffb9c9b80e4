// One group of the demo company's data files, written in one transaction: a failure part-way
// leaves none of the group's records behind, and the builder gives up the whole folder.
#pragma once

#include "platform/global/data/FILEMANAGER.h"
#include "platform/global/data/TRANSACTIONMANAGER.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kov::demo {

class DemoCompanyGroup {
public:
    // Opens the files and starts the transaction. Throws std::runtime_error naming the group and
    // the file when a file cannot be opened or locked.
    DemoCompanyGroup(std::string name, std::initializer_list<FILEMANAGER*> files);
    // Rolls back unless committed, then closes the files.
    ~DemoCompanyGroup();
    DemoCompanyGroup(const DemoCompanyGroup&) = delete;
    DemoCompanyGroup& operator=(const DemoCompanyGroup&) = delete;

    // Adds the file's record buffer as a new record; throws on failure.
    void insert(FILEMANAGER& file);
    // Makes the group's records durable at once; throws on failure (nothing is then kept).
    void commit();

private:
    [[noreturn]] void fail(const FILEMANAGER* file, const std::string& what, int code) const;

    std::string name_;
    std::vector<FILEMANAGER*> opened_;
    STRAN::TRANSACTIONMANAGER transaction_;
    bool committed_ = false;
};

} // namespace kov::demo
