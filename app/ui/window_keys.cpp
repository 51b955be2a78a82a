#include "app/ui/window_keys.h"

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
    window.installEventFilter(new TCloseKeys(window));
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
        QObject::connect(shortcut, &QShortcut::activated, &window, [menuBar, main, action] {
            if (!menuBar || !main || !action || !action->isVisible() || !action->isEnabled())
                return;
            main->raise();
            main->activateWindow();
            menuBar->setActiveAction(action);
        });
    }
}

}  // namespace quarn
