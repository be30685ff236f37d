// The modal error box, and the way back to normal input after it.
#include "platform/error_display.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>

#include <utility>

namespace {

// A modal box opened during a mouse press swallows the release; when the box
// closes, Qt resumes the press, which would leave a push button down or set
// a scroll bar's arrow repeating to its end. The resumed press is eaten.
class ResumedPressFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (QGuiApplication::mouseButtons() == Qt::NoButton || event->type() == QEvent::MouseButtonRelease)
                deleteLater();
            return true;
        default:
            return false;
        }
    }
};

void showModalBox(const QString& caption, const QString& text)
{
    const bool pressed = QGuiApplication::mouseButtons() != Qt::NoButton;
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
    if (pressed && qApp)
        qApp->installEventFilter(new ResumedPressFilter(qApp));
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

void showError(const QString& message)
{
    currentBox()(QGuiApplication::applicationDisplayName(), message + QLatin1Char('.'));
}
