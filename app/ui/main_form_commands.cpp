// The main window's actions, menus and tool bar, made from its command table: one action
// per command, shared by the menu item and the tool button that give it.

#include "app/ui/main_form.h"
#include "app/ui/soil_layers_command.h"

#include "app/ui/input_dialogs_attach.h"
#include "app/ui/quarn_application.h"
#include "app/ui/tool_icons.h"
#include "widgets/refusal.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

namespace quarn {

void TMainForm::SetHandler(TCommandKey command, std::function<void()> handler)
{
    fCommandTable.SetHandler(command, std::move(handler));
}

void TMainForm::SetEnabledRule(TCommandKey command, std::function<bool()> rule)
{
    fCommandTable.SetEnabledRule(command, std::move(rule));
}

void TMainForm::SetOpenEvent(TMenuKey menu, std::function<void()> event)
{
    fOpenEvents[static_cast<std::size_t>(menu)] = std::move(event);
}

void TMainForm::UpdateCommandStates()
{
    for (const TCommand& command : fCommandTable.Rows())
        if (command.Kind == TCommandKind::Command)
            commandChanged(command);
}

void TMainForm::commandChanged(const TCommand& command)
{
    if (QAction* action = command.Key ? Action(*command.Key) : nullptr)
        action->setEnabled(TCommandTable::IsEnabled(command));
}

void TMainForm::runCommand(TCommandKey key)
{
    RunGuarded([&] {
        const TCommand* command = &fCommandTable.Row(key);
        if (!command->Handler)
            return;
        // The rules are evaluated again as the command acts: a short cut or a button may
        // come before any menu has opened since the project changed.
        if (!TCommandTable::IsEnabled(*command)) {
            UpdateCommandStates();
            return;
        }
        // Short cuts and buttons skip the menus' open events, so a command not picked from
        // an open menu commits the active window itself. The committing commands (the
        // project commands, the run, the batch, Exit, the units) let every open data window
        // commit, however they were started.
        if (command->Commits && fMenuOpen && fMenuCommitRefused)
            return;  // refused as its menu opened, with the one message
        if (command->Commits ? !CommitDataWindows() : !fMenuOpen && !CommitActiveChild())
            return;
        // A copy: the handler may replace the table's entry while it runs.
        const std::function<void()> handler = command->Handler;
        handler();
        // Whatever the command changed of the project (the computation method, a run, the
        // units), the two windows above the main window show it at once.
        ShowProjectInWindowsAbove();
    });
}

void TMainForm::showSeparators()
{
    for (const auto& [separator, item] : fSeparators)
        separator->setVisible(Action(item)->isVisible());
}

void TMainForm::menuCommit()
{
    // A refusal on its way as the menu opens (a window above the main window refused as the
    // click on the menu bar took its activation) refuses the menu's committing commands too.
    fMenuCommitRefused = RefusalPending() || !CommitActiveChild();
}

void TMainForm::createCommands()
{
    fCommandTable.OnChanged = [this](const TCommand& command) { commandChanged(command); };
    std::map<int, QActionGroup*> groups;
    for (const TCommand& command : fCommandTable.Rows()) {
        const QString name = QString::fromStdString(command.Name);
        const QString caption = QString::fromStdString(command.Caption);
        QMenu* parent = command.Parent ? Menu(*command.Parent) : nullptr;
        switch (command.Kind) {
        case TCommandKind::Menu: {
            QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menu->menuAction()->setVisible(command.Visible);
            const TMenuKey key = *command.MenuKey;
            fMenus[static_cast<std::size_t>(key)] = menu;
            if (!parent) {
                connect(menu, &QMenu::aboutToHide, this, [this] {
                    // The item picked is triggered after the menu hides.
                    QTimer::singleShot(0, this, [this] { fMenuOpen = false; });
                });
                connect(menu, &QMenu::aboutToShow, this, [this, key] {
                    fMenuOpen = true;
                    fMenuCommitRefused = false;
                    RunGuarded([&] {
                        if (const auto& event = fOpenEvents[static_cast<std::size_t>(key)])
                            event();
                        UpdateCommandStates();
                        showSeparators();
                    });
                });
            }
            break;
        }
        case TCommandKind::Separator: {
            QAction* separator = parent->addSeparator();
            separator->setObjectName(name);
            separator->setVisible(command.Visible);
            if (command.ShownWith)
                fSeparators.emplace_back(separator, *command.ShownWith);
            break;
        }
        case TCommandKind::Command: {
            auto* action = new QAction(caption, this);
            action->setObjectName(name);
            if (!command.ShortCut.empty())
                action->setShortcut(QKeySequence(QString::fromStdString(command.ShortCut)));
            const TCommandKey key = *command.Key;
            if (command.ToolButton) {
                action->setIcon(ToolButtonIcon(key));
                action->setIconVisibleInMenu(false);
            }
            if (!command.Hint.empty())
                action->setToolTip(QString::fromStdString(command.Hint));
            if (command.Group != 0) {
                QActionGroup*& group = groups[command.Group];
                if (!group) {
                    group = new QActionGroup(this);
                    group->setExclusive(true);
                }
                action->setCheckable(true);
                group->addAction(action);
            } else {
                action->setCheckable(command.Checkable);
            }
            action->setVisible(command.Visible);
            action->setEnabled(TCommandTable::IsEnabled(command));
            connect(action, &QAction::triggered, this, [this, key] { runCommand(key); });
            if (parent)
                parent->addAction(action);
            fActions[static_cast<std::size_t>(key)] = action;
            break;
        }
        }
    }
}

void TMainForm::createToolBar()
{
    fToolBar = addToolBar(QStringLiteral("ToolBar1"));
    fToolBar->setObjectName(QStringLiteral("ToolBar1"));
    fToolBar->setMovable(false);
    fToolBar->setFixedHeight(33);
    fToolBar->setIconSize(QSize(20, 20));
    fToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const std::optional<TCommandKey>& button : TCommandTable::ToolBarLayout()) {
        if (!button) {
            fToolBar->addSeparator();
            continue;
        }
        QAction* action = Action(*button);
        fToolBar->addAction(action);
        if (QWidget* widget = fToolBar->widgetForAction(action))
            widget->setFixedSize(25, 25);
    }
}

