// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// What a screen reader finds in the window: names that tell the controls
// apart, the picture described after every change of the battle, the
// banner and the turn announced, a battle started through the picture's
// action; and Enter on a focused fire button, for play without a mouse.
#include "game/shot_flight.h"
#include "test_support.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTest>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Drives a real TForm1 through Qt's accessibility layer and checks what assistive technology is
// told: the roles, names, descriptions and label relations of the controls, the text interface of
// a box, the picture's action, and the events sent as a battle goes on. An update handler
// installed once in initTestCase appends every event to the shared heard list, which init empties
// before each test. The helpers below filter that list by event type, or keep only the notices
// shown under the picture. Battles are started through startShotTestBattle with a ShotScene that
// fixes what the shot meets. The declaration lets ShotScene be a QTest data column.
Q_DECLARE_METATYPE(ShotScene)

namespace {

// An event as assistive technology receives it.
struct Heard {
    // Event type, source object, and the role and name the interface had when the event arrived.
    QAccessible::Event type;
    QObject* object;
    QAccessible::Role role;
    QString name;
    // Kept so that notices can later ask which object the notice sits under.
    QAccessibleInterface* interface;
};
// Shared by every test; init clears it, and some tests clear it again mid-test so that only events
// after a given step count.
std::vector<Heard> heard;

// Role and name are read at the moment of the event, so a later change of the text does not alter
// what was heard. An event without an interface is kept with NoRole and an empty name.
void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* interface = event->accessibleInterface();
    heard.push_back({event->type(), event->object(), interface ? interface->role() : QAccessible::NoRole,
                     interface ? interface->text(QAccessible::Name) : QString(), interface});
}

// Copies of the matching events, in the order they were heard.
std::vector<Heard> heardOf(QAccessible::Event type)
{
    std::vector<Heard> found;
    std::copy_if(heard.begin(), heard.end(), std::back_inserter(found),
                 [type](const Heard& event) { return event.type == type; });
    return found;
}

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// What the picture's notice was shown saying, in order.
QStringList notices(TImage* picture)
{
    QStringList texts;
    // The role test runs first, so an event without an interface, which carries NoRole, never
    // reaches the parent call.
    for (const Heard& event : heardOf(QAccessible::ObjectShow))
        if (event.role == QAccessible::Notification && event.interface->parent() == accessible(picture))
            texts << event.name;
    return texts;
}

QString description(QObject* object)
{
    return accessible(object)->text(QAccessible::Description);
}

// How many pauses one shot in ShotScene::Nothing adds to InstantPause's count; the Enter test
// expects shots times this number.
constexpr int StepsOfALostShot = 26;

} // namespace

