// The Qt previewer window: a tool bar (page navigation, zoom, "Create PDF on Exit", Print,
// Exit) over a scrolling view of one page, drawn by the page painter. Lives on the GUI thread;
// only platform/output's .cpp files see it.
#pragma once

#include "platform/output/PreviewerRequest.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace kov {

class PreviewerPageView;

class PreviewerWindow : public QWidget {
    Q_OBJECT
public:
    // `done` is called once, with PreviewPrint or PreviewClosed and whether "Create PDF on Exit"
    // was ticked, when the person leaves the window.
    PreviewerWindow(const PreviewRequest& request, std::function<void(int, bool)> done,
                    QWidget* parent = nullptr);
    ~PreviewerWindow() override;

    void show_page(int page); // 1-based
    void set_zoom(int zoom);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finish(int result);
    void refresh();

    PageList pages_;
    int page_ = 1;
    int zoom_ = 100;
    bool offer_print_ = true;
    bool finished_ = false;
    std::function<void(int, bool)> done_;
    PreviewerPageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* page_label_ = nullptr;
    QLabel* zoom_label_ = nullptr;
    QPushButton* first_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* last_ = nullptr;
    QCheckBox* create_pdf_ = nullptr;
};

} // namespace kov
