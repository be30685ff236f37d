// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The window toolkit's control kinds, over Qt widgets, with the behaviour
// the game relies on: labels that size themselves and take clicks, an edit
// box that reports leaving it, framed panels and the fire buttons' Enter;
// the picture and the scroll bar have files of their own.
#pragma once

#include "platform/surface.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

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
