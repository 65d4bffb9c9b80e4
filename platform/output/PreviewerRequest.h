// What a report run hands the previewer: its page list and the choices it offers.
#pragma once

#include "platform/runtime/PageImage.h"

#include <cstdint>
#include <string>

namespace kov {

struct PreviewRequest {
    PageList* pages = nullptr; // shown in list order; the previewer does not change the list
    int zoom = 100;            // percent of the page's real size
    std::string title;         // the report's title, the window's caption
    // What the report tells the previewer about itself. Neither previewer uses these three yet:
    // its position is not stored, it offers no text output and it shows no icon of the report's.
    std::string ini_name;    // the report's previewer INI file (system name)
    std::string text_output; // the text-output file name the report suggests ("~PurchOrd.TXT")
    std::string icon;        // "pdfprvw.ico" in reports that can write a PDF
    bool offer_print = true; // the Print button is offered
    // With a flag, "Create PDF on Exit" is offered (under `create_pdf_text`); the flag is 1 on
    // return when the person ticked it, else 0.
    std::int16_t* create_pdf = nullptr;
    std::string create_pdf_text = "Create PDF on Exit";
};

inline constexpr int PreviewPrint = 1;  // the person chose Print
inline constexpr int PreviewClosed = 2; // the person closed the previewer

} // namespace kov
