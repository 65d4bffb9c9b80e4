// Boxes and texts drawn on a window's own surface, and erased again by area.
#include "platform/runtime/Window.h"

#include <algorithm>

namespace kov {

namespace {

bool inside(const DluRect& area, int x, int y) {
    return x >= area.x && y >= area.y && x < area.x + area.width && y < area.y + area.height;
}

// A box lies in the area when the area holds it whole; a text when it holds its corner.
bool lies_in(const WindowDrawing& d, const DluRect& area) {
    if (d.kind == WindowDrawing::Kind::Text) return inside(area, d.at.x, d.at.y);
    return d.at.x >= area.x && d.at.y >= area.y && d.at.x + d.at.width <= area.x + area.width &&
           d.at.y + d.at.height <= area.y + area.height;
}

} // namespace

void Window::draw_box(DluRect at, Colour fill) {
    WindowDrawing d;
    d.kind = WindowDrawing::Kind::Box;
    d.at = at;
    d.pen = pen_colour_;
    d.fill = fill;
    drawings_.push_back(std::move(d));
}

void Window::draw_text(int x, int y, std::string text) {
    WindowDrawing d;
    d.kind = WindowDrawing::Kind::Text;
    d.at = {x, y, text_width(text), 0};
    d.pen = font_colour_;
    d.text = std::move(text);
    drawings_.push_back(std::move(d));
}

void Window::erase(DluRect area) {
    std::erase_if(drawings_, [&area](const WindowDrawing& d) { return lies_in(d, area); });
}

} // namespace kov
