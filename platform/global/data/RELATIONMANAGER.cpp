#include "platform/global/data/RELATIONMANAGER.h"

#include "platform/global/ERRORCLASS.h"
#include "platform/global/data/Database.h"
#include "platform/global/data/FileTable.h"
#include "platform/global/data/ManagerLookup.h"
#include "platform/runtime/ErrorCodes.h"

#include <cstring>
#include <vector>

using namespace kov;

int RELATIONMANAGER::OPEN() {
    int e = file_.OPEN();
    if (e || !open_related_) return e;
    for (const RelationDecl& r : relations_of(file_.name()))
        if (RELATIONMANAGER* child = relation_manager(r.child)) {
            child->SETOPENRELATED(true);
            child->OPEN(); // a dependant that cannot open reports itself; the parent stays open
        }
    ++related_opens_;
    return 0;
}

int RELATIONMANAGER::CLOSE() {
    if (related_opens_ > 0) {
        for (const RelationDecl& r : relations_of(file_.name()))
            if (RELATIONMANAGER* child = relation_manager(r.child)) child->CLOSE();
        --related_opens_;
    }
    return file_.CLOSE();
}

// Deletes the dependants of the record in `parent`'s buffer, then that record.
int RELATIONMANAGER::delete_tree(FILEMANAGER& parent) {
    for (const RelationDecl& r : relations_of(parent.name())) {
        FILEMANAGER* child = file_manager(r.child);
        if (!child) continue;
        if (int e = child->USEFILE()) return e;
        const FileDecl& cd = child->declaration();
        const FileDecl& pd = parent.declaration();
        int key = cd.key_index(r.child_key);
        // Prime the child's key from the parent's fields.
        child->CLEAR();
        for (std::size_t i = 0; i < r.parent_fields.size(); ++i) {
            const FieldDecl* pf = pd.field(r.parent_fields[i]);
            const FieldDecl* cf = cd.field(cd.keys.at(key).parts.at(i).field);
            std::memset(static_cast<char*>(child->buffer()) + cf->offset, ' ', cf->size);
            std::memcpy(static_cast<char*>(child->buffer()) + cf->offset,
                        static_cast<const char*>(parent.buffer()) + pf->offset, std::min(pf->size, cf->size));
        }
        const FileTable& table = file_table(cd);
        std::vector<KeyCell> wanted = table.key_cells(key, child->buffer(), r.parent_fields.size());
        Key k{cd.name.c_str(), cd.keys[key].name.c_str()};
        int saved = child->SAVEFILE();
        // The dependants are read first and deleted after: a delete makes the walk read again
        // from the database, so deleting while walking would re-read the remaining ones after
        // each deleted record.
        const std::size_t size = cd.record_size;
        std::vector<unsigned char> records;
        std::vector<FILEMANAGER::WriteState> states;
        child->SET(k, k, r.parent_fields.size());
        int e;
        while ((e = child->TRYNEXT()) == 0) {
            if (table.key_cells(key, child->buffer(), r.parent_fields.size()) != wanted) break;
            const auto* bytes = static_cast<const unsigned char*>(child->buffer());
            records.insert(records.end(), bytes, bytes + size);
            states.push_back(child->write_state());
        }
        if (e == ErrRecordNotAvailable) e = 0;
        for (std::size_t i = 0; e == 0 && i < states.size(); ++i) {
            std::memcpy(child->buffer(), records.data() + i * size, size);
            child->restore_write_state(states[i]);
            e = delete_tree(*child);
        }
        child->RESTOREFILE(saved);
        child->CLOSE();
        if (e != 0) return e;
    }
    return parent.TRYDELETE();
}

int RELATIONMANAGER::DELETE() {
    if (int e = file_.ensure_open(); e || !file_.opened()) return e ? e : ErrFileNotOpen;
    if (!file_.has_current()) return ErrRecordNotAvailable;
    Connection* c = file_.connection();
    // A savepoint makes the cascade whole or absent, inside a transaction or on its own.
    if (int e = c->exec("SAVEPOINT kov_cascade")) return e;
    int e = delete_tree(file_);
    if (e) {
        c->exec("ROLLBACK TO kov_cascade");
        c->exec("RELEASE kov_cascade");
        if (file_.errors()) file_.errors()->THROWFILE(e, file_.name());
        return e;
    }
    if (int r = c->exec("RELEASE kov_cascade")) return r;
    return 0;
}
