// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The monkey: seeded random mouse and key input into the real game window on
// a virtual X display, with the game's invariants checked after every burst
// of input. Every action goes to a log first, so a failing run replays.
//
//   monkey --seed N [--events N] [--seconds S] [--log FILE] [--margin-ms MS] [--listener SCRIPT]
//   monkey --replay FILE [--margin-ms MS] [--listener SCRIPT]
//
// With --listener the game runs on an accessibility bus of its own with
// SCRIPT, a Python AT-SPI listener, reading it as a screen reader does
// throughout. $SKYBALLER names the game. Exit status 0: no violation; 1: a violation
// (the seed and the log are printed); 2: the display or the game would not
// start, or bad arguments.
#include "accessibility_bus.h"
#include "x_session.h"
#include "x_watch.h"

#include "game/battlefield.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// The longest flight the controls allow: 108 steps of about 10 ms.
constexpr int LongestFlightMs = 1100;
// Room for a loaded machine and a sanitized game.
constexpr int DefaultMarginMs = 2000;

// Places in window coordinates.
constexpr QRect Picture{0, 0, 610, 400};
constexpr QRect Strip{0, 400, 610, 70};
constexpr QRect Label7Zone{192, 104, 240, 40};
constexpr QRect Label8Zone{264, 280, 100, 26};
// The panels, short of the score labels, which grow to the left.
constexpr QRect GroupBox1Area{10, 402, 221, 65};
constexpr QRect GroupBox2Area{370, 402, 221, 65};
constexpr QRect Button1Area{200, 416, 35, 45};
constexpr QRect Button2Area{560, 416, 35, 45};
// Speed box, speed bar, angle box, angle bar of each player.
constexpr QRect Boxes[] = {{55, 417, 35, 20}, {55, 440, 35, 20}, {415, 417, 35, 20}, {415, 440, 35, 20}};
constexpr QRect Bars[] = {{95, 417, 100, 20}, {95, 440, 100, 20}, {455, 417, 100, 20}, {455, 440, 100, 20}};
constexpr QRgb WindowBackground = 0xF0F0F0;

