// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Control kinds over Qt widgets.
#include "platform/controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

QColor toQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QFont windowFont(FontFace face, int pixelHeight)
{
    QFont font;
    if (face == FontFace::Gothic)
        font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                          QStringLiteral("Noto Sans CJK JP"), QStringLiteral("sans-serif")});
    else
        font.setFamilies({QStringLiteral("ＭＳ 明朝"), QStringLiteral("MS Mincho"), QStringLiteral("IPAMincho"),
                          QStringLiteral("Noto Serif CJK JP"), QStringLiteral("serif")});
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    return font;
}

namespace {

void setTextColor(QWidget* widget, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    widget->setPalette(palette);
}

} // namespace

void ClickRecognizer::press(const QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

bool ClickRecognizer::release(const QMouseEvent* event, const QWidget* control)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && control->rect().contains(event->position().toPoint());
    pressed_ = false;
    return click;
}

TLabel::TLabel(QWidget* parent, const QRect& bounds, const QString& caption, const QFont& font, TColor color,
               Qt::Alignment alignment)
    : QLabel(caption, parent), fontColor_(color)
{
    setGeometry(bounds);
    setAlignment(alignment | Qt::AlignTop);
    setAutoFillBackground(true);
    setFont(font);
    setTextColor(this, color);
    // Sized once when created, from the real metrics of the font in use, so
    // that a stand-in font never clips the text.
    autoSize();
}

void TLabel::setCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    autoSize();
}

void TLabel::setFontColor(TColor color)
{
    fontColor_ = color;
    setTextColor(this, color);
}

void TLabel::autoSize()
{
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(text());
    // A right-aligned caption grows to the left.
    const int left = alignment().testFlag(Qt::AlignRight) ? geometry().right() + 1 - width : x();
    setGeometry(left, y(), width, metrics.height());
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        autoSize();
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    click_.press(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.release(event, this))
        emit clicked();
}

TEdit::TEdit(QWidget* parent, const QRect& bounds, const QString& text, const QFont& font) : QLineEdit(text, parent)
{
    setFont(font);
    setGeometry(bounds);
    // Keys go straight into the box as plain characters.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

TEdit::~TEdit()
{
    // The window's focus moves on while the widget is torn down, when this is
    // no longer a TEdit to tell.
    disconnect(focusWatch_);
}

void TEdit::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    if (QWindow* handle = window()->windowHandle(); handle && !focusWatch_)
        focusWatch_ = connect(handle, &QWindow::focusObjectChanged, this, &TEdit::focusChildChanged);
}

void TEdit::focusChildChanged(QObject* focus)
{
    // In a window that is not active (after a modal box on a display with no
    // window manager to hand the keyboard back) keys still reach the box, but
    // a click that moves the focus on sends it no focus-out: the box has been
    // left all the same. In an active window the focus-out follows. No focus
    // at all is the window being torn down, not the box being left.
    if (holdsFocus_ && focus && focus != this && QApplication::focusWidget() != this) {
        holdsFocus_ = false;
        emit exited();
    }
    holdsFocus_ = focus == this;
}

void TEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another application, and the box's own context menu, keep
    // the focus within the box as far as the window is concerned.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit exited();
}

namespace {

class EnterClicks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        if (!key->isAutoRepeat())
            static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

} // namespace

void clickOnEnter(QPushButton* button)
{
    button->installEventFilter(new EnterClicks(button));
}

TGroupBox::TGroupBox(QWidget* parent, const QRect& bounds, const QString& caption, const QFont& font, TColor color)
    : QGroupBox(caption, parent), titleColor_(color)
{
    setFont(font);
    setGeometry(bounds);
}

void TGroupBox::paintEvent(QPaintEvent*)
{
    // An etched frame through the middle of the title, the title on top.
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int middle = metrics.height() / 2;
    const QRect frame = rect().adjusted(0, middle, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    const QRect titleBox(8, 0, metrics.horizontalAdvance(title()) + 2, metrics.height());
    painter.fillRect(titleBox, palette().window());
    painter.setPen(toQColor(titleColor_));
    painter.drawText(titleBox, Qt::AlignCenter, title());
}

TPanel::TPanel(QWidget* parent, const QRect& bounds) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setGeometry(bounds);
}
