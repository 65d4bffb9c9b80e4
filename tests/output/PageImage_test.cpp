#include "platform/runtime/PageImage.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kov {
namespace {

PageText text_at(int x, int w, TextAlign align, std::string text) {
    PageText t;
    t.x = x, t.y = 1000, t.w = w, t.h = 200;
    t.align = align;
    t.text = std::move(text);
    t.lay_out();
    return t;
}

TEST(PageImage, RoundTripsEveryKindOfItem) {
    test::TempFolder folder("pageimage");
    PageImage page(8500, 11000);
    PageText t = text_at(100, 2000, TextAlign::Right, "Caf\xE9 \x80 12.50");
    t.font = FontSpec{"Lucida Console", 7, FontBold | FontItalic};
    t.colour = 0x123456;
    t.tag = TextTag::PageOfPages;
    t.lay_out();
    page.add(t);
    page.add(PageLine{10, 20, 8000, 20, 15, 0xFF0000});
    page.add(PageBox{100, 200, 300, 400, 0, 0x000000, true, 0xD3D3D3});
    page.add(PagePicture{229, 63, 1000, 800, "/some/logo.png"});
    page.save(folder / "p.kpi");

    PageImage back = PageImage::load(folder / "p.kpi");
    EXPECT_EQ(back.width(), 8500);
    EXPECT_EQ(back.height(), 11000);
    ASSERT_EQ(back.items().size(), 4u);
    const auto& bt = std::get<PageText>(back.items()[0]);
    EXPECT_EQ(bt.text, t.text);
    EXPECT_EQ(bt.font, t.font);
    EXPECT_EQ(bt.text_x, t.text_x);
    EXPECT_EQ(bt.baseline, t.baseline);
    EXPECT_EQ(bt.colour, 0x123456u);
    EXPECT_EQ(bt.align, TextAlign::Right);
    EXPECT_EQ(bt.tag, TextTag::PageOfPages);
    const auto& bl = std::get<PageLine>(back.items()[1]);
    EXPECT_EQ(bl.x2, 8000);
    EXPECT_EQ(bl.width, 15);
    EXPECT_EQ(bl.colour, 0xFF0000u);
    const auto& bb = std::get<PageBox>(back.items()[2]);
    EXPECT_TRUE(bb.filled);
    EXPECT_EQ(bb.pen_width, 0);
    EXPECT_EQ(bb.fill_colour, 0xD3D3D3u);
    EXPECT_EQ(std::get<PagePicture>(back.items()[3]).path, "/some/logo.png");
}

TEST(PageImage, AlignmentPlacesTheTextInItsBox) {
    PageText left = text_at(1000, 3000, TextAlign::Left, "1,234.56");
    PageText right = text_at(1000, 3000, TextAlign::Right, "1,234.56");
    PageText centre = text_at(1000, 3000, TextAlign::Center, "1,234.56");
    int width = FontMetrics::text_width(left.font, "1,234.56");
    EXPECT_EQ(left.text_x, 1000);
    EXPECT_EQ(right.text_x, 4000 - width);
    EXPECT_EQ(centre.text_x, 1000 + (3000 - width) / 2);
    EXPECT_EQ(left.baseline, 1000 + FontMetrics::ascent(left.font));
}

TEST(PageImage, ReplacesTextsAndRealignsThem) {
    PageImage page;
    page.add(text_at(6000, 2000, TextAlign::Right, "ORIGINAL"));
    page.add(text_at(100, 2000, TextAlign::Left, "ORIGINAL COPY")); // not equal: untouched
    page.add(text_at(100, 2000, TextAlign::Left, "ORIGINAL"));
    EXPECT_EQ(page.find_text("ORIGINAL   ").size(), 2u); // blank padding ignored
    EXPECT_EQ(page.replace_text("ORIGINAL", "VENDOR COPY         "), 2);
    const auto& right = std::get<PageText>(page.items()[0]);
    EXPECT_EQ(right.text, "VENDOR COPY");
    EXPECT_EQ(right.text_x, 8000 - FontMetrics::text_width(right.font, "VENDOR COPY"));
    EXPECT_EQ(std::get<PageText>(page.items()[1]).text, "ORIGINAL COPY");
    EXPECT_TRUE(page.find_text("ORIGINAL").empty());
}

TEST(PageImage, RefusesDamagedFilesWithTheirName) {
    test::TempFolder folder("pageimage");
    PageImage page;
    page.add(text_at(0, 100, TextAlign::Left, "some text"));
    page.save(folder / "good.kpi");
    std::string whole = test::read_file(folder / "good.kpi");
    test::write_file(folder / "short.kpi", whole.substr(0, whole.size() - 3));
    test::write_file(folder / "other.kpi", "%PDF-1.4 not a page");
    for (const char* name : {"short.kpi", "other.kpi", "missing.kpi"}) {
        try {
            PageImage::load(folder / name);
            ADD_FAILURE() << name << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
    // A failed save leaves neither a torn page nor its temporary file.
    EXPECT_THROW(page.save(folder / "no-such-folder" / "p.kpi"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder / "no-such-folder"));
}

// A run's pages share one spool file: each entry loads its own page, also when a page was
// appended on its own (a copy label replaced) while the run held the spool open; an entry whose
// place lies past the file's end, or a file that is gone, is refused with the file's name; only
// entries of the form "<file>#<offset>:<length>" count as spool entries.
TEST(PageImage, SpoolEntriesLoadTheirOwnPage) {
    test::TempFolder folder("pageimage");
    const auto spool = folder / "run.pages";
    test::write_file(spool, "an earlier run's pages");
    PageSpool run(spool, PageSpool::Start::Empty);
    PageWriter writer;
    std::vector<std::string> entries;
    bool by_the_run = true;
    for (const char* t : {"first page", "second, longer page text", "third"}) {
        PageImage page;
        page.add(text_at(0, 1000, TextAlign::Left, t));
        if (by_the_run) {
            writer.start(page.width(), page.height());
            writer.add(page.items()[0]);
            entries.push_back(writer.append(run));
        } else {
            entries.push_back(page.append(spool));
        }
        by_the_run = !by_the_run;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_TRUE(is_spool_entry(entries[i])) << entries[i];
        EXPECT_EQ(page_entry_file(entries[i]), spool);
        const PageImage back = PageImage::load(entries[i]);
        ASSERT_EQ(back.items().size(), 1u);
        EXPECT_EQ(std::get<PageText>(back.items()[0]).text,
                  (std::vector<std::string>{"first page", "second, longer page text", "third"})[i]);
    }
    for (const std::string& bad :
         {spool.string() + "#0:999999", (folder / "gone.pages").string() + "#0:10"}) {
        try {
            PageImage::load(bad);
            ADD_FAILURE() << bad << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(".pages"), std::string::npos) << e.what();
        }
    }
    for (const char* plain : {"/tmp/a#b.kpi", "/tmp/p#12.kpi", "/tmp/p#:3", "/tmp/p.kpi"}) {
        EXPECT_FALSE(is_spool_entry(plain)) << plain;
        EXPECT_EQ(page_entry_file(plain), std::filesystem::path(plain));
    }
}

// The report engine writes its pages item by item (PageWriter) and its output reads page after
// page into one page image: both must give exactly the pages save() and load() give, whatever
// the pages before left in the writer or the image.
TEST(PageImage, WriterAndReusedImageGiveThePagesSaveAndLoadGive) {
    test::TempFolder folder("pageimage");
    PageImage many(8500, 11000), few(11000, 8500), none(8500, 11000);
    many.add(text_at(100, 2000, TextAlign::Right, "a text longer than a short string holds"));
    many.add(PageBox{100, 200, 300, 400, 0, 0x000000, true, 0xD3D3D3});
    many.add(text_at(100, 0, TextAlign::Left, "short"));
    many.add(PageLine{10, 20, 8000, 20, 15, 0xFF0000});
    many.add(PagePicture{229, 63, 1000, 800, "/some/logo.png"});
    few.add(PageLine{1, 2, 3, 4, 5, 0x0000FF}); // where the first text was
    few.add(text_at(500, 1000, TextAlign::Center, "x"));

    PageWriter writer;
    PageImage reused;
    std::string buffer;
    PageSpool spool(folder / "run.pages", PageSpool::Start::Empty);
    for (const PageImage* page : {&many, &few, &none, &many}) {
        page->save(folder / "saved.kpi");
        const std::string saved = test::read_file(folder / "saved.kpi");
        writer.start(page->width(), page->height());
        for (const PageItem& item : page->items())
            writer.add(item);
        EXPECT_EQ(writer.count(), static_cast<int>(page->items().size()));
        EXPECT_EQ(writer.bytes(), saved);

        const std::string entry = writer.append(spool);
        reused.load_from(entry, buffer);
        reused.save(folder / "back.kpi");
        EXPECT_EQ(test::read_file(folder / "back.kpi"), saved) << page->items().size() << " items";
    }
}

// A long report writes hundreds of texts a page in two or three fonts: a page names each font
// once, and a text's fields take a few bytes, whatever font and place it has; every text reads
// back as it was written, in its own font.
TEST(PageImage, APageStoresEachFontOnceAndItsTextsCompactly) {
    const FontSpec fonts[] = {{"Lucida Console", 8, FontRegular}, {"Arial", 8, FontBold}};
    PageWriter writer;
    writer.start(8500, 11000);
    PageImage page(8500, 11000);
    std::size_t text_bytes = 0;
    for (int line = 0; line < 60; ++line)
        for (int column = 0; column < 6; ++column) {
            PageText t = text_at(250 + column * 1400, 1000, column < 3 ? TextAlign::Left : TextAlign::Right,
                                 "1000-" + std::to_string(line * 6 + column));
            t.y = 500 + line * 160;
            t.font = fonts[(line + column) % 2];
            t.lay_out();
            writer.add(t);
            page.add(t);
            text_bytes += t.text.size();
        }
    const std::string& bytes = writer.bytes();
    for (const FontSpec& font : fonts) {
        const std::size_t first = bytes.find(font.family);
        ASSERT_NE(first, std::string::npos) << font.family;
        EXPECT_EQ(bytes.find(font.family, first + 1), std::string::npos) << font.family;
    }
    const std::size_t fixed = bytes.size() - text_bytes - 14 - 5; // less the texts and the families
    EXPECT_LE(fixed, 360u * 20u + 64u) << "about 20 bytes a text besides its characters";

    test::TempFolder folder("pageimage");
    PageSpool spool(folder / "run.pages", PageSpool::Start::Empty);
    const PageImage back = PageImage::load(writer.append(spool));
    ASSERT_EQ(back.items().size(), page.items().size());
    for (std::size_t i = 0; i < page.items().size(); ++i) {
        const auto& want = std::get<PageText>(page.items()[i]);
        const auto& got = std::get<PageText>(back.items()[i]);
        EXPECT_EQ(got.font, want.font) << i;
        EXPECT_EQ(got.text, want.text) << i;
        EXPECT_EQ(std::tie(got.x, got.y, got.w, got.h, got.text_x, got.baseline),
                  std::tie(want.x, want.y, want.w, want.h, want.text_x, want.baseline))
            << i;
        EXPECT_EQ(got.align, want.align) << i;
    }
}

} // namespace
} // namespace kov
