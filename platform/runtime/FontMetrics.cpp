#include "platform/runtime/FontMetrics.h"

#include "platform/runtime/Win1252.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>

namespace kov {

// Advances of the 256 Windows-1252 bytes and the vertical sizes of one font, measured once on a
// 1000 dpi device so that one pixel is one unit of the report. Summing advances per byte is
// what the PDF writer does with its font widths, so both backends agree on every position.
struct MeasuredFont {
    std::array<double, 256> advance{};
    double ascent = 0;
    double descent = 0;
};

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

using FontKey = std::tuple<std::string, int, unsigned>;

std::mutex metrics_mutex;
std::map<FontKey, MeasuredFont>& measured_fonts() {
    static std::map<FontKey, MeasuredFont> fonts;
    return fonts;
}

MeasuredFont measure(const FontSpec& spec) {
    ensure_gui_application();
    QFont font(QString::fromStdString(mapped_font_family(spec.family)));
    font.setPointSizeF(spec.points > 0 ? spec.points : 10);
    font.setBold(spec.bold());
    font.setItalic(spec.italic());
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    QImage device(1, 1, QImage::Format_Mono);
    device.setDotsPerMeterX(39370); // 1000 dpi
    device.setDotsPerMeterY(39370);
    QFontMetricsF fm(font, &device);
    MeasuredFont m;
    for (int b = 0; b < 256; ++b) {
        char32_t cp = win1252_code_point(static_cast<unsigned char>(b));
        m.advance[b] = cp < 0x20 ? 0.0 : fm.horizontalAdvance(QString::fromUcs4(&cp, 1));
    }
    m.ascent = fm.ascent();
    m.descent = fm.descent();
    return m;
}

const MeasuredFont& measured(const FontSpec& spec) {
    // Called with metrics_mutex held.
    FontKey key{lower(spec.family), spec.points, spec.style & (FontBold | FontItalic)};
    auto& fonts = measured_fonts();
    auto it = fonts.find(key);
    if (it == fonts.end()) it = fonts.emplace(key, measure(spec)).first;
    return it->second;
}

// The font a thread measured last, looked up by its spec as given: a report measures many texts
// in one font in a row, and those skip the lock, the lower-casing and the map. Measured fonts are
// never changed or removed, so the pointer stays good.
const MeasuredFont& font_of(const FontSpec& spec) {
    thread_local FontSpec last_spec;
    thread_local const MeasuredFont* last = nullptr;
    const unsigned style = spec.style & (FontBold | FontItalic);
    if (last && spec.points == last_spec.points && style == last_spec.style &&
        spec.family == last_spec.family)
        return *last;
    std::lock_guard lock(metrics_mutex);
    last = &measured(spec);
    last_spec = FontSpec{spec.family, spec.points, style};
    return *last;
}

double width_units(const MeasuredFont& m, std::string_view text) {
    double w = 0;
    for (unsigned char c : text)
        w += m.advance[c];
    return w;
}
double width_units(const FontSpec& font, std::string_view text) {
    return width_units(font_of(font), text);
}

int line_height_of(const MeasuredFont& m) {
    return static_cast<int>(std::lround(m.ascent + m.descent));
}
int ascent_of(const MeasuredFont& m) {
    return static_cast<int>(std::lround(m.ascent));
}

} // namespace

std::string mapped_font_family(std::string_view family) {
    static const std::map<std::string, std::string> map = {
        {"", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"},
        {"microsoft sans serif", "Liberation Sans"},
        {"helvetica", "Liberation Sans"},
        {"courier new", "Liberation Mono"},
        {"courier", "Liberation Mono"},
        {"lucida console", "DejaVu Sans Mono"},
        {"times new roman", "Liberation Serif"},
        {"times", "Liberation Serif"},
    };
    auto it = map.find(lower(family));
    return it != map.end() ? it->second : std::string(family);
}

int FontMetrics::text_width(const FontSpec& font, std::string_view cp1252) {
    return static_cast<int>(std::lround(width_units(font, cp1252)));
}

int FontMetrics::line_height(const FontSpec& font) {
    return line_height_of(font_of(font));
}

int FontMetrics::ascent(const FontSpec& font) {
    return ascent_of(font_of(font));
}

int FontMetrics::text_width_pixels(const FontSpec& font, std::string_view cp1252, int dpi) {
    return static_cast<int>(std::lround(width_units(font, cp1252) * dpi / 1000.0));
}

int FontMetrics::line_height_pixels(const FontSpec& font, int dpi) {
    const MeasuredFont& m = font_of(font);
    return static_cast<int>(std::lround((m.ascent + m.descent) * dpi / 1000.0));
}

FontMeasure::FontMeasure(const FontSpec& font) : font_(&font_of(font)) {}

int FontMeasure::text_width(std::string_view cp1252) const {
    return static_cast<int>(std::lround(width_units(*font_, cp1252)));
}

int FontMeasure::line_height() const {
    return line_height_of(*font_);
}

int FontMeasure::ascent() const {
    return ascent_of(*font_);
}

void ensure_gui_application() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (QCoreApplication::instance()) return;
        if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "kov-suite";
        static char* argv[] = {name, nullptr};
        // Lives until the process ends: Qt's font and image caches hang off it.
        new QGuiApplication(argc, argv);
    });
}

} // namespace kov
