#include "platform/display/qt/QtListControl.h"

#include "platform/display/qt/QtControlHost.h"
#include "platform/display/qt/QtText.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

namespace kov {

namespace {
Qt::Alignment qt_align(Align a) {
    switch (a) {
    case Align::Right:
    case Align::Decimal:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
QColor qt_colour(Colour c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A table that keeps room at its right for a scroll bar of its owner's (the page bar).
class PagedTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    QScrollBar* page_bar = nullptr;

protected:
    void updateGeometries() override {
        QTableWidget::updateGeometries();
        if (!page_bar) return;
        const int w = page_bar->sizeHint().width();
        const QMargins m = viewportMargins();
        if (m.right() != w) setViewportMargins(m.left(), m.top(), w, m.bottom());
        const QRect v = viewport()->geometry();
        page_bar->setGeometry(v.right() + 1, v.top(), w, v.height());
    }
    void resizeEvent(QResizeEvent* event) override {
        QTableWidget::resizeEvent(event);
        updateGeometries();
    }
};
} // namespace

void QtListControl::create(QWidget* canvas, const ControlSnapshot&) {
    table_ = new PagedTable(canvas);
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setSectionsClickable(false);
    table_->horizontalHeader()->setMinimumSectionSize(0);
    table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(table_->font()).height() + 4);
    set_widget(table_);
    table_->viewport()->setProperty(control_property, number());
    table_->horizontalHeader()->setProperty(control_property, number());
    table_->horizontalHeader()->viewport()->setProperty(control_property, number());
    QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionResized, table_,
                     [this](int column, int, int width) {
                         if (applying()) return;
                         WindowInput in;
                         in.kind = WindowInput::Kind::ColumnWidth;
                         in.control = number();
                         in.column = column + 1;
                         in.x = host_.scale().dlu_x(width);
                         host_.deliver(in);
                     });
}

bool QtListControl::mouse_press(QMouseEvent& event, QWidget* child, bool double_press) {
    if (page_bar_ && child == page_bar_) return false; // the bar turns presses into scrolling
    if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton) return true;
    bool on_header = child == table_->horizontalHeader() || child == table_->horizontalHeader()->viewport();
    // Presses on the heading are left to the header (dragging a border) except a double press,
    // which the window may take (fitting a column to its texts).
    if (on_header && !double_press) return false;
    int x = 0, y = 0;
    press_position(event, child, x, y);
    KeyCode mouse = event.button() == Qt::RightButton ? MouseRight : MouseLeft;
    WindowInput in = WindowInput::click(number(), x, y, double_press ? (mouse | DoublePress) : mouse);
    if (!on_header) {
        QPoint p = child == table_->viewport()
                       ? event.position().toPoint()
                       : table_->viewport()->mapFrom(child, event.position().toPoint());
        in.row = table_->rowAt(p.y()) + 1;
    }
    host_.deliver(in);
    return true;
}

bool QtListControl::wheel(QWheelEvent& event) {
    // A browse holds only the rows it has read: the wheel asks it for the rows before or after
    // them, one request per notch. A list of all its rows just scrolls.
    if (!shown().state.immediate) return false;
    int notches = event.angleDelta().y() / 120;
    WindowInput in;
    in.kind = WindowInput::Kind::Scroll;
    in.control = number();
    in.key = notches > 0 ? UpKey : DownKey;
    for (int i = 0; i < (notches > 0 ? notches : -notches); ++i)
        host_.deliver(in);
    return true;
}

void QtListControl::scroll(KeyCode key, int percentile) {
    WindowInput in;
    in.kind = WindowInput::Kind::Scroll;
    in.control = number();
    in.key = key;
    in.y = percentile;
    host_.deliver(in);
}

