// The 3-D view's tests need OpenGL, which the offscreen platform lacks: they run on the X
// server that the test command starts, unless the environment names a platform.

#include <QByteArray>
#include <QtGlobal>

namespace {

const bool kPlatformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

}  // namespace
