// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Clicks and wheel turns that wait while a handler holds the window: each
// goes to the control that was under the pointer when it was given, not to
// one the handler has shown in that place meanwhile.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <optional>

// Watches the window's input. Qt routes a waiting click by what is shown
// when the click is handled; a click given during a shot's flight would
// otherwise press the other player's fire button that the outcome has put
// there. Input times are the window system's, in milliseconds.
class HeldInput : public QObject {
public:
    explicit HeldInput(QWidget* window);

    // While alive, a handler holds the window: clicks and wheel turns given
    // meanwhile are aimed at the controls shown when it began.
    class Hold {
    public:
        explicit Hold(HeldInput& input);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        HeldInput& input_;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window system's input time now, as far as the input seen tells.
    std::uint32_t inputTimeNow() const;
    // The control that was under the point when the hold began.
    QWidget* shownThenAt(QPoint at) const;
    // For input given at `at` while the window was held, the control shown
    // there then when it is not the one shown there now (nullptr when that
    // control is hidden since); nothing when the input goes its own way.
    std::optional<QWidget*> aimedElsewhere(QPoint at, std::uint32_t given);
    void resend(QWidget* to, const QMouseEvent* event) const;
    void resend(QWidget* to, const QWheelEvent* event) const;

    QWidget* window_;
    std::uint32_t lastInputTime_ = 0;
    QElapsedTimer sinceLastInput_;
    // The controls shown when the last hold began, with their geometry then.
    QHash<const QWidget*, QRect> shownThen_;
    bool held_ = false;
    std::uint32_t heldUntil_ = 0;
    // Where the release of a rerouted press goes; none when it is dropped.
    bool reroutingRelease_ = false;
    QPointer<QWidget> releaseTo_;
};
