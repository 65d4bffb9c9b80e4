// One control of a report band: a text, a box, a line or an image, placed in 1/1000 inch from
// the band's top left corner. Declared once as data; a report run copies it and may then move,
// resize, hide or re-text its copy.
#pragma once

#include "platform/runtime/Decimal.h"
#include "platform/runtime/FieldRef.h"
#include "platform/runtime/FontMetrics.h"
#include "platform/runtime/PageImage.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Str.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace kov {

struct Picture;

enum class ControlKind : std::uint8_t { Text, Box, Line, Image };

// What fills a text control when its band is printed.
enum class TextRole : std::uint8_t {
    Plain,       // its text (or its binding), through its picture
    PageNumber,  // the page number being printed
    PageOfPages, // its text with "{page}" and "{pages}" filled in; the count is stamped at the end
};

struct ReportControl {
    std::string id; // e.g. "?COPYONE"; may be empty for fixed captions
    ControlKind kind = ControlKind::Text;
    int x = 0, y = 0;
    int w = 0, h = 0; // a text's 0 means "as wide / as high as its text"; a line runs to x+w, y+h
    bool hidden = false;

    // Text.
    std::string text; // Windows-1252; the value before its picture is applied
    // A control that shows a number (an amount, a day number, a time, a count) holds it typed:
    // the picture formats the number itself, never a text made of it.
    Num number;
    bool shows_number = false;
    std::string picture; // optional display picture, applied through the report's format hook
    // A record field the control shows each time its band is drawn (bound by its name,
    // "?PREFIX:FIELD", to a record buffer). What the report shows or binds itself replaces it.
    FieldRef field;
    std::optional<FontSpec> font; // none: the report's font
    TextAlign align = TextAlign::Left;
    TextRole role = TextRole::Plain;
    std::uint32_t colour = 0x000000; // text, outline and line colour

    // Box and line.
    int pen_width = 10; // 0: a box without an outline
    bool filled = false;
    std::uint32_t fill_colour = 0xFFFFFF;

    // Image.
    std::string image_path; // host path; blank: nothing is drawn

    // The picture parsed: kept on the control, so a report formats line after line without
    // looking it up; parsed again when the picture changed since. Throws PictureError for a
    // malformed picture.
    const Picture& parsed_picture() const;

    // What the control shows from now on: a text, or a value formatted by its picture.
    void show(std::string_view value) {
        text.assign(value);
        shows_number = false;
        if (field.bound()) field = FieldRef();
    }
    void show(const char* value) { show(std::string_view(value)); }
    void show(const std::string& value) { show(std::string_view(value)); }
    template <std::size_t N>
    void show(const Str<N>& value) {
        show(clip(value.view()));
    }
    void show(const Num& value) {
        number = value;
        shows_number = true;
        if (field.bound()) field = FieldRef();
    }
    template <int D, int P>
    void show(const Decimal<D, P>& value) {
        show(value.num());
    }
    template <int D, int P>
    void show(const PDec<D, P>& value) {
        show(value.num());
    }
    template <class T>
    void show(const LittleEndian<T>& value) {
        show(value.value());
    }
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void show(T value) {
        show(Num(static_cast<long long>(value)));
    }

    // Declaration helpers, to write report layouts as short tables.
    static ReportControl Text(std::string id, int x, int y, std::string text = {});
    static ReportControl Box(std::string id, int x, int y, int w, int h);
    static ReportControl Line(std::string id, int x, int y, int w, int h);
    static ReportControl Image(std::string id, int x, int y, int w = 0, int h = 0, std::string path = {});

    ReportControl& at_size(int width, int height) {
        w = width, h = height;
        return *this;
    }
    ReportControl& with_font(FontSpec f) {
        font = std::move(f);
        return *this;
    }
    ReportControl& with_picture(std::string p) {
        picture = std::move(p);
        return *this;
    }
    ReportControl& aligned(TextAlign a) {
        align = a;
        return *this;
    }
    ReportControl& with_role(TextRole r) {
        role = r;
        return *this;
    }
    ReportControl& coloured(std::uint32_t c) {
        colour = c;
        return *this;
    }
    ReportControl& fill(std::uint32_t c) {
        filled = true, fill_colour = c;
        return *this;
    }
    ReportControl& pen(int width) {
        pen_width = width;
        return *this;
    }
    ReportControl& hide() {
        hidden = true;
        return *this;
    }

private:
    mutable const Picture* parsed_ = nullptr;
    mutable std::string parsed_from_; // the picture parsed_ was parsed from
};

} // namespace kov
