// The main window's menus and tool bar. Commands that other windows carry out are listed
// with their captions and stay disabled until those windows exist.

#include "app/ui/main_form.h"

#include "app/ui/quarn_application.h"
#include "app/ui/tool_icons.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace quarn {

QAction* TMainForm::addCommand(QMenu* menu, const char* name, const char* caption, std::function<void()> command)
{
    auto* action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    if (command)
        connect(action, &QAction::triggered, this, [command] { RunGuarded(command); });
    else
        action->setEnabled(false);
    menu->addAction(action);
    return action;
}

QAction* TMainForm::addSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

std::function<void()> TMainForm::committed(std::function<void()> command)
{
    // Short cuts and buttons skip the menus' open events, so each command commits itself.
    return [this, command] {
        if (CommitActiveChild())
            command();
    };
}

void TMainForm::createMenus()
{
    QMenuBar* bar = menuBar();
    auto menu = [&](QMenu* parent, const char* name, const char* caption) {
        QMenu* m = parent ? parent->addMenu(QString::fromUtf8(caption)) : bar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto radioGroup = [this](std::initializer_list<QAction*> items) {
        auto* group = new QActionGroup(this);
        group->setExclusive(true);
        for (QAction* item : items) {
            item->setCheckable(true);
            group->addAction(item);
        }
    };

    QMenu* file = menu(nullptr, "FileMenu", "&File");
    connect(file, &QMenu::aboutToShow, this, [this] { RunGuarded([this] { FileMenuClick(); }); });
    addCommand(file, "FileNew", "&New", committed([this] { fCommands->FileNew(); }))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    addCommand(file, "FileOpen", "&Open...", committed([this] { fCommands->FileOpen(); }))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addCommand(file, "FileSave", "&Save", committed([this] { fCommands->FileSave(); }))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addCommand(file, "FileSaveAs", "Save &As...", committed([this] { fCommands->FileSaveAs(); }));
    addSeparator(file, "N1");
    for (int i = 0; i < TRecentFiles::Capacity; ++i) {
        const QByteArray name = QByteArray("RecentFile") + QByteArray::number(i + 1);
        QAction* item = addCommand(file, name.constData(), "", committed([this, i] { fCommands->OpenRecentFile(i); }));
        item->setVisible(false);
        fRecentItems[static_cast<std::size_t>(i)] = item;
    }
    addSeparator(file, "N14")->setVisible(false);
    addCommand(file, "FileExit", "E&xit", [this] { close(); });

    QMenu* data = menu(nullptr, "DataMenu", "Da&ta");
    connect(data, &QMenu::aboutToShow, this, [this] { RunGuarded([this] { CommitActiveChild(); }); });
    addCommand(data, "DataTitle", "&Title");
    QMenu* units = menu(data, "OptionsUnits", "&Units");
    radioGroup({addCommand(units, "EnglishUnits", "&English Units (lbs, ft, in)"),
                addCommand(units, "SIUnits", "&SI Units (kN, m)")});
    QMenu* design = menu(data, "DesignMethod1", "Design Method (ASD or LRFD)");
    addCommand(design, "ASDAllowable1", "ASD (Allowable Stress Design)")->setCheckable(true);
    addCommand(design, "LRFDLoad1", "LRFD (Load Resistance Factor Design)")->setCheckable(true);
    addCommand(data, "PileProperties1", "&Drilled-Shaft Properties");
    addCommand(data, "SoilLayerCoordinates1", "Soil &Layer Data");
    addCommand(data, "SoilParameters1", "&Factor of Safety (Allowable Stress Design)");
    QMenu* methods = menu(data, "CompMethods", "&Computation Methods");
    radioGroup({addCommand(methods, "shaftlength", "Specify the shaft length"),
                addCommand(methods, "shaftload", "Specify the design load")});
    addCommand(data, "PrintingIncrements1", "&Water Table");
    addSeparator(data, "N15");
    addCommand(data, "Penetration1", "Evaluate Multiple Shaft Lengths")->setCheckable(true);
    addCommand(data, "DesignCharts1", "ASD/LRFD Design Charts")->setCheckable(true);
    addSeparator(data, "N4");
    addCommand(data, "OptionsControl", "Control &Options...");

    QMenu* computation = menu(nullptr, "ComputationMenu", "&Computation");
    connect(computation, &QMenu::aboutToShow, this, [this] { RunGuarded([this] { CommitActiveChild(); }); });
    addCommand(computation, "CompRun", "&Run Analysis");
    addSeparator(computation, "N2");
    addCommand(computation, "CompInput", "Edit I&nput Text");
    addCommand(computation, "CompKernel", "Edit &Processor-Run Notes");
    addCommand(computation, "CompOutput", "Edit &Output Text");
    addSeparator(computation, "N6");
    addCommand(computation, "ViewSoil", "&View Shaft Elevation");
    addCommand(computation, "View3D", "3D View");
    addSeparator(computation, "N16")->setVisible(false);
    addCommand(computation, "BatchAnalysis1", "Multi-File Analysis (Batch Run)")->setVisible(false);

    QMenu* graphics = menu(nullptr, "GraphicsMenu", "&Graphics");
    addCommand(graphics, "mSkin", "Ultimate &Skin Friction vs Depth");
    addCommand(graphics, "mTip", "Ultimate &Tip Resistance vs Depth");
    addCommand(graphics, "mTotal", "Ultimate Total &Capacity vs Depth");
    addCommand(graphics, "mCombine", "Combined Plots vs Depth (Initial Diameter)");
    addSeparator(graphics, "N8");
    addCommand(graphics, "fsmSkin", "ASD/LRFD Skin Friction vs Depth ");
    addCommand(graphics, "fsmTip", "ASD/LRFD Tip Resistance vs Depth ");
    addCommand(graphics, "fsmTotal", "ASD/LRFD Total Capacity vs Depth");
    addCommand(graphics, "dCombine", "Combined Plots vs Depth (Initial Diameter)");
    addSeparator(graphics, "N7");
    addCommand(graphics, "mAxial", "Axial Load vs Settlement (averaged)");
    addCommand(graphics, "AxialLoadvsSettlementupperbound1", "Axial Load vs Settlement (upper bound)");
    addCommand(graphics, "AxialLoadvsSettlementlowerbound1", "Axial Load vs Settlement (lower bound)");
    addCommand(graphics, "CombinedSettlement1", "Combined Plots of Load vs Settlement (Initial Diameter)");
    addSeparator(graphics, "N10");
    addCommand(graphics, "Tzcurvesaveraged", "t-z curves (averaged, initial diameter)");
    addCommand(graphics, "Qwcurvesaveraged", "Q-w curves (averaged)");
    addCommand(graphics, "AddTzcurvesaveraged", "Additional t-z curves (averaged, initial diameter)");
    addCommand(graphics, "mload", "Load Distribution (averaged, initial diameter)");
    addSeparator(graphics, "N13")->setVisible(false);
    const char* chartNames[] = {"DesignChart1", "Designchart2", "DesignChart3", "DesignChart4", "DesignChart5",
                                "DesignChart6", "DesignChart7", "DesignChart8", "DesignChart9", "DesignChart10"};
    for (int k = 1; k <= 10; ++k) {
        const QByteArray caption = "Design Chart " + QByteArray::number(k);
        addCommand(graphics, chartNames[k - 1], caption.constData())->setVisible(false);
    }
    addSeparator(graphics, "N11");
    addCommand(graphics, "ExportExcel", "Export Plots to Excel");

    QMenu* window = menu(nullptr, "WindowMenu", "&Window");
    connect(window, &QMenu::aboutToShow, this, [this] { RunGuarded([this] { ArrangeMenuClick(); }); });
    addCommand(window, "WindowCascade", "&Cascade", [this] { fMdiArea->cascadeSubWindows(); });
    addCommand(window, "WindowArrange", "&Arrange Icons", [this] { ArrangeIcons(); });
    addSeparator(window, "WindowSeparator")->setVisible(false);
    for (std::size_t i = 0; i < fWindowItems.size(); ++i) {
        const QByteArray name = "WindowItem" + QByteArray::number(static_cast<int>(i) + 1);
        QAction* item = addCommand(window, name.constData(), "");
        item->setEnabled(true);
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, item] {
            const auto frames = fMdiArea->subWindowList(QMdiArea::CreationOrder);
            const int index = item->data().toInt();
            if (index >= 0 && index < frames.size()) {
                frames[index]->showNormal();
                fMdiArea->setActiveSubWindow(frames[index]);
            }
        });
        fWindowItems[i] = item;
    }

    QMenu* view3d = menu(nullptr, "Show3DView", "Show 3D View");
    for (const auto& [name, caption] : {std::pair{"Shaft1", "Shaft"}, {"WaterLevel1", "Water Level"},
                                        {"SoilLayers1", "Soil Layers"}, {"LayerLabels1", "Layer Labels"},
                                        {"LayerDepths1", "Layer Depths"}, {"GlobalAxes1", "Global Axes"}})
        addCommand(view3d, name, caption)->setCheckable(true);
    addSeparator(view3d, "N12");
    addCommand(view3d, "UltimateEffects1", "Combined Plots")->setCheckable(true);
    view3d->menuAction()->setVisible(false);

    QMenu* help = menu(nullptr, "HelpMenu", "&Help");
    connect(help, &QMenu::aboutToShow, this, [this] { RunGuarded([this] { CommitActiveChild(); }); });
    addCommand(help, "HelpUser", "&User's Manual");
    addCommand(help, "HelpTechnical", "&Technical Manual");
    addSeparator(help, "N5");
    addCommand(help, "HelpAbout", "&About...");
}

