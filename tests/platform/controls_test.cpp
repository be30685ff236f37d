// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Control kinds: labels that size themselves and take clicks.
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
        // The box starts at x 248 and is 15 wide, so its right edge lies at 248 + 15 = 263;
        // alignment decides which of these two edges must stay put while the width follows the
        // caption.
        TLabel label(&parent, {248, 24, 15, 16}, QStringLiteral("0"), windowFont(FontFace::Gothic, 16), 0,
                     rightAligned ? Qt::AlignRight : Qt::AlignLeft);
        const int edge = rightAligned ? 263 : 248;
        // QRect::right() is the last column inside the label, so adding one gives the exclusive
        // edge that matches x() + width(), the 263 held for the right-aligned row.
        auto edgeOf = [&] { return rightAligned ? label.geometry().right() + 1 : label.x(); };
        QCOMPARE(edgeOf(), edge);
        // Two, three and then one character make the label grow, grow again and shrink; each time
        // its size must match the font's metrics for the new caption exactly, and the anchored
        // edge and the top at 24 must not move.
        for (const QString& caption : {QStringLiteral("10"), QStringLiteral("123"), QStringLiteral("7")}) {
            label.setCaption(caption);
            const QFontMetrics metrics(label.font());
            QCOMPARE(label.size(), QSize(metrics.horizontalAdvance(caption), metrics.height()));
            QCOMPARE(edgeOf(), edge);
            QCOMPARE(label.y(), 24);
        }
        // A new font alone, with no new caption, must resize the label to the caption it already
        // shows, still keeping the same edge.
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
        // Six blanks must add more than 12 pixels, so the label cannot be measuring the caption
        // with its blanks trimmed.
        QVERIFY(padded.width() > bare.width() + 6 * 2);
    }

    void labelClickIsAPressAndReleaseOfTheMainButtonOverIt_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<int>("clicks");
        // Only a left press and release both inside count; the release at x 500 lies well past the
        // label's 50-pixel width.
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
        // The press is always at (3, 3), inside the 50 by 20 label; only the release point and the
        // button differ between rows.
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
        // The label fills its own background, so it paints over whatever lies beneath it instead
        // of showing through.
        QVERIFY(label.autoFillBackground());
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
        label.setFontColor(0x00FF0000);
        QCOMPARE(label.fontColor(), TColor(0x00FF0000));
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
};

int main(int argc, char* argv[])
{
    // The labels are widgets, so the application object must exist before any test slot runs.
    QApplication app(argc, argv);
    ControlsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "controls_test.moc"
