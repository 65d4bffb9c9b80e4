// Record navigation of a form: first, prior, next, last, page up and page down through the
// records of an order and filter (the order and filter of the browse the form was opened from),
// moving the form's record buffer and refreshing the window without closing it.
//
//     FORMVCRCLASS Navigation;
//     Navigation.INIT(ACCESS.PO03POHEADER, &Window);
//     Navigation.ADDSORTORDER(POH.AKPONUM);          // order 1
//     Navigation.SETSORT(1);
//     Navigation.SETFILTER("(POH:Status = 'C')");
//     Window.ADDITEM(Navigation);                    // the toolbar's keys reach it via TAKEVCR
//
// Each move is one keyset seek from the record in the buffer, so it costs the same on any file.
// At an end of the order the buffer stays on the record shown and the move answers 33.
#pragma once

#include "platform/global/data/FILEMANAGER.h"
#include "platform/global/framework/WindowComponent.h"
#include "platform/runtime/FieldRef.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class WINDOWMANAGER;

class FORMVCRCLASS : public WindowComponent {
public:
    void INIT(FILEMANAGER& primary, WINDOWMANAGER* manager = nullptr);
    int ADDSORTORDER(const kov::Key& key);
    void SETSORT(int order) { current_ = order; }
    int CURRENTORDER() const { return current_; }
    // The filter of every order (an expression over bound names; "" none).
    void SETFILTER(std::string_view expression) { filter_ = std::string(expression); }
    void BIND(std::string_view name, const kov::FieldRef& variable);
    // Records a page move passes over.
    int PAGESIZE = 10;

    // Moves the buffer by one of the kov::Vcr requests; 0, or 33 at an end of the order (the
    // buffer then keeps the record shown), or the file's error code.
    int MOVE(int vcr);
    // Called after each successful move: the window shows the new record (override to reload a
    // form's line list or caption).
    virtual void TAKEMOVED();

    void attach(WINDOWMANAGER& manager) override { manager_ = &manager; }
    bool take_vcr(int vcr) override;

private:
    struct Binding {
        std::string name;
        kov::FieldRef variable;
    };
    int read(bool forward, bool from_end, int count);

    FILEMANAGER* primary_ = nullptr;
    WINDOWMANAGER* manager_ = nullptr;
    std::vector<kov::Key> orders_;
    std::vector<Binding> bindings_;
    std::string filter_;
    int current_ = 1;
};
