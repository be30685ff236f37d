// Clicks that waited while a handler held the window: each goes to what was
// under the pointer when it was given.
#include "platform/held_input.h"
#include "test_support.h"

#include <QPushButton>
#include <QTest>

class HeldInputTest : public QObject {
    Q_OBJECT

private slots:
    // While the window was held, "over" appeared on top of "under" and "late"
    // took the place of "gone".
    void clickGoesWhereItWasGiven_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("givenWhileHeld");
        QTest::addColumn<QStringList>("clicked");
        QTest::newRow("while held: the control shown then, not the one on it now")
            << QPoint(50, 50) << true << QStringList{"under"};
        QTest::newRow("while held: nothing, when the control then is hidden now")
            << QPoint(150, 50) << true << QStringList{};
        QTest::newRow("afterwards: the control shown now") << QPoint(50, 50) << false << QStringList{"over"};
        QTest::newRow("afterwards: the control in the hidden one's place")
            << QPoint(150, 50) << false << QStringList{"late"};
    }
    void clickGoesWhereItWasGiven()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, givenWhileHeld);
        QFETCH(QStringList, clicked);
        QWidget window;
        window.setFixedSize(200, 100);
        auto* input = new HeldInput(&window);
        QStringList clicks;
        auto button = [&](const char* name, QRect bounds) {
            auto* control = new QPushButton(QLatin1String(name), &window);
            control->setGeometry(bounds);
            connect(control, &QPushButton::clicked, this, [&clicks, name] { clicks << QLatin1String(name); });
            return control;
        };
        button("under", {0, 0, 100, 100});
        QPushButton* gone = button("gone", {100, 0, 100, 100});
        QPushButton* over = button("over", {0, 0, 100, 100});
        QPushButton* late = button("late", {100, 0, 100, 100});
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
            const HeldInput::Hold hold(*input);
            QTest::qSleep(20);
            over->show();
            late->show();
            gone->hide();
        }
        postPress(window, at, givenWhileHeld ? 1010 : 60000);
        QCoreApplication::processEvents();
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(clicks, clicked);
    }
};

SKYBALLER_TEST_MAIN(HeldInputTest)
#include "held_input_test.moc"
