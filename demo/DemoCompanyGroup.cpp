/*
 * Ties a set of data files to one transaction: the constructor opens each file, adds it to the
 * transaction and starts it; insert writes a file's record buffer; commit commits and marks the
 * group done. Every failure goes through fail, which throws a runtime_error naming the group, the
 * file and the error code.
 */
#include "demo/DemoCompanyGroup.h"

#include <stdexcept>

namespace kov::demo {

DemoCompanyGroup::DemoCompanyGroup(std::string name, std::initializer_list<FILEMANAGER*> files)
    : name_(std::move(name)) {
    for (FILEMANAGER* file : files) {
        // The failing file is not yet in opened_, so only the files opened before it are closed.
        if (int e = file->OPEN()) {
            // The destructor does not run for a constructor that throws: close what is open.
            for (FILEMANAGER* open : opened_)
                open->CLOSE();
            opened_.clear();
            fail(file, "open", e);
        }
        opened_.push_back(file);
        transaction_.ADDFILE(*file);
    }
    if (int e = transaction_.BEGINLOGOUT()) {
        for (FILEMANAGER* open : opened_)
            open->CLOSE();
        opened_.clear();
        fail(nullptr, "start the transaction of", e);
    }
}

DemoCompanyGroup::~DemoCompanyGroup() {
    // A throwing commit leaves committed_ false, so the group's records are rolled back here.
    if (!committed_ && transaction_.active()) transaction_.ROLLBACK();
    for (FILEMANAGER* file : opened_)
        file->CLOSE();
}

void DemoCompanyGroup::insert(FILEMANAGER& file) {
    if (int e = file.TRYINSERT()) fail(&file, "write a record of", e);
}

void DemoCompanyGroup::commit() {
    if (int e = transaction_.COMMIT()) fail(nullptr, "commit", e);
    committed_ = true;
}

void DemoCompanyGroup::fail(const FILEMANAGER* file, const std::string& what, int code) const {
    std::string text = "cannot " + what + " the demo company's " + name_;
    if (file) text += " (" + file->name() + (file->ERROR().empty() ? "" : ": " + file->ERROR()) + ")";
    throw std::runtime_error(text + ", error " + std::to_string(code));
}

} // namespace kov::demo
