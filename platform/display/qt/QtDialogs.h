// Message boxes and file selectors as window-modal dialogs. Each is opened with open(), never
// exec(): the GUI thread keeps running its one event loop, and `answered` is called once the
// person has decided (it releases the procedure thread that asked).
#pragma once

#include "platform/runtime/Display.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace kov {

// `over`: the asking thread's newest window (blocked while the box is open), or null.
QDialog* open_message_box(QWidget* over, const MessageRequest& request, std::function<void(int)> answered);

using FileAnswer = std::optional<std::vector<std::string>>;
QDialog* open_file_selector(QWidget* over, const FileRequest& request,
                            std::function<void(FileAnswer)> answered);
QDialog* open_folder_selector(QWidget* over, const std::string& title, const std::string& start,
                              std::function<void(std::optional<std::string>)> answered);

// "PDF files|*.pdf|All files|*.*" as Qt name filters ("PDF files (*.pdf)", "All files (*.*)").
std::vector<std::string> qt_name_filters(const std::string& filter);

} // namespace kov
