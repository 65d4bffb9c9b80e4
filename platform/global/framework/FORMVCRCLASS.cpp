#include "platform/global/framework/FORMVCRCLASS.h"

#include "platform/global/data/ViewClass.h"
#include "platform/global/framework/WINDOWMANAGER.h"
#include "platform/runtime/ErrorCodes.h"
#include "platform/runtime/Window.h"

#include <algorithm>
#include <cstring>

void FORMVCRCLASS::INIT(FILEMANAGER& primary, WINDOWMANAGER* manager) {
    primary_ = &primary;
    manager_ = manager;
}

int FORMVCRCLASS::ADDSORTORDER(const kov::Key& key) {
    orders_.push_back(key);
    return static_cast<int>(orders_.size());
}

void FORMVCRCLASS::BIND(std::string_view name, const kov::FieldRef& variable) {
    bindings_.push_back({std::string(name), variable});
}

// Reads `count` records on from the buffer's record (or from an end of the order) and leaves the
// last one read in the buffer; when none comes, the buffer is put back as it was.
int FORMVCRCLASS::read(bool forward, bool from_end, int count) {
    if (!primary_ || current_ < 1 || current_ > static_cast<int>(orders_.size())) return kov::ErrFileSystem;
    const kov::Key key = orders_[static_cast<std::size_t>(current_ - 1)];
    const kov::FileDecl& d = primary_->declaration();
    const auto* b = static_cast<const unsigned char*>(primary_->buffer());
    const std::vector<unsigned char> shown(b, b + d.record_size);
    const long long shown_rid = primary_->current_row();

    ViewClass v(*primary_);
    v.SETORDER(key);
    for (const Binding& bd : bindings_)
        v.BIND(bd.name, bd.variable);
    if (!filter_.empty())
        if (int e = v.SETFILTER(filter_)) return e;
    if (int e = v.OPEN()) return e;
    // On from the shown record's place in the order: records of its key value up to (from) it
    // were passed already, and never come back.
    if (!from_end) v.position_after(shown.data(), shown_rid);
    v.first_page(static_cast<std::size_t>(std::max(count, 1)));
    bool moved = false;
    long long rid = 0;
    std::vector<unsigned char> last;
    int rc = 0;
    while (count > 0) {
        rc = forward ? v.NEXT() : v.PREVIOUS();
        if (rc) break;
        moved = true;
        rid = primary_->current_row();
        last.assign(b, b + d.record_size);
        --count;
    }
    v.CLOSE();
    if (!moved) {
        // Put the shown record back exactly as it was (it is read again to keep its version).
        std::memcpy(primary_->buffer(), shown.data(), shown.size());
        for (const kov::KeyDecl& kd : d.keys)
            if (kd.unique) {
                primary_->TRYFETCH(kov::Key{d.name.c_str(), kd.name.c_str()});
                break;
            }
        return rc ? rc : kov::ErrRecordNotAvailable;
    }
    std::memcpy(primary_->buffer(), last.data(), last.size());
    for (const kov::KeyDecl& kd : d.keys)
        if (kd.unique) {
            primary_->TRYFETCH(kov::Key{d.name.c_str(), kd.name.c_str()});
            break;
        }
    (void)rid;
    return 0;
}

int FORMVCRCLASS::MOVE(int vcr) {
    int rc;
    switch (vcr) {
    case kov::VcrForward:
        rc = read(true, false, 1);
        break;
    case kov::VcrBackward:
        rc = read(false, false, 1);
        break;
    case kov::VcrPageForward:
        rc = read(true, false, PAGESIZE);
        break;
    case kov::VcrPageBackward:
        rc = read(false, false, PAGESIZE);
        break;
    case kov::VcrFirst:
        rc = read(true, true, 1);
        break;
    case kov::VcrLast:
        rc = read(false, true, 1);
        break;
    default:
        return kov::ErrFileSystem;
    }
    if (rc == 0) TAKEMOVED();
    return rc;
}

void FORMVCRCLASS::TAKEMOVED() {
    if (manager_)
        manager_->RESET(true);
    else if (kov::Window* w = kov::current_window())
        w->display();
}

bool FORMVCRCLASS::take_vcr(int vcr) {
    if (vcr == kov::VcrInsert || vcr == kov::VcrNone) return false;
    MOVE(vcr);
    return true;
}
