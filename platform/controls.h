// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The window toolkit's control kinds, over Qt widgets, with the behaviour
// the game relies on: labels that size themselves and take clicks, an edit
// box that reports leaving it, a scroll bar whose handler may move the
// position, a picture that keeps its own surface, framed panels.
#pragma once

#include "platform/surface.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QStringList>

#include <memory>

QColor toQColor(TColor color);

// The two faces of the window, asked for by name first and then by the
// stand-ins with the same metrics; height is the character height in pixels.
enum class FontFace { Gothic, Mincho };
QFont windowFont(FontFace face, int pixelHeight);

// A press and a release of the main mouse button over the control.
class ClickRecognizer {
public:
    void press(const QMouseEvent* event);
    // True when the release completes a click.
    bool release(const QMouseEvent* event, const QWidget* control);

private:
    bool pressed_ = false;
};

// A text that sizes itself to its caption whenever caption or font change,
// keeping its left edge, or its right edge when right-aligned. Opaque, so
// it hides what lies beneath, and clickable.
class TLabel : public QLabel {
    Q_OBJECT
public:
    // bounds as laid out; the label then sizes itself to its caption.
    TLabel(QWidget* parent, const QRect& bounds, const QString& caption, const QFont& font, TColor color,
           Qt::Alignment alignment = Qt::AlignLeft);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    void setFontColor(TColor color);
    TColor fontColor() const { return fontColor_; }

signals:
    void clicked();

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void autoSize();

    TColor fontColor_;
    ClickRecognizer click_;
};

// An edit box that reports when the keyboard focus leaves it for another
// control of the window (not when the user switches to another application),
// whether or not the window is active at that moment.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    TEdit(QWidget* parent, const QRect& bounds, const QString& text, const QFont& font);
    ~TEdit() override;

signals:
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Follows the window's focus child, which keys go to.
    void focusChildChanged(QObject* focus);
    QMetaObject::Connection focusWatch_;
    bool holdsFocus_ = false;
};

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
// position, already held to the range; the handler may change the position,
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

// The battlefield picture: shows its surface unscaled from its top-left
// corner, or the window's background until the surface exists.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(QWidget* parent, const QRect& bounds);

    // The drawing surface, created at its first use with the picture's size.
    Surface& canvas();
    bool hasCanvas() const { return surface_ != nullptr; }
    // Brings the screen up to date with the surface before returning.
    void repaintNow();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Surface> surface_;
    QRegion stale_;
    ClickRecognizer click_;
};

// A group box whose title is drawn in its font colour over an etched frame.
class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    TGroupBox(QWidget* parent, const QRect& bounds, const QString& caption, const QFont& font, TColor color);

    TColor titleColor() const { return titleColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Kept out of the palette, which the box's controls would inherit.
    TColor titleColor_;
};

// A raised panel with a one-pixel bevel.
class TPanel : public QFrame {
    Q_OBJECT
public:
    TPanel(QWidget* parent, const QRect& bounds);
};

// Makes Enter (Return or the keypad's) click the push button while it has
// the focus, as the desktop's buttons do: once a press, like Space, so a
// key held down does not fire again and again.
void clickOnEnter(QPushButton* button);

// Whether the control itself is set visible, whatever its parents are:
// the state a panel swap tests, also before the window is shown.
inline bool isSetVisible(const QWidget* control)
{
    return control->isVisibleTo(control->parentWidget());
}
