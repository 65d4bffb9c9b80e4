// The small select browse every sibling look-up is: one data file listed in one key order
// (optionally limited to the records whose leading field equals an argument), a Select button
// and a Close button. Called to select (GLOBALREQUEST 4), Select or a double-click answers
// GLOBALRESPONSE 1 with the chosen record in the file's buffer, where the caller reads it;
// Close or Esc answers 2 and leaves the buffer as the caller had it.
//
// Header-only: each sibling library is sealed and compiles its own copy.
#pragma once

#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/global/framework/BROWSECLASS.h"
#include "platform/global/framework/WINDOWMANAGER.h"
#include "platform/runtime/ControlDecl.h"
#include "platform/runtime/Window.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace kov::sibling {

struct BrowseColumn {
    std::string heading;
    int width = 40;
    std::string picture;
    FieldRef field;
};

struct SelectBrowseSpec {
    std::string procedure; // names the window to the display and the INI file
    std::string caption;
    RELATIONMANAGER* file = nullptr;
    Key order{};
    std::vector<BrowseColumn> columns;
    std::string range_field; // "POIT:Location": only records whose field equals range_value
    FieldRef range_value;
    bool position_on_buffer = false; // opens on the record the caller's buffer names (or the next)
    int width = 320;                 // of the window, in dialog units: its list is 8 narrower
};

class SelectBrowseWindow : public WINDOWMANAGER {
public:
    SelectBrowseWindow(Window& w, const SelectBrowseSpec& spec)
        : WINDOWMANAGER(w, spec.procedure), spec_(spec) {}

    int INIT() override {
        REQUEST = GLOBALREQUEST;
        // The record to open on, as the caller left it (reading the first page moves the buffer).
        FILEMANAGER& file = spec_.file->file();
        std::vector<unsigned char> start(file.declaration().record_size);
        std::memcpy(start.data(), file.buffer(), start.size());
        if (int rc = WINDOWMANAGER::INIT()) return rc;
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        ADDITEM(window().number("?Close"), REQUEST == SelectRecord ? RequestCancelled : RequestCompleted);
        spec_.file->OPEN();
        FILESOPENED = true;
        Browse.INIT(window(), window().number("?Browse:1"), spec_.file->file(), this);
        for (const BrowseColumn& c : spec_.columns)
            Browse.ADDFIELD(c.field);
        Browse.ADDSORTORDER(nullptr, spec_.order);
        if (!spec_.range_field.empty()) Browse.ADDRANGE(spec_.range_field, spec_.range_value);
        Browse.SelectControl = window().number("?Select");
        ADDITEM(Browse);
        OPEN();
        SETALERTS();
        RESET(true);
        if (spec_.position_on_buffer) {
            std::memcpy(file.buffer(), start.data(), start.size());
            Browse.ResetFromFile();
        }
        return 0;
    }
    int KILL() override {
        if (int rc = WINDOWMANAGER::KILL()) return rc;
        if (FILESOPENED) spec_.file->CLOSE();
        return 0;
    }

    BROWSECLASS Browse;

private:
    const SelectBrowseSpec& spec_;
};

inline WindowDecl select_browse_window(const SelectBrowseSpec& spec) {
    ListFormat f;
    for (const BrowseColumn& c : spec.columns) {
        ListColumn col;
        col.heading = c.heading;
        col.width = c.width;
        col.picture = c.picture;
        col.resizable = true;
        col.right_border = true;
        f.columns.push_back(std::move(col));
    }
    WindowDecl d;
    d.name = "BrowseWindow";
    d.caption = spec.caption;
    d.at = {0, 0, spec.width, 190};
    d.add(ctl::list("?Browse:1", {4, 4, spec.width - 8, 160}, f).imm())
        .add(ctl::button("?Select", {spec.width - 120, 170, 50, 14}, "&Select"))
        .add(ctl::button("?Close", {spec.width - 60, 170, 50, 14}, "&Close"));
    return d;
}

// Runs the browse; answers the response and leaves it in GLOBALRESPONSE.
inline std::int32_t run_select_browse(const SelectBrowseSpec& spec) {
    FILEMANAGER& file = spec.file->file();
    const std::size_t size = file.declaration().record_size;
    std::vector<unsigned char> caller(size);
    std::memcpy(caller.data(), file.buffer(), size);
    Window w(select_browse_window(spec));
    std::int32_t response = RequestCancelled;
    {
        SelectBrowseWindow browse(w, spec);
        response = browse.RUN();
    }
    // Only a chosen record reaches the caller; browsing about leaves its buffer alone.
    if (response != RequestCompleted || spec.file == nullptr) std::memcpy(file.buffer(), caller.data(), size);
    GLOBALRESPONSE = response;
    return response;
}

} // namespace kov::sibling
