#include "platform/output/PdfWriter.h"

#include "platform/output/PdfFonts.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/FontMetrics.h"

#include <hpdf.h>

#include <QImage>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unistd.h>

namespace kov {

namespace {

// libharu reports failures through a callback; the writer keeps the first one.
void on_hpdf_error(HPDF_STATUS error, HPDF_STATUS detail, void* user_data) {
    auto* first = static_cast<std::string*>(user_data);
    if (first->empty()) {
        char text[80];
        std::snprintf(text, sizeof text, "PDF library error %04X (detail %u)", static_cast<unsigned>(error),
                      static_cast<unsigned>(detail));
        *first = text;
    }
}

float red(std::uint32_t c) {
    return static_cast<float>((c >> 16) & 0xFF) / 255.0f;
}
float green(std::uint32_t c) {
    return static_cast<float>((c >> 8) & 0xFF) / 255.0f;
}
float blue(std::uint32_t c) {
    return static_cast<float>(c & 0xFF) / 255.0f;
}

// Saves the document over `file` through a temporary file made exclusively beside it (libharu
// writes to that very file through its descriptor, so nothing planted at a name is followed).
// Answers "" or why the file was not written.
std::string save_replacing(HPDF_Doc doc, const std::filesystem::path& file) {
    try {
        FileReplacement out(file);
        if (HPDF_SaveToFile(doc, out.open_name().c_str()) != HPDF_OK) return "cannot write " + file.string();
        out.commit();
        return {};
    } catch (const FileReplacementError& e) {
        return e.what();
    }
}

// Pages per node of the document's page tree. libharu hangs every page under one node by
// default, and a node takes at most 32,767 kids: page 32,768 could not be added (and the
// writer crashed on the page it did not get). Two tiers of nodes take 32,767 x 1,024 pages.
constexpr HPDF_UINT PagesPerNode = 1024;

// libharu compresses each page's content stream with a deflate state of its own (some 270 KB,
// set up and freed per page). With the allocator's default, freeing it at the top of the heap
// gave the memory back to the system and the next page took it again: two system calls and a
// quarter megabyte of fresh pages per page. The heap keeps up to this much free memory instead;
// end() hands what is left over back once the document is written.
constexpr int KeptFreeHeap = 64 * 1024 * 1024;

void keep_free_heap() {
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_TRIM_THRESHOLD, KeptFreeHeap); });
}

} // namespace

struct PdfWriter::Impl {
    HPDF_Doc doc = nullptr;
    HPDF_Page page = nullptr;
    std::filesystem::path file;
    std::string error;
    int pages = 0;
    double page_height_pt = 0;
    std::map<std::pair<std::string, unsigned>, HPDF_Font> fonts;
    std::map<std::string, HPDF_Image> images; // null: the file could not be read

    ~Impl() {
        if (doc) HPDF_Free(doc);
    }

    void fail(const std::string& what) {
        if (error.empty()) error = what;
    }

    // The font of the text drawn last, by its spec as given: runs of texts in one font skip the
    // family mapping and the map.
    FontSpec last_spec;
    HPDF_Font last_font = nullptr;

    HPDF_Font font_for(const FontSpec& spec) {
        const unsigned style = spec.style & (FontBold | FontItalic);
        if (last_font && style == last_spec.style && spec.family == last_spec.family) return last_font;
        last_font = font_named(spec);
        last_spec = FontSpec{spec.family, 0, style};
        return last_font;
    }

    HPDF_Font font_named(const FontSpec& spec) {
        auto key = std::pair{mapped_font_family(spec.family), spec.style & (FontBold | FontItalic)};
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        std::string name = standard_pdf_font(spec);
        if (name.empty()) {
            std::filesystem::path ttf = truetype_file(spec);
            if (!ttf.empty()) {
                const char* loaded = HPDF_LoadTTFontFromFile(doc, ttf.c_str(), HPDF_TRUE);
                if (loaded) name = loaded;
            }
            if (name.empty()) {
                HPDF_ResetError(doc);
                name = "Helvetica"; // the font is not installed: keep the text, in the nearest face
            }
        }
        HPDF_Font font = HPDF_GetFont(doc, name.c_str(), "WinAnsiEncoding");
        fonts.emplace(key, font);
        return font;
    }

