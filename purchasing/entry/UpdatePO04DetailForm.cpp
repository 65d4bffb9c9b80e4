/*
 * Runs the line detail form over the purchase-order detail buffer. The entry function binds the
 * line fields to the window, wraps it in a DetailWindow and stores what RUN returns in
 * GLOBALRESPONSE. The frame calls open_files on entry and close_files on exit; OK takes the edited
 * values and ends the form as completed.
 */
#include "purchasing/entry/UpdatePO04DetailForm.h"

#include "common/WindowFrame.h"
#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/runtime/Window.h"
#include "purchasing/common/RecordBindings.h"
#include "resources/purchasing/UpdatePO04DetailForm.h"

namespace entry {

namespace {

class DetailWindow : public module::WindowFrame {
public:
    explicit DetailWindow(kov::Window& w) : WindowFrame(w, setup()) {}

    int TAKEACCEPTED() override {
        if (is(FIELD(), "?OK")) {
            // UPDATE comes before the response is set, so a value still being typed in the focused
            // control reaches the buffer before the form ends.
            UPDATE();
            SETRESPONSE(kov::RequestCompleted);
            return Level.Notify;
        }
        return WindowFrame::TAKEACCEPTED();
    }

protected:
    static module::WindowSetup setup() {
        module::WindowSetup s;
        s.procedure = "UpdatePO04DetailForm";
        s.kind = module::OtherWindowKind;
        return s;
    }
    void open_files() override {
        RELATE.PO04PODetail.OPEN();
        ACCESS.PO04PODetail.USEFILE(3);
    }
    void close_files() override {
        // Files close in the reverse order of their opening: the ACCESS file first, then its
        // relation.
        ACCESS.PO04PODetail.CLOSE();
        RELATE.PO04PODetail.CLOSE();
    }
};

} // namespace

void UpdatePO04DetailForm() {
    kov::Window w(UpdatePO04DetailFormWindow());
    // The fields are bound before the frame is built, so they are bound by the time RUN starts.
    purchasing::bind_line_fields(w);
    DetailWindow ThisWindow(w);
    GLOBALRESPONSE = ThisWindow.RUN();
}

} // namespace entry
