// Texts at the Qt edge: the runtime holds Windows-1252, Qt holds Unicode. Every text that
// crosses into a widget goes through here, so the conversion and the "&" access-key marks are
// handled the same way by every control.
#pragma once

#include <string>
#include <string_view>

class QString;

namespace kov {

// Windows-1252 bytes as a Qt string.
QString qt_text(std::string_view cp1252);
// A Qt string as UTF-8 (what the window's Text input carries).
std::string utf8_text(const QString& text);
// A Qt string as Windows-1252; *fits is false when a character has no Windows-1252 byte.
std::string runtime_text(const QString& text, bool* fits = nullptr);

// A label with "&" access-key marks as rich text: the access character underlined, "&&" a
// literal ampersand, everything else escaped. Labels need this; buttons draw the marks
// themselves.
QString rich_label(std::string_view cp1252);
// The label without its marks ("&Save" -> "Save", "R&&D" -> "R&D").
QString plain_label(std::string_view cp1252);

// Message texts use "|" to start a new line.
QString message_text(std::string_view cp1252);

// True when the picture shows a number (right-aligned on screen): "@n-14.2", "n10.2B", "@N4".
bool numeric_picture(std::string_view picture);

// The text an entry shows for the model's: a number without the blanks that align it in its
// picture's width (the entry aligns it itself), so a caret placed in it leaves room to type.
QString entry_text(std::string_view text, std::string_view picture);

// How many characters a person may type into an entry with this picture: a number's or a
// text's width ("@n2" takes 2, "@s15" 15), as an entry of the system takes no more; at least
// `shown`, the length of the text on screen. Dates and times (typed with a longer year than
// they show), other pictures, none, or one the runtime cannot read: no limit.
int typed_limit(std::string_view picture, int shown);

} // namespace kov
