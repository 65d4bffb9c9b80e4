// What a report run hands the previewer: its page list and the choices it offers; and the
// previewer the host draws, registered here so that the runtime reaches it without knowing it.
// Without a registered previewer (tests, the headless display) the runtime's previewer window
// runs like any window (platform/output/Previewer.h).
#pragma once

#include "platform/runtime/PageImage.h"

#include <cstdint>
#include <functional>
#include <optional>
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
    std::string create_pdf_text = "&Create PDF on Exit"; // "&" marks the access key
};

inline constexpr int PreviewPrint = 1;  // the person chose Print
inline constexpr int PreviewClosed = 2; // the person closed the previewer

// A previewer of the host's: shows the request and waits for the person; PreviewPrint or
// PreviewClosed, or nothing when it cannot show one now (the runtime's window runs instead).
using HostPreviewer = std::function<std::optional<int>(PreviewRequest&)>;

// Registers the host's previewer for as long as the object lives (the previous one comes back
// afterwards).
class ScopedPreviewer {
public:
    explicit ScopedPreviewer(HostPreviewer previewer);
    ~ScopedPreviewer();
    ScopedPreviewer(const ScopedPreviewer&) = delete;
    ScopedPreviewer& operator=(const ScopedPreviewer&) = delete;

private:
    HostPreviewer previous_;
};

// Shows the request in the registered previewer; nothing when none is registered or it declined.
std::optional<int> show_host_previewer(PreviewRequest& request);

} // namespace kov
