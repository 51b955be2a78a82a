#pragma once
// An OpenGL drawing surface for the 3-D view: one compatibility-profile context (OpenGL 2.1,
// fixed-function pipeline, display lists, matrix stack), thin wrappers over the calls the
// scene makes, a bitmap font of 96 display lists (character codes 32 to 127) and the
// scene's set-up and redraw flags.

#include <QOpenGLWidget>
#include <QSurfaceFormat>

#include <functional>
#include <stdexcept>
#include <string>

class QOpenGLFunctions_2_1;
class QMouseEvent;

namespace quarn {

class EOpenGL : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TGLShadeModel { glFlat, glSmooth };

class TglWindow : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit TglWindow(QWidget* parent = nullptr);
    ~TglWindow() override;

    // The format asked for: OpenGL 2.1 compatibility profile, double-buffered RGB with 8 bits
    // a colour, no alpha, a depth buffer.
    static QSurfaceFormat RequestedFormat();

    // Handlers of the owner. OnPaint runs with the context current; OnContextLost after the
    // context went (the lists and the font are gone; they are rebuilt in the next one).
    std::function<void()> OnPaint;
    std::function<void()> OnContextLost;
    std::function<void(const std::string&)> OnFailure;
    std::function<void(QMouseEvent*)> OnMouseDown, OnMouseUp, OnMouseMove;

    // Empty while the context works; the reason otherwise.
    const std::string& Failure() const { return fFailure; }
    bool Ready() const { return fGl != nullptr; }

    // Scene flags.
    int getInitKode();
    void ResetInitKode() { InitKode = 0; }
    void SetOtherKode() { OtherKode = 1; }
    int getOtherKode();

    // Properties: read and written in the context (outside a paint, made current for the
    // access); an invalid operation left pending raises EOpenGL.
    bool Blending();
    void SetBlending(bool on);
    bool DepthTesting();
    void SetDepthTesting(bool on);
    TGLShadeModel ShadeModel();
    void SetShadeModel(TGLShadeModel model);

    void MakeCurrent();
    void MakeNotCurrent();
    void ClearErrors();

    // The bitmap font: built in each new context before the first paint.
    bool FontReady() const { return fFontReady; }
    unsigned FontBase() const { return base; }
    // Sets the raster position and draws ss with the font, linesBelow text lines lower on the
    // screen than the point (whatever the zoom); only codes 32 to 127 draw.
    void WriteText(long double x, long double y, long double z, const std::string& ss, int linesBelow = 0);

    // Thin wrappers: each makes its one call (nothing without a working context).
    void MatrixMode(unsigned value);
    void Clear(unsigned value);
    void Enable(unsigned value);
    void Disable(unsigned value);
    void ShadeModels(unsigned value);
    void glBegins(unsigned value);
    void glEnds();
    void LoadIdentity();
    void PushMatrix();
    void PopMatrix();
    void Rotate(double rot, double ax, double ay, double az);
    void Translate(double ax, double ay, double az);
    void Scale(double ax, double ay, double az);
    void Vertex3(double ax, double ay, double az);
    void Ortho(double minx, double maxx, double miny, double maxy, double minz, double maxz);
    void Color(double red, double green, double blue, double alpha);
    void ClearColor(double red, double green, double blue, double alpha);
    void BlendFunc(unsigned val1, unsigned val2);
    void NewList(unsigned list, unsigned kode);
    void EndList();
    void CallList(unsigned list);
    void GetDoubleV(unsigned kode, long double* vector16);
    void CullFace(unsigned mode);
    void FrontFace(unsigned mode);

    static unsigned glModelView();
    static unsigned glProjection();
    static unsigned glModelViewMatrix();
    static unsigned glColorBufferBit();
    static unsigned glDepthBufferBit();
    static unsigned glDepthTest();
    static unsigned glCullFace();
    static unsigned glBlend();
    static unsigned glLines();
    static unsigned glLineStrip();
    static unsigned glTriangleFan();
    static unsigned glCompile();
    static unsigned glSmooths();
    static unsigned glSrcAlpha();
    static unsigned glOneMinusSrcAlpha();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void contextGone();
    void fail(const std::string& reason);
    void SelectFont();
    void releaseLists();
    bool isEnabled(unsigned cap);
    void setEnabled(unsigned cap, bool on);
    void enter();
    void leave();

    QOpenGLFunctions_2_1* fGl = nullptr;
    bool Drawing = false;
    int InitKode = 0;
    int OtherKode = 0;
    unsigned fFixedLists = 0;
    unsigned base = 0;
    bool fFontReady = false;
    int fLineHeight = 16;  // pixels from one text line to the next
    std::string fFailure;
    // Stored design, applied in every new context.
    bool fBlending = false;
    bool fDepthTesting = false;
    TGLShadeModel fShadeModel = TGLShadeModel::glSmooth;
};

}  // namespace quarn