// QtTest runs initTestCase once, then init before each of the other slots, with data slots
// supplying their rows.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Offscreen, Qt tells no one unless its accessibility is switched on.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        // From here on every accessibility event of every test passes through hear.
        QAccessible::installUpdateHandler(hear);
    }
    // Events from the previous test's form must not count toward this one.
    void init() { heard.clear(); }

    // Each row names a control by object name and gives its expected role, name, description and
    // the object name of its label, empty when it has none.
    void controls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("labelledBy");
        // Omitted description and label mean the control must report an empty description and no
        // sibling label.
        auto row = [](const char* control, QAccessible::Role role, const QString& name, const QString& description = {},
                      const QString& labelledBy = {}) {
            QTest::newRow(control) << QString(control) << int(role) << name << description << labelledBy;
        };
        row("Image", QAccessible::Graphic, "Battlefield", "Title screen. A click on the picture starts a battle.");
        row("Label7", QAccessible::StaticText, "Skyballer");
        row("Label8", QAccessible::StaticText, "click here.");
        // Captions are named in words a speech synthesizer says.
        row("Label3", QAccessible::StaticText, "Wind");
        row("Label4", QAccessible::StaticText, "   ?   ", {}, "Label3");
        row("Label9", QAccessible::StaticText, "Player 1 wins");
        // A win count is read as its digits and described by the caption beside it: Label10 says
        // "0", described as "Player 1 wins".
        row("Label10", QAccessible::StaticText, "0", "Player 1 wins", "Label9");
        row("Label11", QAccessible::StaticText, "Player 2 wins");
        row("Label12", QAccessible::StaticText, "0", "Player 2 wins", "Label11");
        // A pane: a border is a window frame to AT-SPI, inside which a
        // screen reader takes no notice of the focus.
        row("Panel1", QAccessible::Pane, "");
        row("GroupBox1", QAccessible::Grouping, "Player1");
        row("Label1", QAccessible::StaticText, "Player 1 speed");
        row("P1V", QAccessible::EditableText, "Player 1 speed", {}, "Label1");
        row("P1Vbar", QAccessible::ScrollBar, "Player 1 speed", "50 to 120");
        row("Label2", QAccessible::StaticText, "Player 1 angle");
        row("P1t", QAccessible::EditableText, "Player 1 angle", {}, "Label2");
        row("p1tbar", QAccessible::ScrollBar, "Player 1 angle", "0 to 90");
        row("Button1", QAccessible::Button, "Player 1 fire");
        row("GroupBox2", QAccessible::Grouping, "Player2");
        row("Label5", QAccessible::StaticText, "Player 2 speed");
        row("P2v", QAccessible::EditableText, "Player 2 speed", {}, "Label5");
        row("p2vbar", QAccessible::ScrollBar, "Player 2 speed", "50 to 120");
        row("Label6", QAccessible::StaticText, "Player 2 angle");
        row("p2t", QAccessible::EditableText, "Player 2 angle", {}, "Label6");
        row("p2tbar", QAccessible::ScrollBar, "Player 2 angle", "0 to 90");
        row("Button2", QAccessible::Button, "Player 2 fire");
    }
    void controls()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, labelledBy);
        TForm1 form;
        // The form is shown before any interface is asked for.
        form.show();
        QWidget* widget = form.findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->objectName(), control);
        QAccessibleInterface* interface = accessible(widget);
        QCOMPARE(int(interface->role()), role);
        QCOMPARE(interface->text(QAccessible::Name), name);
        QCOMPARE(interface->text(QAccessible::Description), description);
        QStringList labels;
        // Only labels that share the widget's parent are collected, so a label relation to an
        // object elsewhere does not take part in the comparison.
        for (const auto& [label, relation] : interface->relations(QAccessible::Label))
            if (label->object() && label->object()->parent() == widget->parent())
                labels << label->object()->objectName();
        // An empty labelledBy means no sibling label at all.
        QCOMPARE(labels, labelledBy.isEmpty() ? QStringList() : QStringList{labelledBy});
    }

    // Speed and angle, player 1 and player 2: no two boxes, bars or buttons
    // sound alike.
    void namesTellTheControlsApart()
    {
        TForm1 form;
        QMap<QAccessible::Role, QStringList> names;
        for (QWidget* control : form.findChildren<QWidget*>()) {
            // Skipping widgets that take no focus leaves out labels, panes and group boxes; only
            // controls reachable by keyboard are checked.
            if (control->focusPolicy() == Qt::NoFocus)
                continue;
            QAccessibleInterface* interface = accessible(control);
            names[interface->role()] << interface->text(QAccessible::Name);
        }
        // QMap keys come sorted by role value, so this order is ScrollBar, EditableText, Button;
        // it also shows no other focusable role exists.
        QCOMPARE(names.keys(), (QList{QAccessible::ScrollBar, QAccessible::EditableText, QAccessible::Button}));
        for (const QStringList& list : names) {
            // A set of the same size as the list means no name repeats within a role.
            QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), list.size());
            QVERIFY(!list.contains(QString()));
        }
    }

    // A box is read as one run of text, and a box entered by keyboard has
    // the whole of it selected: a screen reader speaks "70 selected", not "7".
    void boxReadsAsOneRunOfText()
    {
        TForm1 form;
        // Starting a battle shows player 1's controls so they can take focus.
        startShotTestBattle(form, ShotScene::Nothing);
        form.P1V->setText(QStringLiteral("70"));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.P1Vbar->setFocus();
        // Focus reaches the box by Backtab from its bar, that is by keyboard, as a user without a
        // mouse would move.
        QTest::keyClick(form.P1Vbar, Qt::Key_Backtab);
        QVERIFY(form.P1V->hasFocus());
        QAccessibleTextInterface* text = accessible(form.P1V)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("70"));
        // Offsets 0 and 1 both report the run 0 to 2, so "70" is one run, not a run per digit.
        for (int offset : {0, 1}) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE((std::pair{start, end}), (std::pair{0, 2}));
        }
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE((std::pair{start, end}), (std::pair{0, 2}));
        // The cursor stands at the end of the selection, after both digits.
        QCOMPARE(text->cursorPosition(), 2);
        // The two characters do not overlap: the first ends left of where the second begins.
        QVERIFY(text->characterRect(0).right() < text->characterRect(1).left());
    }

    void pictureDescribesTheBattle_data()
    {
        // Each row gives only the start of the description, which the test matches with
        // startsWith; fire says whether player 1 shoots.
        QTest::addColumn<ShotScene>("scene");
        QTest::addColumn<bool>("fire");
        QTest::addColumn<QString>("start");
        QTest::newRow("new battle") << ShotScene::Nothing << false
                                    << "New battle. Player1's turn. Wind 5 to the right. Player1's tank stands left "
                                       "at column 59, ";
        QTest::newRow("crater") << ShotScene::Ground << true
                                << "Player1's shot dug a crater at column 97, 452 columns short of Player2's tank. "
                                   "Player2's turn.";
        QTest::newRow("shot that leaves the field")
            << ShotScene::Nothing << true << "Player1's shot left the field through the bottom at column ";
        QTest::newRow("win") << ShotScene::Red << true
                             << "Player 1 Win!! Player1's shot hit Player2's tank. Wins: Player1 1, Player2 0. A "
                                "click on the picture starts the next battle, in which Player2 fires first.";
    }
    void pictureDescribesTheBattle()
    {
        QFETCH(ShotScene, scene);
        QFETCH(bool, fire);
        QFETCH(QString, start);
        TForm1 form;
        // The seed of a battle with a wind of +5.
        setGeneratorState(1298181734u);
        startShotTestBattle(form, scene);
        InstantPause pause;
        if (fire)
            form.Button1->click();
        // On failure the whole description is printed.
        QVERIFY2(description(form.Image).startsWith(start), qPrintable(description(form.Image)));
    }

    void descriptionChangesAreHeard()
    {
        TForm1 form;
        form.show();
        const QString title = description(form.Image);
        // Events from showing the form and reading the title description are dropped, so only the
        // click's events are searched.
        heard.clear();
        form.ImageClick(form.Image);
        const auto changes = heardOf(QAccessible::DescriptionChanged);
        QVERIFY(std::any_of(changes.begin(), changes.end(),
                            [&](const Heard& event) { return event.object == form.Image; }));
        QVERIFY(description(form.Image) != title);
        // No seed is set here, so the wind is random and either phrase is accepted.
        QVERIFY(description(form.Label4).startsWith(QStringLiteral("Wind ")) ||
                description(form.Label4) == QStringLiteral("No wind."));
    }

    void turnIsAnnounced()
    {
        TForm1 form;
        startShotTestBattle(form, ShotScene::Nothing);
        QAccessibleInterface* picture = accessible(form.Image);
        // Starting the battle already shows one notice for the first turn.
        QCOMPARE(notices(form.Image), QStringList{QStringLiteral("Player1's turn")});
        // Cleared so the next comparison sees only the notice after the shot.
        heard.clear();
        InstantPause pause;
        form.Button1->click();
        QCOMPARE(notices(form.Image), QStringList{QStringLiteral("Player2's turn")});
        // The picture still has a single child whose name is now the new turn, so notices do not
        // pile up.
        QCOMPARE(picture->childCount(), 1);
        QCOMPARE(picture->child(0)->text(QAccessible::Name), QStringLiteral("Player2's turn"));
    }

    // The banner appears as an alert, and the notice speaks it instead of
    // a turn, as the battle is over.
    void winnerIsAnnouncedAsAnAlert()
    {
        TForm1 form;
        startShotTestBattle(form, ShotScene::Red);
        // Before the hit the banner is plain static text; after it the banner shows as an alert.
        QCOMPARE(accessible(form.Label7)->role(), QAccessible::StaticText);
        heard.clear();
        InstantPause pause;
        form.Button1->click();
        const auto shown = heardOf(QAccessible::ObjectShow);
        const auto banner =
            std::find_if(shown.begin(), shown.end(), [&](const Heard& event) { return event.object == form.Label7; });
        QVERIFY(banner != shown.end());
        QCOMPARE(banner->role, QAccessible::AlertMessage);
        QCOMPARE(banner->name, QStringLiteral("Player 1 Win!!"));
        const auto alerts = heardOf(QAccessible::Alert);
        QVERIFY(
            std::any_of(alerts.begin(), alerts.end(), [&](const Heard& event) { return event.object == form.Label7; }));
        // The notice carries the banner's words instead of a turn.
        QCOMPARE(notices(form.Image), QStringList{QStringLiteral("Player 1 Win!!")});
    }

    void pressActionStartsABattleOnlyWhenNoneIsInProgress()
    {
        TForm1 form;
        form.show();
        QAccessibleActionInterface* actions = accessible(form.Image)->actionInterface();
        QVERIFY(actions);
        // Press is the only action, offered under the name "Start battle".
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QCOMPARE(actions->localizedActionName(QAccessibleActionInterface::pressAction()),
                 QStringLiteral("Start battle"));

        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(TForm1State::inBattle(form));
        QVERIFY(form.GroupBox1->isVisible());
        QVERIFY(!form.Label7->isVisible());
        QVERIFY(description(form.Image).startsWith(QStringLiteral("New battle.")));

        // A second press during a battle must leave the random state, the canvas pixels and the
        // wind caption as they were, so no new battle was set up.
        const std::uint32_t seed = generatorState();
        const auto picture = pixelsOf(form.Image->canvas());
        const QString wind = form.Label4->caption();
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(generatorState(), seed);
        QVERIFY(pixelsOf(form.Image->canvas()) == picture);
        QCOMPARE(form.Label4->caption(), wind);
    }

    void enterOnAFocusedFireButtonFiresOnce_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<int>("shots");
        // Columns: the widget to focus, the key and its modifiers, how many auto-repeat presses
        // come between press and release, and how many shots must follow.
        QTest::newRow("Return on 発射") << "Button1" << int(Qt::Key_Return) << 0 << 0 << 1;
        QTest::newRow("keypad Enter on 発射") << "Button1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0 << 1;
        // Five auto-repeats of a held key still fire only once.
        QTest::newRow("Return held down on 発射") << "Button1" << int(Qt::Key_Return) << 0 << 5 << 1;
        // Enter in a box fires nothing.
        QTest::newRow("Return in the speed box") << "P1V" << int(Qt::Key_Return) << 0 << 0 << 0;
        QTest::newRow("keypad Enter in the angle box")
            << "P1t" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0 << 0;
    }
    void enterOnAFocusedFireButtonFiresOnce()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, repeats);
        QFETCH(int, shots);
        TForm1 form;
        startShotTestBattle(form, ShotScene::Nothing);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        InstantPause pause;
        // Collects error texts raised while the keys are handled; none are expected.
        ErrorCapture errors;
        QWidget* target = form.findChild<QWidget*>(focus);
        target->setFocus();
        // Events are built by hand so that the text and the auto-repeat flag can be set, and are
        // delivered straight to the focused widget.
        const auto send = [&](QEvent::Type type, bool autoRepeat) {
            QKeyEvent event(type, key, Qt::KeyboardModifiers(modifiers), QStringLiteral("\r"), autoRepeat);
            QApplication::sendEvent(target, &event);
        };
        send(QEvent::KeyPress, false);
        for (int i = 0; i < repeats; ++i)
            send(QEvent::KeyPress, true);
        send(QEvent::KeyRelease, false);

        // One shot gives 26 pauses, none gives 0.
        QCOMPARE(pause.count, shots * StepsOfALostShot);
        QVERIFY(errors.texts.isEmpty());
        // After one shot the turn passes to player 2, whose group box is then shown; with no shot
        // it stays hidden.
        QCOMPARE(form.GroupBox2->isVisible(), shots % 2 == 1);
        // The speed box keeps its starting text, so Enter typed nothing into it.
        QCOMPARE(form.P1V->text(), QStringLiteral("50"));
    }
};

SKYBALLER_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
