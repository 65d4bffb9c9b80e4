#include "platform/runtime/ControlDecl.h"

namespace kov::ctl {

namespace {
ControlDecl make(ControlType type, std::string id, DluRect at) {
    ControlDecl d;
    d.type = type;
    d.id = std::move(id);
    d.at = at;
    return d;
}
} // namespace

ControlDecl prompt(std::string id, DluRect at, std::string text) {
    ControlDecl d = make(ControlType::Prompt, std::move(id), at);
    d.text = std::move(text);
    return d;
}
ControlDecl display(std::string id, DluRect at, std::string text) {
    ControlDecl d = make(ControlType::Display, std::move(id), at);
    d.text = std::move(text);
    return d;
}
ControlDecl string(std::string id, DluRect at, std::string picture) {
    ControlDecl d = make(ControlType::String, std::move(id), at);
    d.picture = std::move(picture);
    return d;
}
ControlDecl entry(std::string id, DluRect at, std::string picture) {
    ControlDecl d = make(ControlType::Entry, std::move(id), at);
    d.picture = std::move(picture);
    return d;
}
ControlDecl text(std::string id, DluRect at, std::string picture) {
    ControlDecl d = make(ControlType::Text, std::move(id), at);
    d.picture = std::move(picture);
    return d;
}
ControlDecl button(std::string id, DluRect at, std::string text) {
    ControlDecl d = make(ControlType::Button, std::move(id), at);
    d.text = std::move(text);
    return d;
}
ControlDecl check(std::string id, DluRect at, std::string text) {
    ControlDecl d = make(ControlType::Check, std::move(id), at);
    d.text = std::move(text);
    return d;
}
ControlDecl option(std::string id, DluRect at, std::string text) {
    ControlDecl d = make(ControlType::Option, std::move(id), at);
    d.text = std::move(text);
    return d;
}
ControlDecl radio(std::string id, DluRect at, std::string text) {
    ControlDecl d = make(ControlType::Radio, std::move(id), at);
    d.text = std::move(text);
    return d;
}
ControlDecl list(std::string id, DluRect at, ListFormat format) {
    ControlDecl d = make(ControlType::List, std::move(id), at);
    d.format = std::move(format);
    return d;
}
ControlDecl drop_list(std::string id, DluRect at, std::string picture, std::vector<std::string> choices) {
    ControlDecl d = make(ControlType::DropList, std::move(id), at);
    d.picture = std::move(picture);
    d.choices = std::move(choices);
    return d;
}
ControlDecl combo(std::string id, DluRect at, std::string picture, std::vector<std::string> choices) {
    ControlDecl d = make(ControlType::Combo, std::move(id), at);
    d.picture = std::move(picture);
    d.choices = std::move(choices);
    return d;
}
ControlDecl drop_combo(std::string id, DluRect at, std::string picture, std::vector<std::string> choices) {
    ControlDecl d = make(ControlType::DropCombo, std::move(id), at);
    d.picture = std::move(picture);
    d.choices = std::move(choices);
    return d;
}
ControlDecl spin(std::string id, DluRect at, std::string picture, int low, int high, int step) {
    ControlDecl d = make(ControlType::Spin, std::move(id), at);
    d.picture = std::move(picture);
    d.range_low = low;
    d.range_high = high;
    d.step = step;
    return d;
}
ControlDecl sheet(std::string id, DluRect at) {
    return make(ControlType::Sheet, std::move(id), at);
}
ControlDecl tab(std::string id, std::string text) {
    ControlDecl d = make(ControlType::Tab, std::move(id), {});
    d.text = std::move(text);
    return d;
}
ControlDecl group(std::string id, DluRect at, std::string text) {
    ControlDecl d = make(ControlType::Group, std::move(id), at);
    d.text = std::move(text);
    return d;
}
ControlDecl box(std::string id, DluRect at) {
    return make(ControlType::Box, std::move(id), at);
}
ControlDecl line(std::string id, DluRect at) {
    return make(ControlType::Line, std::move(id), at);
}
ControlDecl image(std::string id, DluRect at, std::string file) {
    ControlDecl d = make(ControlType::Image, std::move(id), at);
    d.icon = std::move(file);
    return d;
}
ControlDecl progress(std::string id, DluRect at, int low, int high) {
    ControlDecl d = make(ControlType::Progress, std::move(id), at);
    d.range_low = low;
    d.range_high = high;
    return d;
}
ControlDecl region(std::string id, DluRect at) {
    return make(ControlType::Region, std::move(id), at);
}
ControlDecl panel(std::string id, DluRect at) {
    return make(ControlType::Panel, std::move(id), at);
}

} // namespace kov::ctl
