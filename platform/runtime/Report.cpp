/*
 * Lays a report's bands onto pages. print places flowing bands down the line area at a cursor and
 * starts a new page when the next band would not fit. Each page gets the form and page header
 * bands as it starts and the page footer as it ends, and is then appended to the run's spool file.
 * Text controls get their text from text_into, which runs bindings, reads bound fields and applies
 * pictures before draw_control places them.
 */
#include "platform/runtime/Report.h"

#include "platform/runtime/Picture.h"
#include "platform/runtime/ReportImage.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <unistd.h>
#include <unordered_set>

namespace kov {

namespace {

// Page files of concurrent runs may share a folder: each run gets its own stem.
std::string run_stem(const std::string& report_name) {
    // Counts runs across the whole process. With the process id it keeps stems apart, e.g. "Purch
    // Ord" in process 4242 on its third run gives "Purch_Ord-4242-3".
    static std::atomic<unsigned> runs{0};
    std::string safe;
    // Only the first 40 characters are kept, and every character that is not a letter or digit
    // becomes '_', so the stem is a plain file name.
    for (char c : report_name.substr(0, 40))
        safe.push_back((std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_');
    if (safe.empty()) safe = "report";
    return safe + "-" + std::to_string(::getpid()) + "-" + std::to_string(++runs);
}

void replace_all(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes after the inserted text, so a replacement that itself contains `what` is
    // not replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

Report::Report(const ReportDeclaration& declaration, std::filesystem::path page_folder)
    : decl_(declaration), folder_(std::move(page_folder)), file_stem_(run_stem(declaration.name)) {
    // The constructor throws if the folder cannot be created. An emplace keeps the first entry
    // when ids repeat, so band() and control() reach the first band or control with a given id.
    std::filesystem::create_directories(folder_);
    for (std::size_t b = 0; b < decl_.bands.size(); ++b) {
        const ReportBand& band = decl_.bands[b];
        if (!band.id.empty()) band_index_.emplace(band.id, b);
        for (std::size_t c = 0; c < band.controls.size(); ++c)
            if (!band.controls[c].id.empty()) control_index_.emplace(band.controls[c].id, std::pair{b, c});
    }
}

// The pages stay: the page list outlives the run (free_page_list removes them).
Report::~Report() = default;

ReportBand& Report::band(std::string_view id) {
    auto it = band_index_.find(id);
    if (it == band_index_.end())
        throw std::out_of_range("report " + decl_.name + " has no band " + std::string(id));
    return decl_.bands[it->second];
}

ReportControl& Report::control(std::string_view id) {
    auto it = control_index_.find(id);
    if (it == control_index_.end())
        throw std::out_of_range("report " + decl_.name + " has no control " + std::string(id));
    return decl_.bands[it->second.first].controls[it->second.second];
}

// This scans every band instead of using the index, so each control sharing the id is bound, not
// only the first one.
bool Report::bind_named(std::string_view control_id, const FieldRef& field) {
    bool found = false;
    for (ReportBand& band : decl_.bands)
        for (ReportControl& c : band.controls)
            if (c.id == control_id) {
                c.field = field;
                found = true;
            }
    return found;
}

void Report::set_hidden(std::string_view control_id, bool hidden) {
    control(control_id).hidden = hidden;
}

int Report::band_height(const ReportBand& band) const {
    // A set height wins. Otherwise the height is the lowest control bottom, and a text control
    // without a height takes one line of its font. For example, a control at y 10 with height 20
    // and a text at y 40 with a 12-unit line give 52.
    if (band.h > 0) return band.h;
    int bottom = 0;
    for (const ReportControl& c : band.controls) {
        int h = c.h;
        if (h <= 0 && c.kind == ControlKind::Text) h = FontMetrics::line_height(c.font.value_or(decl_.font));
        bottom = std::max(bottom, c.y + std::max(h, 0));
    }
    return bottom;
}

const ReportBand* Report::first_of(BandKind kind) const {
    for (const ReportBand& band : decl_.bands)
        if (band.kind == kind) return &band;
    return nullptr;
}

void Report::print(std::string_view band_id) {
    print(band(band_id));
}

void Report::print(const ReportBand& band) {
    // start_page and end_page draw these bands; printing one here would draw it a second time.
    if (band.kind == BandKind::Form || band.kind == BandKind::PageHeader || band.kind == BandKind::PageFooter)
        throw std::invalid_argument("band " + band.id + " is drawn by the engine as its page starts or ends");
    if (band.hidden) return;
    // The first print opens page 1 and so draws its form and header.
    if (!page_open_) start_page();
    // A band that does not flow is drawn at its own place and leaves the cursor where it was.
    if (!band.flows()) {
        draw_band(band, band.x, band.y);
        return;
    }
    int height = band_height(band);
    // A band taller than the whole line area still gets a page of its own rather than none.
    if (page_has_flow_ && cursor_ + height > decl_.lines.y + decl_.lines.h) {
        end_page();
        start_page();
    }
    draw_band(band, decl_.lines.x + band.x, cursor_ + band.y);
    cursor_ += height;
    page_has_flow_ = true;
}

bool Report::fits(std::string_view band_id) const {
    auto it = band_index_.find(band_id);
    if (it == band_index_.end())
        throw std::out_of_range("report " + decl_.name + " has no band " + std::string(band_id));
    const ReportBand& b = decl_.bands[it->second];
    // This applies the same test print uses, so true means print would not start a new page.
    if (!page_open_ || !b.flows() || !page_has_flow_) return true;
    return cursor_ + band_height(b) <= decl_.lines.y + decl_.lines.h;
}

void Report::start_page() {
    page_.start(decl_.page_width, decl_.page_height);
    page_open_ = true;
    // The number is raised before the hook runs, so the hook sees the new page's number.
    ++page_number_;
    cursor_ = decl_.lines.y;
    page_has_flow_ = false;
    if (const ReportBand* form = first_of(BandKind::Form); form && !form->hidden)
        draw_band(*form, form->x, form->y);
    // The hook runs after the form and before the header, so it can hide or change header controls
    // before they are drawn.
    if (before_header_) before_header_(*this);
    if (const ReportBand* header = first_of(BandKind::PageHeader); header && !header->hidden)
        draw_band(*header, header->x, header->y);
}

void Report::end_page() {
    // Without an open page this does nothing, so a second call is harmless.
    if (!page_open_) return;
    if (before_footer_) before_footer_(*this);
    if (const ReportBand* footer = first_of(BandKind::PageFooter); footer && !footer->hidden)
        draw_band(*footer, footer->x, footer->y);
    // The spool is opened when the first page ends, and every page of the run goes into this one
    // file.
    if (!spool_) spool_.emplace(folder_ / (file_stem_ + ".pages"), PageSpool::Start::Empty);
    pages_.push_back(page_.append(*spool_));
    page_open_ = false;
}

void Report::draw_band(const ReportBand& band, int origin_x, int origin_y) {
    for (const ReportControl& c : band.controls)
        if (!c.hidden) draw_control(c, origin_x, origin_y);
}

const FontMeasure& Report::measure(const FontSpec& font) {
    // Only the last font's measure is kept, so alternating fonts rebuild it on each change.
    if (!measure_ || !(font == measured_font_)) {
        measure_.emplace(font);
        measured_font_ = font;
    }
    return *measure_;
}

void Report::text_into(const ReportControl& c, std::string& out) {
    // A binding runs before the field is read, so it can fill the record buffer first.
    if (!bindings_.empty())
        if (auto it = bindings_.find(&c); it != bindings_.end()) it->second();
    // What the control holds, or the record field bound to it as the buffer holds it now.
    std::string_view text = c.text;
    const Num* number = c.shows_number ? &c.number : nullptr;
    Num field_number;
    if (c.field.bound()) {
        if (c.field.has_view()) {
            text = clip(c.field.view()); // as show() takes a fixed text
            number = nullptr;
        } else if (Value v = c.field.get(); v.is_number()) {
            field_number = v.number();
            number = &field_number;
        } else {
            // Kept in a member because `text` is only a view and must outlive this block.
            field_text_ = v.text();
            text = field_text_;
            number = nullptr;
        }
    }
    // A number goes through the picture itself, never through a text made of it.
    const bool typed = number && !c.picture.empty() && !own_format_;
    if (c.role == TextRole::PageNumber)
        out = std::to_string(page_number_);
    else if (typed)
        format_to(out, Value(*number), c.parsed_picture());
    else if (number)
        out = Value(*number).text(); // no picture, or the report's own format hook applies it
    else
        out.assign(text);
    // Texts, and numbers under the report's own format, go through the picture here. With the
    // built-in formatter, a numeric picture reads the number the text starts with. With
    // own_format_ the hook gets the text and the picture, and without a hook the text stays as it
    // is.
    if (!c.picture.empty() && !typed) {
        if (!own_format_) {
            // The result goes into a second buffer because format_text_to's output must not be its
            // input. The swap keeps both buffers' room for the next control.
            format_text_to(number_, out, c.parsed_picture());
            out.swap(number_);
        } else if (format_) {
            out = format_(out, c.picture);
        }
    }
    // Only {page} is filled in here; {pages} waits until the page count is known.
    if (c.role == TextRole::PageOfPages) replace_all(out, "{page}", std::to_string(page_number_));
}

void Report::draw_control(const ReportControl& c, int origin_x, int origin_y) {
    int x = origin_x + c.x, y = origin_y + c.y;
    switch (c.kind) {
    case ControlKind::Text: {
        PageText& t = text_;
        text_into(c, t.text);
        // Trailing blanks are dropped, so a field that holds only blanks draws nothing.
        t.text.resize(clip_trailing(t.text).size());
        if (t.text.empty()) break; // a blank field draws nothing
        t.font = c.font ? *c.font : decl_.font;
        const FontMeasure& font = measure(t.font);
        // Measured once: for a text as wide as itself, and for its place in a box it does not
        // start at the left of.
        const int width = c.w <= 0 || c.align != TextAlign::Left ? font.text_width(t.text) : 0;
        t.x = x, t.y = y;
        t.w = c.w > 0 ? c.w : width;
        t.h = c.h > 0 ? c.h : font.line_height();
        t.colour = c.colour;
        t.align = c.align;
        t.tag = c.role == TextRole::PageOfPages ? TextTag::PageOfPages : TextTag::None;
        // The run is marked as needing the page total only when the text still holds "{pages}".
        if (t.tag == TextTag::PageOfPages && t.text.find("{pages}") != std::string::npos)
            awaits_page_count_ = true;
        t.place(width, font.ascent());
        page_.add(t);
        break;
    }
    case ControlKind::Box: {
        page_.add(PageBox{x, y, c.w, c.h, c.pen_width, c.colour, c.filled, c.fill_colour});
        break;
    }
    case ControlKind::Line:
        page_.add(PageLine{x, y, x + c.w, y + c.h, c.pen_width, c.colour});
        break;
    case ControlKind::Image: {
        if (clip_trailing(c.image_path).empty()) break;
        int w = c.w, h = c.h;
        // Only a missing size is taken from the image. For example, w 200 and h 0 with a 400 by
        // 100 image give 200 by 100, without keeping the proportions.
        if (w <= 0 || h <= 0) {
            auto natural = image_natural_size(std::string(clip_trailing(c.image_path)));
            if (!natural) break; // a missing logo leaves its place empty
            if (w <= 0) w = natural->w;
            if (h <= 0) h = natural->h;
        }
        page_.add(PagePicture{x, y, w, h, std::string(clip_trailing(c.image_path))});
        break;
    }
    }
}

void free_page_list(PageList& pages) {
    // The pages of a run share its spool file: each file is removed once.
    std::unordered_set<std::string> removed;
    for (const std::string& name : pages) {
        std::filesystem::path file = page_entry_file(name);
        if (!removed.insert(file.native()).second) continue;
        std::error_code ec;
        // Removal errors are ignored, so a file that is already gone does not stop the rest. The
        // list is cleared in any case.
        std::filesystem::remove(file, ec);
    }
    pages.clear();
}

} // namespace kov
