// The 3-D view's commands: the Computation menu's "3D View" and its tool button, the seven
// 3-D tool buttons and the "Show 3D View" menu.

#include "app/ui/main_form.h"

#include "graphics/view3d/pile_diagrams.h"
#include "graphics/view3d/view3d_window.h"

#include <QAction>
#include <QPointer>

#include <functional>
#include <utility>

namespace quarn {

TDlgBlock* TMainForm::Block3DView() const
{
    return qobject_cast<TDlgBlock*>(Child(TChildKind::Block));
}

void TMainForm::attach3DViewCommands()
{
    using K = TCommandKey;
    SetHandler(K::View3D, [this] { Open3DView(); });

    // The buttons and items act on the view while one exists (they are hidden otherwise).
    // The "Combined Plots" window is greyed with its item after every option.
    const auto onView = [this](std::function<void(TDlgBlock&)> operation) {
        return [this, operation = std::move(operation)] {
            if (TDlgBlock* view = Block3DView()) {
                operation(*view);
                if (TDlgPileDiagrams* window = view->PileDiagrams())
                    window->SetAvailable(CombinedPlotsAvailable());
            }
        };
    };
    // The drag modes.
    using O = TMouseOption;
    for (const auto& [key, option] : {std::pair{K::PanningMode, O::Pan}, {K::ZoomingMode, O::Zoom},
                                      {K::RotatingMode, O::Rotate}, {K::ZoomWindowMode, O::ZoomWindow}})
        SetHandler(key, onView([option = option](TDlgBlock& view) { view.SetMouseOption(option); }));
    SetHandler(K::ZoomIn, onView([](TDlgBlock& view) { view.Zooming(1.4142L); }));
    SetHandler(K::ZoomOut, onView([](TDlgBlock& view) { view.Zooming(0.7071135624381275633L); }));
    SetHandler(K::RestartView, onView(&TDlgBlock::RestartViewButtonClick));
    SetHandler(K::ShowShaft, onView(&TDlgBlock::ShowShaftOption));
    SetHandler(K::ShowWaterLevel, onView(&TDlgBlock::ShowWaterLevelOption));
    SetHandler(K::ShowSoilLayers, onView(&TDlgBlock::ShowSoilLayersOption));
    SetHandler(K::ShowLayerLabels, onView(&TDlgBlock::ShowSoilLayerLabelsOption));
    SetHandler(K::ShowLayerDepths, onView(&TDlgBlock::ShowSoilLayerDepthLabelsOption));
    SetHandler(K::ShowGlobalAxes, onView(&TDlgBlock::ShowLocalAxesOption));
    SetHandler(K::ShowCombinedPlots, onView([this](TDlgBlock& view) { view.UltimateEffectsWindow(this); }));

    // The layer labels and depths need the layers; the combined plots the shaft and results.
    const auto checked = [this](K key) { return Action(key)->isChecked(); };
    SetEnabledRule(K::ShowLayerLabels, [checked] { return checked(K::ShowSoilLayers); });
    SetEnabledRule(K::ShowLayerDepths, [checked] { return checked(K::ShowSoilLayers); });
    SetEnabledRule(K::ShowCombinedPlots, [this] { return CombinedPlotsAvailable(); });
    SetOpenEvent(TMenuKey::View3D, [this] { Show3DViewClick(); });
}

bool TMainForm::CombinedPlotsAvailable()
{
    const TMenuResults results = MenuResults();
    const TDlgBlock* view = Block3DView();
    const bool shaft = view ? view->ShowShaft : Action(TCommandKey::ShowShaft)->isChecked();
    return results.Flags.ShowOutput && shaft && results.PlotFileExists;
}

void TMainForm::Open3DView()
{
    if (fDocument->BlockExists() && Block3DView()) {
        OpenChild(TChildKind::Block, {});
        return;
    }
    auto* view = qobject_cast<TDlgBlock*>(OpenChild(TChildKind::Block, [this](QWidget* parent) -> QWidget* {
        auto* v = new TDlgBlock(Project(), *fDocument->Tables().D, fDocument->Plots(), parent);
        v->OnClose3DView = [this, v] { forgetChild(TChildKind::Block, v); };
        // The plots' change notice draws the view again.
        TPlotCatalogue& plots = fDocument->Plots();
        const QPointer<TDlgBlock> guarded(v);
        const int handle = plots.Subscribe([guarded] {
            if (guarded)
                guarded->RedrawComplete();
        });
        connect(v, &QObject::destroyed, this, [this, handle] {
            if (fDocument)
                fDocument->Plots().Unsubscribe(handle);
        });
        return v;
    }));
    // A new view starts with no drag mode: no drag-mode button shows pressed.
    for (const TCommandKey mode : {TCommandKey::PanningMode, TCommandKey::ZoomingMode, TCommandKey::RotatingMode,
                                   TCommandKey::ZoomWindowMode})
        Action(mode)->setChecked(false);
    Set3DViewCommandsVisible(true);
    if (view)
        view->ResizeWindow();
}

void TMainForm::Show3DViewClick()
{
    TDlgBlock* view = Block3DView();
    if (!view)
        return;
    using K = TCommandKey;
    const auto tick = [this](K item, bool on) { Action(item)->setChecked(on); };
    tick(K::ShowShaft, view->ShowShaft);
    tick(K::ShowSoilLayers, view->ShowSoilLayers);
    tick(K::ShowWaterLevel, view->ShowWaterLevel);
    tick(K::ShowLayerLabels, view->ShowSoilLayerLabels);
    tick(K::ShowLayerDepths, view->ShowSoilLayerDepthLabels);
    tick(K::ShowGlobalAxes, view->ShowLocalAxes);
    // The enabled rules follow these ticks; the combined plots' tick follows its rule.
    UpdateCommandStates();
    QAction* plots = Action(K::ShowCombinedPlots);
    plots->setChecked(plots->isEnabled() && view->ShowUltimateEffects);
}

}  // namespace quarn
