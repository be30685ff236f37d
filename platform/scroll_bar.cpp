// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The scroll bar: Qt's slider actions, keys and wheel mapped to scroll codes.
#include "platform/scroll_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

TScrollBar::TScrollBar(QWidget* parent, const QRect& bounds, int min, int max, int position, int largeChange)
    : QScrollBar(Qt::Horizontal, parent)
{
    setGeometry(bounds);
    setRange(min, max);
    setValue(position);
    setSingleStep(1);
    setPageStep(largeChange);
    // A tab stop, and a click on it takes the focus (running an edit box's
    // exit first), as on the desktop the layout was made for.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::actionTriggered, this, &TScrollBar::onAction);
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { report(TScrollCode::scPosition); });
}

void TScrollBar::report(TScrollCode code)
{
    int position = sliderPosition();
    emit scrolled(code, position);
    setSliderPosition(position);
}

void TScrollBar::onAction(int action)
{
    switch (action) {
    case SliderSingleStepSub:
        return report(TScrollCode::scLineUp);
    case SliderSingleStepAdd:
        return report(TScrollCode::scLineDown);
    case SliderPageStepSub:
        return report(TScrollCode::scPageUp);
    case SliderPageStepAdd:
        return report(TScrollCode::scPageDown);
    case SliderToMinimum:
        return report(TScrollCode::scTop);
    case SliderToMaximum:
        return report(TScrollCode::scBottom);
    case SliderMove:
        return report(TScrollCode::scTrack);
    default:
        return;
    }
}

void TScrollBar::keyPressEvent(QKeyEvent* event)
{
    // Qt swaps Left and Right on a horizontal bar; here they go the natural way.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return triggerAction(SliderSingleStepSub);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return triggerAction(SliderSingleStepAdd);
    case Qt::Key_PageUp:
        return triggerAction(SliderPageStepSub);
    case Qt::Key_PageDown:
        return triggerAction(SliderPageStepAdd);
    case Qt::Key_Home:
        return triggerAction(SliderToMinimum);
    case Qt::Key_End:
        return triggerAction(SliderToMaximum);
    default:
        return QScrollBar::keyPressEvent(event);
    }
}

void TScrollBar::keyReleaseEvent(QKeyEvent* event)
{
    QScrollBar::keyReleaseEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!event->isAutoRepeat())
            report(TScrollCode::scEndScroll);
        break;
    default:
        break;
    }
}

void TScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        report(TScrollCode::scEndScroll);
}

void TScrollBar::wheelEvent(QWheelEvent* event)
{
    // One notch is one small step: away from the user goes back, towards the
    // user forward, as on every scroll bar.
    wheelTurn_ += event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    while (wheelTurn_ >= QWheelEvent::DefaultDeltasPerStep) {
        wheelTurn_ -= QWheelEvent::DefaultDeltasPerStep;
        triggerAction(SliderSingleStepSub);
    }
    while (wheelTurn_ <= -QWheelEvent::DefaultDeltasPerStep) {
        wheelTurn_ += QWheelEvent::DefaultDeltasPerStep;
        triggerAction(SliderSingleStepAdd);
    }
    report(TScrollCode::scEndScroll);
    event->accept();
}