// 0x00BBGGRR to 0x00RRGGBB, as a screenshot's pixel reads without alpha.
QRgb rgbOf(TColor color)
{
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

// One line of the log: a verb and its fields; a typed text is the rest of
// the line, blanks and all.
struct Action {
    QString verb;
    QStringList fields;
    QString text;

    QString line() const
    {
        QString written = verb;
        for (const QString& field : fields)
            written += u' ' + field;
        if (verb == u"fill" || verb == u"type")
            written += u' ' + text;
        return written;
    }

    static std::optional<Action> parse(const QString& line)
    {
        static const QHash<QString, int> fieldCounts = {{u"click"_s, 2}, {u"drag"_s, 4}, {u"wheel"_s, 3}, {u"key"_s, 1},
                                                        {u"fill"_s, 2},  {u"type"_s, 0}, {u"check"_s, 0}};
        const QString verb = line.section(u' ', 0, 0);
        const auto known = fieldCounts.find(verb);
        if (known == fieldCounts.end())
            return std::nullopt;
        Action action{verb, {}, {}};
        for (int i = 1; i <= *known; ++i)
            action.fields << line.section(u' ', i, i);
        if (verb == u"fill" || verb == u"type")
            action.text = line.section(u' ', *known + 1);
        return action;
    }

    QPoint at(int first = 0) const { return {fields.value(first).toInt(), fields.value(first + 1).toInt()}; }

    // How many shots this action can set off: a click on a fire button, or
    // a blank or Return that a focused fire button takes.
    int possibleShots() const
    {
        if (verb == u"click")
            return Button1Area.contains(at()) || Button2Area.contains(at());
        if (verb == u"key")
            return fields[0] == u"space" || fields[0] == u"Return";
        if (verb == u"type")
            return int(text.count(u' '));
        return 0;
    }
};

void perform(const XSession& session, const Action& action)
{
    if (action.verb == u"click") {
        session.click(action.at());
    } else if (action.verb == u"drag") {
        // Pressed at the start, let go at the end, with one stop on the way.
        const QPoint from = action.at(0);
        const QPoint to = action.at(2);
        QStringList arguments = QStringList{u"mousemove"_s} + XSession::screenPoint(from);
        arguments << u"mousedown"_s << u"1"_s;
        for (const QPoint point : {(from + to) / 2, to})
            arguments << u"mousemove"_s << XSession::screenPoint(point);
        arguments << u"mouseup"_s << u"1"_s;
        session.xdotool(arguments);
    } else if (action.verb == u"wheel") {
        session.xdotool(QStringList{u"mousemove"_s} + XSession::screenPoint(action.at()) +
                        QStringList{u"click"_s, action.fields[2]});
    } else if (action.verb == u"key") {
        session.keys(action.fields[0]);
    } else if (action.verb == u"fill") {
        session.typeInto(action.at(), action.text);
    } else if (action.verb == u"type") {
        session.xdotool({u"type"_s, u"--"_s, action.text});
    }
}

// The random player. Clicks lean toward the controls; texts are valid,
// out of range or malformed; bursts after a fire button queue input while
// the shell flies.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : random_(seed) {}

    QList<Action> burst(bool errorBoxShown)
    {
        QList<Action> actions{next(errorBoxShown)};
        if (actions.first().possibleShots() > 0 && chance(30)) {
            for (int queued = below(3) + 1; queued > 0; --queued)
                actions << next(false);
        }
        return actions;
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) { return items[below(int(N))]; }
    QPoint inside(const QRect& area) { return {area.left() + below(area.width()), area.top() + below(area.height())}; }

    static Action at(const QString& verb, QPoint point, const QStringList& more = {})
    {
        return {verb, QStringList{QString::number(point.x()), QString::number(point.y())} + more, {}};
    }

    QString text()
    {
        static const char* const valid[] = {"50", "75", "120", "0", "45", "90", "+60", " 60", "060", "$3C", "$5a"};
        static const char* const outOfRange[] = {"200",    "30",         "-5",          "91",        "121",       "49",
                                                 "999999", "2147483647", "-2147483648", "$FFFFFFFF", "$7FFFFFFF", "-0"};
        static const char* const malformed[] = {"",     "abc", "6.5", "1e2", "2147483648", "60 ",  "6 0",
                                                "-$10", "+",   "$",   "x",   "0x10",       "６０", "--1"};
        switch (below(4)) {
        case 0:
            return QString::fromUtf8(pick(valid));
        case 1:
            return QString::fromUtf8(pick(outOfRange));
        case 2:
            return QString::fromUtf8(pick(malformed));
        default: {
            QString digits = chance(20) ? u"-"_s : QString();
            for (int length = below(7) + 1; length > 0; --length)
                digits += QChar(u'0' + below(10));
            return digits;
        }
        }
    }

    Action next(bool errorBoxShown)
    {
        if (errorBoxShown && chance(60))
            return {u"key"_s, {chance(85) ? u"Return"_s : u"space"_s}, {}};
        static const char* const keys[] = {"Tab",       "shift+Tab", "space",  "Return", "Left",  "Right",
                                           "Up",        "Down",      "Home",   "End",    "Prior", "Next",
                                           "BackSpace", "Delete",    "ctrl+a", "Escape", "minus", "5"};
        const int roll = below(100);
        if (roll < 14)
            return at(u"click"_s, inside(chance(50) ? Button1Area : Button2Area));
        if (roll < 22)
            return at(u"click"_s, inside(pick(Boxes)));
        if (roll < 34) {
            // Arrows, trough or thumb: anywhere along the bar.
            return at(u"click"_s, inside(pick(Bars)));
        }
        if (roll < 40)
            return at(u"click"_s, inside(chance(70) ? Picture : Strip));
        if (roll < 43)
            return at(u"click"_s, inside(chance(50) ? Label7Zone : Label8Zone));
        if (roll < 51) {
            const QRect bar = pick(Bars);
            const QPoint from = inside(bar);
            // Now and then the thumb is let go far off the bar.
            const QPoint to = chance(20) ? inside(Picture) : inside(bar);
            return at(u"drag"_s, from, {QString::number(to.x()), QString::number(to.y())});
        }
        if (roll < 54)
            return at(u"wheel"_s, inside(chance(70) ? pick(Bars) : pick(Boxes)), {chance(50) ? u"4"_s : u"5"_s});
        if (roll < 72) {
            Action fill = at(u"fill"_s, inside(pick(Boxes)));
            fill.text = text();
            return fill;
        }
        if (roll < 77)
            return {u"type"_s, {}, text()};
        return {u"key"_s, {QString::fromLatin1(pick(keys))}, {}};
    }

    std::mt19937 random_;
};

