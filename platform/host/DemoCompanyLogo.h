// The demo company's logo: a wordmark drawn when the demo is built, saved as a PNG file for the
// laser purchase-order form. It lives with the host because it draws with Qt.
#pragma once

#include <filesystem>

namespace kov::host {

// Draws the logo into `file` (PNG). Needs no application object and no fonts: the letters are
// strokes, so the picture is the same on every host. Throws std::runtime_error when the file
// cannot be written.
void write_demo_logo(const std::filesystem::path& file);

} // namespace kov::host
