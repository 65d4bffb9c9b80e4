#include "platform/runtime/PageImage.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace kov {

// File layout: "KOVPAGE2", width, height and item count (four-byte little-endian integers each),
// then per item one kind byte and its fields as variable-length integers (seven bits a byte,
// little-endian; signed fields zigzag-encoded, so small figures of either sign take one or two
// bytes), texts as their length and bytes. A text names its font by its place in the page's font
// list; the text that uses a font first stores the font after that place. A page holds a few
// hundred texts in two or three fonts: most fields fit in two bytes, and one buffer, one write
// suits writing and reading back the pages of a long report.

namespace {

constexpr char magic[8] = {'K', 'O', 'V', 'P', 'A', 'G', 'E', '2'};

enum Kind : std::uint8_t { KText = 1, KLine = 2, KBox = 3, KPicture = 4 };

// Where the item count stands in the header: after the magic, the width and the height.
constexpr std::size_t CountAt = sizeof magic + 8;

// Stores v at p as four little-endian bytes; answers the place after it.
char* store_i32(char* p, std::int64_t v) {
    auto u = static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
    for (int i = 0; i < 4; ++i)
        *p++ = static_cast<char>((u >> (8 * i)) & 0xFF);
    return p;
}
void put_i32(std::string& out, std::int64_t v) {
    char b[4];
    store_i32(b, v);
    out.append(b, 4);
}

// Writes the fields of one item into a small buffer, then into the page at once.
class Fields {
public:
    explicit Fields(std::uint8_t kind) { buf_[n_++] = static_cast<char>(kind); }
    Fields& u(std::uint32_t v) {
        while (v >= 0x80) {
            buf_[n_++] = static_cast<char>((v & 0x7F) | 0x80);
            v >>= 7;
        }
        buf_[n_++] = static_cast<char>(v);
        return *this;
    }
    Fields& s(int v) {
        const auto w = static_cast<std::uint32_t>(v);
        return u((w << 1) ^ (v < 0 ? 0xFFFFFFFFu : 0u));
    }
    Fields& byte(std::uint8_t v) {
        buf_[n_++] = static_cast<char>(v);
        return *this;
    }
    // Flushes the fields so far and appends a text as its length and bytes.
    Fields& str(std::string& out, std::string_view text) {
        u(static_cast<std::uint32_t>(text.size()));
        out.append(buf_, n_);
        n_ = 0;
        out.append(text);
        return *this;
    }
    void to(std::string& out) { out.append(buf_, n_); }

private:
    // The longest item's fixed fields: a kind byte and ten fields of at most five bytes.
    char buf_[64];
    std::size_t n_ = 0;
};

class Reader {
public:
    Reader(const std::string& data, const std::filesystem::path& file) : data_(data), file_(file) {}
    void need(std::size_t n) {
        if (data_.size() - pos_ < n) fail("is cut short");
    }
    std::uint8_t u8() {
        need(1);
        return static_cast<std::uint8_t>(data_[pos_++]);
    }
    std::int32_t i32() {
        need(4);
        std::uint32_t u = 0;
        for (int i = 3; i >= 0; --i)
            u = (u << 8) | static_cast<unsigned char>(data_[pos_ + i]);
        pos_ += 4;
        return static_cast<std::int32_t>(u);
    }
    std::uint32_t u() {
        std::uint32_t v = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t b = u8();
            if (shift == 28 && b > 0x0F) break; // more than 32 bits
            v |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return v;
        }
        fail("holds a bad number");
    }
    int s() {
        const std::uint32_t w = u();
        return static_cast<int>((w >> 1) ^ (0u - (w & 1)));
    }
    void str(std::string& out) {
        const std::size_t n = u();
        need(n);
        out.assign(data_, pos_, n);
        pos_ += n;
    }
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("page image " + file_.string() + " " + what);
    }

private:
    const std::string& data_;
    const std::filesystem::path& file_;
    std::size_t pos_ = 0;
};

