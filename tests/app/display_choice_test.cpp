// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Which platform the game starts on for each kind of session, where it finds
// the Wayland socket and plugin, and what the real program does when there
// is no display it can use.
#include "test_support.h"

#include "app/display_choice.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Tests how the game picks a Qt platform and where it looks for Wayland's socket and plugin, as
// plain functions fed with made-up facts, then starts the real program in bare environments.
// choosePlatform receives the user's own platform and whether a Wayland socket, an X display and a
// Wayland plugin were found, and returns the platform list to use, empty when none fits.
// waylandSocketPath and hasWaylandPlugin supply two of those facts from the environment and the
// plugin folders. The last test runs the program named by the SKYBALLER variable and checks its
// exit code and the text on its standard error.
class DisplayChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choosePlatform_data()
    {
        // The fields follow the brace order of the call below: user's platform, socket found, X
        // display found, plugin found.
        QTest::addColumn<QByteArray>("qtPlatform");
        QTest::addColumn<bool>("waylandSocket");
        QTest::addColumn<bool>("x11Display");
        QTest::addColumn<bool>("waylandPlugin");
        QTest::addColumn<QByteArray>("platform");
        // A user's own platform is returned as it is, whatever else is found.
        QTest::newRow("the user's own choice stands")
            << QByteArray("offscreen") << true << true << true << QByteArray("offscreen");
        QTest::newRow("Wayland session runs natively")
            << QByteArray() << true << false << true << QByteArray("wayland");
        // Qt tries the semicolon-separated platforms in order, so X is the fallback here.
        QTest::newRow("Wayland session with XWayland tries X second")
            << QByteArray() << true << true << true << QByteArray("wayland;xcb");
        QTest::newRow("Wayland without the plugin goes through XWayland quietly")
            << QByteArray() << true << true << false << QByteArray("xcb");
        // An empty result means no platform fits.
        QTest::newRow("Wayland without the plugin nor X has nothing")
            << QByteArray() << true << false << false << QByteArray();
        QTest::newRow("X session") << QByteArray() << false << true << true << QByteArray("xcb");
        QTest::newRow("no session at all") << QByteArray() << false << false << true << QByteArray();
    }
    void choosePlatform()
    {
        QFETCH(QByteArray, qtPlatform);
        QFETCH(bool, waylandSocket);
        QFETCH(bool, x11Display);
        QFETCH(bool, waylandPlugin);
        QFETCH(QByteArray, platform);
        QCOMPARE(::choosePlatform({qtPlatform, waylandSocket, x11Display, waylandPlugin}), platform);
    }

    void waylandSocketPath_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("runtimeFolder");
        QTest::addColumn<QString>("path");
        // A plain name is joined to the runtime folder; an absolute path is used as it is; a
        // missing name or folder gives an empty path.
        QTest::newRow("a name lies in the runtime folder") << "wayland-0"
                                                           << "/run/user/1000"
                                                           << "/run/user/1000/wayland-0";
        QTest::newRow("an absolute path stands") << "/tmp/wl"
                                                 << "/run/user/1000"
                                                 << "/tmp/wl";
        QTest::newRow("a name without a runtime folder is nowhere") << "wayland-0" << QString() << QString();
        QTest::newRow("no display, no socket") << QString() << "/run/user/1000" << QString();
    }
    void waylandSocketPath()
    {
        QFETCH(QString, display);
        QFETCH(QString, runtimeFolder);
        QFETCH(QString, path);
        QCOMPARE(::waylandSocketPath(display, runtimeFolder), path);
    }

    void hasWaylandPlugin_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("found");
        QTest::newRow("the generic plugin") << QStringList{"platforms/libqwayland-generic.so"} << true;
        QTest::newRow("the EGL plugin") << QStringList{"platforms/libqwayland-egl.so"} << true;
        QTest::newRow("only X's plugin") << QStringList{"platforms/libqxcb.so"} << false;
        // A file in another subfolder than platforms does not count, even with Wayland in its
        // folder name.
        QTest::newRow("a Wayland decoration is no platform")
            << QStringList{"wayland-decoration-client/libbradient.so"} << false;
    }
    void hasWaylandPlugin()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, found);
        // The first folder stays empty, so a plugin is only found by searching past it to the
        // second.
        QTemporaryDir empty, plugins;
        for (const QString& file : files) {
            // Only empty files are made; finding a plugin goes by its place and file name alone.
            QVERIFY(QDir(plugins.path()).mkpath(QFileInfo(file).path()));
            QFile plugin(plugins.filePath(file));
            QVERIFY(plugin.open(QIODevice::WriteOnly));
        }
        QCOMPARE(::hasWaylandPlugin({empty.path(), plugins.path()}), found);
    }

    // The real program in sessions that offer no display it can use: one
    // line of hint naming what could not be reached, status 1, never Qt's
    // abort; where Qt tried a display, what it said follows the hint.
    void noUsableDisplay_data()
    {
        // Each row gives extra environment variables, the hint expected first on standard error,
        // and what Qt must say after it, empty when Qt adds nothing.
        const QString none = QStringLiteral("skyballer: no display found; start it from a desktop session, or under a "
                                            "virtual one: xvfb-run -a skyballer\n");
        auto unreachable = [](const QString& what) {
            return QStringLiteral("skyballer: could not connect to %1; check that it runs and lets you in, or start "
                                  "the game under a virtual one: xvfb-run -a skyballer\n")
                .arg(what);
        };
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("qtSaid");
        QTest::newRow("no display variables") << QStringList{} << none << QString();
        QTest::newRow("Wayland socket missing, no X")
            << QStringList{"WAYLAND_DISPLAY=skyballer-none"}
            << unreachable("Wayland display skyballer-none (WAYLAND_DISPLAY)") << QString();
        QTest::newRow("X display without a server")
            << QStringList{"DISPLAY=:987"} << unreachable("X display :987 (DISPLAY)")
            << QStringLiteral("qt.qpa.xcb: could not connect to display :987\n");
        QTest::newRow("neither works")
            << QStringList{"WAYLAND_DISPLAY=skyballer-none", "DISPLAY=:987"}
            << unreachable("Wayland display skyballer-none (WAYLAND_DISPLAY) nor to X display :987 (DISPLAY)")
            << QStringLiteral("qt.qpa.xcb: could not connect to display :987\n");
    }
    void noUsableDisplay()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, hint);
        QFETCH(QString, qtSaid);
        QTemporaryDir runtime;
        // Only PATH and a fresh, empty runtime folder are passed on, so no display of the session
        // running the tests can reach the program.
        QProcessEnvironment env;
        env.insert("PATH", qEnvironmentVariable("PATH"));
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        for (const QString& variable : environment)
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(qEnvironmentVariable("SKYBALLER"), {});
        // Up to 20 seconds for the program to give up.
        QVERIFY(game.waitForFinished(20000));
        // Normal exit with status 1 rules out a crash or abort.
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(game.readAllStandardError());
        // The hint must be exactly the first text written.
        QCOMPARE(said.left(hint.size()), hint);
        const QString after = said.mid(hint.size());
        if (qtSaid.isEmpty())
            QCOMPARE(after, QString());
        else
            QVERIFY2(after.startsWith(qtSaid), qPrintable(after));
    }
};

SKYBALLER_TEST_MAIN(DisplayChoiceTest)
#include "display_choice_test.moc"
