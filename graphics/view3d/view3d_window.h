#pragma once
// The 3-D view: the soil layers of D as translucent boxes, the water table, the shaft with
// its capacity diagrams and an axes triad, in one OpenGL scene under an orthographic
// projection that the user pans, zooms and rotates.

#include "graphics/model/view3d_interaction.h"
#include "graphics/model/view3d_scene.h"
#include "widgets/mdi_child.h"

#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QStackedLayout;

namespace quarn {

class TGraphPlot;
class TGridTable;
class TPlotCatalogue;
class TProgramData;
class TglWindow;
class TDlgPileDiagrams;

class TDlgBlock : public TMdiChild {
    Q_OBJECT
public:
    TDlgBlock(TProgramData& data, TGridTable& D, TPlotCatalogue& plots, QWidget* parent = nullptr);
    ~TDlgBlock() override;

    // Told once when the view closes (the main window's Close3DView).
    std::function<void()> OnClose3DView;

    TglWindow* GL() const { return gl; }
    // The size the view is made for: its first size in the work area, and the size it takes
    // when cascaded or restored (the OpenGL control itself asks for none).
    QSize sizeHint() const override { return {891, 542}; }
    // Whether the platform can make an OpenGL context of the format the control asks for.
    static bool OpenGLAvailable();

    // Display options.
    bool ShowWaterLevel = true;
    bool ShowSoilLayers = true;
    bool ShowSoilLayerLabels = false;
    bool ShowSoilLayerDepthLabels = false;
    bool ShowLocalAxes = true;
    bool ShowShaft = true;
    // Capacity diagrams.
    bool ShowUltimateEffects = false;
    int ShowUltimateResults = 0;
    bool ShowSkinFriction = true;
    bool ShowTipResistance = true;
    bool ShowTotalCapacity = true;
    bool ShowUltimateEffectsValues = false;
    long double UltimateEffectsFactor = 1.0L;

    TViewState& View() { return fView; }
    TViewInteraction& Mouse() { return fMouse; }
    const TModelExtent& Extent() const { return fExtent; }
    // Why the scene cannot be drawn; empty while it can.
    QString FailureText() const;

    // First activation: the extent; every activation: a redraw.
    void FormActivate();
    void LoadEntries() override { FormActivate(); }
    void ResizeWindow();
    void RedrawFigure();
    void RedrawComplete();

    // The main window's 3-D buttons.
    void SetMouseOption(TMouseOption option) { fMouse.SetMouseOption(option); }
    void Zooming(long double factor);
    void RestartViewButtonClick();
    // The "Show 3D View" menu's options: each toggles its flag and sets the scene up anew.
    void ShowShaftOption() { toggle(ShowShaft); }
    void ShowWaterLevelOption() { toggle(ShowWaterLevel); }
    void ShowSoilLayersOption() { toggle(ShowSoilLayers); }
    void ShowSoilLayerLabelsOption() { toggle(ShowSoilLayerLabels); }
    void ShowSoilLayerDepthLabelsOption() { toggle(ShowSoilLayerDepthLabels); }
    void ShowLocalAxesOption() { toggle(ShowLocalAxes); }
    // The "Combined Plots" window, made once and shown; mainWindow places it.
    TDlgPileDiagrams* UltimateEffectsWindow(QWidget* mainWindow = nullptr);
    bool UltimateEffectsExists() const;
    TDlgPileDiagrams* PileDiagrams() const;
    // Told by the options window as it closes.
    void PileDiagramsClosed();

    // The combined plot the diagrams read.
    const TGraphPlot& Combineplt() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void toggle(bool& flag);
    // The project and table D as the scene reads them, with the results' shaft length.
    TSceneProject sceneProject() const;
    void GetMaxDims();
    void glRender();
    void glSetupRC();
    void SetOrtho();
    void DrawFigure();
    void DrawSoilLayers();
    void DrawPileCap();
    void DrawAxes();
    void DrawSelectionBox();
    void SetColorLayer(int i, double trans);
    void showFailure(const std::string& reason);

    TProgramData& fData;
    TGridTable& fD;
    TPlotCatalogue& fPlots;
    TglWindow* gl = nullptr;
    std::unique_ptr<TglWindow> fDetachedGl;  // the control kept out of a window without OpenGL
    QLabel* fFailure = nullptr;
    QStackedLayout* fStack = nullptr;
    QPointer<TDlgPileDiagrams> fPileDiagrams;

    TSceneProject fScene;
    TModelExtent fExtent;
    bool fDimsReady = false;
    bool fCloseReported = false;
    TViewState fView;
    TViewInteraction fMouse;
};

}  // namespace quarn
