// The 3-D view's tests need OpenGL, which the offscreen platform lacks: they always run on
// the X server that the test command starts, whatever platform the other tests are given.

#include <QByteArray>
#include <QtGlobal>

namespace {

const bool kPlatformChosen = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

}  // namespace
