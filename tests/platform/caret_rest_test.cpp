// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The caret's rest: it stops blinking and stays shown after a spell without
// input, blinks again on any input, and a spell restarts with each input.
#include "platform/caret_rest.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

using namespace std::chrono_literals;

namespace {

class Box : public QLineEdit {
public:
    using QLineEdit::cursorRect;

    // Whether the caret's column holds any dark pixel.
    bool caretShown()
    {
        const QImage picture = grab().toImage();
        const QRect caret = cursorRect();
        for (int y = caret.top(); y <= caret.bottom(); ++y)
            for (int x = caret.left(); x <= caret.right(); ++x)
                if (qGray(picture.pixel(x, y)) < 128)
                    return true;
        return false;
    }
};

} // namespace

class CaretRestTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        flashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
        if (flashTime_ < 200)
            QSKIP("the platform's caret does not blink");
        box_ = std::make_unique<Box>();
        box_->setText(QStringLiteral("70"));
        box_->show();
        box_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box_.get()));
        box_->setFocus();
    }
    void cleanup() { box_.reset(); }

    void restsShownAfterASpellWithoutInput()
    {
        CaretRest rest(300ms);
        QTRY_VERIFY(rest.resting());
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        // Seen over two blink periods, the caret never goes out.
        for (int look = 0; look < 8; ++look) {
            QVERIFY(box_->caretShown());
            QTest::qWait(flashTime_ / 4);
        }
    }

    void inputBringsTheBlinkBack_data()
    {
        QTest::addColumn<bool>("key");
        QTest::newRow("a key") << true;
        QTest::newRow("a click") << false;
    }
    void inputBringsTheBlinkBack()
    {
        QFETCH(bool, key);
        CaretRest rest(300ms);
        QTRY_VERIFY(rest.resting());
        if (key)
            QTest::keyClick(box_.get(), Qt::Key_End);
        else
            QTest::mouseClick(box_.get(), Qt::LeftButton);
        QVERIFY(!rest.resting());
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flashTime_);
        // The spell starts again, and so does the rest after it.
        QTRY_VERIFY(rest.resting());
    }

    void inputRestartsTheSpell()
    {
        CaretRest rest(2s);
        QTest::qWait(1000);
        QTest::keyClick(box_.get(), Qt::Key_End);
        QTest::qWait(1500);
        QVERIFY(!rest.resting());
    }

    void endingTheRestBringsTheBlinkBack()
    {
        {
            CaretRest rest(300ms);
            QTRY_VERIFY(rest.resting());
        }
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flashTime_);
    }

private:
    int flashTime_ = 0;
    std::unique_ptr<Box> box_;
};

QTEST_MAIN(CaretRestTest)
#include "caret_rest_test.moc"
