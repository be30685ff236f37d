// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The caret's rest: after a spell without input the edit boxes' caret stops
// blinking and stays shown, so that a game left alone wakes for nothing; any
// input sets it blinking again.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

// Watches the application's input while alive; rests the caret after a
// spell of that length without any.
class CaretRest : public QObject {
public:
    explicit CaretRest(std::chrono::milliseconds spell, QObject* parent = nullptr);
    ~CaretRest() override;

    bool resting() const { return resting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rest();

    QTimer spell_;
    // The desktop's blink period, which the caret takes again after a rest.
    int flashTime_ = 0;
    bool resting_ = false;
};

// Rests the caret after 10 s without input, as the desktop's own text boxes
// do, for as long as the application runs.
void restCaretWhenIdle();
