#include "graphics/view3d/gl_window.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace quarn {

namespace {

// The scene's own list names run from 1 to 5; they are reserved before the font's.
constexpr int kFixedListCount = 5;
constexpr int kFontFirst = 32;
constexpr int kFontCount = 96;

}  // namespace

TglWindow::TglWindow(QWidget* parent) : QOpenGLWidget(parent)
{
    setFormat(RequestedFormat());
    setMouseTracking(true);
}

TglWindow::~TglWindow()
{
    // The base class destroys the context after this part of the object is gone: the
    // notice must not reach it then.
    if (context())
        disconnect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &TglWindow::contextGone);
    if (context() && fGl) {
        makeCurrent();
        releaseLists();
        doneCurrent();
    }
}

QSurfaceFormat TglWindow::RequestedFormat()
{
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setVersion(2, 1);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setAlphaBufferSize(0);
    f.setDepthBufferSize(24);
    return f;
}

void TglWindow::fail(const std::string& reason)
{
    fFailure = reason;
    fGl = nullptr;
    if (OnFailure)
        OnFailure(reason);
}

void TglWindow::initializeGL()
{
    fGl = nullptr;
    fFontReady = false;
    InitKode = 0;
    QOpenGLContext* ctx = context();
    if (!ctx || !ctx->isValid()) {
        fail("No OpenGL context could be created for the 3-D view.");
        return;
    }
    connect(ctx, &QOpenGLContext::aboutToBeDestroyed, this, &TglWindow::contextGone, Qt::UniqueConnection);
    auto* gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(ctx);
    if (!gl || !gl->initializeOpenGLFunctions()) {
        fail("The 3-D view needs OpenGL 2.1 with the fixed-function pipeline, which this display does not offer.");
        return;
    }
    fGl = gl;
    fFailure.clear();
    fGl->glGetError();
    fFixedLists = fGl->glGenLists(kFixedListCount);
    base = fGl->glGenLists(kFontCount);
    // The font must never take one of the scene's names 1 to 5.
    if (base <= static_cast<unsigned>(kFixedListCount)) {
        if (base != 0)
            fGl->glDeleteLists(base, kFontCount);
        base = 0;
    }
    if (base != 0)
        SelectFont();
    fBlending ? fGl->glEnable(GL_BLEND) : fGl->glDisable(GL_BLEND);
    fDepthTesting ? fGl->glEnable(GL_DEPTH_TEST) : fGl->glDisable(GL_DEPTH_TEST);
    fGl->glShadeModel(fShadeModel == TGLShadeModel::glSmooth ? GL_SMOOTH : GL_FLAT);
    fGl->glGetError();
}

void TglWindow::releaseLists()
{
    if (!fGl)
        return;
    if (base != 0)
        fGl->glDeleteLists(base, kFontCount);
    if (fFixedLists != 0)
        fGl->glDeleteLists(fFixedLists, kFixedListCount);
    base = 0;
    fFixedLists = 0;
}

void TglWindow::contextGone()
{
    if (fGl) {
        makeCurrent();
        // The scene's lists 1, 2 and 5 go with the context as well.
        releaseLists();
        doneCurrent();
    }
    fGl = nullptr;
    fFontReady = false;
    InitKode = 0;
    if (OnContextLost)
        OnContextLost();
}

void TglWindow::resizeGL(int, int)
{
    // Qt sets the viewport to the new size itself.
}

void TglWindow::paintGL()
{
    if (!fGl || !OnPaint)
        return;
    setCursor(Qt::WaitCursor);
    Drawing = true;
    try {
        OnPaint();
    } catch (...) {
        // Errors while drawing are cleared and not reported (they would return on every paint).
    }
    Drawing = false;
    ClearErrors();
    fGl->glFlush();
    unsetCursor();
}

int TglWindow::getInitKode()
{
    const int k = InitKode;
    InitKode = 1;
    return k;
}

int TglWindow::getOtherKode()
{
    const int k = OtherKode;
    OtherKode = 0;
    return k;
}

void TglWindow::MakeCurrent()
{
    if (context() && QOpenGLContext::currentContext() != context())
        makeCurrent();
}

void TglWindow::MakeNotCurrent()
{
    if (context() && QOpenGLContext::currentContext() == context())
        doneCurrent();
}

void TglWindow::ClearErrors()
{
    if (fGl)
        fGl->glGetError();
}

void TglWindow::enter()
{
    if (!Drawing)
        MakeCurrent();
    ClearErrors();
}

void TglWindow::leave()
{
    const bool invalid = fGl && fGl->glGetError() == GL_INVALID_OPERATION;
    if (!Drawing) {
        MakeNotCurrent();
        update();
    }
    if (invalid)
        throw EOpenGL("operation cannot be performed between glBegin and glEnd");
}

