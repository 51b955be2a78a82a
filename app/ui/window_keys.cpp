#include "app/ui/window_keys.h"

#include "widgets/mdi_child.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace quarn {

namespace {

bool isCloseKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Escape)
        return modifiers == Qt::NoModifier;
    return event.key() == Qt::Key_F4 && modifiers == Qt::ControlModifier;
}

// Sees the keys that the window's controls did not take: they reach the window last.
class TCloseKeys : public QObject {
public:
    explicit TCloseKeys(QWidget& window) : QObject(&window), fWindow(&window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != fWindow || event->type() != QEvent::KeyPress)
            return false;
        if (!isCloseKey(*static_cast<QKeyEvent*>(event)))
            return false;
        fWindow->close();
        return true;
    }

private:
    QWidget* fWindow;
};

}  // namespace

void InstallCloseKeys(QWidget& window)
{
    static const QString name = QStringLiteral("quarnCloseKeys");
    if (window.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* keys = new TCloseKeys(window);
    keys->setObjectName(name);
    window.installEventFilter(keys);
}

void ForwardMenuKeys(QWidget& window, QMenuBar& bar, QWidget& owner)
{
    QPointer<QMenuBar> menuBar(&bar);
    QPointer<QWidget> main(&owner);
    for (QAction* menu : bar.actions()) {
        const QKeySequence key = QKeySequence::mnemonic(menu->text());
        if (key.isEmpty())
            continue;
        auto* shortcut = new QShortcut(key, &window);
        shortcut->setContext(Qt::WindowShortcut);
        QPointer<QAction> action(menu);
        QPointer<QWidget> from(&window);
        QObject::connect(shortcut, &QShortcut::activated, &window, [menuBar, main, action, from] {
            if (!menuBar || !main || !action || !action->isVisible() || !action->isEnabled())
                return;
            // A data window writes its entries back first, so that the menu's states see them;
            // a refused entry keeps the menu closed.
            if (auto* child = qobject_cast<TMdiChild*>(from.data()); child && !child->CommitEntries())
                return;
            // The menu drops down over the main window, which stays where it is in the
            // stacking order: the window the key came from stays in view.
            menuBar->setActiveAction(action);
        });
    }
}

void ForwardCommandKeys(QWidget& window, QWidget& owner)
{
    for (QAction* command : owner.findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        if (command->shortcut().isEmpty())
            continue;
        auto* shortcut = new QShortcut(command->shortcut(), &window);
        shortcut->setContext(Qt::WindowShortcut);
        QPointer<QAction> action(command);
        QObject::connect(shortcut, &QShortcut::activated, &window, [action] {
            if (action && action->isVisible() && action->isEnabled())
                action->trigger();
        });
    }
}

}  // namespace quarn
