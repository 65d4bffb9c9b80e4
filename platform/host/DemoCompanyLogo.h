// The demo company's logo, drawn by the host (Qt stays inside platform/): a wordmark drawn when the demo is
// built, saved as a PNG file for the laser purchase-order form.
#pragma once

#include <filesystem>

namespace kov::demo {

// Draws the logo into `file` (PNG). Needs no application object and no fonts: the letters are
// strokes, so the picture is the same on every host. Throws std::runtime_error when the file
// cannot be written.
void write_demo_logo(const std::filesystem::path& file);

} // namespace kov::demo