// The rules every look at the game must pass; each check() names the first
// one broken, or returns an empty text.
class Referee {
public:
    Referee(XSession& session, XWatch& watch, const QString& sanitizerLogs, int marginMs)
        : session_(session), watch_(watch), sanitizerLogs_(sanitizerLogs), marginMs_(marginMs),
          main_(session.mainWindow().toUInt())
    {}

    bool errorBoxShown() const { return errorBoxes_ > 0; }
    int errorBoxesSeen() const { return errorBoxesSeen_; }

    QString check(int possibleShots)
    {
        if (!session_.gameRunning())
            return u"the game has ended"_s;
        const int allowedMs = LongestFlightMs * (1 + possibleShots) + marginMs_;
        if (!settled(allowedMs))
            return u"the game did not answer a ping within %1 ms"_s.arg(allowedMs);
        if (const QString found = sanitizerReport(); !found.isEmpty())
            return found;
        if (const QSize size = watch_.size(main_); size != QSize(610, 470))
            return u"the window measures %1 x %2"_s.arg(size.width()).arg(size.height());
        const QList<std::uint32_t> shown = watch_.shownWindows("Skyballer");
        if (!shown.contains(main_))
            return u"the main window is not shown"_s;
        if (shown.size() > 2)
            return u"%1 error boxes are shown"_s.arg(shown.size() - 1);
        errorBoxesSeen_ += shown.size() == 2 && errorBoxes_ == 0;
        errorBoxes_ = int(shown.size()) - 1;
        // A box covers part of the window; its pixels are not the game's.
        if (errorBoxShown())
            return {};
        // A window that a closed box has just uncovered is repainted a turn
        // or two of Qt's loop later: give it a few before holding the
        // picture against it.
        QString broken = pictureRule(watch_.image(main_));
        for (int again = 0; again < 3 && !broken.isEmpty() && settled(allowedMs); ++again) {
            QThread::msleep(50);
            broken = pictureRule(watch_.image(main_));
        }
        return broken;
    }

    QString sanitizerReport() const
    {
        const QStringList reports = QDir(sanitizerLogs_).entryList(QDir::Files);
        if (reports.isEmpty())
            return {};
        QFile report(QDir(sanitizerLogs_).filePath(reports.first()));
        report.open(QIODevice::ReadOnly);
        return u"sanitizer report:\n"_s + QString::fromLocal8Bit(report.readAll());
    }

private:
    // Two pings in a row: the first reaches Qt behind all the input sent so
    // far, but Qt answers it before it delivers that input to the widgets;
    // the second comes back only after they have handled it.
    bool settled(int timeoutMs) { return watch_.ping(main_, timeoutMs) && watch_.ping(main_, timeoutMs); }