    HPDF_Image image_for(const std::string& path) {
        if (auto it = images.find(path); it != images.end()) return it->second;
        HPDF_Image image = nullptr;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) {
            std::string ext = std::filesystem::path(path).extension().string();
            for (char& c : ext)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // PNG and JPEG go in as they are (a JPEG stays compressed); other formats through Qt,
            // flattened on white as the page shows them.
            if (ext == ".png")
                image = HPDF_LoadPngImageFromFile(doc, path.c_str());
            else if (ext == ".jpg" || ext == ".jpeg")
                image = HPDF_LoadJpegImageFromFile(doc, path.c_str());
            if (!image) {
                HPDF_ResetError(doc);
                ensure_gui_application();
                QImage source(QString::fromStdString(path));
                if (!source.isNull()) {
                    QImage flat(source.size(), QImage::Format_RGB888);
                    flat.fill(Qt::white);
                    for (int y = 0; y < source.height(); ++y)
                        for (int x = 0; x < source.width(); ++x) {
                            QColor c = source.pixelColor(x, y);
                            double a = c.alphaF();
                            flat.setPixelColor(x, y,
                                               QColor::fromRgbF(c.redF() * a + (1 - a),
                                                                c.greenF() * a + (1 - a),
                                                                c.blueF() * a + (1 - a)));
                        }
                    std::string raw;
                    raw.reserve(static_cast<std::size_t>(flat.width()) * flat.height() * 3);
                    for (int y = 0; y < flat.height(); ++y)
                        raw.append(reinterpret_cast<const char*>(flat.constScanLine(y)),
                                   static_cast<std::size_t>(flat.width()) * 3);
                    image = HPDF_LoadRawImageFromMem(doc, reinterpret_cast<const HPDF_BYTE*>(raw.data()),
                                                     static_cast<HPDF_UINT>(flat.width()),
                                                     static_cast<HPDF_UINT>(flat.height()),
                                                     HPDF_CS_DEVICE_RGB, 8);
                }
            }
        }
        images.emplace(path, image);
        return image;
    }
};

PdfWriter::PdfWriter() : impl_(std::make_unique<Impl>()) {}
PdfWriter::~PdfWriter() = default;

int PdfWriter::page_count() const {
    return impl_->pages;
}
const std::string& PdfWriter::error() const {
    return impl_->error;
}

void PdfWriter::begin(const std::filesystem::path& file) {
    if (impl_->doc) HPDF_Free(impl_->doc);
    *impl_ = Impl{};
    impl_->file = file;
    impl_->doc = HPDF_New(on_hpdf_error, &impl_->error);
    if (!impl_->doc) throw std::runtime_error("the PDF library could not start");
    keep_free_heap();
    HPDF_SetPagesConfiguration(impl_->doc, PagesPerNode);
    HPDF_SetCompressionMode(impl_->doc, HPDF_COMP_ALL);
    HPDF_SetInfoAttr(impl_->doc, HPDF_INFO_CREATOR, "kov suite");
}

void PdfWriter::start_page(double width_pt, double height_pt) {
    if (!impl_->doc) throw std::logic_error("PdfWriter::start_page before begin");
    impl_->page = HPDF_AddPage(impl_->doc);
    if (!impl_->page) {
        impl_->fail("the PDF library could not add page " + std::to_string(impl_->pages + 1));
        throw std::runtime_error(impl_->error);
    }
    HPDF_Page_SetWidth(impl_->page, static_cast<HPDF_REAL>(width_pt));
    HPDF_Page_SetHeight(impl_->page, static_cast<HPDF_REAL>(height_pt));
    impl_->page_height_pt = height_pt;
    ++impl_->pages;
}

