// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The game on a Wayland compositor through Qt's Wayland plugin: its window
// keeps 610 x 470 whatever the title bar asks, and a battle reaches the
// compositor's screen.
#include "test_support.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// The compositor's whole screen, from its screenshooter; null on failure.
QImage compositorScreen()
{
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return {};
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return shots.size() == 1 ? QImage(folder.filePath(shots.first())) : QImage();
}

int pixelsOfColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

    void windowKeepsItsSize()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.size(), QSize(610, 470));
        QWindow* window = form.windowHandle();
        QCOMPARE(window->minimumSize(), QSize(610, 470));
        QCOMPARE(window->maximumSize(), QSize(610, 470));

        // What the maximise button of Qt's own title bar does.
        window->setWindowStates(window->windowStates() ^ Qt::WindowMaximized);
        QTest::qWait(500);
        QCOMPARE(form.size(), QSize(610, 470));
        QVERIFY(!(window->windowStates() & Qt::WindowMaximized));
    }

    void battleReachesTheScreen()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.Image, Qt::LeftButton, {}, QPoint(300, 30));
        QVERIFY(!form.Label7->isVisible());
        QVERIFY(form.GroupBox1->isVisible() || form.GroupBox2->isVisible());
        // The ground and both tanks, in their exact colours: a blurred or
        // scaled picture would not keep them.
        QImage screen;
        QTRY_VERIFY_WITH_TIMEOUT(pixelsOfColour(screen = compositorScreen(), qRgb(0, 255, 0)) > 10000, 10000);
        QVERIFY(pixelsOfColour(screen, qRgb(0, 0, 255)) > 100);
        QVERIFY(pixelsOfColour(screen, qRgb(255, 0, 0)) > 100);
    }
};

SKYBALLER_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