    // Before the first battle the picture is the window's background with
    // the title labels on it and no panel is shown; from then on the picture
    // holds only the battlefield's colours and exactly one panel is shown.
    // The label zones carry smoothed text and are left out.
    QString pictureRule(const QImage& shot)
    {
        if (shot.isNull())
            return u"no picture of the window"_s;
        static const QRgb battleColours[] = {rgbOf(clWhite), rgbOf(clLime), rgbOf(clBlue),
                                             rgbOf(clRed),   rgbOf(clTeal), rgbOf(clMaroon)};
        const bool titleScreen = (shot.pixel(0, 0) & 0xFFFFFF) == WindowBackground;
        if (titleScreen && battleSeen_)
            return u"the title screen came back"_s;
        battleSeen_ = !titleScreen;
        for (int y = 0; y < Picture.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
            for (int x = 0; x < Picture.width(); ++x) {
                if (Label7Zone.contains(x, y) || Label8Zone.contains(x, y))
                    continue;
                const QRgb shown = row[x] & 0xFFFFFF;
                const bool allowed =
                    titleScreen ? shown == WindowBackground : std::ranges::count(battleColours, shown) > 0;
                if (!allowed)
                    return u"pixel (%1, %2) of the %3 shows #%4"_s.arg(x)
                        .arg(y)
                        .arg(titleScreen ? u"title screen"_s : u"battlefield"_s)
                        .arg(shown, 6, 16, QLatin1Char('0'));
            }
        }
        const int panels = panelShown(shot, GroupBox1Area) + panelShown(shot, GroupBox2Area);
        if (panels != (titleScreen ? 0 : 1))
            return u"%1 player panels are shown"_s.arg(panels);
        return {};
    }

    static bool panelShown(const QImage& shot, const QRect& area)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if ((shot.pixel(x, y) & 0xFFFFFF) != WindowBackground)
                    return true;
        return false;
    }

    XSession& session_;
    XWatch& watch_;
    QString sanitizerLogs_;
    int marginMs_;
    std::uint32_t main_;
    int errorBoxes_ = 0;
    int errorBoxesSeen_ = 0;
    bool battleSeen_ = false;
};

// Sends AddressSanitizer's and LeakSanitizer's reports of the game to files
// in `directory`, so that they are found apart from anything else the game
// prints. UndefinedBehaviorSanitizer keeps writing to the game's standard
// error, but it stops the game there, which the referee sees. A clean exit
// whose leaks were all suppressed would still write its list of the
// suppressions used there; that list is left out, so a file is a report.
void logSanitizersTo(const QString& directory)
{
    const auto append = [](const char* variable, const QByteArray& option) {
        QByteArray options = qgetenv(variable);
        if (!options.isEmpty())
            options += ':';
        qputenv(variable, options + option);
    };
    for (const char* variable : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
        append(variable, "log_path=" + QFile::encodeName(directory) + "/report");
    append("LSAN_OPTIONS", "print_suppressions=0");
}

struct Options {
    std::uint32_t seed = 0;
    qint64 events = -1;
    qint64 seconds = -1;
    QString log;
    QString replay;
    int marginMs = DefaultMarginMs;
    QString listener;
};

std::optional<Options> parseOptions(const QStringList& arguments)
{
    Options options;
    bool seeded = false;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        const QString& name = arguments[i];
        const QString& value = arguments[i + 1];
        bool number = true;
        if (name == u"--seed") {
            options.seed = value.toUInt(&number);
            seeded = true;
        } else if (name == u"--events") {
            options.events = value.toLongLong(&number);
        } else if (name == u"--seconds") {
            options.seconds = value.toLongLong(&number);
        } else if (name == u"--margin-ms") {
            options.marginMs = value.toInt(&number);
        } else if (name == u"--log") {
            options.log = value;
        } else if (name == u"--replay") {
            options.replay = value;
        } else if (name == u"--listener") {
            options.listener = value;
        } else {
            return std::nullopt;
        }
        if (!number)
            return std::nullopt;
    }
    if (arguments.size() % 2 == 0 || seeded == !options.replay.isEmpty())
        return std::nullopt;
    if (options.log.isEmpty())
        options.log = u"monkey-%1.log"_s.arg(options.seed);
    return options;
}

