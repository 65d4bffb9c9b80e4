/*
 * Converts between values and screen texts through a picture. Text pictures skip the picture
 * engine: the clipped text goes out and the typed text comes back unchanged. Other pictures use
 * format and deformat when Picture.h exists; otherwise the plain text goes out and the typed
 * text's leading number comes back.
 */
#include "platform/runtime/WindowPicture.h"

#include "platform/runtime/Str.h"

#include <exception>

#if __has_include("platform/runtime/Picture.h")
#include "platform/runtime/Picture.h"
#define KOV_HAVE_PICTURE 1
#endif

namespace kov {

namespace {
// A picture counts as text when it is empty, or when it starts with s or S after an optional '@',
// e.g. "@s40".
bool is_text_picture(std::string_view p) {
    if (!p.empty() && p.front() == '@') p.remove_prefix(1);
    return p.empty() || p.front() == 's' || p.front() == 'S';
}
} // namespace

std::string screen_format(const Value& value, std::string_view picture) {
    if (is_text_picture(picture)) return std::string(clip(value.text()));
#ifdef KOV_HAVE_PICTURE
    return format(value, picture);
#else
    return value.text();
#endif
}

ScreenValue screen_deformat(std::string_view typed, std::string_view picture) {
    if (is_text_picture(picture)) return {true, Value(std::string(typed)), {}};
#ifdef KOV_HAVE_PICTURE
    try {
        DeformatResult r = deformat(typed, picture);
        return {r.ok, r.value, r.reason};
    } catch (const std::exception& e) {
        return {false, Value(), e.what()}; // a picture the runtime cannot read refuses, never throws
    }
#else
    return {true, Value(leading_number(typed)), {}};
#endif
}

} // namespace kov
