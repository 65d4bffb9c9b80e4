/*
 * Builds ControlDecl values: every factory sets the type, id and rectangle through make, then
 * fills the field its kind uses, such as text for labelled controls, picture and choices for bound
 * ones, or a format, range or file for the rest. All other fields keep the defaults declared in
 * ControlDecl, so the chained setters can refine the returned value afterwards.
 */
#include "platform/runtime/ControlDecl.h"

namespace kov::ctl {

namespace {
// The common base: only type, id and position are set; everything else keeps the struct's
// defaults, e.g. range 0 to 100 with step 1.
ControlDecl make(ControlType type, std::string id, DluRect at) {
    ControlDecl d;
    d.type = type;
    d.id = std::move(id);
    d.at = at;
    return d;
}
// For controls whose shown text is fixed when declared: prompts, displays, buttons, checks,
// options, radios, tabs and groups.
ControlDecl labelled(ControlType type, std::string id, DluRect at, std::string text) {
    ControlDecl d = make(type, std::move(id), at);
    d.text = std::move(text);
    return d;
}
// For controls bound to a variable shown through a display picture; empty choices means no fixed
// list.
ControlDecl pictured(ControlType type, std::string id, DluRect at, std::string picture,
                     std::vector<std::string> choices = {}) {
    ControlDecl d = make(type, std::move(id), at);
    d.picture = std::move(picture);
    d.choices = std::move(choices);
    return d;
}
} // namespace

ControlDecl prompt(std::string id, DluRect at, std::string text) {
    return labelled(ControlType::Prompt, std::move(id), at, std::move(text));
}
ControlDecl display(std::string id, DluRect at, std::string text) {
    return labelled(ControlType::Display, std::move(id), at, std::move(text));
}
// String controls take a picture, not text: they show their use variable, and text stays empty.
ControlDecl string(std::string id, DluRect at, std::string picture) {
    return pictured(ControlType::String, std::move(id), at, std::move(picture));
}
ControlDecl entry(std::string id, DluRect at, std::string picture) {
    return pictured(ControlType::Entry, std::move(id), at, std::move(picture));
}
// A text control called without a picture gets "@s255" from the declaration's default argument.
ControlDecl text(std::string id, DluRect at, std::string picture) {
    return pictured(ControlType::Text, std::move(id), at, std::move(picture));
}
ControlDecl button(std::string id, DluRect at, std::string text) {
    return labelled(ControlType::Button, std::move(id), at, std::move(text));
}
ControlDecl check(std::string id, DluRect at, std::string text) {
    return labelled(ControlType::Check, std::move(id), at, std::move(text));
}
ControlDecl option(std::string id, DluRect at, std::string text) {
    return labelled(ControlType::Option, std::move(id), at, std::move(text));
}
ControlDecl radio(std::string id, DluRect at, std::string text) {
    return labelled(ControlType::Radio, std::move(id), at, std::move(text));
}
ControlDecl list(std::string id, DluRect at, ListFormat format) {
    ControlDecl d = make(ControlType::List, std::move(id), at);
    d.format = std::move(format);
    return d;
}
ControlDecl drop_list(std::string id, DluRect at, std::string picture, std::vector<std::string> choices) {
    return pictured(ControlType::DropList, std::move(id), at, std::move(picture), std::move(choices));
}
ControlDecl combo(std::string id, DluRect at, std::string picture, std::vector<std::string> choices) {
    return pictured(ControlType::Combo, std::move(id), at, std::move(picture), std::move(choices));
}
ControlDecl drop_combo(std::string id, DluRect at, std::string picture, std::vector<std::string> choices) {
    return pictured(ControlType::DropCombo, std::move(id), at, std::move(picture), std::move(choices));
}
// A spin takes no choices here; from() can add them on the returned value.
ControlDecl spin(std::string id, DluRect at, std::string picture, int low, int high, int step) {
    ControlDecl d = pictured(ControlType::Spin, std::move(id), at, std::move(picture));
    d.range_low = low;
    d.range_high = high;
    d.step = step;
    return d;
}
ControlDecl sheet(std::string id, DluRect at) {
    return make(ControlType::Sheet, std::move(id), at);
}
// A tab gets a default-constructed rectangle, since no position is passed for it.
ControlDecl tab(std::string id, std::string text) {
    return labelled(ControlType::Tab, std::move(id), {}, std::move(text));
}
ControlDecl group(std::string id, DluRect at, std::string text) {
    return labelled(ControlType::Group, std::move(id), at, std::move(text));
}
ControlDecl box(std::string id, DluRect at) {
    return make(ControlType::Box, std::move(id), at);
}
ControlDecl line(std::string id, DluRect at) {
    return make(ControlType::Line, std::move(id), at);
}
// The file name goes into icon, the same field with_icon sets.
ControlDecl image(std::string id, DluRect at, std::string file) {
    ControlDecl d = make(ControlType::Image, std::move(id), at);
    d.icon = std::move(file);
    return d;
}
// Progress bars share range_low and range_high with spins but set no step, so step stays 1.
ControlDecl progress(std::string id, DluRect at, int low, int high) {
    ControlDecl d = make(ControlType::Progress, std::move(id), at);
    d.range_low = low;
    d.range_high = high;
    return d;
}
// Like sheet, box and line, regions and panels carry only type, id and rectangle.
ControlDecl region(std::string id, DluRect at) {
    return make(ControlType::Region, std::move(id), at);
}
ControlDecl panel(std::string id, DluRect at) {
    return make(ControlType::Panel, std::move(id), at);
}

} // namespace kov::ctl
