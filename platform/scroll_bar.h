// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A horizontal scroll bar as the window toolkit's: every scroll action
// reported with its kind and the new position, which the handler may move.
#pragma once

#include <QScrollBar>

// The kind of a scroll action.
enum class TScrollCode {
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll
};

// A horizontal scroll bar that reports every scroll action with the new
// position, already clamped to the range; the handler may change the position,
// which the bar then takes. A position set by the program reports nothing.
class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    TScrollBar(QWidget* parent, const QRect& bounds, int min, int max, int position, int largeChange);

    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }

signals:
    void scrolled(TScrollCode code, int& position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void report(TScrollCode code);
    void onAction(int action);

    int wheelTurn_ = 0;
};
