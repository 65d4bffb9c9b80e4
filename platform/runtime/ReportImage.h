// The natural size of an image file, as a report places it: pixels at the file's own
// resolution, or 96 dots per inch when the file names none.
#pragma once

#include <filesystem>
#include <optional>

namespace kov {

struct ImageSize {
    int w = 0, h = 0; // 1/1000 inch
};

// Nothing when the file is missing or not an image Qt can read.
std::optional<ImageSize> image_natural_size(const std::filesystem::path& file);

} // namespace kov
