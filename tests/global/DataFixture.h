// A data folder of its own for each test: the suite settings map drive K: to a fresh folder
// and GLO.DATADRV points at it.
#pragma once

#include "platform/global/Database.h"
#include "platform/global/Globals.h"
#include "tests/support/ScopedSuiteSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace kov::test {

class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() : data_("data"), settings_("[Drives]\nK=" + data_.path().string() + "\n") {
        GLO.DATADRV = "K:\\";
        GLO.CURRENTCODE = "01";
    }
    ~DataFolderTest() override { kov::release_thread_connections(); }

    TempFolder data_;
    ScopedSuiteSettings settings_;
};

} // namespace kov::test
