// This program shows the Qt previewer, so its one Qt application is a widget application, made
// before any test makes the plain one that fonts, pictures and PDFs need: a Qt application is made
// once per process and cannot become the other kind later.
#include "platform/output/Previewer.h"

#include <gtest/gtest.h>

namespace {

class WidgetApplication : public ::testing::Environment {
public:
    void SetUp() override { kov::ensure_widget_application(); }
};

[[maybe_unused]] const ::testing::Environment* const widget_application =
    ::testing::AddGlobalTestEnvironment(new WidgetApplication);

} // namespace
