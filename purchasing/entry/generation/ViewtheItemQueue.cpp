/*
 * Lists the on-order changes that open_on_order_changes returns, read-only. QueueWindow copies
 * each change's location, item and quantity change into its own row source when the window is set
 * up and binds it to ?List. The answer RUN gives is stored in GLOBALRESPONSE.
 */
#include "purchasing/entry/generation/ViewtheItemQueue.h"

#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/runtime/ControlList.h"
#include "platform/runtime/Window.h"
#include "purchasing/entry/OnOrder.h"
#include "resources/purchasing/ViewtheItemQueue.h"

namespace entry::generation {

namespace {

class QueueWindow : public module::WindowFrame {
public:
    explicit QueueWindow(kov::Window& w) : WindowFrame(w, setup()) {}

    // Only ?OK sets RequestCompleted here; the frame still handles the press after that.
    int TAKEACCEPTED() override {
        if (is(FIELD(), "?OK")) SETRESPONSE(kov::RequestCompleted);
        return WindowFrame::TAKEACCEPTED();
    }

protected:
    void set_up() override {
        for (const OnOrderChange& c : open_on_order_changes())
            rows_.rows.push_back(
                {kov::Value(c.LOCATION.clip()), kov::Value(c.ITEM.clip()), kov::Value(c.QUANTITYCHG.num())});
        window().bind_rows("?List", &rows_);
    }

private:
    static module::WindowSetup setup() {
        module::WindowSetup s;
        s.procedure = "ViewtheItemQueue";
        s.close_button = "?Cancel";
        s.first_field = "?List";
        return s;
    }

    // The window binds this by address in set_up, so it must live as long as the window.
    kov::VectorListSource rows_;
};

} // namespace

void ViewtheItemQueue() {
    kov::Window w(ViewtheItemQueueWindow());
    QueueWindow window(w);
    GLOBALRESPONSE = window.RUN();
}

} // namespace entry::generation
