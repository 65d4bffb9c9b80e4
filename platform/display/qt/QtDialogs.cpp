/*
 * Builds the message box, file selector and folder selector as Qt dialogs. Each one is opened
 * without blocking and reports back through a callback when it finishes. Each dialog deletes
 * itself on close and is window-modal over its parent, or non-modal without one. Message answers
 * are 1-based button numbers. File answers are UTF-8 names, or nullopt when the person cancels.
 * The filter string is split into Qt name filters.
 */
#include "platform/display/qt/QtDialogs.h"

#include "platform/display/qt/QtText.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Win1252.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace kov {

namespace {

QMessageBox::Icon qt_icon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    default:
        // Any other icon kind shows no icon.
        return QMessageBox::NoIcon;
    }
}

void make_modal(QDialog* dialog, QWidget* over) {
    dialog->setWindowModality(over ? Qt::WindowModal : Qt::NonModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
}

QString start_folder(const std::string& system_path) {
    // An empty path, or one that maps to nothing, gives an empty folder, and Qt then opens at its
    // own default.
    if (system_path.empty()) return {};
    MappedPath p = map_path(system_path);
    return p.path.empty() ? QString() : QString::fromStdString(p.path.string());
}

int caption_room(const QString& caption) {
    // The window manager draws the caption in a bold title font beside its icon and its
    // buttons; a box only as wide as its message cuts a longer caption ("Unsave...anges").
    QFont title = QApplication::font();
    title.setBold(true);
    constexpr int title_bar_extras = 120; // icon, minimise/maximise/close, the frame's margins
    return QFontMetrics(title).horizontalAdvance(caption) + title_bar_extras;
}

} // namespace

QDialog* open_message_box(QWidget* over, const MessageRequest& request, std::function<void(int)> answered) {
    auto* box = new QMessageBox(over);
    make_modal(box, over);
    box->setWindowTitle(qt_text(request.caption));
    // A box without a caption shows no icon, whatever the request asks.
    box->setIcon(request.caption.empty() ? QMessageBox::NoIcon : qt_icon(request.icon));
    box->setText(message_text(request.text));
    std::vector<QAbstractButton*> buttons;
    for (const std::string& label : request.buttons) {
        auto* b = box->addButton(qt_text(label), QMessageBox::ActionRole);
        buttons.push_back(b);
    }
    int count = static_cast<int>(buttons.size());
    // A default outside 1..count falls back to the first button: with 2 buttons, a default of 3
    // becomes 1.
    int def = request.default_button >= 1 && request.default_button <= count ? request.default_button : 1;
    if (count > 0)
        box->setDefaultButton(static_cast<QPushButton*>(buttons[static_cast<std::size_t>(def - 1)]));
    // Esc answers Cancel where there is one, else No, else a lone button; otherwise Esc does nothing.
    for (const char* escape : {"Cancel", "No"}) {
        // Cancel is checked over every button before No is tried, and the loop stops once an
        // escape button is set, so with No, Cancel the escape is Cancel.
        for (std::size_t i = 0; i < buttons.size() && !box->escapeButton(); ++i)
            if (plain_label(request.buttons[i]) == QString::fromLatin1(escape))
                box->setEscapeButton(buttons[i]);
    }
    if (!box->escapeButton() && count == 1) box->setEscapeButton(buttons.front());
    // Wide enough for its caption: the box sizes itself to its layout when shown (after the
    // icon is set, which lays the box out anew).
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(
            new QSpacerItem(caption_room(box->windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    // buttons is captured by value, so the callback keeps the button order after this function
    // returns.
    QObject::connect(box, &QDialog::finished, box, [box, buttons, answered, def](int) {
        // Closed without a button (the close box where Esc has no button): the default.
        int answer = def;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == box->clickedButton()) answer = static_cast<int>(i) + 1;
        answered(answer);
    });
    box->open();
    return box;
}

// The filter alternates a description and its patterns, separated by '|'. "Text|*.txt;*.csv"
// becomes "Text (*.txt *.csv)". A trailing description without patterns is dropped, and an empty
// filter gives no filters.
std::vector<std::string> qt_name_filters(const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The loop runs once more after the last bar and keeps the empty text that follows a trailing
    // '|'.
    while (start <= filter.size() && !filter.empty()) {
        std::size_t bar = filter.find('|', start);
        if (bar == std::string::npos) bar = filter.size();
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns = parts[i + 1];
        for (char& c : patterns)
            if (c == ';') c = ' ';
        out.push_back(parts[i] + " (" + patterns + ")");
    }
    return out;
}

QDialog* open_file_selector(QWidget* over, const FileRequest& request,
                            std::function<void(FileAnswer)> answered) {
    auto* dialog = new QFileDialog(over, qt_text(request.title), start_folder(request.folder));
    make_modal(dialog, over);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts any name, opening only existing files, and several of them only when the
    // request asks for multiple.
    dialog->setFileMode(request.save       ? QFileDialog::AnyFile
                        : request.multiple ? QFileDialog::ExistingFiles
                                           : QFileDialog::ExistingFile);
    QStringList filters;
    for (const std::string& f : qt_name_filters(request.filter))
        filters << qt_text(f);
    // Without filters, the dialog keeps its default of showing every file.
    if (!filters.isEmpty()) dialog->setNameFilters(filters);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, answered](int result) {
        if (result != QDialog::Accepted) {
            answered(std::nullopt);
            return;
        }
        std::vector<std::string> names;
        for (const QString& f : dialog->selectedFiles())
            names.push_back(runtime_text(f));
        answered(std::move(names));
    });
    dialog->open();
    return dialog;
}

QDialog* open_folder_selector(QWidget* over, const std::string& title, const std::string& start,
                              std::function<void(std::optional<std::string>)> answered) {
    auto* dialog = new QFileDialog(over, qt_text(title), start_folder(start));
    make_modal(dialog, over);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, answered](int result) {
        // A cancel, or an accept with nothing selected, answers nullopt.
        if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
            answered(std::nullopt);
            return;
        }
        // Only the first selected folder is returned.
        answered(runtime_text(dialog->selectedFiles().front()));
    });
    dialog->open();
    return dialog;
}

} // namespace kov
