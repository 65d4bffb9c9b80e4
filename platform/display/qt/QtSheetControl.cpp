/*
 * Shows a sheet as a tab bar above a framed page and reports presses on the bar to the window. The
 * tabs come from the window snapshot: they are the Tab controls whose parent is this sheet.
 */
#include "platform/display/qt/QtSheetControl.h"

#include "platform/display/qt/QtControlHost.h"
#include "platform/display/qt/QtText.h"

#include <QFrame>
#include <QMouseEvent>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace kov {

void QtSheetControl::create(QWidget* canvas, const ControlSnapshot&) {
    auto* sheet = new QWidget(canvas);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    bar_ = new QTabBar(sheet);
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    auto* page = new QFrame(sheet);
    page->setFrameShape(QFrame::StyledPanel);
    column->addWidget(bar_);
    column->addWidget(page, 1);
    set_widget(sheet);
    // The bar and the page are tagged with the control's number, because they are the children a
    // press lands on.
    bar_->setProperty(control_property, number());
    page->setProperty(control_property, number());
}

bool QtSheetControl::mouse_press(QMouseEvent& event, QWidget* child, bool) {
    // Presses elsewhere on the sheet are taken and do nothing. A press on a tab becomes a 1-based
    // select_tab input, and a press beside the tabs (tabAt gives -1) sends nothing.
    if (child != bar_) return true;
    int index = bar_->tabAt(event.position().toPoint());
    if (index >= 0) host_.deliver(WindowInput::select_tab(number(), index + 1));
    return true;
}

void QtSheetControl::show_state(const ControlSnapshot& c, const WindowSnapshot& window) {
    std::vector<const ControlSnapshot*> tabs;
    for (const ControlSnapshot& t : window.controls)
        if (t.state.type == ControlType::Tab && t.state.parent == number()) tabs.push_back(&t);
    // Tabs are ordered by their tab number, so bar index 0 holds the lowest number.
    std::sort(tabs.begin(), tabs.end(), [](auto* a, auto* b) { return a->state.tab < b->state.tab; });
    // The bar is trimmed or padded to the number of tabs, and then each tab's text, visibility and
    // enabling are set, so existing tabs are reused rather than rebuilt.
    while (bar_->count() > static_cast<int>(tabs.size()))
        bar_->removeTab(bar_->count() - 1);
    while (bar_->count() < static_cast<int>(tabs.size()))
        bar_->addTab(QString());
    for (int i = 0; i < bar_->count(); ++i) {
        const ControlState& t = tabs[static_cast<std::size_t>(i)]->state;
        bar_->setTabText(i, qt_text(t.text));
        bar_->setTabVisible(i, !t.hidden);
        bar_->setTabEnabled(i, !t.disabled);
    }
    // The current tab is set only for a number from 1 to the bar's count; any other value leaves
    // the bar's current tab as it was.
    if (c.state.tab >= 1 && c.state.tab <= bar_->count()) bar_->setCurrentIndex(c.state.tab - 1);
}

} // namespace kov
