// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The picture: it shows its surface exactly and takes clicks.
#include "platform/picture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    // The surface is created at its first use with the picture's size, and
    // the screen shows its colours exactly, unscaled from the top left.
    void pictureShowsItsSurfaceExactly()
    {
        QWidget window;
        window.resize(610, 470);
        TImage image(&window, {0, 0, 610, 400});
        window.show();
        // No surface exists until canvas() is first called.
        QVERIFY(!image.hasCanvas());
        Surface& canvas = image.canvas();
        QCOMPARE(QSize(canvas.width(), canvas.height()), QSize(610, 400));
        // A second call hands back the same surface rather than making another.
        QCOMPARE(&image.canvas(), &canvas);
        // Each TColor keeps red in its low byte, then green, then blue, so 0x00123456 must show as
        // red 0x56, green 0x34 and blue 0x12.
        const std::pair<TColor, QColor> colours[] = {
            {0x000000FF, QColor(255, 0, 0)},   {0x00FF0000, QColor(0, 0, 255)}, {0x0000FF00, QColor(0, 255, 0)},
            {0x00808000, QColor(0, 128, 128)}, {0x00000080, QColor(128, 0, 0)}, {0x00123456, QColor(0x56, 0x34, 0x12)}};
        int x = 0;
        for (const auto& [colour, expected] : colours) {
            canvas.setBrushColor(colour);
            // Right and bottom are exclusive, so this paints only the one pixel (x, 0).
            canvas.fillRect(x, 0, x + 1, 1);
            ++x;
        }
        canvas.setBrushColor(0x0000FF00);
        // The last pixel (609, 399) must show at that same place on screen, which rules out any
        // scaling or offset.
        canvas.fillRect(609, 399, 610, 400);
        // The widget is repainted before it is grabbed, so the grab shows what the surface holds
        // now.
        image.repaintNow();
        const QImage shown = image.grab().toImage();
        x = 0;
        for (const auto& [colour, expected] : colours)
            QCOMPARE(shown.pixelColor(x++, 0), expected);
        QCOMPARE(shown.pixelColor(609, 399), QColor(0, 255, 0));
        // An untouched pixel keeps the white of a fresh surface.
        QCOMPARE(shown.pixelColor(300, 200), QColor(255, 255, 255));
    }

    void pictureClickIsAPressAndReleaseOverIt()
    {
        QWidget window;
        TImage image(&window, {0, 0, 610, 400});
        window.show();
        QSignalSpy spy(&image, &TImage::clicked);
        QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(300, 200));
        QTest::mouseClick(&image, Qt::RightButton, {}, QPoint(300, 200));
        // Only the left click is counted; the right click is ignored.
        QCOMPARE(spy.count(), 1);
    }
};

int main(int argc, char* argv[])
{
    // The picture is a widget, so the application object must exist before any test slot runs.
    QApplication app(argc, argv);
    PictureTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "picture_test.moc"
