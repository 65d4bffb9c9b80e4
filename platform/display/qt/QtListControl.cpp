/*
 * Draws a list box as a QTableWidget and turns presses, wheel notches and dragged column borders
 * into window inputs. show_state compares each snapshot with the one already shown, and it
 * rebuilds the columns through show_columns and the cells through show_rows only when they
 * changed. It then scrolls and marks the selection. When a row of the format has line breaks, it
 * takes lines_ table rows, and cells_ records the segment where each format column falls.
 * show_columns must therefore run before show_rows and show_selection, which read lines_ and
 * cells_.
 */
#include "platform/display/qt/QtListControl.h"

#include "platform/display/qt/QtControlHost.h"
#include "platform/display/qt/QtText.h"
#include "platform/runtime/ListLayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QWheelEvent>

#include <algorithm>
#include <set>

namespace kov {

namespace {
// Decimal has no Qt alignment of its own and is shown right-aligned; any value not listed falls to
// the left.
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
// A Colour holds red in its low byte, green in the next and blue in the third, so 0x0000FF is pure
// red.
QColor qt_colour(Colour c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
} // namespace

// The heading of a list whose rows take several lines: each column's heading stands where its
// cells are, line under line, and scrolls sideways with them.
class QtListControl::Heading : public QHeaderView {
public:
    explicit Heading(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
    // Keeps its own copy of the format and scale for painting and asks for a repaint. It paints
    // from this copy because the table's sections are segments, not format columns.
    void show_format(const ListFormat& format, const DluScale& scale) {
        format_ = format;
        scale_ = scale;
        viewport()->update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        const int line = scale_.y(ListLineHeight);
        for (std::size_t c = 0; c < format_.columns.size(); ++c) {
            const ListColumn& col = format_.columns[c];
            const ListCellPlace place = list_cell_place(format_, static_cast<int>(c) + 1);
            // Columns without width are not drawn.
            if (place.width <= 0) continue;
            QStyleOptionHeader option;
            initStyleOption(&option);
            option.rect = QRect(scale_.x(place.x) - offset(), place.line * line, scale_.x(place.width), line);
            option.text = qt_text(col.heading);
            option.textAlignment = qt_align(col.heading_align);
            option.section = static_cast<int>(c);
            // Every section is styled as a middle one, so no section gets first or last end
            // styling.
            option.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &option, &painter, this);
        }
    }

private:
    ListFormat format_;
    DluScale scale_;
};

void QtListControl::create(QWidget* canvas, const ControlSnapshot&) {
    table_ = new QTableWidget(canvas);
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Whole rows are selected, one at a time, and no cell is edited in place; the table shows the
    // selection the model sends.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setSectionsClickable(false);
    table_->horizontalHeader()->setMinimumSectionSize(0);
    set_widget(table_);
    // Presses land on these child widgets rather than on the table itself, so each of them is
    // tagged with the control's number as well.
    table_->viewport()->setProperty(control_property, number());
    table_->horizontalHeader()->setProperty(control_property, number());
    table_->horizontalHeader()->viewport()->setProperty(control_property, number());
    // A width change on this header becomes a ColumnWidth input, with a 1-based column and the
    // width in dialog units. Nothing is sent while applying() holds.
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
    // Returning true keeps the press from the table, so presses with other buttons are swallowed.
    if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton) return true;
    bool on_header = child == table_->horizontalHeader() || child == table_->horizontalHeader()->viewport();
    // Presses on the heading are left to the header (dragging a border) except a double press,
    // which the window may take (fitting a column to its texts).
    if (on_header && !double_press) return false;
    int x = 0, y = 0;
    press_position(event, child, x, y);
    KeyCode mouse = event.button() == Qt::RightButton ? MouseRight : MouseLeft;
    WindowInput in = WindowInput::click(number(), x, y, double_press ? (mouse | DoublePress) : mouse);
    // For a press on the rows, the point is mapped into the viewport's coordinates to find the
    // table row. That row divided by lines_, plus 1, gives the 1-based list row, so with lines_ 3,
    // table row 7 is list row 3. Below the last row, rowAt gives -1 and the row stays 0.
    if (!on_header) {
        QPoint p = child == table_->viewport()
                       ? event.position().toPoint()
                       : table_->viewport()->mapFrom(child, event.position().toPoint());
        const int at = table_->rowAt(p.y());
        in.row = at < 0 ? 0 : at / lines_ + 1;
    }
    host_.deliver(in);
    return true;
}

bool QtListControl::wheel(QWheelEvent& event) {
    // A browse holds only the rows it has read: the wheel asks it for the rows before or after
    // them, one request per notch. A list of all its rows just scrolls.
    if (!shown().state.immediate) return false;
    // angleDelta counts 120 per notch, and a positive y is the wheel turned away from the person,
    // which asks for the rows before with UpKey. A movement of less than one notch gives 0
    // notches: nothing is sent, but the event is still taken.
    int notches = event.angleDelta().y() / 120;
    WindowInput in;
    in.kind = WindowInput::Kind::Scroll;
    in.control = number();
    in.key = notches > 0 ? UpKey : DownKey;
    for (int i = 0; i < (notches > 0 ? notches : -notches); ++i)
        host_.deliver(in);
    return true;
}

void QtListControl::show_columns(const ListFormat& format) {
    const DluScale& u = host_.scale();
    // Rows and heading as high as the window's model lays them out, so an editor it places over
    // a row's cell sits on that row.
    const int line = u.y(ListLineHeight);
    table_->verticalHeader()->setMinimumSectionSize(0);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(line);
    const int heading_lines = list_heading_lines(format);
    // lines_ is set only here, and show_rows, show_selection and table_row all read it, so a new
    // format must come through this method first.
    lines_ = list_row_lines(format);
    if (lines_ > 1) {
        // Made and installed as the table's header on the first multi-line format. It is a new
        // widget, so it gets the control's number like the header it replaces.
        if (!heading_) {
            heading_ = new Heading(table_);
            heading_->setProperty(control_property, number());
            heading_->viewport()->setProperty(control_property, number());
            table_->setHorizontalHeader(heading_);
            heading_->setSectionsClickable(false);
            heading_->setMinimumSectionSize(0);
        }
        heading_->setSectionResizeMode(QHeaderView::Fixed);
        heading_->show_format(format, u);
        // The heading is at least one line high, and it is hidden when the format has no heading
        // lines.
        heading_->setFixedHeight(line * std::max(1, heading_lines));
        heading_->setVisible(heading_lines > 0);
        // The segments: the spans between every column border of every line.
        std::set<int> borders{0};
        const int n = static_cast<int>(format.columns.size());
        for (int c = 1; c <= n; ++c) {
            const ListCellPlace place = list_cell_place(format, c);
            borders.insert(place.x);
            borders.insert(place.x + place.width);
        }
        const std::vector<int> at(borders.begin(), borders.end());
        // There is at least one segment, so a format without columns still leaves one table
        // column.
        const int segments = std::max(1, static_cast<int>(at.size()) - 1);
        table_->clearSpans();
        if (table_->columnCount() != segments) table_->setColumnCount(segments);
        // Each segment's width is the difference of its two borders after scaling. Scaling the
        // borders rather than the widths keeps rounding from adding up along the row.
        for (int g = 0; g < segments && g + 1 < static_cast<int>(at.size()); ++g)
            table_->setColumnWidth(g, u.x(at[static_cast<std::size_t>(g) + 1]) -
                                          u.x(at[static_cast<std::size_t>(g)]));
        cells_.assign(static_cast<std::size_t>(n), CellAt{});
        for (int c = 1; c <= n; ++c) {
            const ListCellPlace place = list_cell_place(format, c);
            CellAt& cell = cells_[static_cast<std::size_t>(c - 1)];
            cell.line = place.line;
            // A cell starts at the segment whose index is that of its left border and spans up to
            // its right border's index. In the example, the 40–100 cell starts at segment 1 with
            // span 1, and the 0–100 cell starts at segment 0 with span 2. A zero-width cell gets
            // span 0, and show_rows skips it.
            cell.segment = static_cast<int>(std::lower_bound(at.begin(), at.end(), place.x) - at.begin());
            const int end =
                static_cast<int>(std::lower_bound(at.begin(), at.end(), place.x + place.width) - at.begin());
            cell.span = place.width > 0 ? std::max(1, end - cell.segment) : 0;
        }
        return;
    }
    // One line per row: each format column is one table column, hidden when its width is 0.
    table_->horizontalHeader()->setFixedHeight(line);
    int n = static_cast<int>(format.columns.size());
    if (table_->columnCount() != n) table_->setColumnCount(n);
    for (int c = 0; c < n; ++c) {
        const ListColumn& col = format.columns[static_cast<std::size_t>(c)];
        auto* head = table_->horizontalHeaderItem(c);
        // Header items are made when first needed and then reused; only their text and alignment
        // change.
        if (!head) {
            head = new QTableWidgetItem;
            table_->setHorizontalHeaderItem(c, head);
        }
        head->setText(qt_text(col.heading));
        head->setTextAlignment(qt_align(col.heading_align));
        table_->setColumnHidden(c, col.width == 0);
        if (col.width > 0) table_->setColumnWidth(c, u.x(col.width));
    }
    // The heading row shows only when at least one column has heading text.
    bool headings = false;
    for (const ListColumn& col : format.columns)
        headings = headings || !col.heading.empty();
    table_->horizontalHeader()->setVisible(headings);
    table_->horizontalHeader()->setStretchLastSection(false);
}

void QtListControl::show_rows(const ControlSnapshot& c) {
    const ListFormat& format = c.state.format;
    int rows = static_cast<int>(c.rows.size());
    if (lines_ > 1) {
        // Multi-line: spans are removed, and every table cell is blanked with its background
        // cleared, so nothing from earlier rows is left where no cell lands.
        table_->clearSpans();
        table_->setRowCount(rows * lines_);
        for (int r = 0; r < rows * lines_; ++r)
            for (int g = 0; g < table_->columnCount(); ++g) {
                auto* blank = table_->item(r, g);
                if (!blank) table_->setItem(r, g, blank = new QTableWidgetItem);
                blank->setText({});
                blank->setBackground(QBrush());
            }
        for (int r = 0; r < rows; ++r) {
            const auto& cells = c.rows[static_cast<std::size_t>(r)];
            for (std::size_t col = 0; col < cells_.size() && col < cells.size(); ++col) {
                const CellAt& at = cells_[col];
                if (at.span == 0) continue;
                const int tr = table_row(r) + at.line;
                if (at.span > 1) table_->setSpan(tr, at.segment, 1, at.span);
                // The item exists because the blanking loop above filled every cell.
                QTableWidgetItem* item = table_->item(tr, at.segment);
                const ListCell& cell = cells[col];
                item->setText(qt_text(cell.text));
                item->setTextAlignment(qt_align(format.columns[col].align));
                item->setForeground(cell.text_colour != ColourNone ? QBrush(qt_colour(cell.text_colour))
                                                                   : QBrush());
                item->setBackground(cell.background != ColourNone ? QBrush(qt_colour(cell.background))
                                                                  : QBrush());
            }
        }
        return;
    }
    // One line per row: items are made once and reused, and cells past the row's own cells are
    // emptied.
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
            // A cell with a font of its own gets a QFont built from the mapped family, its point
            // size, bold and italic. Without one, the item's font is not touched.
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
    // A shown state numbered 0 marks the first call, and then everything is drawn.
    bool first = was.state.number == 0;
    // Columns are rebuilt when their count changes or any width or heading differs; a change of
    // alignment alone does not rebuild them.
    bool columns_changed = first || c.state.format.columns.size() != was.state.format.columns.size();
    if (!columns_changed)
        for (std::size_t i = 0; i < c.state.format.columns.size(); ++i) {
            const ListColumn& a = c.state.format.columns[i];
            const ListColumn& b = was.state.format.columns[i];
            if (a.width != b.width || a.heading != b.heading) columns_changed = true;
        }
    if (columns_changed) show_columns(c.state.format);
    // Rows are refilled after every column rebuild as well, because the cell places they are laid
    // out by may have changed.
    if (first || c.rows != was.rows || columns_changed) show_rows(c);
    // The model moved the first row shown (a line editor brought its row into sight): the rows
    // scroll there, so the editors it placed over the row's cells meet them.
    const bool top_moved = !first && c.state.top_row != was.state.top_row;
    // top_row counts from 1, so top row 4 puts table_row(3) at the top; a top_row of 0 is held at
    // row 0. When the top moves, the selection is marked without scrolling, so this position
    // stands.
    if (top_moved) table_->verticalScrollBar()->setValue(table_row(std::max(0, c.state.top_row - 1)));
    // The selection counts from 1 with 0 for none, so no selection becomes -1 and clears the
    // table's selection.
    show_selection(c.state.selection - 1, !top_moved);
}

// row is a 0-based list row; any row out of range, -1 included, clears the selection.
void QtListControl::show_selection(int row, bool scroll) {
    const int first = table_row(row);
    if (row < 0 || first >= table_->rowCount()) {
        table_->clearSelection();
        return;
    }
    if (lines_ == 1) {
        // The table's selection is set only when the current row or the selection differs from
        // what is shown, so it is not reset on every snapshot.
        if (table_->currentRow() != row || table_->selectedItems().isEmpty()) {
            table_->setCurrentCell(row, 0);
            table_->selectRow(row);
        }
    } else {
        // Every line of the row is highlighted.
        QItemSelectionModel* selection = table_->selectionModel();
        QAbstractItemModel* model = table_->model();
        // The range covers column 0 of each of the row's lines, and selecting with Rows widens it
        // to every segment. For list row index 3 with lines_ 2, that is table rows 6 and 7.
        const QItemSelection lines(model->index(first, 0), model->index(first + lines_ - 1, 0));
        if (table_->currentRow() != first || !selection->isRowSelected(first, {}) ||
            !selection->isRowSelected(first + lines_ - 1, {})) {
            selection->setCurrentIndex(model->index(first, 0), QItemSelectionModel::NoUpdate);
            selection->select(lines, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        // Scrolling to the last line and then to the first brings the whole row into sight when it
        // fits, and its first line when it does not.
        if (scroll) table_->scrollToItem(table_->item(first + lines_ - 1, 0));
    }
    if (scroll) table_->scrollToItem(table_->item(first, 0));
}

} // namespace kov
