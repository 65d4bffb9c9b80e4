/*
 * Gives a control its parsed picture, kept on the control and parsed again only when the picture
 * text differs from the text last parsed, and builds controls for declaration tables; a line and
 * an image start as a box of the same place and size and then take their own kind.
 */
#include "platform/runtime/ReportControl.h"

#include "platform/runtime/Picture.h"

namespace kov {

const Picture& ReportControl::parsed_picture() const {
    // The text is compared as well, since picture is a public field a run may change after the
    // first parse.
    if (!parsed_ || parsed_from_ != picture) {
        parsed_ = &Picture::of(picture);
        parsed_from_ = picture;
    }
    return *parsed_;
}

ReportControl ReportControl::Text(std::string id, int x, int y, std::string text) {
    ReportControl c;
    c.id = std::move(id);
    c.kind = ControlKind::Text;
    c.x = x, c.y = y;
    c.text = std::move(text);
    return c;
}

ReportControl ReportControl::Box(std::string id, int x, int y, int w, int h) {
    ReportControl c;
    c.id = std::move(id);
    c.kind = ControlKind::Box;
    c.x = x, c.y = y, c.w = w, c.h = h;
    return c;
}

ReportControl ReportControl::Line(std::string id, int x, int y, int w, int h) {
    ReportControl c = Box(std::move(id), x, y, w, h);
    c.kind = ControlKind::Line;
    return c;
}

ReportControl ReportControl::Image(std::string id, int x, int y, int w, int h, std::string path) {
    ReportControl c = Box(std::move(id), x, y, w, h);
    c.kind = ControlKind::Image;
    c.image_path = std::move(path);
    return c;
}

} // namespace kov
