#include "platform/display/qt/QtWindow.h"

#include "platform/display/qt/QtControlFactory.h"
#include "platform/display/qt/QtKeys.h"
#include "platform/display/qt/QtOwnedWindow.h"
#include "platform/display/qt/QtText.h"
#include "platform/runtime/Win1252.h"
#include "platform/runtime/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace kov {

namespace {

// The top-level widget: closing it is a request to the procedure, never done by Qt itself.
class WindowFrame : public QWidget {
public:
    WindowFrame(QtWindow& owner, QWidget* parent) : QWidget(parent, window_flags(parent)), owner_(owner) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        owner_.request_close();
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        owner_.placement_changed();
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        owner_.placement_changed();
    }
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange) owner_.state_changed();
    }

private:
    QtWindow& owner_;
};

// Another place or size (being maximised or not is no move).
bool moved(const WindowPlacement& a, const WindowPlacement& b) {
    return a.x != b.x || a.y != b.y || a.width != b.width || a.height != b.height;
}

// Texts that show something and take no input of their own.
bool is_text(ControlType type) {
    return type == ControlType::Prompt || type == ControlType::String || type == ControlType::Display;
}

QColor drawing_colour(Colour c) {
    return c == ColourNone ? QColor(Qt::black) : QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QFont window_font(const FontSpec& spec) {
    QFont f(QString::fromStdString(mapped_font_family(spec.family)));
    f.setPointSize(spec.points > 0 ? spec.points : 8);
    f.setBold(spec.bold());
    f.setItalic(spec.italic());
    return f;
}

} // namespace

// What the procedure drew on the window's own surface: painted above the containers (a sheet, a
// group) and below the controls, the whole window's size, never in the way of the mouse.
class DrawingLayer : public QWidget {
public:
    explicit DrawingLayer(QWidget* frame) : QWidget(frame) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(frame->rect());
        frame->installEventFilter(this);
    }
    void show_drawings(const std::vector<WindowDrawing>& drawings, const DluScale& scale) {
        if (drawings == drawings_) return;
        drawings_ = drawings;
        scale_ = scale;
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (const WindowDrawing& d : drawings_) {
            const QRect at(scale_.x(d.at.x), scale_.y(d.at.y), scale_.x(d.at.width), scale_.y(d.at.height));
            p.setPen(drawing_colour(d.pen));
            if (d.kind == WindowDrawing::Kind::Box) {
                p.setBrush(d.fill == ColourNone ? QBrush(Qt::NoBrush) : QBrush(drawing_colour(d.fill)));
                p.drawRect(at.adjusted(0, 0, -1, -1));
            } else {
                p.drawText(QPoint(at.x(), at.y() + fontMetrics().ascent()), qt_text(d.text));
            }
        }
    }

private:
    std::vector<WindowDrawing> drawings_;
    DluScale scale_;
};

QtWindow::QtWindow(Window& model, int thread, std::shared_ptr<QtInputGate> gate, QWidget* owner)
    : model_(model), thread_(thread), gate_(std::move(gate)) {
    frame_ = new WindowFrame(*this, owner);
    frame_->setAttribute(Qt::WA_DeleteOnClose, false);
    // A window over another of its thread blocks that one (and those under it), never the
    // windows of other threads: modality is per thread.
    if (owner) frame_->setWindowModality(Qt::WindowModal);
    move_timer_ = new QTimer(frame_);
    move_timer_->setSingleShot(true);
    move_timer_->setInterval(300);
    QObject::connect(move_timer_, &QTimer::timeout, frame_, [this] { report_placement(); });
}

QtWindow::~QtWindow() {
    controls_.clear();
    frame_->hide();
    frame_->deleteLater();
}

void QtWindow::set_owner(QWidget* owner) {
    bool visible = frame_->isVisible();
    frame_->setParent(owner, window_flags(owner));
    frame_->setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
    if (visible) frame_->show();
}

// ---- Drawing

