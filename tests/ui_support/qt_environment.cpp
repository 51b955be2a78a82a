// One application object for a whole widget test program: the offscreen platform unless the
// test's environment names another (the 3-D view's tests run on an X server).

#include <QApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TQtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quarn_widget_test";
        static char* argv[] = {name, nullptr};
        fApplication = std::make_unique<QApplication>(argc, argv);
    }
    // Qt's painting fills large areas on the global thread pool, whose idle threads would
    // otherwise be stopped by its destructor at exit, racing the leak check that runs then
    // (a thread's data freed by its exit a moment after the check); they end here first.
    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone();
        fApplication.reset();
    }

private:
    std::unique_ptr<QApplication> fApplication;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

}  // namespace
