// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Clicks and wheel turns given while a handler held the window, sent where
// they were aimed.
#include "platform/held_input.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

namespace {

// Input times are 32-bit milliseconds that wrap around.
bool isLater(std::uint32_t time, std::uint32_t than)
{
    return static_cast<std::int32_t>(time - than) > 0;
}

} // namespace

HeldInput::HeldInput(QWidget* window) : QObject(window), window_(window)
{
    qApp->installEventFilter(this);
}

HeldInput::Hold::Hold(HeldInput& input) : input_(input)
{
    input_.shownThen_.clear();
    for (QWidget* control : input_.window_->findChildren<QWidget*>())
        if (!control->isWindow() && control->isVisible())
            input_.shownThen_.insert(control, control->geometry());
}

HeldInput::Hold::~Hold()
{
    input_.held_ = true;
    input_.heldUntil_ = input_.inputTimeNow();
}

std::uint32_t HeldInput::inputTimeNow() const
{
    // Never ahead of the window system: the last input was given at its
    // time, and some time before we saw it.
    return lastInputTime_ + (sinceLastInput_.isValid() ? std::uint32_t(sinceLastInput_.elapsed()) : 0);
}

QWidget* HeldInput::shownThenAt(QPoint at) const
{
    // As the window finds the control under a point, with the controls and
    // places of back then: the last-created child on top.
    QWidget* widget = window_;
    for (;;) {
        QWidget* hit = nullptr;
        const QObjectList& children = widget->children();
        for (auto child = children.crbegin(); child != children.crend() && !hit; ++child) {
            const auto shown = shownThen_.constFind(qobject_cast<QWidget*>(*child));
            if (shown != shownThen_.cend() && shown->contains(at))
                hit = static_cast<QWidget*>(*child);
        }
        if (!hit)
            return widget;
        at -= shownThen_.value(hit).topLeft();
        widget = hit;
    }
}

std::optional<QWidget*> HeldInput::aimedElsewhere(QPoint at, std::uint32_t given)
{
    if (!held_ || isLater(given, heldUntil_)) {
        held_ = false;
        return std::nullopt;
    }
    QWidget* then = shownThenAt(at);
    QWidget* shown = window_->childAt(at);
    if (then == (shown ? shown : window_))
        return std::nullopt;
    // A control hidden since gets nothing.
    return then->isVisible() ? then : nullptr;
}

void HeldInput::resend(QWidget* to, const QMouseEvent* event) const
{
    QMouseEvent copy(event->type(), to->mapFrom(window_, event->position()), event->scenePosition(),
                     event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                     event->pointingDevice());
    copy.setTimestamp(event->timestamp());
    QCoreApplication::sendEvent(to, &copy);
}

void HeldInput::resend(QWidget* to, const QWheelEvent* event) const
{
    QWheelEvent copy(to->mapFrom(window_, event->position()), event->globalPosition(), event->pixelDelta(),
                     event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                     event->source(), event->pointingDevice());
    copy.setTimestamp(event->timestamp());
    QCoreApplication::sendEvent(to, &copy);
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event)
{
    if (!event->isInputEvent())
        return false;
    const auto given = static_cast<std::uint32_t>(static_cast<const QInputEvent*>(event)->timestamp());
    const std::uint32_t now = inputTimeNow();
    lastInputTime_ = !sinceLastInput_.isValid() || isLater(given, now) ? given : now;
    sinceLastInput_.start();
    if (watched != window_->windowHandle())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const std::optional<QWidget*> aimed = aimedElsewhere(mouse->position().toPoint(), given);
        if (!aimed)
            return false;
        // The release goes where the press went, or nowhere with it.
        reroutingRelease_ = true;
        releaseTo_ = *aimed;
        if (releaseTo_)
            resend(releaseTo_, mouse);
        return true;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const std::optional<QWidget*> aimed = aimedElsewhere(wheel->position().toPoint(), given);
        if (!aimed)
            return false;
        if (*aimed)
            resend(*aimed, wheel);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!reroutingRelease_)
            return false;
        reroutingRelease_ = false;
        if (releaseTo_ && releaseTo_->isVisible())
            resend(releaseTo_, static_cast<QMouseEvent*>(event));
        return true;
    default:
        return false;
    }
}
