// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// What a blind player hears, in an English and in a Japanese session: every
// name, description, action and announcement the game gives assistive
// technology, passed through the speech synthesizer a screen reader uses on
// Debian (espeak-ng), and the language chosen for odd sessions and broken
// catalogues.
#include "app/accessibility.h"
#include "app/battle_description.h"
#include "test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Qt::StringLiterals;

namespace {

// What espeak-ng says for a character it cannot read: "Chinese letter".
const QString ChineseLetter = u"tS'aIni:zl,Et3"_s;

QStringList announced;

void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* interface = event->accessibleInterface();
    if (interface && (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::Alert))
        announced << interface->text(QAccessible::Name);
}

// Everything the window gives assistive technology as it stands.
void collect(TForm1& form, QStringList& texts)
{
    QList<QAccessibleInterface*> interfaces{QAccessible::queryAccessibleInterface(&form)};
    for (QWidget* widget : form.findChildren<QWidget*>())
        interfaces << QAccessible::queryAccessibleInterface(widget);
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(form.Image);
    interfaces << picture->child(0);
    for (QAccessibleInterface* interface : interfaces) {
        texts << interface->text(QAccessible::Name) << interface->text(QAccessible::Description);
        if (QAccessibleActionInterface* actions = interface->actionInterface())
            for (const QString& action : actions->actionNames())
                texts << actions->localizedActionName(action) << actions->localizedActionDescription(action);
    }
}

QString nameOf(QObject* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// A battle in which player 1's shot meets the given scene: nothing (it
// leaves the field), ground (a crater) or player 2's tank (a win).
void fireInto(TForm1& form, TColor scene)
{
    startShotTestBattle(form);
    Surface& canvas = form.Image->canvas();
    canvas.setBrushColor(clWhite);
    canvas.fillRect(0, 0, 610, 400);
    canvas.setBrushColor(scene);
    if (scene == clLime)
        canvas.fillRect(0, 203, 610, 400);
    else if (scene == clRed)
        canvas.fillRect(90, 195, 105, 215);
    InstantPause pause;
    form.Button1->click();
}

// Everything said over a title screen, a new battle, a lost shot, a crater
// and a win, and every wind, turn and winner there can be.
QStringList everythingSaid()
{
    announced.clear();
    QStringList texts;
    {
        TForm1 form;
        form.show();
        collect(form, texts);
        form.ImageClick(form.Image);
        collect(form, texts);
    }
    for (TColor scene : {clWhite, clLime, clRed}) {
        TForm1 form;
        fireInto(form, scene);
        collect(form, texts);
    }
    {
        // A speed that is no integer: the error box, as its labels are read.
        TForm1 form;
        form.show();
        form.ImageClick(form.Image);
        form.P1V->setText(u"x"_s);
        QTimer::singleShot(0, [&texts] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QLabel* label : box->findChildren<QLabel*>())
                texts << nameOf(label);
            box->button(QMessageBox::Ok)->click();
        });
        // Said of every dialog shown offscreen, where these tests run.
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
        form.Button1->click();
    }
    for (int wind = -5; wind <= 5; ++wind)
        texts << windWords(std::int8_t(wind));
    for (int player : {1, 2})
        texts << turnAnnouncement(player) << winnerAnnouncement(player);
    texts << announced;
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

QString phonemes(const QString& voice, const QString& text)
{
    QProcess espeak;
    espeak.start(u"espeak-ng"_s, {u"-q"_s, u"-x"_s, u"-v"_s, voice, text});
    if (!espeak.waitForFinished(10000) || espeak.exitCode() != 0)
        return {};
    return QString::fromUtf8(espeak.readAllStandardOutput()).simplified();
}

} // namespace

class SpeechTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(hear);
    }
    // Neither a language the game lacks nor a broken catalogue is worth a
    // warning.
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }
    void cleanup() { installTranslation(QLocale::system()); }

    // Run with the session's language as CTest sets it: the game speaks
    // the language expected.
    void sessionLanguageIsChosen()
    {
        const QString expected = qEnvironmentVariable("SKYBALLER_EXPECTED_LANGUAGE");
        if (expected.isEmpty())
            QSKIP("SKYBALLER_EXPECTED_LANGUAGE names the language the session should give");
        TForm1 form;
        QCOMPARE(nameOf(form.Button1), expected == u"ja"_s ? u"プレイヤー1 はっしゃ"_s : u"Player 1 fire"_s);
    }

    void heardApart_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("voice");
        QTest::newRow("English session") << u"en_US"_s << u"en"_s;
        QTest::newRow("Japanese session") << u"ja_JP"_s << u"ja"_s;
    }
    void heardApart()
    {
        QFETCH(QString, locale);
        QFETCH(QString, voice);
        if (QStandardPaths::findExecutable(u"espeak-ng"_s).isEmpty()) {
            if (qEnvironmentVariable("CI") == u"true"_s)
                QFAIL("hearing the game needs espeak-ng");
            QSKIP("hearing the game needs espeak-ng");
        }
        installTranslation(QLocale(u"en_US"_s));
        QMap<QString, QString> english;
        {
            TForm1 form;
            for (QWidget* control : form.findChildren<QWidget*>())
                english[control->objectName()] = nameOf(control);
        }
        installTranslation(QLocale(locale));

        for (const QString& text : everythingSaid()) {
            const QString heard = phonemes(voice, text);
            QVERIFY2(!heard.isEmpty() || !text.contains(QRegularExpression(u"\\w"_s)), qPrintable(text));
            QVERIFY2(!heard.contains(ChineseLetter), qPrintable(text + u" -> "_s + heard));
        }

        TForm1 form;
        const std::initializer_list<std::initializer_list<QWidget*>> apart = {{form.P1V, form.P1t, form.Button1},
                                                                              {form.P1Vbar, form.p1tbar},
                                                                              {form.P2v, form.p2t, form.Button2},
                                                                              {form.p2vbar, form.p2tbar}};
        for (const auto& controls : apart) {
            QStringList heard;
            for (QWidget* control : controls)
                heard << phonemes(voice, nameOf(control));
            QVERIFY2(QSet<QString>(heard.begin(), heard.end()).size() == heard.size(), qPrintable(heard.join(u" | ")));
        }
        // Every name in words, not a number or a blank caption, is the
        // session's language.
        if (voice == u"ja"_s) {
            for (QWidget* control : form.findChildren<QWidget*>()) {
                const QString name = english.value(control->objectName());
                if (name.contains(QRegularExpression(u"[A-Za-z]"_s)))
                    QVERIFY2(nameOf(control) != name, qPrintable(control->objectName() + u": "_s + name));
            }
        }
    }

    // Whatever the session or the catalogue, every name is spoken, in
    // English where the catalogue has no word for it.
    void oddSessionsAndCatalogues_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QStringList>("names"); // the fire, speed and angle of player 1
        const QStringList english = {u"Player 1 fire"_s, u"Player 1 speed"_s, u"Player 1 angle"_s};
        QTest::newRow("LANGUAGE=xx") << u"xx"_s << u":/translations"_s << english;
        QTest::newRow("LANG=C") << u"C"_s << u":/translations"_s << english;
        QTest::newRow("LC_ALL=POSIX") << u"POSIX"_s << u":/translations"_s << english;
        QTest::newRow("empty") << QString() << u":/translations"_s << english;
        QTest::newRow("no catalogue") << u"ja_JP"_s << u":/nowhere"_s << english;
        QTest::newRow("half translated") << u"ja_JP"_s << u":/half_translated"_s
                                         << QStringList{u"プレイヤー1 はっしゃ"_s, u"Player 1 speed"_s,
                                                        u"Player 1 angle"_s};
    }
    void oddSessionsAndCatalogues()
    {
        QFETCH(QString, locale);
        QFETCH(QString, directory);
        QFETCH(QStringList, names);
        installTranslation(QLocale(locale), directory);
        TForm1 form;
        QCOMPARE((QStringList{nameOf(form.Button1), nameOf(form.P1V), nameOf(form.P1t)}), names);
        for (QWidget* control : form.findChildren<QWidget*>())
            QVERIFY2(!nameOf(control).isEmpty() || control == form.Panel1, qPrintable(control->objectName()));
    }
};

SKYBALLER_TEST_MAIN(SpeechTest)
#include "speech_test.moc"
