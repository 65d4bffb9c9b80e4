#include "bench/BareLedgerPdf.h"

#include "bench/BenchSupport.h"

#include <hpdf.h>

#include <cstdio>
#include <cstdlib>

namespace kov::bench {

namespace {
void error_handler(HPDF_STATUS error, HPDF_STATUS detail, void*) {
    std::fprintf(stderr, "libharu error %04X %u\n", static_cast<unsigned>(error),
                 static_cast<unsigned>(detail));
    std::exit(1);
}
} // namespace

void run_bare(long records, int bands_per_page, const std::filesystem::path& pdf, BareLine (*line)(long),
              BarePageLabel label) {
    keep_free_heap();
    HPDF_Doc doc = HPDF_New(error_handler, nullptr);
    HPDF_SetPagesConfiguration(doc, 1024); // past 32,767 pages, as the PDF writer
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    HPDF_Font regular = HPDF_GetFont(doc, "Helvetica", "WinAnsiEncoding");
    HPDF_Font bold = HPDF_GetFont(doc, "Helvetica-Bold", "WinAnsiEncoding");
    const float pt = 0.072f;
    HPDF_Page page = nullptr;
    float y = 0;
    long page_number = 0;
    for (long i = 0; i < records; ++i) {
        if (i % bands_per_page == 0) {
            if (page) HPDF_Page_EndText(page);
            page = HPDF_AddPage(doc);
            HPDF_Page_SetWidth(page, 612);
            HPDF_Page_SetHeight(page, 792);
            HPDF_Page_MoveTo(page, 250 * pt, 792 - 850 * pt);
            HPDF_Page_LineTo(page, 8250 * pt, 792 - 850 * pt);
            HPDF_Page_Stroke(page);
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, bold, 12);
            HPDF_Page_TextOut(page, 2750 * pt, 792 - 440 * pt, "General Ledger Report");
            HPDF_Page_SetFontAndSize(page, regular, 10);
            if (label == BarePageLabel::Joined) {
                HPDF_Page_TextOut(page, 7250 * pt, 792 - 430 * pt,
                                  ("Page " + std::to_string(++page_number)).c_str());
            } else {
                HPDF_Page_TextOut(page, 7250 * pt, 792 - 430 * pt, "Page:");
                HPDF_Page_TextOut(page, 7750 * pt, 792 - 430 * pt, std::to_string(++page_number).c_str());
            }
            y = 1000 + 130;
        }
        const BareLine l = line(i);
        HPDF_Page_TextOut(page, 250 * pt, 792 - y * pt, l.account.c_str());
        if (!l.date.empty()) HPDF_Page_TextOut(page, 1350 * pt, 792 - y * pt, l.date.c_str());
        HPDF_Page_TextOut(page, 2150 * pt, 792 - y * pt, l.description.c_str());
        if (!l.debit.empty())
            HPDF_Page_TextOut(page, 6650 * pt - HPDF_Page_TextWidth(page, l.debit.c_str()), 792 - y * pt,
                              l.debit.c_str());
        if (!l.credit.empty())
            HPDF_Page_TextOut(page, 8150 * pt - HPDF_Page_TextWidth(page, l.credit.c_str()), 792 - y * pt,
                              l.credit.c_str());
        y += 180;
    }
    if (page) HPDF_Page_EndText(page);
    HPDF_SaveToFile(doc, pdf.c_str());
    HPDF_Free(doc);
}

} // namespace kov::bench
