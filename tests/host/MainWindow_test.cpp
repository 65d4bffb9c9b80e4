// The suite's main window over the real module libraries, drawn offscreen; its picture is kept
// as screens/main-window.png in the build folder (docs/screens/ holds the reviewed copy).
#include "platform/display/qt/QtDisplay.h"
#include "platform/host/MainWindow.h"
#include "platform/host/ModuleHost.h"
#include "tests/display/QtTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Creates the one QApplication every test here needs before the first test runs, and does nothing
// when one already exists. argc and argv are static because QApplication holds on to them for as
// long as it lives.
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
// Registering at namespace scope makes googletest call SetUp before any test. The pointer is kept
// only so the registration runs during static initialisation.
[[maybe_unused]] auto* const qt_application = ::testing::AddGlobalTestEnvironment(new QtApplication);

// Returns the texts of the menu bar's top-level entries with their '&' access markers left in, so
// they compare as "&File". It expects the window to have a menu bar.
QStringList menu_titles(QWidget* window) {
    QStringList titles;
    for (QAction* a : window->findChild<QMenuBar*>()->actions())
        titles << a->text();
    return titles;
}

TEST(MainWindow, OffersOnlyTheProceduresTheLibrariesExport) {
    kov::host::ModuleHost modules(kov::test::binary_folder());
    kov::QtDisplay screen;
    kov::host::MainWindow main(modules.modules(), screen,
                               {"Demo Supply Company", "01", "/srv/kov-demo/KOVT7DAT"});
    main.show();
    QApplication::processEvents();

    // Every entry offered is exported by its library with the type the menu calls.
    QStringList titles = menu_titles(main.widget());
    // An entry counts as found when any loaded module has the entry's library name and exports its
    // procedure, so a procedure exported only by some other library still fails.
    for (const kov::host::MenuEntry& e : main.entries()) {
        bool found = false;
        for (auto& m : modules.modules())
            found = found || (m.name() == e.library && m.exports().has(e.procedure));
        EXPECT_TRUE(found) << e.procedure;
        // The menu text is converted with its explicit size, so it does not need to end in a null
        // character.
        EXPECT_TRUE(titles.contains(QString::fromUtf8(e.menu.data(), static_cast<qsizetype>(e.menu.size()))));
    }
    EXPECT_EQ(titles.front(), "&File");
    EXPECT_EQ(titles.back(), "&Help");
    // Only the window has been shown, so no procedure is counted as open yet.
    EXPECT_EQ(main.running(), 0);

    // grab() draws the window into a pixmap even offscreen. create_directories does nothing when
    // the folder already exists.
    QPixmap picture = main.widget()->grab();
    std::filesystem::create_directories(kov::test::binary_folder() / "screens");
    EXPECT_TRUE(picture.save(
        QString::fromStdString((kov::test::binary_folder() / "screens" / "main-window.png").string())));
    screen.shutdown();
}

