// One application object for the whole widget test program, on the offscreen platform.

#include "app/ui/quarn_application.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TQtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_app_ui";
        static char* argv[] = {name, nullptr};
        fApplication = std::make_unique<quarn::TQuarnApplication>(argc, argv);
    }
    void TearDown() override { fApplication.reset(); }

private:
    std::unique_ptr<quarn::TQuarnApplication> fApplication;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

}  // namespace
