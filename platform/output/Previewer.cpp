/*
 * Runs the runtime's own previewer window when the host registers no previewer of its own.
 * PRINTPREVIEW first offers the request to the host's previewer with the procedure lock released,
 * and otherwise drives ModelPreviewer's event loop with it held. ModelPreviewer keeps the page
 * number and zoom and rewrites the window's controls through show() after each button.
 * previewer_window builds the control layout once and keeps it. next_zoom and page_caption hold
 * the stepping and caption rules that the Qt previewer uses as well.
 */
#include "platform/output/Previewer.h"

#include "platform/runtime/Display.h"
#include "platform/runtime/Threads.h"
#include "platform/runtime/Window.h"

#include <algorithm>
#include <array>

namespace kov {

namespace {

// Kept in ascending order: next_zoom walks it forwards for zooming in and backwards for zooming
// out, and the constructor clamps to its two ends.
constexpr std::array<int, 9> ZoomSteps{25, 50, 75, 100, 125, 150, 200, 300, 400};

// The runtime's previewer window over one request.
class ModelPreviewer {
public:
    // The zoom is clamped to 25..400, so a request of 10 starts at 25. It is not snapped to a
    // step: 110 stays 110 until the first zoom button is pressed.
    explicit ModelPreviewer(PreviewRequest& request)
        : request_(request), window_(previewer_window()), count_(static_cast<int>(request.pages->size())),
          zoom_(std::clamp(request.zoom, ZoomSteps.front(), ZoomSteps.back())) {}

    int run() {
        window_.set_caption(request_.title.empty() ? "Print Preview" : request_.title);
        ControlState& pdf = window_.control("?CreatePdf");
        pdf.text = request_.create_pdf_text;
        // The box is offered only when the caller passed a flag to receive the answer.
        pdf.hidden = request_.create_pdf == nullptr;
        pdf.checked = false;
        if (!request_.offer_print) window_.disable(window_.number("?Print"));
        show();
        window_.open("PRINTPREVIEW");
        int result = PreviewClosed;
        // Each pass handles one accepted event; Print and Exit call close() to leave the loop.
        while (window_.accept()) {
            const int e = window_.event();
            if (e == event::Accepted) {
                const std::string& id = window_.control(window_.field()).id;
                if (id == "?First")
                    go(1);
                else if (id == "?Previous")
                    go(page_ - 1);
                else if (id == "?Next")
                    go(page_ + 1);
                else if (id == "?Last")
                    go(count_);
                else if (id == "?ZoomIn")
                    zoom(+1);
                else if (id == "?ZoomOut")
                    zoom(-1);
                else if (id == "?Print" && request_.offer_print) {
                    result = PreviewPrint;
                    window_.close();
                } else if (id == "?Exit") {
                    window_.close();
                }
            }
        }
        // The window is closed by now, so the box's final state is read from the window's last
        // snapshot.
        if (request_.create_pdf)
            *request_.create_pdf = window_.last_snapshot().find("?CreatePdf")->state.checked;
        return result;
    }

private:
    void go(int page) {
        // std::max(count_, 1) keeps the clamp's range valid on an empty list, where the page stays
        // 1.
        page_ = std::clamp(page, 1, std::max(count_, 1));
        show();
    }
    void zoom(int direction) {
        zoom_ = next_zoom(zoom_, direction);
        show();
    }
    // This is called after every change, so the caption, zoom text, page area and button states
    // always match page_ and zoom_. With no pages, 1 >= 0 disables all four navigation buttons.
    void show() {
        window_.control("?Page").text = page_caption(page_, count_);
        window_.control("?Zoom").text = std::to_string(zoom_) + "%";
        // The page area names the page image it shows, for displays and scripts that look.
        window_.control("?PageView").text =
            count_ > 0 ? (*request_.pages)[static_cast<std::size_t>(page_ - 1)] : "";
        window_.disable(window_.number("?First"), page_ <= 1);
        window_.disable(window_.number("?Previous"), page_ <= 1);
        window_.disable(window_.number("?Next"), page_ >= count_);
        window_.disable(window_.number("?Last"), page_ >= count_);
    }

    PreviewRequest& request_;
    Window window_;
    int count_;
    int page_ = 1;
    int zoom_;
};

} // namespace

const WindowDecl& previewer_window() {
    using namespace ctl;
    // The lambda runs once, on the first call; later calls return the same declaration.
    static const WindowDecl decl = [] {
        WindowDecl w;
        w.name = "PRINTPREVIEW";
        w.caption = "Print Preview";
        w.at = {0, 0, 420, 300};
        w.resizable = true;
        w.maximizable = true;
        w.add(button("?First", {4, 4, 20, 14}, "|<").with_tip("First page"))
            .add(button("?Previous", {26, 4, 20, 14}, "<").with_tip("Previous page"))
            .add(display("?Page", {50, 7, 70, 10}, ""))
            .add(button("?Next", {122, 4, 20, 14}, ">").with_tip("Next page"))
            .add(button("?Last", {144, 4, 20, 14}, ">|").with_tip("Last page"))
            .add(button("?ZoomOut", {172, 4, 16, 14}, "-").with_tip("Zoom out"))
            .add(display("?Zoom", {190, 7, 28, 10}, ""))
            .add(button("?ZoomIn", {220, 4, 16, 14}, "+").with_tip("Zoom in"))
            .add(check("?CreatePdf", {244, 6, 84, 10}, "&Create PDF on Exit"))
            .add(button("?Print", {332, 4, 40, 14}, "&Print"))
            .add(button("?Exit", {376, 4, 40, 14}, "E&xit"))
            .add(region("?PageView", {4, 22, 412, 274}));
        return w;
    }();
    return decl;
}

// Any direction that is not positive steps down. For example, from 110 going up gives 125 and
// going down gives 100. Past either end the value stays at that end, so 400 up stays 400 and 25
// down stays 25.
int next_zoom(int zoom, int direction) {
    if (direction > 0) {
        for (int z : ZoomSteps)
            if (z > zoom) return z;
        return ZoomSteps.back();
    }
    for (auto it = ZoomSteps.rbegin(); it != ZoomSteps.rend(); ++it)
        if (*it < zoom) return *it;
    return ZoomSteps.front();
}

std::string page_caption(int page, int pages) {
    if (pages <= 0) return "No pages";
    return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

// A missing page list is replaced by the empty local one for the call, so neither previewer has to
// test for null. The caller's null is restored before returning.
int PRINTPREVIEW(PreviewRequest& request) {
    PageList none;
    if (!request.pages) request.pages = &none;
    // The flag is cleared up front, so it reads 0 unless a previewer sets it.
    if (request.create_pdf) *request.create_pdf = 0;
    std::optional<int> answer;
    {
        // The lock is released only inside this block. It is held again before the runtime's
        // window runs.
        ProcedureLock::Release waiting;
        answer = show_host_previewer(request);
    }
    int result = answer ? *answer : ModelPreviewer(request).run();
    if (request.pages == &none) request.pages = nullptr;
    // Any answer other than an offered Print becomes PreviewClosed, whichever previewer gave it.
    if (result != PreviewPrint || !request.offer_print) result = PreviewClosed;
    return result;
}

} // namespace kov