QAction* TMainForm::addButton(const char* name, const char* hint, const QIcon& icon, std::function<void()> command)
{
    auto* action = new QAction(icon, QString::fromUtf8(hint), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(QString::fromUtf8(hint));
    if (command)
        connect(action, &QAction::triggered, this, [command] { RunGuarded(command); });
    else
        action->setEnabled(false);
    fToolBar->addAction(action);
    if (QWidget* button = fToolBar->widgetForAction(action))
        button->setFixedSize(25, 25);
    return action;
}

void TMainForm::createToolBar()
{
    fToolBar = addToolBar(QStringLiteral("ToolBar1"));
    fToolBar->setObjectName(QStringLiteral("ToolBar1"));
    fToolBar->setMovable(false);
    fToolBar->setFixedHeight(33);
    fToolBar->setIconSize(QSize(20, 20));
    fToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto button = [this](const char* name, const char* hint, std::function<void()> command = {}) {
        return addButton(name, hint, ToolButtonIcon(QString::fromLatin1(name)), std::move(command));
    };

    button("SpeedButton2", "New File", committed([this] { fCommands->FileNew(); }));
    button("SpeedButton1", "Open File", committed([this] { fCommands->FileOpen(); }));
    button("SpeedButton3", "Save File", committed([this] { fCommands->FileSave(); }));
    fToolBar->addSeparator();
    button("SpeedButton13", "Title");
    button("SpeedButton12", "Drilled Shaft Properties");
    button("SpeedButton7", "Soil Layer Data");
    button("SpeedButton11", "Factor of Safety (ASD)");
    fToolBar->addSeparator();
    button("SpeedButton4", "Run Data File");
    button("SpeedButton5", "View Output");
    button("SpeedButton6", "View Soil Profile");
    button("SpeedButton21", "3D View");
    fToolBar->addSeparator();
    button("SpeedButton8", "Combined Plot (Ultimate)");
    button("SpeedButton9", "Combined Plot (LRFD/ASD)");
    button("SpeedButton10", "Load vs. Settlement");
    button("SpeedButton22", "t-z curves");
    button("SpeedButton23", "Q-w curves");
    fToolBar->addSeparator();
    auto* dragModes = new QActionGroup(this);
    dragModes->setExclusive(true);
    for (const auto& [name, hint] : {std::pair{"SpeedButton14", "Panning"}, {"SpeedButton15", "Zooming"},
                                     {"SpeedButton16", "Rotating"}, {"SpeedButton17", "Zoom Window"}}) {
        QAction* mode = button(name, hint);
        mode->setCheckable(true);
        dragModes->addAction(mode);
        mode->setVisible(false);
    }
    for (const auto& [name, hint] :
         {std::pair{"SpeedButton18", "Zoom In"}, {"SpeedButton19", "Zoom Out"}, {"SpeedButton20", "Restart View"}})
        button(name, hint)->setVisible(false);
}

}  // namespace quarn