void PdfWriter::draw_page(const PageImage& image, double x_pt, double y_pt, double width_pt,
                          double height_pt) {
    HPDF_Page page = impl_->page;
    if (!page) throw std::logic_error("PdfWriter::draw_page outside a page");
    const double sx = width_pt / image.width();
    const double sy = height_pt / image.height();
    const double top = impl_->page_height_pt - y_pt;
    auto px = [&](double u) { return static_cast<HPDF_REAL>(x_pt + u * sx); };
    auto py = [&](double u) { return static_cast<HPDF_REAL>(top - u * sy); };

    bool in_text = false;
    HPDF_Font current_font = nullptr;
    double current_size = -1;
    std::uint32_t current_fill = 0x000000;
    auto leave_text = [&] {
        if (in_text) HPDF_Page_EndText(page);
        in_text = false;
    };
    auto set_fill = [&](std::uint32_t colour) {
        if (colour != current_fill) HPDF_Page_SetRGBFill(page, red(colour), green(colour), blue(colour));
        current_fill = colour;
    };

    for (const PageItem& item : image.items()) {
        if (auto* t = std::get_if<PageText>(&item)) {
            if (t->text.empty()) continue;
            if (!in_text) HPDF_Page_BeginText(page);
            in_text = true;
            HPDF_Font font = impl_->font_for(t->font);
            double size = t->font.points * sy * 1000.0 / 72.0;
            if (font != current_font || size != current_size)
                HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(size));
            current_font = font, current_size = size;
            set_fill(t->colour);
            HPDF_Page_TextOut(page, px(t->text_x), py(t->baseline), t->text.c_str());
            if (t->font.style & (FontUnderline | FontStrikeOut)) {
                leave_text();
                double em = t->font.points * 1000.0 / 72.0;
                double width = FontMetrics::text_width(t->font, t->text);
                HPDF_Page_SetRGBStroke(page, red(t->colour), green(t->colour), blue(t->colour));
                HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(em * 0.06 * sy));
                for (double dy : {(t->font.style & FontUnderline) ? em * 0.12 : 1e9,
                                  (t->font.style & FontStrikeOut) ? -em * 0.28 : 1e9}) {
                    if (dy > 1e8) continue;
                    HPDF_Page_MoveTo(page, px(t->text_x), py(t->baseline + dy));
                    HPDF_Page_LineTo(page, px(t->text_x + width), py(t->baseline + dy));
                    HPDF_Page_Stroke(page);
                }
            }
        } else if (auto* l = std::get_if<PageLine>(&item)) {
            leave_text();
            HPDF_Page_SetRGBStroke(page, red(l->colour), green(l->colour), blue(l->colour));
            HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(std::max(l->width, 1) * sx));
            HPDF_Page_MoveTo(page, px(l->x1), py(l->y1));
            HPDF_Page_LineTo(page, px(l->x2), py(l->y2));
            HPDF_Page_Stroke(page);
        } else if (auto* b = std::get_if<PageBox>(&item)) {
            leave_text();
            bool stroke = b->pen_width > 0;
            if (!stroke && !b->filled) continue;
            if (b->filled) set_fill(b->fill_colour);
            if (stroke) {
                HPDF_Page_SetRGBStroke(page, red(b->pen_colour), green(b->pen_colour), blue(b->pen_colour));
                HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(b->pen_width * sx));
            }
            HPDF_Page_Rectangle(page, px(b->x), py(b->y + b->h), static_cast<HPDF_REAL>(b->w * sx),
                                static_cast<HPDF_REAL>(b->h * sy));
            if (b->filled && stroke)
                HPDF_Page_FillStroke(page);
            else if (b->filled)
                HPDF_Page_Fill(page);
            else
                HPDF_Page_Stroke(page);
        } else if (auto* p = std::get_if<PagePicture>(&item)) {
            leave_text();
            if (HPDF_Image picture = impl_->image_for(p->path))
                HPDF_Page_DrawImage(page, picture, px(p->x), py(p->y + p->h),
                                    static_cast<HPDF_REAL>(p->w * sx), static_cast<HPDF_REAL>(p->h * sy));
        }
    }
    leave_text();
}

void PdfWriter::end_page() {
    impl_->page = nullptr;
}

bool PdfWriter::end() {
    if (!impl_->doc) throw std::logic_error("PdfWriter::end before begin");
    bool ok = impl_->error.empty();
    if (impl_->pages == 0) {
        impl_->fail("the report has no page to write");
        ok = false;
    }
    if (ok) {
        std::string error = save_replacing(impl_->doc, impl_->file);
        if (!error.empty()) {
            impl_->fail(error);
            ok = false;
        }
    }
    HPDF_Free(impl_->doc);
    impl_->doc = nullptr;
    impl_->fonts.clear();
    impl_->last_font = nullptr;
    impl_->images.clear();
    malloc_trim(0);
    return ok;
}

} // namespace kov