TEST(MainWindow, NamesTheCompanyAndFitsTheScreenWhateverItsDataFolder) {
    kov::host::ModuleHost modules(kov::test::binary_folder());
    kov::QtDisplay screen;
    // A data folder of more than 2000 characters, far wider than any screen, used to check that
    // the window still fits.
    const std::string deep = "/srv/" + std::string(2000, 'x') + "/KOVT7DAT";
    struct Case {
        kov::host::CompanyShown company;
        QString title; // how the title starts
    } cases[] = {
        {{"Demo Supply Company", "01", "/srv/kov-demo/KOVT7DAT"},
         "KOV Accounting Suite - Demo Supply Company"},
        {{"", "07", deep}, "KOV Accounting Suite - company 07"},
        {{"Caf\xE9 " + std::string(300, 'N'), "01", deep}, // a Windows-1252 name, far too long
         QString::fromUtf8("KOV Accounting Suite - Caf\u00e9 NNN")},
    };
    for (const Case& c : cases) {
        kov::host::MainWindow main(modules.modules(), screen, c.company);
        main.show();
        QApplication::processEvents();
        QWidget* w = main.widget();
        // Only the start of the title is compared because a very long name may be shortened. The
        // message prints only its first 60 characters.
        EXPECT_TRUE(w->windowTitle().startsWith(c.title)) << w->windowTitle().left(60).toStdString();
        const QRect room = w->screen()->availableGeometry();
        // The frame geometry includes the window's frame. The size hint is checked too, so the
        // layout itself does not ask for more width than the screen offers.
        EXPECT_LE(w->frameGeometry().width(), room.width()) << c.company.data_folder.size();
        EXPECT_LE(w->sizeHint().width(), room.width());
        // The data folder is shown, shortened in the middle where it must be.
        bool shown = false;
        // A label matches when it keeps the folder's start and end and its tooltip holds the full
        // path. For the 2000-character folder this means the middle was elided rather than the
        // end.
        for (QLabel* l : w->findChildren<QLabel*>())
            shown = shown || (l->text().startsWith("Data folder: /srv/") && l->text().endsWith("KOVT7DAT") &&
                              l->toolTip() == QString::fromStdString(c.company.data_folder));
        EXPECT_TRUE(shown) << c.company.data_folder.size();
    }
    screen.shutdown();
}

// The access key of a menu text: the letter after its '&', 0 when it has none.
QChar access_key(const QString& text) {
    // For example, "&File" gives 'F' and "Save &as" gives 'A'. The key is uppercased so that keys
    // differing only in case count as the same. A trailing '&' or a text with no '&' gives a null
    // QChar.
    const qsizetype at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toUpper() : QChar();
}

TEST(MainWindow, EveryMenuAndEntryHasAnAccessKeyOfItsOwn) {
    kov::host::ModuleHost modules(kov::test::binary_folder());
    kov::QtDisplay screen;
    kov::host::MainWindow main(modules.modules(), screen, {"Demo Supply Company", "01", "/srv/kov"});
    main.show();
    QApplication::processEvents();
    // bar collects the keys of the top-level menus. within is rebuilt for each menu, so the same
    // letter may appear again in a different menu but not twice in one.
    QList<QChar> bar;
    for (QAction* menu : main.widget()->findChild<QMenuBar*>()->actions()) {
        SCOPED_TRACE(menu->text().toStdString());
        const QChar key = access_key(menu->text());
        EXPECT_FALSE(key.isNull());
        EXPECT_FALSE(bar.contains(key));
        bar << key;
        QList<QChar> within;
        for (QAction* entry : menu->menu()->actions()) {
            if (entry->isSeparator()) continue;
            const QChar k = access_key(entry->text());
            EXPECT_FALSE(k.isNull()) << entry->text().toStdString();
            EXPECT_FALSE(within.contains(k)) << entry->text().toStdString();
            within << k;
        }
    }
    EXPECT_GE(bar.size(), 4) << "File, Purchase Orders, General Ledger, Help";
    screen.shutdown();
}

TEST(MainWindow, TheStatusBarCountsTheProceduresOpen) {
    kov::host::ModuleHost modules(kov::test::binary_folder());
    kov::QtDisplay screen;
    kov::host::MainWindow main(modules.modules(), screen, {"Demo Supply Company", "01", "/srv/kov"});
    main.show();
    auto* status = main.widget()->findChild<QStatusBar*>();
    // The count is updated through events, so pump_until keeps processing them until the message
    // matches or it gives up.
    main.sign_on(); // its window counts as an open procedure
    EXPECT_TRUE(kov::test::pump_until([&] { return status->currentMessage() == "1 procedure open"; }))
        << status->currentMessage().toStdString();
    main.sign_on();
    EXPECT_TRUE(kov::test::pump_until([&] { return status->currentMessage() == "2 procedures open"; }))
        << status->currentMessage().toStdString();
    // After every window is closed, both the running count and the message must go back to zero
    // and empty.
    screen.close_all();
    EXPECT_TRUE(
        kov::test::pump_until([&] { return main.running() == 0 && status->currentMessage().isEmpty(); }));
    screen.shutdown();
}

} // namespace