void QtWindow::build(const WindowSnapshot& s) {
    frame_->setFont(window_font(s.font));
    scale_ = DluScale(s.font, frame_->logicalDpiX());
    // Containers first, so the controls they hold are stacked above them.
    // Drawings lie between the two.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) drawings_ = new DrawingLayer(frame_);
        for (const ControlSnapshot& c : s.controls) {
            auto control = make_qt_control(*this, c);
            if (control->is_container() != (pass == 0)) continue;
            control->create(frame_, c);
            controls_.push_back(std::move(control));
        }
    }
    std::sort(controls_.begin(), controls_.end(), [](auto& a, auto& b) { return a->number() < b->number(); });
}

void QtWindow::place(const WindowSnapshot& s) {
    const WindowPlacement& p = s.placement;
    int width = p.width, height = p.height;
    if (width <= 0 || height <= 0) {
        int right = 0, bottom = 0;
        for (const ControlSnapshot& c : s.controls) {
            right = std::max(right, c.state.at.x + c.state.at.width);
            bottom = std::max(bottom, c.state.at.y + c.state.at.height);
        }
        if (width <= 0) width = std::max(120, right + 6);
        if (height <= 0) height = std::max(40, bottom + 6);
    }
    QSize size(scale_.x(width), scale_.y(height));
    frame_->resize(size);
    QPoint at;
    if (p.x != 0 || p.y != 0) {
        at = QPoint(scale_.x(p.x), scale_.y(p.y));
    } else {
        QWidget* over = frame_->parentWidget();
        QRect area =
            over ? over->frameGeometry()
                 : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                     : QRect(0, 0, 1024, 768));
        at = area.center() - QPoint(size.width() / 2, size.height() / 2);
    }
    at = on_screen(at, frame_->frameGeometry().size().expandedTo(size));
    // The position is the frame's, title bar included, as report_placement reads it back. A window
    // already shown may not have its frame yet (the window manager adds it a moment later): moved
    // as a widget, its inside would stand there and the frame one title bar higher, so it is
    // placed by its frame.
    if (QWindow* handle = frame_->windowHandle(); handle && frame_->isVisible())
        handle->setFramePosition(at);
    else
        frame_->move(at);
}

QPoint QtWindow::on_screen(QPoint at, QSize outer) const {
    // The screen the window's title bar would stand on, else the one its owner is on, else the
    // first. Its title bar stays where the person can take hold of it: not above the screen's
    // free area, and a good piece of it inside the area sideways and above its bottom.
    QScreen* screen = QGuiApplication::screenAt(at + QPoint(outer.width() / 2, 8));
    if (!screen && frame_->parentWidget()) screen = frame_->parentWidget()->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return at;
    const QRect area = screen->availableGeometry();
    const int keep = std::min(outer.width(), 120); // of the title bar, sideways
    const int x = std::clamp(at.x(), area.left() + keep - outer.width(), area.right() + 1 - keep);
    const int y = std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - 40));
    return QPoint(x, y);
}

void QtWindow::apply(const WindowSnapshot& s) {
    applying_ = true;
    bool first = !built_;
    if (first) {
        build(s);
        place(s);
    } else if (moved(s.placement, shown_.placement) && !(s.placement.width == 0 && s.placement.height == 0) &&
               !frame_->isMaximized()) {
        // The procedure placed the window (a stored position restored). A maximised window keeps
        // the whole screen; its place is where it goes back to.
        place(s);
    }
    frame_->setWindowTitle(qt_text(s.caption));
    for (const ControlSnapshot& c : s.controls)
        if (QtControl* q = control(c.state.number)) q->apply(c, s);
    drawings_->show_drawings(s.drawings, scale_);
    const bool refused = !first && s.close_refusals != shown_.close_refusals;
    shown_ = s;
    if (first) {
        built_ = true;
        if (s.placement.maximized)
            frame_->showMaximized();
        else
            frame_->show();
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            frame_->raise();
            frame_->activateWindow();
        }
    } else if (s.placement.maximized != shown_.placement.maximized &&
               s.placement.maximized != frame_->isMaximized()) {
        // The procedure maximised or restored the window (what the person did is already so).
        if (s.placement.maximized)
            frame_->showMaximized();
        else
            frame_->showNormal();
    }
    follow_focus();
    applying_ = false;
    // A window opened or made maximised by the procedure tells it the room it has.
    if (frame_->isMaximized() && maximized_sent_.isEmpty()) move_timer_->start();
    if (refused && close_refused) close_refused();
}

