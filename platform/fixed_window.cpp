// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Undoing a maximised state the moment the window reports it.
#include "platform/fixed_window.h"

#include <QEvent>
#include <QWidget>

namespace {

class MaximiseUndoer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->windowState() & Qt::WindowMaximized)
                window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
        }
        return false;
    }
};

} // namespace

void keepFromMaximising(QWidget* window)
{
    window->installEventFilter(new MaximiseUndoer(window));
}