void print(const QString& text)
{
    std::fprintf(stderr, "monkey: %s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::optional<Options> options = parseOptions(application.arguments());
    if (!options) {
        print(u"usage: monkey --seed N [--events N] [--seconds S] [--log FILE] [--margin-ms MS] [--listener SCRIPT]\n"
              "       monkey --replay FILE [--margin-ms MS] [--listener SCRIPT]"_s);
        return 2;
    }

    QList<Action> replayed;
    if (!options->replay.isEmpty()) {
        QFile file(options->replay);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            print(u"cannot read %1"_s.arg(options->replay));
            return 2;
        }
        QTextStream lines(&file);
        while (!lines.atEnd()) {
            const QString line = lines.readLine();
            if (line.startsWith(u"# seed "))
                options->seed = line.section(u' ', 2).toUInt();
            else if (const std::optional<Action> action = Action::parse(line))
                replayed << *action;
        }
    }

    QTemporaryDir sanitizerLogs;
    logSanitizersTo(sanitizerLogs.path());
    XSession session;
    AccessibilityBus bus;
    QProcess listener;
    if (!options->listener.isEmpty()) {
        if (!bus.start()) {
            print(u"the session bus or the accessibility bus did not start"_s);
            return 2;
        }
        session.setGameVariables(bus.variables());
    }
    if (!session.startServer() || !session.startGame()) {
        print(
            u"the virtual display or the game did not start ($SKYBALLER: %1)"_s.arg(qEnvironmentVariable("SKYBALLER")));
        return 2;
    }
    if (!options->listener.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(bus.variables());
        listener.setProcessEnvironment(environment);
        listener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        listener.start(u"/usr/bin/python3"_s, {options->listener});
        if (!listener.waitForStarted()) {
            print(u"the AT-SPI listener %1 did not start"_s.arg(options->listener));
            return 2;
        }
    }
    XWatch watch(session.display());
    if (!watch.connected()) {
        print(u"no connection to the display"_s);
        return 2;
    }
    Referee referee(session, watch, sanitizerLogs.path(), options->marginMs);

    QFile log(options->log);
    if (options->replay.isEmpty() && !log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        print(u"cannot write %1"_s.arg(options->log));
        return 2;
    }
    auto record = [&log](const QString& line) {
        if (log.isOpen()) {
            log.write((line + u'\n').toUtf8());
            log.flush();
        }
    };
    record(u"# seed %1"_s.arg(options->seed));

    Monkey monkey(options->seed);
    QElapsedTimer clock;
    clock.start();
    qint64 events = 0;
    int shots = 0;
    qsizetype replayAt = 0;
    QString violation;
    for (;;) {
        QList<Action> burst;
        if (!options->replay.isEmpty()) {
            while (replayAt < replayed.size() && replayed[replayAt].verb != u"check")
                burst << replayed[replayAt++];
            if (replayAt++ >= replayed.size() && burst.isEmpty())
                break;
        } else {
            if ((options->events >= 0 && events >= options->events) ||
                (options->seconds >= 0 && clock.elapsed() >= options->seconds * 1000))
                break;
            burst = monkey.burst(referee.errorBoxShown());
        }
        int possibleShots = 0;
        for (const Action& action : burst) {
            record(action.line());
            perform(session, action);
            possibleShots += action.possibleShots();
            shots += action.verb == u"click" && action.possibleShots() > 0;
            ++events;
        }
        record(u"check"_s);
        violation = referee.check(possibleShots);
        if (!violation.isEmpty())
            break;
    }

    // What the window showed when the rule broke, beside the log.
    const QString logPath = QFileInfo(options->replay.isEmpty() ? options->log : options->replay).absoluteFilePath();
    if (!violation.isEmpty())
        watch.image(session.mainWindow().toUInt()).save(logPath + u".png"_s);
    const bool listened = options->listener.isEmpty() || listener.state() == QProcess::Running;
    listener.terminate();
    listener.waitForFinished();
    session.stopGame();
    if (violation.isEmpty())
        violation = referee.sanitizerReport();
    if (violation.isEmpty() && !listened)
        violation = u"the AT-SPI listener ended before the game"_s;
    const QString summary = u"seed %1: %2 events, %3 fire-button clicks, %4 error boxes, %5 s"_s.arg(options->seed)
                                .arg(events)
                                .arg(shots)
                                .arg(referee.errorBoxesSeen())
                                .arg(clock.elapsed() / 1000);
    print(summary);
    if (!violation.isEmpty()) {
        print(u"VIOLATION after event %1 (seed %2): %3"_s.arg(events).arg(options->seed).arg(violation));
        print(u"replay: %1 --replay %2 (the window then: %2.png)"_s.arg(application.arguments().first(), logPath));
        return 1;
    }
    return 0;
}
