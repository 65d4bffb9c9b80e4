/*
 * Converts texts between the runtime's Windows-1252 bytes and Qt strings, handles the "&"
 * access-key marks, and derives display facts from pictures. Every text going to Qt passes through
 * qt_text, so labels, messages and entries share one conversion.
 */
#include "platform/display/qt/QtText.h"

#include "platform/runtime/Picture.h"
#include "platform/runtime/Win1252.h"

#include <QString>

#include <algorithm>

namespace kov {

QString qt_text(std::string_view cp1252) {
    return QString::fromStdString(to_utf8(cp1252));
}

std::string utf8_text(const QString& text) {
    return text.toStdString();
}

std::string runtime_text(const QString& text, bool* fits) {
    return from_utf8(text.toStdString(), fits);
}

namespace {
// Walks a label's marks: calls `plain` for each shown character, `access` for the marked one.
template <class Plain, class Access>
void walk_label(std::string_view label, Plain plain, Access access) {
    // Only the first single "&" marks a character; after that, an "&" is dropped and the next
    // character is passed to plain. "&&" gives one "&", and a trailing "&" shows as itself, so
    // "&a&b" calls access for a and plain for b.
    bool marked = false;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && i + 1 < label.size()) {
            ++i;
            if (label[i] != '&' && !marked) {
                marked = true;
                access(label.substr(i, 1));
                continue;
            }
        }
        plain(label.substr(i, 1));
    }
}
} // namespace

QString rich_label(std::string_view cp1252) {
    QString out;
    // Each character is escaped on its own, so a "<" in the label shows literally, and the access
    // character is wrapped in <u>.
    walk_label(
        cp1252, [&](std::string_view c) { out += qt_text(c).toHtmlEscaped(); },
        [&](std::string_view c) { out += "<u>" + qt_text(c).toHtmlEscaped() + "</u>"; });
    return out;
}

QString plain_label(std::string_view cp1252) {
    QString out;
    auto add = [&](std::string_view c) { out += qt_text(c); };
    // Both callbacks append, so the mark is dropped and the marked character kept.
    walk_label(cp1252, add, add);
    return out;
}

QString message_text(std::string_view cp1252) {
    QString text = qt_text(cp1252);
    // Each "|" becomes a line break, so a message cannot show a literal "|".
    text.replace(QChar('|'), QChar('\n'));
    return text;
}

bool numeric_picture(std::string_view picture) {
    // The "@" is optional, and the picture is numeric when it starts with n or e in either case,
    // so "@E12." is numeric and "@s10" is not.
    if (!picture.empty() && picture.front() == '@') picture.remove_prefix(1);
    return !picture.empty() && (picture.front() == 'n' || picture.front() == 'N' || picture.front() == 'e' ||
                                picture.front() == 'E');
}

QString entry_text(std::string_view text, std::string_view picture) {
    QString shown = qt_text(text);
    if (!numeric_picture(picture)) return shown;
    qsizetype blanks = 0;
    // Only leading blanks are removed; trailing ones stay.
    while (blanks < shown.size() && shown[blanks] == QChar(' '))
        ++blanks;
    return shown.mid(blanks);
}

int typed_limit(std::string_view picture, int shown) {
    constexpr int none = 32767; // QLineEdit's own default
    if (!picture.empty() && picture.front() == '@') picture.remove_prefix(1);
    // An empty picture, or one that is empty once the "@" is removed, gets no limit.
    if (picture.empty()) return none;
    try {
        const Picture& p = Picture::of(picture);
        // Dates and times take more than they show ("12/17/2026" in a "d1" field).
        if (p.kind != Picture::Kind::String && p.kind != Picture::Kind::Number) return none;
        // A width of 0, or one at or above QLineEdit's default, also means no limit. Otherwise the
        // limit is the width, raised to shown when the text on screen is longer, so "@s15" with 20
        // characters shown allows 20.
        if (p.width == 0 || p.width >= static_cast<std::size_t>(none)) return none;
        return std::max(static_cast<int>(p.width), shown);
    } catch (const PictureError&) {
        return none;
    }
}

} // namespace kov