// A text is the item of every line. Its font goes by its place in the page's font list, followed
// by the font itself the first time; text_x and the baseline go as distances from the box.
void write_text(std::string& w, const PageText& t, std::size_t font, bool new_font) {
    Fields f(KText);
    f.u(static_cast<std::uint32_t>(font));
    if (new_font) f.str(w, t.font.family).s(t.font.points).u(t.font.style);
    f.s(t.x).s(t.y).s(t.w).s(t.h).s(t.text_x - t.x).s(t.baseline - t.y).u(t.colour);
    f.byte(static_cast<std::uint8_t>(static_cast<unsigned>(t.align) | (static_cast<unsigned>(t.tag) << 4)));
    f.str(w, t.text);
}

void write_item(std::string& w, const PageLine& l) {
    Fields(KLine).s(l.x1).s(l.y1).s(l.x2 - l.x1).s(l.y2 - l.y1).s(l.width).u(l.colour).to(w);
}

void write_item(std::string& w, const PageBox& b) {
    Fields(KBox)
        .s(b.x)
        .s(b.y)
        .s(b.w)
        .s(b.h)
        .s(b.pen_width)
        .u(b.pen_colour)
        .byte(b.filled ? 1 : 0)
        .u(b.fill_colour)
        .to(w);
}

void write_item(std::string& w, const PagePicture& p) {
    Fields(KPicture).s(p.x).s(p.y).s(p.w).s(p.h).str(w, p.path);
}

// The item at `at` of `items` as a T: the one there when it is a T already (its texts keep
// their room), else a new one put in its place or at the end.
template <class T>
T& slot(std::vector<PageItem>& items, std::size_t at) {
    if (at == items.size()) return std::get<T>(items.emplace_back(std::in_place_type<T>));
    if (auto* item = std::get_if<T>(&items[at])) return *item;
    return items[at].template emplace<T>();
}

// Reads the next item into items[at] (or the end), every field read: a long report loads every
// page once more for its output, so no item is copied or moved on the way.
void read_item(Reader& r, std::vector<PageItem>& items, std::size_t at, std::vector<FontSpec>& fonts) {
    switch (r.u8()) {
    case KText: {
        PageText& t = slot<PageText>(items, at);
        const std::size_t font = r.u();
        if (font == fonts.size()) {
            FontSpec& added = fonts.emplace_back();
            r.str(added.family);
            added.points = r.s();
            added.style = r.u();
        } else if (font > fonts.size()) {
            r.fail("holds a bad font");
        }
        t.font = fonts[font];
        for (int* v : {&t.x, &t.y, &t.w, &t.h, &t.text_x, &t.baseline})
            *v = r.s();
        t.text_x += t.x;
        t.baseline += t.y;
        t.colour = r.u();
        const std::uint8_t attributes = r.u8();
        const unsigned align = attributes & 0x0F, tag = attributes >> 4;
        if (align > 2 || tag > 1) r.fail("holds a bad text attribute");
        t.align = static_cast<TextAlign>(align);
        t.tag = static_cast<TextTag>(tag);
        r.str(t.text);
        return;
    }
    case KLine: {
        PageLine& l = slot<PageLine>(items, at);
        for (int* v : {&l.x1, &l.y1, &l.x2, &l.y2, &l.width})
            *v = r.s();
        l.x2 += l.x1;
        l.y2 += l.y1;
        l.colour = r.u();
        return;
    }
    case KBox: {
        PageBox& b = slot<PageBox>(items, at);
        for (int* v : {&b.x, &b.y, &b.w, &b.h, &b.pen_width})
            *v = r.s();
        b.pen_colour = r.u();
        b.filled = r.u8() != 0;
        b.fill_colour = r.u();
        return;
    }
    case KPicture: {
        PagePicture& p = slot<PagePicture>(items, at);
        for (int* v : {&p.x, &p.y, &p.w, &p.h})
            *v = r.s();
        r.str(p.path);
        return;
    }
    default:
        r.fail("holds an unknown item");
    }
}