bool TglWindow::isEnabled(unsigned cap)
{
    if (!fGl)
        return false;
    enter();
    const bool on = fGl->glIsEnabled(cap) == GL_TRUE;
    leave();
    return on;
}

void TglWindow::setEnabled(unsigned cap, bool on)
{
    if (!fGl)
        return;
    enter();
    on ? fGl->glEnable(cap) : fGl->glDisable(cap);
    leave();
}

bool TglWindow::Blending() { return fGl ? isEnabled(GL_BLEND) : fBlending; }
void TglWindow::SetBlending(bool on)
{
    fBlending = on;
    setEnabled(GL_BLEND, on);
}
bool TglWindow::DepthTesting() { return fGl ? isEnabled(GL_DEPTH_TEST) : fDepthTesting; }
void TglWindow::SetDepthTesting(bool on)
{
    fDepthTesting = on;
    setEnabled(GL_DEPTH_TEST, on);
}

TGLShadeModel TglWindow::ShadeModel()
{
    if (!fGl)
        return fShadeModel;
    enter();
    GLint model = 0;
    fGl->glGetIntegerv(GL_SHADE_MODEL, &model);
    leave();
    return model == GL_SMOOTH ? TGLShadeModel::glSmooth : TGLShadeModel::glFlat;
}

void TglWindow::SetShadeModel(TGLShadeModel model)
{
    fShadeModel = model;
    if (!fGl)
        return;
    enter();
    fGl->glShadeModel(model == TGLShadeModel::glSmooth ? GL_SMOOTH : GL_FLAT);
    leave();
}

// The 96 characters from code 32 as bitmaps in display lists from base: each glyph is drawn
// by QPainter into a cell of the font's height and its advance, then packed bottom row first
// with one bit a pixel; the bitmap's origin sits at the left bearing and the descent, and
// the raster position moves on by the advance.
void TglWindow::SelectFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif, QFont::NoAntialias);
    font.setPixelSize(14);
    font.setBold(true);
    const QFontMetrics fm(font);
    const int ascent = fm.ascent(), descent = fm.descent();
    const int cellHeight = ascent + descent;
    fLineHeight = std::max(fm.lineSpacing(), cellHeight) + 2;
    GLint oldAlignment = 4;
    fGl->glGetIntegerv(GL_UNPACK_ALIGNMENT, &oldAlignment);
    fGl->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int i = 0; i < kFontCount; ++i) {
        const QChar ch(static_cast<ushort>(kFontFirst + i));
        const QRect box = fm.boundingRect(ch);
        const int advance = fm.horizontalAdvance(ch);
        const int left = std::min(0, box.left());
        const int cellWidth = std::max({advance, box.right() + 1, 1}) - left;
        QImage image(cellWidth, cellHeight, QImage::Format_Grayscale8);
        image.fill(255);
        if (i > 0 && i < kFontCount - 1) {
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(-left, ascent, QString(ch));
        }
        const int rowBytes = (cellWidth + 7) / 8;
        std::vector<GLubyte> bits(static_cast<size_t>(rowBytes * cellHeight), 0);
        for (int row = 0; row < cellHeight; ++row) {
            const uchar* line = image.constScanLine(cellHeight - 1 - row);
            for (int x = 0; x < cellWidth; ++x)
                if (line[x] < 128)
                    bits[static_cast<size_t>(row * rowBytes + x / 8)] |= static_cast<GLubyte>(0x80 >> (x % 8));
        }
        fGl->glNewList(base + static_cast<unsigned>(i), GL_COMPILE);
        fGl->glBitmap(cellWidth, cellHeight, static_cast<GLfloat>(-left), static_cast<GLfloat>(descent),
                      static_cast<GLfloat>(advance), 0, bits.data());
        fGl->glEndList();
    }
    fGl->glPixelStorei(GL_UNPACK_ALIGNMENT, oldAlignment);
    fFontReady = true;
}

void TglWindow::WriteText(long double x, long double y, long double z, const std::string& ss, int linesBelow)
{
    if (!fGl)
        return;
    fGl->glRasterPos3f(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
    if (linesBelow != 0) {
        // A bitmap of one clear pixel draws nothing and moves the raster position, in pixels.
        static const GLubyte clear = 0;
        fGl->glBitmap(1, 1, 0, 0, 0, static_cast<GLfloat>(-linesBelow * fLineHeight), &clear);
    }
    if (!fFontReady)
        return;
    // Only the font's own codes: any other would call a list outside it.
    std::vector<GLubyte> codes;
    for (const char c : ss) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= kFontFirst && code < kFontFirst + kFontCount)
            codes.push_back(code);
    }
    if (codes.empty())
        return;
    fGl->glListBase(base - kFontFirst);
    fGl->glCallLists(static_cast<GLsizei>(codes.size()), GL_UNSIGNED_BYTE, codes.data());
    fGl->glListBase(0);
}