void QtListControl::show_page_bar(const ControlState& s) {
    auto* table = static_cast<PagedTable*>(table_);
    if (!s.immediate || s.thumb < 0) return;
    if (!page_bar_) {
        table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        page_bar_ = new QScrollBar(Qt::Vertical, table_);
        page_bar_->setObjectName(QStringLiteral("PageBar"));
        page_bar_->setProperty(control_property, number());
        page_bar_->setFocusPolicy(Qt::NoFocus);
        page_bar_->setRange(0, 100);
        page_bar_->setSingleStep(1);
        page_bar_->setPageStep(10);
        table->page_bar = page_bar_;
        // The arrows and the trough ask the browse for a row or a page; a drag for the place in
        // the order where the thumb is let go. The next snapshot puts the thumb where the page is.
        QObject::connect(page_bar_, &QAbstractSlider::actionTriggered, page_bar_, [this](int action) {
            if (applying()) return;
            switch (action) {
            case QAbstractSlider::SliderSingleStepSub:
                scroll(UpKey);
                break;
            case QAbstractSlider::SliderSingleStepAdd:
                scroll(DownKey);
                break;
            case QAbstractSlider::SliderPageStepSub:
                scroll(PgUpKey);
                break;
            case QAbstractSlider::SliderPageStepAdd:
                scroll(PgDnKey);
                break;
            case QAbstractSlider::SliderToMinimum:
                scroll(CtrlHome);
                break;
            case QAbstractSlider::SliderToMaximum:
                scroll(CtrlEnd);
                break;
            default:
                return;
            }
            // The page moves, not the thumb: it goes where the browse says.
            page_bar_->setSliderPosition(shown().state.thumb);
        });
        QObject::connect(page_bar_, &QAbstractSlider::sliderReleased, page_bar_,
                         [this] { scroll(0, page_bar_->sliderPosition()); });
        page_bar_->show();
        table_->updateGeometry();
        QResizeEvent again(table_->size(), table_->size());
        QApplication::sendEvent(table_, &again);
    }
    if (!page_bar_->isSliderDown()) page_bar_->setValue(s.thumb);
}

void QtListControl::show_columns(const ListFormat& format) {
    const DluScale& u = host_.scale();
    int n = static_cast<int>(format.columns.size());
    if (table_->columnCount() != n) table_->setColumnCount(n);
    for (int c = 0; c < n; ++c) {
        const ListColumn& col = format.columns[static_cast<std::size_t>(c)];
        auto* head = table_->horizontalHeaderItem(c);
        if (!head) {
            head = new QTableWidgetItem;
            table_->setHorizontalHeaderItem(c, head);
        }
        head->setText(qt_text(col.heading));
        head->setTextAlignment(qt_align(col.heading_align));
        table_->setColumnHidden(c, col.width == 0);
        if (col.width > 0) table_->setColumnWidth(c, u.x(col.width));
    }
    bool headings = false;
    for (const ListColumn& col : format.columns)
        headings = headings || !col.heading.empty();
    table_->horizontalHeader()->setVisible(headings);
    table_->horizontalHeader()->setStretchLastSection(false);
}

void QtListControl::show_rows(const ControlSnapshot& c) {
    const ListFormat& format = c.state.format;
    int rows = static_cast<int>(c.rows.size());
    table_->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const auto& cells = c.rows[static_cast<std::size_t>(r)];
        for (int col = 0; col < table_->columnCount(); ++col) {
            auto* item = table_->item(r, col);
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(r, col, item);
            }
            if (col >= static_cast<int>(cells.size())) {
                item->setText({});
                continue;
            }
            const ListCell& cell = cells[static_cast<std::size_t>(col)];
            item->setText(qt_text(cell.text));
            if (col < static_cast<int>(format.columns.size()))
                item->setTextAlignment(qt_align(format.columns[static_cast<std::size_t>(col)].align));
            item->setForeground(cell.text_colour != ColourNone ? QBrush(qt_colour(cell.text_colour))
                                                               : QBrush());
            item->setBackground(cell.background != ColourNone ? QBrush(qt_colour(cell.background))
                                                              : QBrush());
            if (cell.font) {
                QFont f(QString::fromStdString(mapped_font_family(cell.font->family)));
                f.setPointSize(cell.font->points);
                f.setBold(cell.font->bold());
                f.setItalic(cell.font->italic());
                item->setFont(f);
            }
        }
    }
}

void QtListControl::show_state(const ControlSnapshot& c, const WindowSnapshot&) {
    const ControlSnapshot& was = shown();
    bool first = was.state.number == 0;
    bool columns_changed = first || c.state.format.columns.size() != was.state.format.columns.size();
    if (!columns_changed)
        for (std::size_t i = 0; i < c.state.format.columns.size(); ++i) {
            const ListColumn& a = c.state.format.columns[i];
            const ListColumn& b = was.state.format.columns[i];
            if (a.width != b.width || a.heading != b.heading) columns_changed = true;
        }
    if (columns_changed) show_columns(c.state.format);
    if (first || c.rows != was.rows || columns_changed) show_rows(c);
    show_page_bar(c.state);
    int row = c.state.selection - 1;
    if (row >= 0 && row < table_->rowCount()) {
        if (table_->currentRow() != row || table_->selectedItems().isEmpty()) {
            table_->setCurrentCell(row, 0);
            table_->selectRow(row);
        }
        table_->scrollToItem(table_->item(row, 0));
    } else {
        table_->clearSelection();
    }
}

} // namespace kov
