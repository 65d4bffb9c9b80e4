// A finished report page as a list of positioned primitives: text runs, lines, boxes and
// pictures, all in 1/1000 inch from the page's top left corner. The report engine decides every
// position; the page painter (screen, printer) and the PDF writer only draw what is here, so the
// two backends show the same page.
//
// Texts stay findable and replaceable: copy labels and page-of-pages texts are rewritten after the
// page was written, and a replaced text is re-aligned in its box.
#pragma once

#include "platform/runtime/FontMetrics.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kov {

// The page list of a report run, in page order. An entry names a page-image file, or a page
// inside a run's spool file: "<spool file>#<offset>:<length>" (page_entry_file() gives the file
// an entry lives in).
using PageList = std::vector<std::string>;

enum class TextAlign : std::uint8_t { Left, Center, Right };

// Marks a text whose content is completed after the last page is known.
enum class TextTag : std::uint8_t { None, PageOfPages };

struct PageText {
    int x = 0, y = 0, w = 0, h = 0; // the text's box
    int text_x = 0;                 // where the text starts (from the alignment in the box)
    int baseline = 0;               // the baseline of the text
    FontSpec font;
    std::uint32_t colour = 0x000000; // 0xRRGGBB
    TextAlign align = TextAlign::Left;
    TextTag tag = TextTag::None;
    std::string text; // Windows-1252, trailing blanks removed

    // Places the text in its box: text_x from the alignment, baseline one ascent below the top.
    void lay_out();
    // The same from the text's measured width (unused for a left-aligned text) and its font's
    // ascent.
    void place(int text_width, int ascent);
};

struct PageLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 10; // pen width
    std::uint32_t colour = 0x000000;
};

struct PageBox {
    int x = 0, y = 0, w = 0, h = 0;
    int pen_width = 10; // 0: no outline
    std::uint32_t pen_colour = 0x000000;
    bool filled = false;
    std::uint32_t fill_colour = 0xFFFFFF;
};

struct PagePicture {
    int x = 0, y = 0, w = 0, h = 0; // the picture is stretched to this rectangle
    std::string path;               // host path of the image file
};

using PageItem = std::variant<PageText, PageLine, PageBox, PagePicture>;

class PageImage {
public:
    PageImage(int width = 8500, int height = 11000) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<PageItem>& items() const { return items_; }
    std::vector<PageItem>& items() { return items_; }
    void add(PageItem item) { items_.push_back(std::move(item)); }

    // Indexes of the text items whose text equals `text` (trailing blanks ignored on both sides).
    std::vector<std::size_t> find_text(std::string_view text) const;
    // Replaces every text equal to `old_text` by `new_text`, re-aligning it; returns how many.
    int replace_text(std::string_view old_text, std::string_view new_text);

    // Writes the page to a file atomically (a temporary file renamed over the name), so a reader
    // never sees half a page. Throws std::runtime_error naming the file when it cannot.
    void save(const std::filesystem::path& file) const;
    // Appends the page to the spool file `spool` (opened and closed here); answers the page's
    // entry. Throws std::runtime_error naming the file when it cannot.
    std::string append(const std::filesystem::path& spool) const;
    // Reads a page written by save() or append() (a file or a spool entry); throws
    // std::runtime_error naming the file when it is missing, not a page image or cut short.
    static PageImage load(const std::filesystem::path& entry);
    // The same into this page, whose item list and `buffer` (the file's bytes) keep their room
    // for the next page: a run's output reads page after page without allocating for each.
    void load_from(const std::filesystem::path& entry, std::string& buffer);

private:
    std::string serialised() const;

    int width_;
    int height_;
    std::vector<PageItem> items_;
};

// A spool file written page after page, held open for appending: a page costs one write and no
// flush or look at the file.
class PageSpool {
public:
    enum class Start { Empty, Kept };
    // Opens `path` for appending: made empty (a file of that name is replaced), or kept with its
    // pages. Throws std::runtime_error naming the file when it cannot.
    PageSpool(std::filesystem::path path, Start start);
    ~PageSpool();
    PageSpool(const PageSpool&) = delete;
    PageSpool& operator=(const PageSpool&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Appends a page's bytes; answers the page's entry. Throws std::runtime_error naming the
    // file when it cannot.
    std::string append(std::string_view bytes);

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

// A page written item by item straight into the form save() and append() store, for the report
// engine: no item is kept as an object, and the buffer keeps its room from page to page, so a
// long report costs no allocation per item.
class PageWriter {
public:
    // Starts a new, empty page.
    void start(int width, int height);
    void add(const PageText& text);
    void add(const PageLine& line);
    void add(const PageBox& box);
    void add(const PagePicture& picture);
    void add(const PageItem& item);
    int count() const { return count_; }
    // Appends the page to a run's spool; answers the page's entry.
    std::string append(PageSpool& spool) { return spool.append(bytes()); }
    // The page's bytes as they stand.
    const std::string& bytes();

private:
    std::string out_;
    int count_ = 0;
    // The page's fonts, in the order its texts first used them: a text names its font by its
    // place here, and the family is stored once, with the text that used it first.
    std::vector<FontSpec> fonts_;
    std::size_t last_font_ = 0;
};

// The file a page-list entry lives in: the spool file of a spool entry, else the entry itself.
std::filesystem::path page_entry_file(std::string_view entry);
// Whether an entry names a page inside a spool file.
bool is_spool_entry(std::string_view entry);

// Trailing blanks of a blank-padded text cut off.
std::string_view clip_trailing(std::string_view text);

} // namespace kov