[[noreturn]] void cannot_write(const std::filesystem::path& spool, int error) {
    throw std::runtime_error("cannot write page image " + spool.string() + ": " + std::strerror(error));
}

} // namespace

std::string_view clip_trailing(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return text.substr(0, n);
}

void PageText::lay_out() {
    place(align == TextAlign::Left ? 0 : FontMetrics::text_width(font, text), FontMetrics::ascent(font));
}

void PageText::place(int width, int ascent) {
    switch (align) {
    case TextAlign::Left:
        text_x = x;
        break;
    case TextAlign::Center:
        text_x = x + (w - width) / 2;
        break;
    case TextAlign::Right:
        text_x = x + w - width;
        break;
    }
    baseline = y + ascent;
}

std::vector<std::size_t> PageImage::find_text(std::string_view text) const {
    std::vector<std::size_t> found;
    std::string_view wanted = clip_trailing(text);
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (auto* t = std::get_if<PageText>(&items_[i]); t && clip_trailing(t->text) == wanted)
            found.push_back(i);
    return found;
}

int PageImage::replace_text(std::string_view old_text, std::string_view new_text) {
    int count = 0;
    for (std::size_t i : find_text(old_text)) {
        auto& t = std::get<PageText>(items_[i]);
        t.text = std::string(clip_trailing(new_text));
        t.lay_out();
        ++count;
    }
    return count;
}

namespace {

// A spool entry's place: "<file>#<offset>:<length>". False for any other entry.
bool spool_place(std::string_view entry, std::string_view& file, std::size_t& offset, std::size_t& length) {
    const std::size_t hash = entry.rfind('#');
    if (hash == std::string_view::npos) return false;
    const std::string_view place = entry.substr(hash + 1);
    const std::size_t colon = place.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == place.size()) return false;
    std::size_t values[2] = {0, 0};
    const std::string_view parts[2] = {place.substr(0, colon), place.substr(colon + 1)};
    for (int i = 0; i < 2; ++i)
        for (char c : parts[i]) {
            if (c < '0' || c > '9' || values[i] > (SIZE_MAX - 9) / 10) return false;
            values[i] = values[i] * 10 + static_cast<std::size_t>(c - '0');
        }
    file = entry.substr(0, hash);
    offset = values[0];
    length = values[1];
    return true;
}

} // namespace

bool is_spool_entry(std::string_view entry) {
    std::string_view file;
    std::size_t offset = 0, length = 0;
    return spool_place(entry, file, offset, length);
}

std::filesystem::path page_entry_file(std::string_view entry) {
    std::string_view file;
    std::size_t offset = 0, length = 0;
    return spool_place(entry, file, offset, length) ? std::filesystem::path(file)
                                                    : std::filesystem::path(entry);
}

PageSpool::PageSpool(std::filesystem::path path, Start start) : path_(std::move(path)) {
    if (start == Start::Empty) {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd_ < 0) cannot_write(path_, errno);
}

PageSpool::~PageSpool() {
    ::close(fd_);
}

std::string PageSpool::append(std::string_view bytes) {
    // Opened for appending: the page lands at the file's end, and the file position afterwards
    // is that end, wherever earlier pages came from.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) cannot_write(path_, n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    const off_t end = ::lseek(fd_, 0, SEEK_CUR);
    if (end < 0) cannot_write(path_, errno);
    const auto offset = static_cast<std::uint64_t>(end) - bytes.size();
    return path_.string() + "#" + std::to_string(offset) + ":" + std::to_string(bytes.size());
}

void PageWriter::start(int width, int height) {
    out_.clear();
    out_.append(magic, sizeof magic);
    put_i32(out_, width);
    put_i32(out_, height);
    put_i32(out_, 0); // the item count, filled in as the bytes are taken
    count_ = 0;
    fonts_.clear();
    last_font_ = 0;
}

