#include "graphics/view3d/view3d_window.h"

#include "data/program_data.h"
#include "graphics/model/plot_catalogue.h"
#include "graphics/model/result_length.h"
#include "graphics/model/view3d_shaft.h"
#include "graphics/view3d/gl_primitives.h"
#include "graphics/view3d/gl_window.h"
#include "graphics/view3d/pile_diagrams.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QStackedLayout>
#include <QTimer>

#include <GL/gl.h>

namespace quarn {

namespace {

TShiftState shiftOf(const QMouseEvent* e)
{
    TShiftState s;
    const Qt::KeyboardModifiers m = e->modifiers();
    s.shift = m.testFlag(Qt::ShiftModifier);
    s.ctrl = m.testFlag(Qt::ControlModifier);
    s.alt = m.testFlag(Qt::AltModifier);
    const Qt::MouseButtons b = e->buttons();
    s.left = b.testFlag(Qt::LeftButton);
    s.right = b.testFlag(Qt::RightButton);
    s.middle = b.testFlag(Qt::MiddleButton);
    return s;
}

TMouseButton buttonOf(const QMouseEvent* e)
{
    switch (e->button()) {
    case Qt::RightButton: return TMouseButton::Right;
    case Qt::MiddleButton: return TMouseButton::Middle;
    default: return TMouseButton::Left;
    }
}

}  // namespace

TDlgBlock::TDlgBlock(TProgramData& data, TGridTable& D, TPlotCatalogue& plots, QWidget* parent)
    : TMdiChild(parent), fData(data), fD(D), fPlots(plots)
{
    setWindowTitle(QStringLiteral("3-D View"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(891, 542);

    fStack = new QStackedLayout(this);
    fStack->setContentsMargins(0, 0, 0, 0);
    // A platform without OpenGL fails inside the toolkit as soon as an OpenGL control is
    // shown: the control then stays out of the window and the view shows why.
    const bool available = OpenGLAvailable();
    gl = new TglWindow(available ? this : nullptr);
    if (!available)
        fDetachedGl.reset(gl);
    gl->SetBlending(false);
    gl->SetDepthTesting(false);
    gl->SetShadeModel(TGLShadeModel::glSmooth);
    if (available)
        fStack->addWidget(gl);
    fFailure = new QLabel(this);
    fFailure->setWordWrap(true);
    fFailure->setAlignment(Qt::AlignCenter);
    fStack->addWidget(fFailure);
    if (!available) {
        fFailure->setText(QStringLiteral("No OpenGL context could be created for the 3-D view."));
        fStack->setCurrentWidget(fFailure);
    }

    gl->OnPaint = [this] { glRender(); };
    gl->OnFailure = [this](const std::string& reason) { showFailure(reason); };
    gl->OnMouseDown = [this](QMouseEvent* e) {
        fMouse.MouseDown(fView, buttonOf(e), qRound(e->position().x()), qRound(e->position().y()));
    };
    gl->OnMouseMove = [this](QMouseEvent* e) {
        if (fMouse.MouseMove(fView, shiftOf(e), qRound(e->position().x()), qRound(e->position().y()), gl->width(),
                             gl->height()))
            gl->update();
    };
    gl->OnMouseUp = [this](QMouseEvent* e) {
        if (fMouse.MouseUp(fView, shiftOf(e), qRound(e->position().x()), qRound(e->position().y()), gl->width(),
                           gl->height()))
            gl->update();
    };
}

TDlgBlock::~TDlgBlock() = default;

bool TDlgBlock::OpenGLAvailable()
{
    // The offscreen and minimal platforms may make a context (through the X server) but
    // cannot compose an OpenGL widget into a window: its first flush would crash.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    QOpenGLContext probe;
    probe.setFormat(TglWindow::RequestedFormat());
    return probe.create();
}

QString TDlgBlock::FailureText() const { return fStack->currentWidget() == fFailure ? fFailure->text() : QString(); }

void TDlgBlock::showFailure(const std::string& reason)
{
    fFailure->setText(QString::fromStdString(reason));
    // Not from inside the GL widget's own initialisation.
    QTimer::singleShot(0, this, [this] { fStack->setCurrentWidget(fFailure); });
}

void TDlgBlock::showEvent(QShowEvent* event)
{
    TMdiChild::showEvent(event);
    FormActivate();
    // A context that could not be made never reaches the control's initialisation.
    QTimer::singleShot(0, this, [this] {
        if (!fDetachedGl && gl->isVisible() && !gl->isValid() && gl->Failure().empty())
            showFailure("No OpenGL context could be created for the 3-D view.");
    });
}

void TDlgBlock::resizeEvent(QResizeEvent* event)
{
    TMdiChild::resizeEvent(event);
    ResizeWindow();
}

void TDlgBlock::closeEvent(QCloseEvent* event)
{
    TMdiChild::closeEvent(event);
    if (event->isAccepted() && !fCloseReported) {
        fCloseReported = true;
        if (OnClose3DView)
            OnClose3DView();
    }
}

void TDlgBlock::FormActivate()
{
    if (!fDimsReady) {
        GetMaxDims();
        fDimsReady = true;
        gl->ResetInitKode();
    }
    RedrawFigure();
}

void TDlgBlock::ResizeWindow()
{
    // The control fills the form through the layout.
    gl->ResetInitKode();
}

void TDlgBlock::RedrawFigure()
{
    gl->SetOtherKode();
    gl->update();
}

void TDlgBlock::RedrawComplete()
{
    gl->ResetInitKode();
    RedrawFigure();
}

void TDlgBlock::toggle(bool& flag)
{
    flag = !flag;
    RedrawComplete();
}

void TDlgBlock::Zooming(long double factor)
{
    quarn::Zooming(fView, factor);
    RedrawFigure();
}

void TDlgBlock::RestartViewButtonClick()
{
    RestartView(fView);
    RedrawFigure();
}

TDlgPileDiagrams* TDlgBlock::UltimateEffectsWindow(QWidget* mainWindow)
{
    if (fPileDiagrams.isNull())
        fPileDiagrams = new TDlgPileDiagrams(*this, mainWindow ? mainWindow : window());
    fPileDiagrams->show();
    fPileDiagrams->raise();
    fPileDiagrams->activateWindow();
    return fPileDiagrams.data();
}

bool TDlgBlock::UltimateEffectsExists() const { return !fPileDiagrams.isNull(); }
TDlgPileDiagrams* TDlgBlock::PileDiagrams() const { return fPileDiagrams.data(); }
void TDlgBlock::PileDiagramsClosed() { fPileDiagrams = nullptr; }

const TGraphPlot& TDlgBlock::Combineplt() const
{
    return fPlots.Plot(ShowUltimateResults == 1 ? TPlotCatalogue::pltCombineD : TPlotCatalogue::pltCombine);
}

TSceneProject TDlgBlock::sceneProject() const
{
    TSceneProject p = SceneProjectOf(fData, fD);
    p.ResultLength = ResultShaftLength(fPlots.Plot(TPlotCatalogue::pltCombine), fData.METHOD, fData.UseElevation,
                                       fData.ValElevation);
    return p;
}

void TDlgBlock::GetMaxDims()
{
    fScene = sceneProject();
    fExtent = quarn::GetMaxDims(fScene);
    fView.CenterX = fExtent.ModelCenter.x;
    fView.CenterY = fExtent.ModelCenter.y;
    fView.PanX = fView.PanY = fView.PanZ = 0;
}

void TDlgBlock::glRender()
{
    // Nothing to set up or draw in a control of no area.
    if (gl->width() <= 0 || gl->height() <= 0)
        return;
    if (!fDimsReady)
        FormActivate();
    gl->getOtherKode();
    if (gl->getInitKode() == 0)
        glSetupRC();
    DrawFigure();
}

void TDlgBlock::glSetupRC()
{
    // The project as it is now: the lists are compiled from it.
    fScene = sceneProject();
    gl->ClearErrors();
    gl->ClearColor(1, 1, 1, 1);
    gl->Clear(TglWindow::glColorBufferBit());
    gl->MatrixMode(TglWindow::glProjection());
    gl->LoadIdentity();
    SetOrtho();
    fView.FitFactor = FitFactorOf(fExtent, gl->width(), gl->height());
    gl->MatrixMode(TglWindow::glModelView());
    gl->NewList(1, TglWindow::glCompile());
    gl->EndList();
    gl->NewList(5, TglWindow::glCompile());
    DrawSoilLayers();
    gl->EndList();
    gl->NewList(2, TglWindow::glCompile());
    DrawPileCap();
    gl->EndList();
}

void TDlgBlock::SetOrtho()
{
    const TOrthoBox b = OrthoBoxOf(fExtent, gl->width(), gl->height());
    gl->Ortho(static_cast<double>(b.minx), static_cast<double>(b.maxx), static_cast<double>(b.miny),
              static_cast<double>(b.maxy), static_cast<double>(b.minz), static_cast<double>(b.maxz));
}

void TDlgBlock::DrawFigure()
{
    gl->Clear(TglWindow::glColorBufferBit() | TglWindow::glDepthBufferBit());
    gl->MatrixMode(TglWindow::glModelView());
    gl->LoadIdentity();
    gl->ShadeModels(TglWindow::glSmooths());
    gl->Enable(TglWindow::glDepthTest());
    gl->Enable(TglWindow::glCullFace());
    gl->CullFace(GL_BACK);
    gl->FrontFace(GL_CCW);

    gl->PushMatrix();
    gl->Rotate(-90, 1, 0, 0);
    gl->PushMatrix();
    gl->Rotate(static_cast<double>(fView.AngleX), 1, 0, 0);
    gl->Rotate(static_cast<double>(fView.AngleY), 0, 1, 0);
    gl->Rotate(static_cast<double>(fView.AngleZ), 0, 0, 1);
    gl->PushMatrix();
    const double z = static_cast<double>(fView.ZoomFactor), f = static_cast<double>(fView.FitFactor);
    gl->Scale(z, z, z);
    gl->Scale(f, f, f);
    gl->Translate(0, 0, static_cast<double>(-fExtent.ModelCenter.z));
    gl->Translate(static_cast<double>(fView.PanX), 0, 0);
    gl->Translate(0, static_cast<double>(fView.PanY), 0);
    gl->Translate(0, 0, static_cast<double>(fView.PanZ));
    gl->GetDoubleV(TglWindow::glModelViewMatrix(), fView.ViewMatrix.data());

    gl->CallList(1);
    gl->CallList(2);
    gl->CallList(5);
    gl->Disable(TglWindow::glDepthTest());
    if (ShowLocalAxes)
        DrawAxes();

    gl->PopMatrix();
    gl->PopMatrix();
    gl->PopMatrix();
    if (fMouse.BoxDragging)
        DrawSelectionBox();
}

void TDlgBlock::SetColorLayer(int i, double trans)
{
    const TRgb c = LayerColor(i);
    gl->Color(c.r, c.g, c.b, trans);
}

void TDlgBlock::DrawSoilLayers()
{
    const double sx = static_cast<double>(fExtent.ModelSize.x), sy = static_cast<double>(fExtent.ModelSize.y);
    const double hx = static_cast<double>(fExtent.ModelMax.x), hy = static_cast<double>(fExtent.ModelMax.y);
    if (ShowWaterLevel) {
        const double wz = static_cast<double>(-fScene.WTD);
        gl->Enable(TglWindow::glBlend());
        gl->BlendFunc(TglWindow::glSrcAlpha(), TglWindow::glOneMinusSrcAlpha());
        gl->Color(0, 0, 1, 1);
        DrawRectZ(*gl, sx, sy, wz);
        gl->Color(0, 0, 1, 0.75);
        DrawSolidRectZ(*gl, sx, sy, wz);
        const double h = static_cast<double>(fScene.DSTART) / 2;
        const double dx = (sx - 2 * h) / 4, dy = (sy - 2 * h) / 4;
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j) {
                gl->Translate(-hx + h + i * dx, -hy + h + j * dy, wz);
                gl->Color(0, 0, 1, 1);
                DrawPyramid3D(*gl, h, h, h);
                gl->Color(0, 0, 1, 0.5);
                DrawSolidPyramid3D(*gl, h, h, h);
                gl->Translate(-(-hx + h + i * dx), -(-hy + h + j * dy), -wz);
            }
        gl->Disable(TglWindow::glBlend());
    }
    if (ShowSoilLayers) {
        gl->Enable(TglWindow::glBlend());
        gl->BlendFunc(TglWindow::glSrcAlpha(), TglWindow::glOneMinusSrcAlpha());
        const int rows = static_cast<int>(fScene.layers.size());
        for (int i = 0; i < rows; ++i) {
            const double ztop = i == 0 ? 0 : static_cast<double>(-fScene.layers[static_cast<size_t>(i - 1)].bottomDepth);
            const double zbot = static_cast<double>(-fScene.layers[static_cast<size_t>(i)].bottomDepth);
            const double zmid = (ztop + zbot) / 2;
            gl->Translate(0, 0, zmid);
            SetColorLayer(i, 1);
            DrawPara3D(*gl, sx, sy, zbot - ztop);
            SetColorLayer(i, 0.5);
            DrawSolidPara3D(*gl, sx, sy, zbot - ztop);
            gl->Translate(0, 0, -zmid);
            if (ShowSoilLayerDepthLabels) {
                gl->Disable(TglWindow::glDepthTest());
                gl->Color(0, 0, 0, 1);
                gl->WriteText(-hx, -hy, ztop, GetValueLabel(-ztop));
                if (i == rows - 1)
                    gl->WriteText(-hx, -hy, zbot, GetValueLabel(-zbot));
                gl->Enable(TglWindow::glDepthTest());
            }
            if (ShowSoilLayerLabels) {
                gl->Disable(TglWindow::glDepthTest());
                gl->Color(0, 0, 0, 1);
                gl->WriteText(hx, hy, zmid, LayerTypeName(fScene.layers[static_cast<size_t>(i)].soilType, i));
                gl->Enable(TglWindow::glDepthTest());
            }
        }
        gl->Disable(TglWindow::glBlend());
    }
}

void TDlgBlock::DrawPileCap()
{
    if (!ShowShaft)
        return;
    for (const TShaftPiece& piece : ShaftPieces(fScene)) {
        gl->Color(piece.color.r, piece.color.g, piece.color.b, 1);
        const double depth = static_cast<double>(piece.depth);
        gl->Translate(0, 0, -depth);
        gl->Rotate(90, 0, 1, 0);
        switch (piece.kind) {
        case TShaftPiece::Ring: DrawCircumference(*gl, static_cast<double>(piece.diam1), kShaftSections); break;
        case TShaftPiece::Disc: DrawCircle(*gl, static_cast<double>(piece.diam1), kShaftSections, 1); break;
        case TShaftPiece::Segment:
            DrawSideShaft2(*gl, static_cast<double>(piece.diam1), static_cast<double>(piece.diam2),
                           static_cast<double>(piece.height), kShaftSections, 1);
            break;
        }
        gl->Rotate(-90, 0, 1, 0);
        gl->Translate(0, 0, depth);
    }
    if (!ShowUltimateEffects)
        return;
    TDiagramOptions o;
    o.ShowSkinFriction = ShowSkinFriction;
    o.ShowTipResistance = ShowTipResistance;
    o.ShowTotalCapacity = ShowTotalCapacity;
    o.ShowValues = ShowUltimateEffectsValues;
    o.Factor = UltimateEffectsFactor;
    const TDiagrams d = CapacityDiagrams(Combineplt(), fScene, o);
    for (const TDiagramStrip& s : d.strips) {
        gl->Color(s.color.r, s.color.g, s.color.b, 1);
        gl->glBegins(TglWindow::glLineStrip());
        for (const TVec3& p : s.points)
            gl->Vertex3(static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z));
        gl->glEnds();
    }
    for (const TDiagramLabel& l : d.labels) {
        gl->Disable(TglWindow::glDepthTest());
        gl->Color(l.color.r, l.color.g, l.color.b, 1);
        gl->WriteText(l.at.x, l.at.y, l.at.z, l.text, l.line);
        gl->Enable(TglWindow::glDepthTest());
    }
}

void TDlgBlock::DrawAxes()
{
    const double s = static_cast<double>(fView.ZoomFactor * fView.FitFactor);
    if (s == 0)
        return;
    const double len = 80 / s;
    auto axis = [&](double r, double g, double b, double x, double y, double z, const char* letter) {
        gl->Color(r, g, b, 1);
        gl->glBegins(TglWindow::glLines());
        gl->Vertex3(0, 0, 0);
        gl->Vertex3(x, y, z);
        gl->glEnds();
        gl->WriteText(x, y, z, letter);
    };
    axis(0, 0, 1, len, 0, 0, "X");
    axis(0, 1, 0, 0, len, 0, "Y");
    axis(1, 0, 0, 0, 0, -len, "D");
}

void TDlgBlock::DrawSelectionBox()
{
    const double ww = gl->width(), wh = gl->height();
    const double px = fMouse.PressX - ww / 2, py = wh / 2 - fMouse.PressY;
    const double bx = fMouse.BoxX - ww / 2, by = wh / 2 - fMouse.BoxY;
    gl->Color(0, 1, 0, 1);
    gl->glBegins(TglWindow::glLineStrip());
    gl->Vertex3(px, py, 0);
    gl->Vertex3(px, by, 0);
    gl->Vertex3(bx, by, 0);
    gl->Vertex3(bx, py, 0);
    gl->Vertex3(px, py, 0);
    gl->glEnds();
}

}  // namespace quarn