void QtWindow::follow_focus() {
    QtControl* c = control(shown_.focus);
    QWidget* w = c ? c->focus_widget() : nullptr;
    if (!w) return;
    // The model moved the focus as Tab, the window's opening or the procedure's select does: an
    // entry reached so has its whole text selected, and what is typed next replaces it ("0.00"
    // then "5" is 5, not 0.005). A click places the caret itself: Qt has moved the focus there
    // already. The window's first focus is selected even where Qt gave the widget its focus
    // when the window was shown; and the selection is made here, not left to the focus reason,
    // as a window not yet active gets no focus-in event until it is.
    // A procedure's select selects the text again even where the focus already is: a refused
    // entry keeps the focus, and what is typed next replaces the refused text.
    // The focused control always shows its focus (a button's ring, a list's frame), in every
    // window: Qt's style draws it only while the window counts as keyboard-driven, which Qt
    // itself would decide from Tabs it never sees here (every focus move comes from the model)
    // and forgets when the window is shown or clicked.
    if (!frame_->testAttribute(Qt::WA_KeyboardFocusChange)) {
        frame_->setAttribute(Qt::WA_KeyboardFocusChange);
        w->update();
    }
    const bool first = !focus_followed_;
    focus_followed_ = true;
    const bool selected = shown_.selects != selects_followed_;
    selects_followed_ = shown_.selects;
    if (frame_->focusWidget() == w && !first && !selected) return;
    w->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        select_whole(edit);
    else if (auto* box = qobject_cast<QComboBox*>(w); box && box->lineEdit())
        select_whole(box->lineEdit());
}

QtControl* QtWindow::control(int number) const {
    auto it = std::lower_bound(controls_.begin(), controls_.end(), number,
                               [](const std::unique_ptr<QtControl>& c, int n) { return c->number() < n; });
    return it != controls_.end() && (*it)->number() == number ? it->get() : nullptr;
}

QtControl* QtWindow::press_area_at(QPoint at) const {
    QtControl* found = nullptr;
    for (const auto& c : controls_) {
        if (c->type() != ControlType::Region && c->type() != ControlType::Image) continue;
        QWidget* w = c->widget();
        if (!w || !w->isVisible() || !w->isEnabled()) continue;
        if (QRect(w->mapTo(frame_, QPoint(0, 0)), w->size()).contains(at)) found = c.get();
    }
    return found;
}

QtControl* QtWindow::control_of(QObject* target) const {
    for (QObject* o = target; o && o != frame_; o = o->parent()) {
        QVariant n = o->property(control_property);
        if (n.isValid()) return control(n.toInt());
    }
    return nullptr;
}

QWidget* QtWindow::control_widget(std::string_view id) const {
    for (const ControlSnapshot& c : shown_.controls)
        if (c.state.id == id) {
            QtControl* q = control(c.state.number);
            return q ? q->focus_widget() : nullptr;
        }
    return nullptr;
}

void QtWindow::set_busy(bool busy) {
    if (busy)
        frame_->setCursor(Qt::WaitCursor);
    else
        frame_->unsetCursor();
}

// ---- Input

bool QtWindow::accepting() const {
    if (!replaying_ && !held_.empty()) return false;
    std::lock_guard<std::mutex> g(gate_->mutex);
    return gate_->open;
}

void QtWindow::push_now(WindowInput input) {
    std::lock_guard<std::mutex> g(gate_->mutex);
    gate_->open = false;
    model_.push_input(std::move(input));
}

void QtWindow::deliver(WindowInput input) {
    if (move_timer_->isActive() && input.kind != WindowInput::Kind::Move &&
        input.kind != WindowInput::Kind::Maximize && input.kind != WindowInput::Kind::Restore) {
        // A move not yet reported goes first: a window closed just after it was moved reopens
        // where it was put.
        move_timer_->stop();
        report_placement();
    }
    if (accepting())
        push_now(std::move(input));
    else
        held_.push_back(Held{nullptr, std::move(input)});
}