void TglWindow::MatrixMode(unsigned value) { if (fGl) fGl->glMatrixMode(value); }
void TglWindow::Clear(unsigned value) { if (fGl) fGl->glClear(value); }
void TglWindow::Enable(unsigned value) { if (fGl) fGl->glEnable(value); }
void TglWindow::Disable(unsigned value) { if (fGl) fGl->glDisable(value); }
void TglWindow::ShadeModels(unsigned value) { if (fGl) fGl->glShadeModel(value); }
void TglWindow::glBegins(unsigned value) { if (fGl) fGl->glBegin(value); }
void TglWindow::glEnds() { if (fGl) fGl->glEnd(); }
void TglWindow::LoadIdentity() { if (fGl) fGl->glLoadIdentity(); }
void TglWindow::PushMatrix() { if (fGl) fGl->glPushMatrix(); }
void TglWindow::PopMatrix() { if (fGl) fGl->glPopMatrix(); }
void TglWindow::Rotate(double rot, double ax, double ay, double az) { if (fGl) fGl->glRotated(rot, ax, ay, az); }
void TglWindow::Translate(double ax, double ay, double az) { if (fGl) fGl->glTranslated(ax, ay, az); }
void TglWindow::Scale(double ax, double ay, double az) { if (fGl) fGl->glScaled(ax, ay, az); }
void TglWindow::Vertex3(double ax, double ay, double az) { if (fGl) fGl->glVertex3d(ax, ay, az); }
void TglWindow::Ortho(double minx, double maxx, double miny, double maxy, double minz, double maxz)
{
    if (fGl)
        fGl->glOrtho(minx, maxx, miny, maxy, minz, maxz);
}
void TglWindow::Color(double red, double green, double blue, double alpha)
{
    if (fGl)
        fGl->glColor4f(static_cast<GLfloat>(red), static_cast<GLfloat>(green), static_cast<GLfloat>(blue),
                       static_cast<GLfloat>(alpha));
}
void TglWindow::ClearColor(double red, double green, double blue, double alpha)
{
    if (fGl)
        fGl->glClearColor(static_cast<GLfloat>(red), static_cast<GLfloat>(green), static_cast<GLfloat>(blue),
                          static_cast<GLfloat>(alpha));
}
void TglWindow::BlendFunc(unsigned val1, unsigned val2) { if (fGl) fGl->glBlendFunc(val1, val2); }
void TglWindow::NewList(unsigned list, unsigned kode) { if (fGl) fGl->glNewList(list, kode); }
void TglWindow::EndList() { if (fGl) fGl->glEndList(); }
void TglWindow::CallList(unsigned list) { if (fGl) fGl->glCallList(list); }
void TglWindow::GetDoubleV(unsigned kode, long double* vector16)
{
    if (!fGl)
        return;
    GLdouble m[16] = {};
    fGl->glGetDoublev(kode, m);
    std::copy(m, m + 16, vector16);
}
void TglWindow::CullFace(unsigned mode) { if (fGl) fGl->glCullFace(mode); }
void TglWindow::FrontFace(unsigned mode) { if (fGl) fGl->glFrontFace(mode); }

unsigned TglWindow::glModelView() { return GL_MODELVIEW; }
unsigned TglWindow::glProjection() { return GL_PROJECTION; }
unsigned TglWindow::glModelViewMatrix() { return GL_MODELVIEW_MATRIX; }
unsigned TglWindow::glColorBufferBit() { return GL_COLOR_BUFFER_BIT; }
unsigned TglWindow::glDepthBufferBit() { return GL_DEPTH_BUFFER_BIT; }
unsigned TglWindow::glDepthTest() { return GL_DEPTH_TEST; }
unsigned TglWindow::glCullFace() { return GL_CULL_FACE; }
unsigned TglWindow::glBlend() { return GL_BLEND; }
unsigned TglWindow::glLines() { return GL_LINES; }
unsigned TglWindow::glLineStrip() { return GL_LINE_STRIP; }
unsigned TglWindow::glTriangleFan() { return GL_TRIANGLE_FAN; }
unsigned TglWindow::glCompile() { return GL_COMPILE; }
unsigned TglWindow::glSmooths() { return GL_SMOOTH; }
unsigned TglWindow::glSrcAlpha() { return GL_SRC_ALPHA; }
unsigned TglWindow::glOneMinusSrcAlpha() { return GL_ONE_MINUS_SRC_ALPHA; }

void TglWindow::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(event);
}

void TglWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp)
        OnMouseUp(event);
}

void TglWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(event);
}

}  // namespace quarn
