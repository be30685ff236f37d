// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Control kinds: labels that size themselves and take clicks, and the
// picture that shows its surface exactly.
#include "platform/controls.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void labelSizesItselfToItsCaption_data()
    {
        QTest::addColumn<bool>("rightAligned");
        QTest::newRow("left-aligned keeps its left edge") << false;
        QTest::newRow("right-aligned keeps its right edge") << true;
    }
    void labelSizesItselfToItsCaption()
    {
        QFETCH(bool, rightAligned);
        QWidget parent;
        TLabel label(&parent, {248, 24, 15, 16}, QStringLiteral("0"), windowFont(FontFace::Gothic, 16), 0,
                     rightAligned ? Qt::AlignRight : Qt::AlignLeft);
        const int edge = rightAligned ? 263 : 248;
        auto edgeOf = [&] { return rightAligned ? label.geometry().right() + 1 : label.x(); };
        QCOMPARE(edgeOf(), edge);
        for (const QString& caption : {QStringLiteral("10"), QStringLiteral("123"), QStringLiteral("7")}) {
            label.setCaption(caption);
            const QFontMetrics metrics(label.font());
            QCOMPARE(label.size(), QSize(metrics.horizontalAdvance(caption), metrics.height()));
            QCOMPARE(edgeOf(), edge);
            QCOMPARE(label.y(), 24);
        }
        label.setFont(windowFont(FontFace::Mincho, 32));
        const QFontMetrics big(label.font());
        QCOMPARE(label.size(), QSize(big.horizontalAdvance(QStringLiteral("7")), big.height()));
        QCOMPARE(edgeOf(), edge);
    }

    // Blanks count: a caption such as "   ?   " is shown with its blanks.
    void labelKeepsBlanksInItsWidth()
    {
        QWidget parent;
        const QFont font = windowFont(FontFace::Gothic, 15);
        TLabel bare(&parent, {0, 0, 1, 1}, QStringLiteral("?"), font, 0);
        TLabel padded(&parent, {0, 0, 1, 1}, QStringLiteral("   ?   "), font, 0);
        QVERIFY(padded.width() > bare.width() + 6 * 2);
    }

    void labelClickIsAPressAndReleaseOfTheMainButtonOverIt_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left, released inside") << Qt::LeftButton << QPoint(3, 3) << 1;
        QTest::newRow("left, released outside") << Qt::LeftButton << QPoint(500, 3) << 0;
        QTest::newRow("right button") << Qt::RightButton << QPoint(3, 3) << 0;
    }
    void labelClickIsAPressAndReleaseOfTheMainButtonOverIt()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, releaseAt);
        QFETCH(int, clicks);
        QWidget parent;
        TLabel label(&parent, {10, 10, 50, 20}, QStringLiteral("click here."), windowFont(FontFace::Gothic, 19), 0);
        parent.show();
        QSignalSpy spy(&label, &TLabel::clicked);
        QTest::mousePress(&label, button, {}, QPoint(3, 3));
        QTest::mouseRelease(&label, button, {}, releaseAt);
        QCOMPARE(spy.count(), clicks);
    }

    void labelIsOpaqueInItsColour()
    {
        QWidget parent;
        parent.resize(200, 50);
        TLabel label(&parent, {0, 0, 1, 1}, QStringLiteral("Player 2 Win!!"), windowFont(FontFace::Mincho, 32),
                     0x000000FF);
        QVERIFY(label.autoFillBackground());
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
        label.setFontColor(0x00FF0000);
        QCOMPARE(label.fontColor(), TColor(0x00FF0000));
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }

    // The surface is created at its first use with the picture's size, and
    // the screen shows its colours exactly, unscaled from the top left.
    void pictureShowsItsSurfaceExactly()
    {
        QWidget window;
        window.resize(610, 470);
        TImage image(&window, {0, 0, 610, 400});
        window.show();
        QVERIFY(!image.hasCanvas());
        Surface& canvas = image.canvas();
        QCOMPARE(QSize(canvas.width(), canvas.height()), QSize(610, 400));
        QCOMPARE(&image.canvas(), &canvas);
        const std::pair<TColor, QColor> colours[] = {
            {0x000000FF, QColor(255, 0, 0)},   {0x00FF0000, QColor(0, 0, 255)}, {0x0000FF00, QColor(0, 255, 0)},
            {0x00808000, QColor(0, 128, 128)}, {0x00000080, QColor(128, 0, 0)}, {0x00123456, QColor(0x56, 0x34, 0x12)}};
        int x = 0;
        for (const auto& [colour, expected] : colours) {
            canvas.setBrushColor(colour);
            canvas.fillRect(x, 0, x + 1, 1);
            ++x;
        }
        canvas.setBrushColor(0x0000FF00);
        canvas.fillRect(609, 399, 610, 400);
        image.repaintNow();
        const QImage shown = image.grab().toImage();
        x = 0;
        for (const auto& [colour, expected] : colours)
            QCOMPARE(shown.pixelColor(x++, 0), expected);
        QCOMPARE(shown.pixelColor(609, 399), QColor(0, 255, 0));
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
        QCOMPARE(spy.count(), 1);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ControlsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "controls_test.moc"
