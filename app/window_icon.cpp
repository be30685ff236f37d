// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The theme's icon, looked up after the first frame.
#include "app/window_icon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace {

void takeThemeIcon(QWidget* window)
{
    const QIcon themed = QIcon::fromTheme(QStringLiteral(SKYBALLER_APP_ID));
    if (themed.isNull() || themed.availableSizes().isEmpty())
        return;
    QApplication::setWindowIcon(themed);
    window->setWindowIcon(themed);
}

// Waits for the window's first paint; the lookup runs once that frame is
// complete and on its way, in the next turn of the event loop.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Once: a second paint before this watch is gone looks up nothing more.
            watched->removeEventFilter(this);
            auto* window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, window, [window] { takeThemeIcon(window); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void takeThemeIconAfterFirstFrame(QWidget* window)
{
    new FirstFrameWatch(window);
}
