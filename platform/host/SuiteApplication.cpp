#include "platform/host/SuiteApplication.h"

#include "platform/display/qt/QtDisplay.h"
#include "platform/global/Globals.h"
#include "platform/host/DemoCompany.h"
#include "platform/host/MainWindow.h"
#include "platform/host/ModuleHost.h"
#include "platform/host/SuiteServices.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/SharedLibrary.h"
#include "platform/runtime/Threads.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace kov::host {

int run_suite(int argc, char** argv, const SuiteOptions& options) {
    // The application object first: anything that measures text or draws an image (building
    // the demo company included) finds it instead of making an offscreen one of its own.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kov-suite"));

    // Then the settings: the suite's own INI handler resolves its file through them.
    std::string place;
    if (!options.demo.empty())
        place = prepare_demo_company(options.demo).parent_path().string();
    else
        place = suite_settings()->file_found ? suite_settings()->file.parent_path().string()
                                             : std::string("(no suite.ini: built-in settings)");
    // The company the suite opens on, when its settings name one.
    if (auto settings = suite_settings(); !settings->company_data_folder.empty()) {
        GLO.DATADRV = settings->company_data_folder;
        GLO.CURRENTCODE = settings->company_code;
    }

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
        MainWindow main(modules.modules(), screen, place);
        main.show();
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
