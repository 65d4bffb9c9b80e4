// The bare floor of the report benchmarks: report pages written by hand with libharu (no engine, no
// page images), so a benchmark's figures say what the engine and the PDF writer add. One writer
// serves every benchmark; each describes its page head and prints its own lines through it.
#pragma once

#include <hpdf.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kov::bench {

// How the page number stands in the page header.
enum class BarePageLabel {
    Joined, // "Page 12" as one text
    Apart,  // "Page:" and "12" as two texts, as a label and a page-number control
};

// A text at a fixed place of every page, in 1/1000 inch from the page's top left corner.
struct BareText {
    float x = 0, y = 0;
    const char* text = "";
};

// What every page carries above its lines, and how many lines it takes.
struct BarePageHead {
    float rule_y = 0, rule_from = 0, rule_to = 0; // a rule across the head; rule_y 0: none
    float title_size = 10;                        // bold
    std::vector<BareText> titles;
    float text_size = 8; // the page label, the column heads and the lines
    BarePageLabel label = BarePageLabel::Apart;
    float label_x = 0, number_x = 0, label_y = 0; // "Page:" and the number (Joined: both at label_x)
    std::vector<BareText> heads;
    float first_line = 0;  // the first line's baseline
    float line_height = 0; // from one line's baseline to the next
    long lines_per_page = 1;
};

// How a document reaches its file.
enum class BareSave {
    Plain,   // written straight to the file
    Flushed, // as the reports save theirs: beside it under another name, flushed to the disk,
             // renamed over it and the rename flushed
};

// A bare PDF: pages of lines under the head, in US-letter pages. Any libharu or file error ends
// the process with 1.
class BarePdf {
public:
    explicit BarePdf(BarePageHead head);
    ~BarePdf();
    BarePdf(const BarePdf&) = delete;
    BarePdf& operator=(const BarePdf&) = delete;

    // Moves to the next line; the first line and the line after a full page start a new page.
    void next_line();
    // A text on the current line (`dy` below it), starting at `x` or ending at `right`.
    void text(float x, const char* s, float dy = 0) {
        HPDF_Page_TextOut(page_, x * Pt, Top - (y_ + dy) * Pt, s);
    }
    void right_text(float right, const char* s, float dy = 0) {
        HPDF_Page_TextOut(page_, right * Pt - HPDF_Page_TextWidth(page_, s), Top - (y_ + dy) * Pt, s);
    }
    // Ends the last page and writes the document.
    void save(const std::filesystem::path& pdf, BareSave how = BareSave::Plain);

private:
    static constexpr float Pt = 0.072f; // points per 1/1000 inch
    static constexpr float Top = 792;   // the page's height in points

    void new_page();

    BarePageHead head_;
    HPDF_Doc doc_ = nullptr;
    HPDF_Font regular_ = nullptr, bold_ = nullptr;
    HPDF_Page page_ = nullptr;
    float y_ = 0;
    long lines_ = 0, page_number_ = 0;
};

// One detail line as the general-ledger-like benchmark report prints it; an empty field prints
// nothing.
struct BareLine {
    std::string account, date, description, debit, credit;
};

// Writes `records` lines, `bands_per_page` to a page, into `pdf`; `line(i)` gives line i.
void run_bare(long records, int bands_per_page, const std::filesystem::path& pdf, BareLine (*line)(long),
              BarePageLabel label);

} // namespace kov::bench
