// The report previewer PRINTPREVIEW: the pages of a report run, one at a time, with page
// navigation, zoom, Print and "Create PDF on Exit".
//
// The host's previewer (the Qt previewer, registered by the suite host) draws it; otherwise the
// runtime's previewer window runs like any window, so the headless display scripts it in tests:
//   screen.on("PRINTPREVIEW").click("?Next").click("?CreatePdf").click("?Print");
// Its controls: ?First ?Previous ?Page ?Next ?Last ?ZoomOut ?Zoom ?ZoomIn ?CreatePdf ?Print ?Exit
// and the page area ?PageView. Esc and the close box close it like Exit.
#pragma once

#include "platform/runtime/PreviewRequest.h"
#include "platform/runtime/WindowDecl.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace kov {

// Shows the previewer and waits for the person (the procedure lock released meanwhile).
// PreviewPrint or PreviewClosed.
int PRINTPREVIEW(PreviewRequest& request);

// The declaration of the runtime's previewer window.
const WindowDecl& previewer_window();

// The zoom steps the previewer offers, and the next one up or down from `zoom`.
int next_zoom(int zoom, int direction);
// "Page 2 of 5"
std::string page_caption(int page, int pages);

// The Qt previewer (platform/output/PreviewerWindow.cpp), which the suite host registers as the
// host's previewer (ScopedPreviewer, platform/runtime/PreviewRequest.h): called on a procedure thread, it
// builds the window on the GUI thread and waits there for the person's choice. Nothing when no Qt widget
// application runs or when called on the GUI thread itself (which must never wait), so the runtime's
// previewer window runs instead.
// `owner`, when given, is asked on the GUI thread for the window the previewer stands over (the
// procedure's window that asked for it): the previewer is then its dialog, kept above it and
// modal to it.
std::optional<int> show_qt_previewer(PreviewRequest& request, std::function<QWidget*()> owner = {});

// Makes the process's Qt application one that can show widgets, when none exists yet. False when
// a non-widget application was made first (then no previewer can be drawn in this process).
bool ensure_widget_application();

// A picture of the Qt previewer showing page `page` (1-based) of the request, written as PNG
// (documentation and tests). Must run on the thread that owns the Qt application; makes a widget
// application when there is none yet. False when it cannot.
bool render_previewer_png(const PreviewRequest& request, int page, const std::filesystem::path& png);

} // namespace kov