void QtWindow::replay(unsigned number) {
    gate_->reached(number);
    if (replaying_) return;
    replaying_ = true;
    while (!held_.empty() && accepting()) {
        Held h = std::move(held_.front());
        held_.pop_front();
        if (h.key) {
            // Applied to the control the procedure left the focus on.
            follow_focus();
            QtControl* c = control(shown_.focus);
            QWidget* target = c && c->focus_widget() ? c->focus_widget() : frame_;
            QApplication::sendEvent(target, h.key.get());
        } else {
            push_now(std::move(h.input));
        }
    }
    replaying_ = false;
}

void QtWindow::request_close() {
    deliver(WindowInput::close());
}

void QtWindow::report_placement() {
    if (!built_ || frame_->isMinimized()) return;
    if (frame_->isMaximized()) {
        // The room a maximised window has, for the controls that grow with it.
        state_changed();
        return;
    }
    // Where the frame stands (as move() places it) and the size inside it (as resize() sets it).
    const QPoint at = frame_->pos();
    WindowInput in;
    in.kind = WindowInput::Kind::Move;
    in.x = scale_.dlu_x(at.x());
    in.y = scale_.dlu_y(at.y());
    in.width = scale_.dlu_x(frame_->width());
    in.height = scale_.dlu_y(frame_->height());
    const WindowPlacement& p = shown_.placement;
    if (in.x == p.x && in.y == p.y && in.width == p.width && in.height == p.height) return;
    deliver(in);
}

void QtWindow::placement_changed() {
    if (built_ && !applying_) move_timer_->start();
}

void QtWindow::state_changed() {
    if (!built_ || applying_) return;
    if (frame_->isMaximized()) {
        WindowInput in;
        in.kind = WindowInput::Kind::Maximize;
        in.width = scale_.dlu_x(frame_->width());
        in.height = scale_.dlu_y(frame_->height());
        if (in.width == maximized_sent_.width() && in.height == maximized_sent_.height()) return;
        maximized_sent_ = QSize(in.width, in.height);
        deliver(in);
    } else if (!maximized_sent_.isEmpty()) {
        maximized_sent_ = QSize();
        WindowInput in;
        in.kind = WindowInput::Kind::Restore;
        deliver(in);
    }
}

bool QtWindow::key_press(QObject* target, QKeyEvent* event) {
    KeyCode k = key_code(*event);
    if (k == 0 && event->text().isEmpty()) return true; // a modifier on its own
    if (!accepting()) {
        held_.push_back(Held{std::unique_ptr<QKeyEvent>(event->clone()), {}});
        return true;
    }
    QtControl* c = control_of(target);
    if (!c) c = control(shown_.focus);
    if (c && c->keeps_key(*event, c->shown().state)) {
        if (!fits_win1252(utf8_text(event->text()))) {
            // The records hold Windows-1252: a character outside it is refused at the entry.
            QApplication::beep();
            return true;
        }
        return false;
    }
    if (k != 0) deliver(WindowInput::press(k));
    return true;
}

bool QtWindow::filter(QObject* target, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key of the window goes to the window (access keys included): no Qt shortcut
        // may act behind the model's back.
        event->accept();
        return true;
    case QEvent::KeyPress:
        return key_press(target, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        QtControl* c = control_of(target);
        if (!c) return false;
        auto* widget = qobject_cast<QWidget*>(target);
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool twice = event->type() == QEvent::MouseButtonDblClick;
        if (c->mouse_press(*mouse, widget, twice)) return true;
        // A text takes no press: one on a text that lies on a press area (the day numbers on a
        // month grid) is the area's, as a static text lets clicks through.
        if (!widget || !is_text(c->type())) return false;
        const QPoint at = widget->mapTo(frame_, mouse->position().toPoint());
        QtControl* area = press_area_at(at);
        if (!area) return false;
        const QPointF local = area->widget()->mapFrom(frame_, at);
        QMouseEvent moved(mouse->type(), local, mouse->globalPosition(), mouse->button(), mouse->buttons(),
                          mouse->modifiers());
        return area->mouse_press(moved, area->widget(), twice);
    }
    case QEvent::Wheel: {
        QtControl* c = control_of(target);
        return c && c->wheel(*static_cast<QWheelEvent*>(event));
    }
    default:
        return false;
    }
}

} // namespace kov
