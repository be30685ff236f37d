// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The caret's rest over Qt's blink period: a period of 0 keeps the caret shown.
#include "platform/caret_rest.h"

#include <QApplication>
#include <QEvent>
#include <QStyleHints>

namespace {

// Only key, mouse, wheel, touch and tablet events count as input; focus, paint or timer events
// leave the caret resting.
bool isInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

// The desktop's blink period is read here, before any rest can set it to 0, so it is the value put
// back later.
CaretRest::CaretRest(std::chrono::milliseconds spell, QObject* parent)
    : QObject(parent), flashTime_(QGuiApplication::styleHints()->cursorFlashTime())
{
    spell_.setSingleShot(true);
    spell_.setInterval(spell);
    connect(&spell_, &QTimer::timeout, this, &CaretRest::rest);
    spell_.start();
    // Filtering the whole application sees input aimed at any widget, not just this object's.
    qApp->installEventFilter(this);
}

CaretRest::~CaretRest()
{
    // Once the application is going, there is no caret left to blink.
    if (resting_ && QCoreApplication::instance())
        QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event)
{
    if (isInput(event)) {
        if (resting_) {
            resting_ = false;
            QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
        }
        // Restarting a running single-shot timer moves its timeout, so the spell always counts
        // from the latest input.
        spell_.start();
    }
    // The event is never consumed; the filter only watches.
    return QObject::eventFilter(watched, event);
}

void CaretRest::rest()
{
    resting_ = true;
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void restCaretWhenIdle()
{
    // Parented to the application object, so it lives until that object is destroyed.
    new CaretRest(std::chrono::seconds(10), qApp);
}
