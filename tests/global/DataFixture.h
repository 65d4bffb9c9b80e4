// A data folder of its own for each test: the suite settings map drive K: to a fresh folder
// and GLO.DATADRV points at it.
#pragma once

#include "platform/global/ERRORSTATUSCLASS.h"
#include "platform/global/Globals.h"
#include "platform/global/data/ThreadConnections.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kov::test {

// Runs `work` as another station would: in a child process, on a fresh thread (a forked child
// must not touch the parent's connections). Answers what `work` answered, or -1 when the child
// did not end normally.
inline int as_other_station(const std::function<int()>& work) {
    pid_t pid = ::fork();
    if (pid == 0) {
        int answer = 1;
        std::thread([&] { answer = work(); }).join();
        ::_exit(answer & 0xFF);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() : data_("data"), settings_("[Drives]\nK=" + data_.path().string() + "\n") {
        GLO.DATADRV = "K:\\";
        GLO.CURRENTCODE = "01";
    }
    // What the test left on its thread goes with it, as with a procedure's thread that ends: the
    // database connections, the last error and the procedure name.
    ~DataFolderTest() override {
        kov::release_thread_connections();
        kov::thread_error_status().clear_error();
        kov::thread_error_status().clear_procedure_name();
    }

    TempFolder data_;
    ScopedSuiteSettings settings_;
};

} // namespace kov::test
