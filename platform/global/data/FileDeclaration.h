// How a data file is declared: its record layout (fields with name, offset and storage type),
// its keys and the driver that stores it.
//
// A file is declared once, as data, next to its record struct (platform/global/files/). The
// declaration serves three readers: the SQLite store (which key components to extract into
// index columns), the expression binder (which names a filter may use) and the managers (how to
// clear a buffer after a failed read). Records keep their documented layout byte for byte, so
// the struct is the storage and the declaration only describes it.
#pragma once

#include "platform/runtime/FieldRef.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Str.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace kov {

// Storage type of a field as its bytes hold it.
enum class FieldKind { Text, Packed, UInt16, Int16, Int32, UInt32 };

struct FieldDecl {
    std::string name;       // without prefix, as the system spells it ("PONUMBER")
    std::size_t offset = 0; // bytes from the start of the record
    std::size_t size = 0;   // bytes
    FieldKind kind = FieldKind::Text;
    int digits = 0;                           // packed decimals
    int places = 0;                           // packed decimals
    FieldRef (*bind)(void* record) = nullptr; // the field of one buffer, for bindings
};

struct KeyPart {
    std::string field;
    bool descending = false;
};

struct KeyDecl {
    std::string name; // without prefix ("PKLOCPONUM")
    std::vector<KeyPart> parts;
    bool unique = false;
    bool nocase = false; // texts compare without regard to case
};

// A browse order whose filter is a constant set of values of one field ("open purchase orders")
// gets an index of its own holding only the records in that set, so a page of them costs the
// same on a file of ten thousand records as on one of ten million. An excluding index serves
// the opposite filter ("field <> 'a' AND field <> 'b'"): it holds the records in no value of it.
struct PartialIndexDecl {
    std::string name;                // e.g. "OPEN"
    std::string key;                 // the key whose order it serves
    std::string field;               // the field tested
    std::vector<std::string> values; // the record is in the index when the field equals one
    bool excluding = false;          // ... or, when set, when it equals none
};

enum class FileDriver { Sql, Flat };

struct FileDecl {
    std::string name;   // "PO03POHEADER"
    std::string prefix; // "POH"
    std::size_t record_size = 0;
    FileDriver driver = FileDriver::Sql;
    std::vector<FieldDecl> fields;
    std::vector<KeyDecl> keys;
    std::vector<PartialIndexDecl> partial_indexes;
    // Fields every key's index also holds, after the row id: a browse filtered on them (by
    // status, say) tests each candidate in the index and reads only the records it shows, so a
    // page costs the same however many records the filter leaves out, wherever they lie.
    std::vector<std::string> index_fields;
    void (*clear)(void* record) = nullptr; // texts blank, numbers 0, unnamed bytes 0
    // Flat files: the system path their name variable holds at this moment (GLO.CSVNAME).
    std::string (*flat_name)() = nullptr;

    const FieldDecl* field(std::string_view name) const;
    int key_index(std::string_view name) const; // -1 when the file has no such key
};

// A key as system code names it: POH.PKLOCPONUM. A literal, so records can hold their keys as
// static members without changing their layout.
struct Key {
    const char* file;
    const char* name;
};

// A parent-child relation: the child's records whose leading key components equal the
// parent's fields belong to the parent. Deleting the parent through its RELATE manager deletes
// them too (and their own dependants).
struct RelationDecl {
    std::string parent;
    std::string child;
    std::string child_key;
    std::vector<std::string> parent_fields; // in the order of the child key's components
};

void register_relation(RelationDecl relation);
// The relations where `file` is the parent.
std::vector<RelationDecl> relations_of(std::string_view file);

// The declarations of every file, found by name (case-insensitive). Declarations register
// themselves when libGLOBAL is loaded.
const FileDecl* find_file(std::string_view name);
std::vector<const FileDecl*> all_files();
void register_file(const FileDecl* decl);

namespace detail {
template <class T>
struct KindOf;
template <std::size_t N>
struct KindOf<Str<N>> {
    static constexpr FieldKind kind = FieldKind::Text;
    static constexpr int digits = 0, places = 0;
};
template <int D, int P>
struct KindOf<PDec<D, P>> {
    static constexpr FieldKind kind = FieldKind::Packed;
    static constexpr int digits = D, places = P;
};
template <>
struct KindOf<U16> {
    static constexpr FieldKind kind = FieldKind::UInt16;
    static constexpr int digits = 0, places = 0;
};
template <>
struct KindOf<I16> {
    static constexpr FieldKind kind = FieldKind::Int16;
    static constexpr int digits = 0, places = 0;
};
template <>
struct KindOf<I32> {
    static constexpr FieldKind kind = FieldKind::Int32;
    static constexpr int digits = 0, places = 0;
};
template <>
struct KindOf<U32> {
    static constexpr FieldKind kind = FieldKind::UInt32;
    static constexpr int digits = 0, places = 0;
};
} // namespace detail

template <class M>
struct MemberTraits;
template <class R, class T>
struct MemberTraits<T R::*> {
    using Record = R;
    using Type = T;
};

// Byte offset of a member inside its record (the record types are standard layout).
template <class R, class T>
std::size_t offset_of(T R::*member) {
    const R probe{};
    return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                    reinterpret_cast<const char*>(&probe));
}

// The declaration of a record member: field<&PO03POHEADERRecord::PONUMBER>("PONUMBER").
template <auto Member>
FieldDecl field(std::string name) {
    using R = typename MemberTraits<decltype(Member)>::Record;
    using T = typename MemberTraits<decltype(Member)>::Type;
    FieldDecl f;
    f.name = std::move(name);
    f.offset = offset_of(Member);
    f.size = sizeof(T);
    f.kind = detail::KindOf<T>::kind;
    f.digits = detail::KindOf<T>::digits;
    f.places = detail::KindOf<T>::places;
    f.bind = [](void* record) { return FieldRef(static_cast<R*>(record)->*Member); };
    return f;
}

// A text the record reaches through an accessor (a group or a slice over other fields' bytes),
// declared by offset and width so filters and the binder can name it too.
template <std::size_t Offset, std::size_t N>
FieldDecl text_field_at(std::string name) {
    FieldDecl f;
    f.name = std::move(name);
    f.offset = Offset;
    f.size = N;
    f.kind = FieldKind::Text;
    f.bind = [](void* record) {
        return FieldRef(*reinterpret_cast<Str<N>*>(static_cast<char*>(record) + Offset));
    };
    return f;
}

// A buffer cleared the way a failed read leaves it.
template <class R>
void clear_record(void* record) {
    new (record) R();
}

} // namespace kov
