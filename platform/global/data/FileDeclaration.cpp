/*
 * Holds a process-wide registry of file declarations and parent-child relations under one mutex,
 * plus the case-insensitive lookups of a declaration's fields and keys. Files are indexed by
 * upper-cased name. Registering a name already present keeps the first declaration and leaves the
 * ordered list, which holds registration order, unchanged. The registry stores pointers it never
 * frees, so declarations must outlive their lookups.
 */
#include "platform/global/data/FileDeclaration.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace kov {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, const FileDecl*> by_name; // upper-case name
    std::vector<const FileDecl*> in_order;
    std::vector<RelationDecl> relations;
};

Registry& registry() {
    // Built on first use, so declarations registering from static initializers find it
    // constructed.
    static Registry r;
    return r;
}

} // namespace

const FieldDecl* FileDecl::field(std::string_view wanted) const {
    std::string w = upper(wanted);
    for (const FieldDecl& f : fields)
        if (upper(f.name) == w) return &f;
    return nullptr;
}

int FileDecl::key_index(std::string_view wanted) const {
    std::string w = upper(wanted);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (upper(keys[i].name) == w) return static_cast<int>(i);
    return -1;
}

void register_file(const FileDecl* decl) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto [it, added] = r.by_name.emplace(upper(decl->name), decl);
    if (added) r.in_order.push_back(decl);
}

const FileDecl* find_file(std::string_view name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.by_name.find(upper(name));
    return it == r.by_name.end() ? nullptr : it->second;
}

std::vector<const FileDecl*> all_files() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.in_order;
}

void register_relation(RelationDecl relation) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.relations.push_back(std::move(relation));
}

std::vector<RelationDecl> relations_of(std::string_view file) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<RelationDecl> found;
    for (const RelationDecl& rel : r.relations)
        if (upper(rel.parent) == upper(file)) found.push_back(rel);
    return found;
}

} // namespace kov
