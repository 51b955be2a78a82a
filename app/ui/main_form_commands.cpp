// The main window's actions, menus and tool bar, made from its command table: one action
// per command, shared by the menu item and the tool button that give it.

#include "app/ui/main_form.h"
#include "app/ui/soil_layers_command.h"

#include "app/ui/input_dialogs_attach.h"
#include "app/ui/quarn_application.h"
#include "app/ui/tool_icons.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

namespace quarn {

QAction* TMainForm::Action(const QString& name) const
{
    const auto it = fActions.find(name);
    return it == fActions.end() ? nullptr : it->second;
}

QMenu* TMainForm::Menu(const QString& name) const
{
    const auto it = fMenus.find(name);
    return it == fMenus.end() ? nullptr : it->second;
}

bool TMainForm::SetHandler(const std::string& name, std::function<void()> handler)
{
    return fCommandTable.SetHandler(name, std::move(handler));
}

bool TMainForm::SetEnabledRule(const std::string& name, std::function<bool()> rule)
{
    return fCommandTable.SetEnabledRule(name, std::move(rule));
}

bool TMainForm::SetOpenEvent(const std::string& menu, std::function<void()> event)
{
    const QString name = QString::fromStdString(menu);
    if (!Menu(name))
        return false;
    fOpenEvents[name] = std::move(event);
    return true;
}

void TMainForm::UpdateCommandStates()
{
    for (const TCommand& command : fCommandTable.Rows())
        if (command.Kind == TCommandKind::Command)
            commandChanged(command);
}

void TMainForm::commandChanged(const TCommand& command)
{
    if (QAction* action = Action(QString::fromStdString(command.Name)))
        action->setEnabled(TCommandTable::IsEnabled(command));
}

void TMainForm::runCommand(const std::string& name)
{
    RunGuarded([&] {
        const TCommand* command = fCommandTable.Find(name);
        if (!command || !command->Handler)
            return;
        // The rules are evaluated again as the command acts: a short cut or a button may
        // come before any menu has opened since the project changed.
        if (!TCommandTable::IsEnabled(*command)) {
            UpdateCommandStates();
            return;
        }
        // Short cuts and buttons skip the menus' open events, so a command not picked from
        // an open menu commits itself; the project commands and the run always do.
        if (command->Commits && fMenuOpen && fMenuCommitRefused)
            return;  // refused as its menu opened, with the one message
        if ((command->Commits || !fMenuOpen) && !CommitActiveChild())
            return;
        // A copy: the handler may replace the table's entry while it runs.
        const std::function<void()> handler = command->Handler;
        handler();
    });
}

void TMainForm::menuCommit()
{
    fMenuCommitRefused = !CommitActiveChild();
}

void TMainForm::createCommands()
{
    fCommandTable.OnChanged = [this](const TCommand& command) { commandChanged(command); };
    std::map<int, QActionGroup*> groups;
    for (const TCommand& command : fCommandTable.Rows()) {
        const QString name = QString::fromStdString(command.Name);
        const QString caption = QString::fromStdString(command.Caption);
        QMenu* parent = command.Menu.empty() ? nullptr : Menu(QString::fromStdString(command.Menu));
        switch (command.Kind) {
        case TCommandKind::Menu: {
            QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menu->menuAction()->setVisible(command.Visible);
            fMenus[name] = menu;
            if (!parent) {
                connect(menu, &QMenu::aboutToHide, this, [this] {
                    // The item picked is triggered after the menu hides.
                    QTimer::singleShot(0, this, [this] { fMenuOpen = false; });
                });
                connect(menu, &QMenu::aboutToShow, this, [this, name] {
                    fMenuOpen = true;
                    fMenuCommitRefused = false;
                    RunGuarded([&] {
                        const auto event = fOpenEvents.find(name);
                        if (event != fOpenEvents.end() && event->second)
                            event->second();
                        UpdateCommandStates();
                    });
                });
            }
            break;
        }
        case TCommandKind::Separator: {
            QAction* separator = parent->addSeparator();
            separator->setObjectName(name);
            separator->setVisible(command.Visible);
            fActions[name] = separator;
            break;
        }
        case TCommandKind::Command: {
            auto* action = new QAction(caption, this);
            action->setObjectName(name);
            if (!command.ShortCut.empty())
                action->setShortcut(QKeySequence(QString::fromStdString(command.ShortCut)));
            if (!command.Picture.empty()) {
                action->setIcon(ToolButtonIcon(QString::fromStdString(command.Picture)));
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
            const std::string key = command.Name;
            connect(action, &QAction::triggered, this, [this, key] { runCommand(key); });
            if (parent)
                parent->addAction(action);
            fActions[name] = action;
            if (!command.Button.empty())
                fActions[QString::fromStdString(command.Button)] = action;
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
    for (const std::string& button : TCommandTable::ToolBarLayout()) {
        if (button.empty()) {
            fToolBar->addSeparator();
            continue;
        }
        QAction* action = Action(QString::fromStdString(button));
        fToolBar->addAction(action);
        if (QWidget* widget = fToolBar->widgetForAction(action))
            widget->setFixedSize(25, 25);
    }
}

void TMainForm::attachShellHandlers()
{
    SetHandler("FileNew", [this] { Commands().FileNew(); });
    SetHandler("FileOpen", [this] { Commands().FileOpen(); });
    SetHandler("FileSave", [this] { Commands().FileSave(); });
    SetHandler("FileSaveAs", [this] { Commands().FileSaveAs(); });
    SetHandler("FileExit", [this] { close(); });
    for (int i = 0; i < TCommandTable::RecentFileItems; ++i)
        SetHandler("RecentFile" + std::to_string(i + 1), [this, i] { Commands().OpenRecentFile(i); });

    AttachSoilLayerCommand(*this);
    SetHandler("ViewSoil", [this] { OpenSideView(); });

    SetHandler("WindowCascade", [this] { fMdiArea->cascadeSubWindows(); });
    SetHandler("WindowArrange", [this] { ArrangeIcons(); });
    for (int i = 0; i < TCommandTable::WindowItems; ++i) {
        QAction* item = Action(QStringLiteral("WindowItem%1").arg(i + 1));
        SetHandler("WindowItem" + std::to_string(i + 1), [this, item] { ActivateMenuClick(item->data().toInt()); });
    }

    // The result buttons follow the document's result flags.
    SetEnabledRule("SpeedButton5", [this] { return fDocument->Results().ViewOutputEnabled(); });
    for (const char* name : {"SpeedButton8", "SpeedButton9", "SpeedButton10"})
        SetEnabledRule(name, [this] { return fDocument->Results().ResultPlotsEnabled(); });
    for (const char* name : {"SpeedButton22", "SpeedButton23"})
        SetEnabledRule(name, [this] { return fDocument->Results().TzPlotsEnabled(); });

    // Menu open events.
    const auto commit = [this] { menuCommit(); };
    SetOpenEvent("FileMenu", [this] { FileMenuClick(); });
    SetOpenEvent("DataMenu", commit);
    SetOpenEvent("ComputationMenu", commit);
    SetOpenEvent("HelpMenu", commit);
    SetOpenEvent("WindowMenu", [this] { ArrangeMenuClick(); });

    AttachInputDialogs(*this);
}

}  // namespace quarn
