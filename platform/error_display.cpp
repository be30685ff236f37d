// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The modal error box, and the way back to normal input after it.
#include "platform/error_display.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <utility>

namespace {

// A modal box opened during a mouse press (an edit box's exit raised by a
// click elsewhere) swallows the release; once the box is closed, Qt goes on
// to deliver that press, which would leave a push button down or set a
// scroll bar's arrow repeating to its end. That resumed press comes before
// the event loop turns again, so it is eaten then and only then.
class ResumedPressFilter : public QObject {
public:
    explicit ResumedPressFilter(QObject* parent) : QObject(parent)
    {
        parent->installEventFilter(this);
        QTimer::singleShot(0, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        parent()->removeEventFilter(this);
        deleteLater();
        return true;
    }
};

void showModalBox(const QString& caption, const QString& text, const QString& spoken)
{
    const bool pressed = QGuiApplication::mouseButtons() != Qt::NoButton;
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    // A screen reader reads the box's text from the label that shows it.
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == text)
            label->setAccessibleName(spoken);
    box.exec();
    if (pressed)
        new ResumedPressFilter(qApp);
}

ErrorBox& currentBox()
{
    static ErrorBox box = showModalBox;
    return box;
}

} // namespace

ErrorBox setErrorBox(ErrorBox box)
{
    return std::exchange(currentBox(), std::move(box));
}

void showError(const QString& message, const QString& spoken)
{
    currentBox()(QGuiApplication::applicationDisplayName(), message + QLatin1Char('.'),
                 (spoken.isEmpty() ? message : spoken) + QLatin1Char('.'));
}
