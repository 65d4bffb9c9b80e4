#include "platform/runtime/ControlList.h"

namespace kov {

int ListFormat::value_field(int column) const {
    if (column < 1 || column > static_cast<int>(columns.size())) return 0;
    int field = 1;
    for (int c = 1; c < column; ++c)
        field += columns[static_cast<std::size_t>(c - 1)].field_count();
    return field;
}

int ListFormat::shown_fields() const {
    int n = 0;
    for (const ListColumn& c : columns)
        n += c.field_count();
    return n;
}

Value VectorListSource::field(int row, int f) const {
    if (row < 1 || row > row_count()) return Value();
    const auto& r = rows[static_cast<std::size_t>(row - 1)];
    if (f < 1 || f > static_cast<int>(r.size())) return Value();
    return r[static_cast<std::size_t>(f - 1)];
}

} // namespace kov