void PageWriter::add(const PageText& text) {
    // The texts of a band mostly share one font: the last one used is tried first.
    std::size_t font = last_font_;
    bool new_font = false;
    if (font >= fonts_.size() || !(fonts_[font] == text.font)) {
        font = 0;
        while (font < fonts_.size() && !(fonts_[font] == text.font))
            ++font;
        new_font = font == fonts_.size();
        if (new_font) fonts_.push_back(text.font);
        last_font_ = font;
    }
    write_text(out_, text, font, new_font);
    ++count_;
}
void PageWriter::add(const PageLine& line) {
    write_item(out_, line);
    ++count_;
}
void PageWriter::add(const PageBox& box) {
    write_item(out_, box);
    ++count_;
}
void PageWriter::add(const PagePicture& picture) {
    write_item(out_, picture);
    ++count_;
}
void PageWriter::add(const PageItem& item) {
    std::visit([this](const auto& i) { add(i); }, item);
}

const std::string& PageWriter::bytes() {
    store_i32(out_.data() + CountAt, count_);
    return out_;
}

std::string PageImage::serialised() const {
    PageWriter w;
    w.start(width_, height_);
    for (const auto& item : items_)
        w.add(item);
    return w.bytes();
}

std::string PageImage::append(const std::filesystem::path& spool) const {
    PageSpool out(spool, PageSpool::Start::Kept);
    return out.append(serialised());
}

void PageImage::save(const std::filesystem::path& file) const {
    const std::string bytes = serialised();

    std::filesystem::path temp = file;
    temp += ".part";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot write page image " + file.string() + ": " + std::strerror(errno));
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        throw std::runtime_error("cannot write page image " + file.string() + ": " + std::strerror(err));
    }
}

PageImage PageImage::load(const std::filesystem::path& entry) {
    PageImage page;
    std::string buffer;
    page.load_from(entry, buffer);
    return page;
}

void PageImage::load_from(const std::filesystem::path& entry, std::string& data) {
    std::string_view spool;
    std::size_t offset = 0, length = 0;
    const bool spooled = spool_place(entry.native(), spool, offset, length);
    const std::filesystem::path file = spooled ? std::filesystem::path(spool) : entry;
    data.clear();
    if (spooled) {
        // One page of a spool: its bytes at its place, in one read.
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            throw std::runtime_error("cannot read page image " + file.string() + ": " + std::strerror(errno));
        data.resize(length);
        std::size_t got = 0;
        while (got < length) {
            const ssize_t n = ::pread(fd, data.data() + got, length - got, static_cast<off_t>(offset + got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        if (got != length) throw std::runtime_error("page image " + entry.string() + " is cut short");
    } else {
        std::FILE* f = std::fopen(file.c_str(), "rb");
        if (!f)
            throw std::runtime_error("cannot read page image " + file.string() + ": " + std::strerror(errno));
        // Read whole, in one piece when the file says how long it is.
        if (std::fseek(f, 0, SEEK_END) == 0) {
            const long size = std::ftell(f);
            if (size > 0) data.reserve(static_cast<std::size_t>(size));
            std::rewind(f);
        }
        char buffer[65536];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            data.append(buffer, n);
        std::fclose(f);
    }

    Reader r(data, file);
    r.need(sizeof magic);
    if (std::memcmp(data.data(), magic, sizeof magic) != 0) r.fail("is not a page image");
    for (std::size_t i = 0; i < sizeof magic; ++i)
        r.u8();
    int width = r.i32();
    int height = r.i32();
    std::int32_t count = r.i32();
    if (width <= 0 || height <= 0 || count < 0) r.fail("holds a bad page size");
    width_ = width;
    height_ = height;
    if (items_.empty()) items_.reserve(static_cast<std::size_t>(std::min<std::int32_t>(count, 1 << 16)));
    std::vector<FontSpec> fonts;
    std::size_t at = 0;
    for (; at < static_cast<std::size_t>(count); ++at)
        read_item(r, items_, at, fonts);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at), items_.end());
}

} // namespace kov
