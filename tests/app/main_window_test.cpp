// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The title screen's control tree: every control's kind, parent, place,
// caption, font, colour and visibility, the creation and tab order, and the
// window itself.
#include "test_support.h"

#include <QFontInfo>
#include <QTest>

// Registers Qt::Alignment with the meta-type system so it can travel in a QVariant or a
// data-driven test column.
Q_DECLARE_METATYPE(Qt::Alignment)

namespace {

// Reads the colour a control's text is drawn in, choosing the source by kind: a line edit's Text
// role, a TGroupBox's own titleColor() converted by toQColor, a push button's ButtonText role, and
// WindowText for everything else, such as labels. So GroupBox1's row can expect blue while P1V
// inside that box expects black.
QColor textColourOf(QWidget* control)
{
    if (qobject_cast<QLineEdit*>(control))
        return control->palette().color(QPalette::Text);
    if (auto* box = qobject_cast<TGroupBox*>(control))
        return toQColor(box->titleColor());
    if (qobject_cast<QPushButton*>(control))
        return control->palette().color(QPalette::ButtonText);
    return control->palette().color(QPalette::WindowText);
}

} // namespace

// Each test function builds its own TForm1 on the stack, so no window carries over from one test
// to the next.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs resetPlayers before every test function and before each data row, so no row depends on
    // what the one before it changed.
    void init() { resetPlayers(); }

    // Size, minimum and maximum are all 610 by 470, so the window cannot be resized; that is the
    // 400-pixel-high Image with the 70-pixel-high Panel1 stacked below it, as controls_data places
    // them.
    void window()
    {
        TForm1 form;
        form.show();
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Skyballer"));
        QCOMPARE(form.size(), QSize(610, 470));
        QCOMPARE(form.minimumSize(), QSize(610, 470));
        QCOMPARE(form.maximumSize(), QSize(610, 470));
        QCOMPARE(form.pos(), QPoint(191, 102));
        // Minimise and close are offered but maximise is not, which agrees with the fixed size.
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!form.windowIcon().isNull());
        QCOMPARE(form.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Skyballer"));
        // The 12-pixel height here matches the height controls_data expects for Image, Panel1, the
        // edits, the bars and the buttons.
        QCOMPARE(form.font().pixelSize(), 12);
    }

    // One row per control, named after its object name; within each parent the rows run in the
    // order creationOrder expects.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("height");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("visible");
        // The only two faces in use: mincho for the Label7 title alone, gothic for every other
        // control.
        const QString gothic = QStringLiteral("ＭＳ Ｐゴシック"), mincho = QStringLiteral("ＭＳ 明朝");
        const QColor black(Qt::black), blue(0, 0, 255), red(255, 0, 0);
        // Adds a row named after the control; visible defaults to true, so only the two group
        // boxes, hidden on the title screen, pass false.
        auto row = [&](const char* name, const char* kind, const char* parent, QRect bounds, const QString& caption,
                       const QString& face, int height, QColor colour, bool visible = true) {
            QTest::newRow(name) << QString(name) << QString(kind) << QString(parent) << bounds << caption << face
                                << height << colour << visible;
        };
        // Image and Panel1 split the 610 by 470 window between them: Image covers y 0 to 399 and
        // Panel1 y 400 to 469.
        row("Image", "TImage", "Form1", {0, 0, 610, 400}, {}, gothic, 12, black);
        row("Label7", "TLabel", "Form1", {192, 104, 224, 33}, "   Skyballer  ", mincho, 32, black);
        row("Label8", "TLabel", "Form1", {264, 280, 84, 19}, "click here.", gothic, 19, black);
        row("Panel1", "TPanel", "Form1", {0, 400, 610, 70}, {}, gothic, 12, black);
        row("Label3", "TLabel", "Panel1", {290, 16, 30, 15}, "風力", gothic, 15, black);
        row("Label4", "TLabel", "Panel1", {290, 40, 37, 15}, "   ?   ", gothic, 15, black);
        row("Label9", "TLabel", "Panel1", {248, 40, 16, 16}, "勝", gothic, 16, black);
        row("Label10", "TLabel", "Panel1", {248, 24, 15, 16}, "0", gothic, 16, black);
        row("Label11", "TLabel", "Panel1", {344, 40, 16, 16}, "勝", gothic, 16, black);
        row("Label12", "TLabel", "Panel1", {344, 24, 15, 16}, "0", gothic, 16, black);
        row("GroupBox1", "TGroupBox", "Panel1", {10, 2, 231, 65}, "Player1", gothic, 12, blue, false);
        row("Label1", "TLabel", "GroupBox1", {11, 18, 30, 15}, "初速", gothic, 15, blue);
        row("Label2", "TLabel", "GroupBox1", {11, 40, 30, 15}, "角度", gothic, 15, blue);
        // The edits and buttons inside the blue group box still expect black, because textColourOf
        // reads their Text and ButtonText roles, not the box's title colour.
        row("P1V", "TEdit", "GroupBox1", {45, 15, 35, 20}, "70", gothic, 12, black);
        row("P1Vbar", "TScrollBar", "GroupBox1", {85, 15, 100, 20}, {}, gothic, 12, black);
        row("P1t", "TEdit", "GroupBox1", {45, 38, 35, 20}, "45", gothic, 12, black);
        row("p1tbar", "TScrollBar", "GroupBox1", {85, 38, 100, 20}, {}, gothic, 12, black);
        row("Button1", "QPushButton", "GroupBox1", {190, 14, 35, 45}, "発射", gothic, 12, black);
        row("GroupBox2", "TGroupBox", "Panel1", {370, 2, 231, 65}, "Player2", gothic, 12, red, false);
        row("Label5", "TLabel", "GroupBox2", {11, 18, 30, 15}, "初速", gothic, 15, red);
        row("Label6", "TLabel", "GroupBox2", {11, 40, 30, 15}, "角度", gothic, 15, red);
        row("P2v", "TEdit", "GroupBox2", {45, 15, 35, 20}, "70", gothic, 12, black);
        row("p2vbar", "TScrollBar", "GroupBox2", {85, 15, 100, 20}, {}, gothic, 12, black);
        row("p2t", "TEdit", "GroupBox2", {45, 38, 35, 20}, "45", gothic, 12, black);
        row("p2tbar", "TScrollBar", "GroupBox2", {85, 38, 100, 20}, {}, gothic, 12, black);
        row("Button2", "QPushButton", "GroupBox2", {190, 14, 35, 45}, "発射", gothic, 12, black);
    }
    // Builds and shows a fresh form for each row, then checks the control found by object name
    // against that row; a missing name fails at the QVERIFY before anything is dereferenced.
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, bounds);
        QFETCH(QString, caption);
        QFETCH(QString, face);
        QFETCH(int, height);
        QFETCH(QColor, colour);
        QFETCH(bool, visible);
        TForm1 form;
        form.show();
        QWidget* control = form.findChild<QWidget*>(name);
        QVERIFY(control);
        // className() gives the most derived class, so the row fails if the control is a subclass
        // of the expected kind or a plain Qt base class instead.
        QCOMPARE(control->metaObject()->className(), kind);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // Label1 expects true while its parent GroupBox1 is hidden, and QWidget::isVisible would
        // be false there, so this check has to look at the control's own setting, which is what
        // the visible column holds.
        QCOMPARE(isSetVisible(control), visible);

        const QFont font = control->font();
        // value(0) yields an empty string when the font has no family list, so such a font fails
        // the comparison instead of indexing out of range.
        QCOMPARE(font.families().value(0), face);
        QCOMPARE(font.pixelSize(), height);
        QCOMPARE(font.weight(), QFont::Normal);
        // The stand-in fonts are the ones in use.
        QVERIFY(QFontInfo(font).family().startsWith(QLatin1String("IPA")));
        QCOMPARE(textColourOf(control), colour);

        // QRect::right() is x + width - 1, so Label4 at {290, 40, 37, 15}, if right-aligned, must
        // end at x 326 whatever width its caption gives it.
        if (auto* label = qobject_cast<TLabel*>(control)) {
            QCOMPARE(label->caption(), caption);
            // Where the layout puts it: its left edge, or its right edge when
            // right-aligned; its size follows its caption (controls_test).
            if (label->alignment() & Qt::AlignRight)
                QCOMPARE(label->geometry().right(), bounds.right());
            else
                QCOMPARE(label->pos(), bounds.topLeft());
            // Repeats the y check for left-aligned labels, but it matters for right-aligned ones,
            // where only the right edge was compared.
            QCOMPARE(label->y(), bounds.y());
            QVERIFY(label->autoFillBackground());
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        } else {
            // Every control that is not a label must match its row's rectangle exactly, size
            // included.
            QCOMPARE(control->geometry(), bounds);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(edit->text(), caption);
            QVERIFY(!edit->testAttribute(Qt::WA_InputMethodEnabled));
        }
        // The caption column means a group box's title here, an edit's text above and a button's
        // text below; this branch applies only if the control's class derives from QGroupBox.
        if (auto* box = qobject_cast<QGroupBox*>(control))
            QCOMPARE(box->title(), caption);
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), caption);
    }

    // Speed bars run from 50 to 120 and start at 70; angle bars run from 0 to 90 and start at 45.
    // These are the numbers the edits start with in controls_data.
    void scrollBarSettings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("position");
        QTest::newRow("P1Vbar") << "P1Vbar" << 50 << 120 << 70;
        QTest::newRow("p1tbar") << "p1tbar" << 0 << 90 << 45;
        QTest::newRow("p2vbar") << "p2vbar" << 50 << 120 << 70;
        QTest::newRow("p2tbar") << "p2tbar" << 0 << 90 << 45;
    }
    // The form is never shown here, so these settings must hold from construction, not from
    // anything done on show.
    void scrollBarSettings()
    {
        QFETCH(QString, name);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, position);
        TForm1 form;
        auto* bar = form.findChild<TScrollBar*>(name);
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QCOMPARE(bar->minimum(), min);
        QCOMPARE(bar->maximum(), max);
        QCOMPARE(bar->position(), position);
        QCOMPARE(bar->singleStep(), 1);
        // A page step of 10 takes a speed bar from 70 to 80; StrongFocus lets a bar take the focus
        // from a Tab press or a click, and tabOrder expects the bars in the Tab cycle.
        QCOMPARE(bar->pageStep(), 10);
        QCOMPARE(bar->focusPolicy(), Qt::StrongFocus);
    }

    // Later siblings lie on top, so the title labels cover the picture.
    void creationOrder()
    {
        // children() lists the children in the order they were created; isWidgetType drops any
        // non-widget child, so only controls are compared.
        TForm1 form;
        auto names = [](QWidget* parent) {
            QStringList list;
            for (QObject* child : parent->children())
                if (child->isWidgetType())
                    list << child->objectName();
            return list;
        };
        // Panel1 is created last but starts at y 400, where Image ends, so the two never overlap.
        QCOMPARE(names(&form), (QStringList{"Image", "Label7", "Label8", "Panel1"}));
        QCOMPARE(names(form.Panel1), (QStringList{"Label3", "Label4", "Label9", "Label10", "Label11", "Label12",
                                                  "GroupBox1", "GroupBox2"}));
        QCOMPARE(names(form.GroupBox1), (QStringList{"Label1", "Label2", "P1V", "P1Vbar", "P1t", "p1tbar", "Button1"}));
        QCOMPARE(names(form.GroupBox2), (QStringList{"Label5", "Label6", "P2v", "p2vbar", "p2t", "p2tbar", "Button2"}));
    }

    // Each order has six entries, one per Tab press: the five focusable controls and then the
    // first one again. This shows the cycle closes inside the panel and never stops on a label.
    void tabOrder_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("player 1's panel") << 1 << QStringList{"P1V", "P1Vbar", "P1t", "p1tbar", "Button1", "P1V"};
        QTest::newRow("player 2's panel") << 2 << QStringList{"P2v", "p2vbar", "p2t", "p2tbar", "Button2", "P2v"};
    }
    // A Tab press moves the focus only in an active window, so the test waits for activation. It
    // then shows the panel under test, since both panels start hidden.
    void tabOrder()
    {
        QFETCH(int, panel);
        QFETCH(QStringList, order);
        TForm1 form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        (panel == 1 ? form.GroupBox1 : form.GroupBox2)->show();
        QStringList visited;
        for (int i = 0; i < order.size(); ++i) {
            // Each Tab goes to the focused widget, or to the form while nothing has focus, as on
            // the first press; an empty name is recorded whenever no widget holds the focus.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Tab);
            visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        QCOMPARE(visited, order);
    }

    // With both panels hidden nothing on the title screen takes the focus.
    void titleScreenHasNoFocusableControl()
    {
        // With both group boxes hidden and the labels set to Qt::NoFocus, a Tab from the form
        // finds nothing to focus and focusWidget stays null; the last two checks show the title
        // labels are still on screen.
        TForm1 form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QVERIFY(form.Label7->isVisible());
        QVERIFY(form.Label8->isVisible());
    }
};

SKYBALLER_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
