// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Clicks and wheel turns that waited while a handler held the window: each
// goes to what was under the pointer when it was given.
#include "platform/held_input.h"
#include "test_support.h"

#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// A button that notes the clicks and wheel turns it takes.
class Control : public QPushButton {
public:
    Control(const char* name, QWidget* window, QStringList& took)
        : QPushButton(QLatin1String(name), window), took_(took)
    {
        connect(this, &QPushButton::clicked, this, [this] { took_ << text() + u" click"_s; });
    }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        took_ << text() + u" wheel"_s;
        event->accept();
    }

private:
    QStringList& took_;
};

// Queues a notch of the wheel on the window, given at that input time.
void postWheel(QWidget& window, QPoint at, ulong given)
{
    auto* wheel = new QWheelEvent(QPointF(at), window.windowHandle()->mapToGlobal(QPointF(at)), {}, {0, 120},
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    wheel->setTimestamp(given);
    QCoreApplication::postEvent(window.windowHandle(), wheel);
}

} // namespace

class HeldInputTest : public QObject {
    Q_OBJECT

private slots:
    // While the window was held, "over" appeared on top of "under" and "late"
    // took the place of "gone".
    void inputGoesWhereItWasGiven_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("givenWhileHeld");
        QTest::addColumn<QStringList>("took");
        for (const QString& input : {u"click"_s, u"wheel"_s}) {
            const auto row = [&input](const char* name) -> QTestData& {
                return QTest::addRow("%s %s", qPrintable(input), name) << input;
            };
            row("while held: the control shown then, not the one on it now")
                << QPoint(50, 50) << true << QStringList{u"under "_s + input};
            row("while held: nothing, when the control then is hidden now") << QPoint(150, 50) << true << QStringList{};
            row("afterwards: the control shown now") << QPoint(50, 50) << false << QStringList{u"over "_s + input};
            row("afterwards: the control in the hidden one's place")
                << QPoint(150, 50) << false << QStringList{u"late "_s + input};
        }
    }
    void inputGoesWhereItWasGiven()
    {
        QFETCH(QString, input);
        QFETCH(QPoint, at);
        QFETCH(bool, givenWhileHeld);
        QFETCH(QStringList, took);
        QWidget window;
        window.setFixedSize(200, 100);
        auto* held = new HeldInput(&window);
        QStringList taken;
        auto control = [&](const char* name, QRect bounds) {
            auto* made = new Control(name, &window, taken);
            made->setGeometry(bounds);
            return made;
        };
        control("under", {0, 0, 100, 100});
        Control* gone = control("gone", {100, 0, 100, 100});
        Control* over = control("over", {0, 0, 100, 100});
        Control* late = control("late", {100, 0, 100, 100});
        over->hide();
        late->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The click that started the handler, at input time 1000.
        QMouseEvent started(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)),
                            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        started.setTimestamp(1000);
        QCoreApplication::sendEvent(window.windowHandle(), &started);
        {
            const HeldInput::Hold hold(*held);
            QTest::qSleep(20);
            over->show();
            late->show();
            gone->hide();
        }
        const ulong given = givenWhileHeld ? 1010 : 60000;
        if (input == u"click") {
            postPress(window, at, given);
            QCoreApplication::processEvents();
            QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
        } else {
            postWheel(window, at, given);
            QCoreApplication::processEvents();
        }
        QCOMPARE(taken, took);
    }
};

SKYBALLER_TEST_MAIN(HeldInputTest)
#include "held_input_test.moc"
