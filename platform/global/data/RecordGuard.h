// Keeps a copy of a record buffer and puts it back when the guard leaves its scope, however it
// leaves (a return in the middle, an exception), so a look-up made on the side never changes the
// record the caller holds:
//     const kov::RecordGuard kept(INI);
//     INI.Location = location; INI.ItemNumber = item;
//     if (ACCESS.IN02INVITEM.TRYFETCH(INI.UKLOCATIONITEM) == 0) found = INI.QtyOnOrder.num();
// Where the caller writes into the buffer after the side read, the guard sits in an inner block
// that ends first.
#pragma once

namespace kov {

template <class Record>
class RecordGuard {
public:
    explicit RecordGuard(Record& buffer) : buffer_(buffer), kept_(buffer) {}
    ~RecordGuard() { buffer_ = kept_; }
    RecordGuard(const RecordGuard&) = delete;
    RecordGuard& operator=(const RecordGuard&) = delete;

private:
    Record& buffer_;
    const Record kept_;
};

} // namespace kov