void TMainForm::attachShellHandlers()
{
    using K = TCommandKey;
    SetHandler(K::FileNew, [this] { Commands().FileNew(); });
    SetHandler(K::FileOpen, [this] { Commands().FileOpen(); });
    SetHandler(K::FileSave, [this] { Commands().FileSave(); });
    SetHandler(K::FileSaveAs, [this] { Commands().FileSaveAs(); });
    SetHandler(K::FileExit, [this] { close(); });
    for (int i = 0; i < kRecentFileCount; ++i)
        SetHandler(RecentFileKey(i), [this, i] { Commands().OpenRecentFile(i); });

    AttachSoilLayerCommand(*this);
    SetHandler(K::ViewShaftElevation, [this] { OpenSideView(); });

    SetHandler(K::WindowCascade, [this] { fMdiArea->cascadeSubWindows(); });
    SetHandler(K::WindowArrange, [this] { ArrangeIcons(); });
    for (int i = 0; i < kWindowItemCount; ++i) {
        QAction* item = Action(WindowItemKey(i));
        SetHandler(WindowItemKey(i), [this, item] { ActivateMenuClick(item->data().toInt()); });
    }

    // The result buttons follow the document's result flags.
    SetEnabledRule(K::ViewOutputButton, [this] { return fDocument->Results().ViewOutputEnabled(); });
    for (const K key : {K::UltimateCombinedButton, K::DesignCombinedButton, K::LoadSettlementButton})
        SetEnabledRule(key, [this] { return fDocument->Results().ResultPlotsEnabled(); });
    for (const K key : {K::TzCurvesButton, K::QwCurvesButton})
        SetEnabledRule(key, [this] { return fDocument->Results().TzPlotsEnabled(); });

    // Menu open events.
    const auto commit = [this] { menuCommit(); };
    SetOpenEvent(TMenuKey::File, [this] { FileMenuClick(); });
    SetOpenEvent(TMenuKey::Data, commit);
    SetOpenEvent(TMenuKey::Computation, commit);
    SetOpenEvent(TMenuKey::Help, commit);
    SetOpenEvent(TMenuKey::Window, [this] { ArrangeMenuClick(); });

    AttachInputDialogs(*this);
}

}  // namespace quarn
