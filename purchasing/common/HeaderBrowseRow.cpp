/*
 * Adds the columns of a purchase-order header row to a browse and keeps a select control's twin in
 * step with it.
 */
#include "purchasing/common/HeaderBrowseRow.h"

#include "platform/global/data/Files.h"
#include "platform/global/framework/BROWSECLASS.h"
#include "platform/runtime/Window.h"

namespace entry {

void AddHeaderBrowseRow(BROWSECLASS& browse, kov::Str<40>& status_text, const std::string& status_name) {
    browse.ADDFIELD(POH.LOCATION);
    browse.ADDFIELD(POH.PONUMBER);
    browse.ADDFIELD(POH.VENDCODE);
    browse.ADDFIELD(POH.ADDRESSCODE);
    browse.ADDFIELD(POH.DATE);
    browse.ADDFIELD(POH.TOTALCOST);
    browse.ADDFIELD(status_text);
    browse.ADDFIELD(POH.Status);
    // Binding the status text under status_name lets the browse's filters use that name.
    browse.BIND(status_name, kov::FieldRef(status_text));
}

void FollowSelectWithToolbarTwin(kov::Window& w, int select_control) {
    // The twin is the control numbered 1000 above; a zero control or a missing twin changes
    // nothing.
    const int twin = select_control + 1000;
    if (select_control && w.exists(twin) && w.control(twin).hidden != w.control(select_control).hidden)
        w.hide(twin, w.control(select_control).hidden);
}

} // namespace entry
