// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The real program read as a screen reader reads it: over AT-SPI, on a
// session bus of the test's own, the names of the panel's controls, the
// picture's description, a battle started through the picture's action,
// the line spoken of a focused box and a shot fired through the fire
// button's.
#include "accessibility_bus.h"
#include "x_session.h"

#include "app/main_window.h"
#include "test_support.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int ReadTimeoutMs = 15000;
const QString Reader = QStringLiteral(SKYBALLER_ATSPI_READER);

QString description(const QWidget* control)
{
    return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control))->text(QAccessible::Description);
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariable("SKYBALLER").isEmpty(), "SKYBALLER names the game executable");
        QVERIFY2(session.startServer(), "Xvfb did not start");
        QVERIFY2(bus.start(), "the session bus or the accessibility bus did not start");
        session.setGameVariables(bus.variables());
    }

    void cleanupTestCase() { session.stop(); }

    void screenReaderFollowsAndPlays()
    {
        QVERIFY2(session.startGame(), "the game's window was not shown");
        TForm1 twin;
        setGeneratorState(XSession::Seed);

        // The panel's controls, each named from the captions beside it.
        QJsonArray tree = readWhen([](const QJsonArray& nodes) { return !find(nodes, u"Battlefield"_s).isEmpty(); });
        QVERIFY2(!tree.isEmpty(), "the game did not appear on the accessibility bus");
        const QStringList expected = {
            u"text: Player 1 speed"_s,       u"scroll bar: Player 1 speed"_s, u"text: Player 1 angle"_s,
            u"scroll bar: Player 1 angle"_s, u"push button: Player 1 fire"_s, u"text: Player 2 speed"_s,
            u"scroll bar: Player 2 speed"_s, u"text: Player 2 angle"_s,       u"scroll bar: Player 2 angle"_s,
            u"push button: Player 2 fire"_s, u"label: Player 1 wins"_s,       u"label: Player 2 wins"_s};
        QStringList seen;
        for (const QJsonValue& node : tree)
            seen << node[u"role"_s].toString() + u": "_s + node[u"name"_s].toString();
        for (const QString& control : expected)
            QVERIFY2(seen.count(control) == 1, qPrintable(control + u" in "_s + seen.join(u" | "_s)));

        // The picture, described, offers to start a battle.
        QJsonObject picture = find(tree, u"Battlefield"_s);
        QCOMPARE(picture[u"role"_s].toString(), u"image"_s);
        QCOMPARE(picture[u"description"_s].toString(), description(twin.Image));
        const QJsonArray actions = picture[u"actions"_s].toArray();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions[0][u"description"_s].toString(), u"Starts a new battle when none is in progress"_s);

        // Started through the action, the battle is the one a click starts.
        twin.ImageClick(twin.Image);
        QVERIFY(perform(u"Battlefield"_s, 0));
        tree = readWhen([&](const QJsonArray& nodes) {
            return find(nodes, u"Battlefield"_s)[u"description"_s].toString() == description(twin.Image);
        });
        QVERIFY2(!tree.isEmpty(), qPrintable(u"the picture says: "_s + lastPictureDescription()));
        QVERIFY(description(twin.Image).startsWith(u"New battle. Player1's turn."_s));
        QVERIFY(find(tree, u"Player 1 fire"_s)[u"showing"_s].toBool());
        QVERIFY(!find(tree, u"Player 2 fire"_s)[u"showing"_s].toBool());

        // A focused box is spoken whole: "70", not "7".
        const QJsonObject line =
            QJsonDocument::fromJson(runReader({u"line"_s, u"Player 1 speed"_s}).value_or(QByteArray())).object();
        QCOMPARE(line[u"line"_s].toString(), u"70"_s);

        // A shot through the fire button's own action changes the words.
        InstantPause pause;
        twin.Button1Click(twin.Button1);
        QVERIFY(description(twin.Image).startsWith(u"Player1's shot "_s));
        QVERIFY(perform(u"Player 1 fire"_s, 0));
        tree = readWhen([&](const QJsonArray& nodes) {
            return find(nodes, u"Battlefield"_s)[u"description"_s].toString() == description(twin.Image);
        });
        QVERIFY2(!tree.isEmpty(), qPrintable(u"the picture says: "_s + lastPictureDescription()));
        QVERIFY(find(tree, u"Player 2 fire"_s)[u"showing"_s].toBool());
        QCOMPARE(find(tree, u"Player2's turn"_s)[u"role"_s].toString(), u"notification"_s);

        const bool survived = session.gameRunning();
        session.stopGame();
        QVERIFY2(survived, "the game ended during the test");
    }

private:
    static QJsonObject find(const QJsonArray& nodes, const QString& name)
    {
        for (const QJsonValue& node : nodes)
            if (node[u"name"_s].toString() == name)
                return node.toObject();
        return {};
    }

    // The reader's output; none while the game is not on the bus.
    std::optional<QByteArray> runReader(const QStringList& arguments)
    {
        QProcess reader;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(bus.variables());
        reader.setProcessEnvironment(environment);
        reader.start(u"/usr/bin/python3"_s, QStringList{Reader} + arguments);
        if (!reader.waitForFinished(ReadTimeoutMs) || reader.exitStatus() != QProcess::NormalExit ||
            reader.exitCode() != 0)
            return std::nullopt;
        return reader.readAllStandardOutput();
    }

    // The game's accessible tree once the condition holds; empty if it never does.
    QJsonArray readWhen(const std::function<bool(const QJsonArray&)>& condition)
    {
        QJsonArray tree;
        const bool held = waitUntil(
            [&] {
                tree = QJsonDocument::fromJson(runReader({u"tree"_s}).value_or(QByteArray())).array();
                return condition(tree);
            },
            ReadTimeoutMs);
        lastTree = tree;
        return held ? tree : QJsonArray();
    }

    QString lastPictureDescription() const { return find(lastTree, u"Battlefield"_s)[u"description"_s].toString(); }

    bool perform(const QString& name, int action)
    {
        return waitUntil(
            [&] {
                return runReader({u"do"_s, name, QString::number(action)}).has_value();
            },
            ReadTimeoutMs);
    }

    XSession session;
    AccessibilityBus bus;
    QJsonArray lastTree;
};

SKYBALLER_TEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
