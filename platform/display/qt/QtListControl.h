// List boxes: the columns of the list format over the rows of the snapshot. Presses on rows
// and keys go to the model, which moves the selection; the table only shows it. Column widths
// dragged by the person are reported back so the procedure can store them.
#pragma once

#include "platform/display/qt/QtControl.h"

#include <vector>

class QTableWidget;

namespace kov {

class QtListControl : public QtControl {
public:
    using QtControl::QtControl;
    void create(QWidget* canvas, const ControlSnapshot& state) override;
    bool mouse_press(QMouseEvent& event, QWidget* child, bool double_press) override;
    bool wheel(QWheelEvent& event) override;

protected:
    void show_state(const ControlSnapshot& state, const WindowSnapshot& window) override;

private:
    // Where a format column's cells lie in the table: a row of a format with line breaks takes
    // one table row per line, and its columns are cut into the segments between every border
    // of every line, each cell spanning the segments under it.
    struct CellAt {
        int line = 0;
        int segment = 0;
        int span = 1;
    };
    void show_columns(const ListFormat& format);
    void show_rows(const ControlSnapshot& state);
    void show_selection(int row, bool scroll);
    int table_row(int row) const { return row * lines_; }

    QTableWidget* table_ = nullptr;
    class Heading;
    Heading* heading_ = nullptr; // the heading of a list whose rows take several lines
    int lines_ = 1;              // table rows per list row
    std::vector<CellAt> cells_;  // per format column, when lines_ > 1
};

} // namespace kov
