#include "platform/host/SuiteApplication.h"

#include "platform/display/qt/QtDisplay.h"
#include "platform/global/Globals.h"
#include "platform/host/CompanyName.h"
#include "platform/host/DemoCompany.h"
#include "platform/host/DisplayCheck.h"
#include "platform/host/MainWindow.h"
#include "platform/host/ModuleHost.h"
#include "platform/host/ScreenTour.h"
#include "platform/host/SettingsCheck.h"
#include "platform/host/SuiteServices.h"
#include "platform/output/Previewer.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/SharedLibrary.h"
#include "platform/runtime/TempFolder.h"
#include "platform/runtime/Threads.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kov::host {

namespace {

// Tells the person why the suite does not start: on its error output, and in a message box
// when there is a screen to show one on.
void tell(const std::vector<std::string>& problems, bool box) {
    QString text;
    for (const std::string& p : problems) {
        std::fprintf(stderr, "suite: %s\n", p.c_str());
        text += QString::fromStdString(p) + QStringLiteral("\n\n");
    }
    const QString platform = QGuiApplication::platformName();
    if (box && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QStringLiteral("KOV Accounting Suite"), text.trimmed());
}

bool platform_on_command_line(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view a = argv[i];
            a == "-platform" || a == "--platform" || a.starts_with("-platform="))
            return true;
    return false;
}

} // namespace

HostPreviewer previewer_over_windows(QtDisplay& screen) {
    return [&screen](PreviewRequest& request) {
        const int thread = THREAD();
        return show_qt_previewer(request, [&screen, thread] { return screen.window_over(thread); });
    };
}

int run_suite(int argc, char** argv, const SuiteOptions& options) {
    // Qt ends the process when it finds no screen: ask first, and say what to do.
    if (std::string missing = missing_display(); !missing.empty() && !platform_on_command_line(argc, argv)) {
        std::fprintf(stderr, "suite: %s\n", missing.c_str());
        return 2;
    }
    // The application object first: anything that measures text or draws an image (building
    // the demo company included) finds it instead of making an offscreen one of its own.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kov-suite"));

    // Then the settings, checked before anything runs on them: the suite's own INI handler
    // resolves its file through them.
    if (options.demo_given) {
        try {
            prepare_demo_company(options.demo);
        } catch (const std::exception& e) {
            tell({e.what()}, !options.smoke);
            return 2;
        }
    }
    if (auto problems = suite_settings_problems(); !problems.empty()) {
        tell(problems, !options.smoke);
        return 2;
    }
    // What earlier processes killed on the way left in the temporary folder goes now, whether or
    // not this run needs a folder of its own.
    sweep_abandoned_temp_folders();
    // The company the suite opens on.
    const auto settings = suite_settings();
    GLO.DATADRV = settings->company_data_folder;
    GLO.CURRENTCODE = settings->company_code;
    CompanyShown company{company_name(), settings->company_code,
                         map_path(settings->company_data_folder).path.string()};

    SuiteServices services;
    ModuleHost modules(executable_folder());
    {
        ProcedureLock::Hold hold; // INIT runs system code
        modules.init_all(services.errors(), services.ini());
    }

    int code = 0;
    {
        QtDisplay screen;
        ScopedDisplay use(screen);
        ScopedPreviewer previewer(previewer_over_windows(screen)); // reports show their pages in it
        MainWindow main(modules.modules(), screen, company);
        main.show();
        if (options.sign_on && !options.smoke && options.screens.empty()) main.sign_on();
        std::shared_ptr<void> tour;
        if (!options.screens.empty())
            tour = start_screen_tour(main, screen, modules.modules(), options.screens);
        if (options.smoke) {
            // Once the window is on screen and the event loop has run, report and leave.
            QTimer::singleShot(200, main.widget(), [&main] {
                std::printf("suite: main window shown (%zu procedure(s) in the menus)\n",
                            main.entries().size());
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        code = QApplication::exec();
        // Windows still open are given up; their procedures end.
        screen.shutdown();
        wait_for_started_threads();
    }
    {
        ProcedureLock::Hold hold;
        modules.kill_all();
    }
    return code;
}

} // namespace kov::host
