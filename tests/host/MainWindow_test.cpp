// The suite's main window over the real module libraries, drawn offscreen; its picture is kept
// as screens/main-window.png in the build folder (docs/screens/ holds the reviewed copy).
#include "platform/display/qt/QtDisplay.h"
#include "platform/host/MainWindow.h"
#include "platform/host/ModuleHost.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        if (QApplication::instance()) return;
        static int argc = 1;
        static char name[] = "test_host";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
};
[[maybe_unused]] auto* const qt_application = ::testing::AddGlobalTestEnvironment(new QtApplication);

QStringList menu_titles(QWidget* window) {
    QStringList titles;
    for (QAction* a : window->findChild<QMenuBar*>()->actions())
        titles << a->text();
    return titles;
}

TEST(MainWindow, OffersOnlyTheProceduresTheLibrariesExport) {
    kov::host::ModuleHost modules(kov::test::binary_folder());
    kov::QtDisplay screen;
    kov::host::MainWindow main(modules.modules(), screen, "/srv/kov-demo (demo company)");
    main.show();
    QApplication::processEvents();

    // Every entry offered is exported by its library with the type the menu calls.
    QStringList titles = menu_titles(main.widget());
    for (const kov::host::MenuEntry& e : main.entries()) {
        bool found = false;
        for (auto& m : modules.modules())
            found = found || (m.name() == e.library && m.exports().has(e.procedure));
        EXPECT_TRUE(found) << e.procedure;
        EXPECT_TRUE(titles.contains(QString::fromUtf8(e.menu.data(), static_cast<qsizetype>(e.menu.size()))));
    }
    EXPECT_EQ(titles.front(), "&File");
    EXPECT_EQ(titles.back(), "&Help");
    EXPECT_EQ(main.running(), 0);

    QPixmap picture = main.widget()->grab();
    std::filesystem::create_directories(kov::test::binary_folder() / "screens");
    EXPECT_TRUE(picture.save(
        QString::fromStdString((kov::test::binary_folder() / "screens" / "main-window.png").string())));
    screen.shutdown();
}

} // namespace
