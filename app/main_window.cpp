// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The window's controls in creation order, their tab order and wiring, the
// handlers that keep each speed and angle box in step with its bar, and the
// battle as the window hands it to assistive technology.
#include "app/main_window.h"

#include "app/accessibility.h"
#include "app/battle_description.h"
#include "app/clamp_to_range.h"
#include "app/int_text.h"
#include "app/resources/skyballer.xpm"
#include "app/window_icon.h"
#include "game/battlefield.h"
#include "platform/caret_rest.h"
#include "platform/fixed_window.h"
#include "platform/pause.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

// main sets this to its own stack window just before showing it; until then it is null.
TForm1* Form1 = nullptr;

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("skyballer"));
    QApplication::setApplicationDisplayName(QStringLiteral("Skyballer"));
    // The same identifier is the icon name looked up in the theme after the first frame, so the
    // desktop entry and the theme icon agree.
    QGuiApplication::setDesktopFileName(QStringLiteral(SKYBALLER_APP_ID));
    // The built-in 32-pixel art; the installed icons, drawn for each size,
    // take over after the first frame (app/window_icon.cpp).
    QApplication::setWindowIcon(QIcon(QPixmap(skyballer_xpm)));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The palette is Fusion's standard palette because the style was set on the line above; only
    // the window and button faces are changed, both to F0F0F0.
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::Button, QColor(0xF0, 0xF0, 0xF0));
    QApplication::setPalette(palette);
    tightenPauses();
    installTranslation(QLocale::system());
    installAccessibleInterfaces();
    restCaretWhenIdle();
}

// The flags leave out the maximise button, so the title bar offers only minimise and close for the
// fixed-size window.
TForm1::TForm1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Skyballer"));
    setWindowIcon(QApplication::windowIcon());
    setFont(windowFont(FontFace::Gothic, 12));
    // 610 by 470 is the 610 by 400 picture plus the 70-pixel panel under it, as createControls
    // places them at y 0 and y 400.
    setFixedSize(610, 470);
    keepFromMaximising(this);
    move(191, 102);
    // The order matters. Naming and wiring use the pointers createControls fills. FormCreate runs
    // with the handlers already connected. reportBattle reads the score labels and GroupBox1, so
    // it must come after both.
    createControls();
    nameControls(*this);
    wireEvents();
    guarded([this] { FormCreate(this); });
    // A default ShotReport, so the first report describes the state FormCreate left.
    reportBattle({});
    takeThemeIconAfterFirstFrame(this);
}

namespace {

// Where one player's panel goes: the window's fields for the group box and
// its controls.
struct PlayerPanel {
    // Each field is a reference to one of the window's pointer members, so assigning through the
    // panel sets that member directly.
    TGroupBox*& box;
    TLabel*& speedCaption;
    TLabel*& angleCaption;
    TEdit*& speed;
    TScrollBar*& speedBar;
    TEdit*& angle;
    TScrollBar*& angleBar;
    QPushButton*& fire;
};

// Creates the panel, hidden, in creation order: the group box, the speed and
// angle captions, speed box and bar, angle box and bar, fire button.
void createPlayerPanel(const PlayerPanel& panel, QWidget* parent, int left, const QString& caption, TColor colour)
{
    const QFont gothic12 = windowFont(FontFace::Gothic, 12);
    const QFont gothic15 = windowFont(FontFace::Gothic, 15);
    panel.box = new TGroupBox(parent, {left, 2, 231, 65}, caption, gothic12, colour);
    // Which box is later visible is how reportBattle tells whose turn it is: 1 when GroupBox1 is
    // set visible, otherwise 2.
    panel.box->hide();
    panel.speedCaption = new TLabel(panel.box, {11, 18, 30, 15}, QStringLiteral("初速"), gothic15, colour);
    panel.angleCaption = new TLabel(panel.box, {11, 40, 30, 15}, QStringLiteral("角度"), gothic15, colour);
    panel.speed = new TEdit(panel.box, {45, 15, 35, 20}, QStringLiteral("70"), gothic12);
    // The box's starting text equals the bar's third argument, 70 here and 45 for the angle, so
    // box and bar agree before either is touched.
    panel.speedBar = new TScrollBar(panel.box, {85, 15, 100, 20}, 50, 120, 70, 10);
    panel.angle = new TEdit(panel.box, {45, 38, 35, 20}, QStringLiteral("45"), gothic12);
    panel.angleBar = new TScrollBar(panel.box, {85, 38, 100, 20}, 0, 90, 45, 10);
    panel.fire = new QPushButton(QStringLiteral("発射"), panel.box);
    panel.fire->setGeometry(190, 14, 35, 45);
    clickOnEnter(panel.fire);
}

} // namespace

void TForm1::createControls()
{
    const QFont gothic15 = windowFont(FontFace::Gothic, 15);
    const QFont gothic16 = windowFont(FontFace::Gothic, 16);

    Image = new TImage(this, {0, 0, 610, 400});
    Label7 = new TLabel(this, {192, 104, 224, 33}, QStringLiteral("   Skyballer  "), windowFont(FontFace::Mincho, 32),
                        clBlack);
    Label8 =
        new TLabel(this, {264, 280, 84, 19}, QStringLiteral("click here."), windowFont(FontFace::Gothic, 19), clBlack);
    Panel1 = new TPanel(this, {0, 400, 610, 70});
    Label3 = new TLabel(Panel1, {290, 16, 30, 15}, QStringLiteral("風力"), gothic15, clBlack);
    Label4 = new TLabel(Panel1, {290, 40, 37, 15}, QStringLiteral("   ?   "), gothic15, clBlack);
    Label9 = new TLabel(Panel1, {248, 40, 16, 16}, QStringLiteral("勝"), gothic16, clBlack);
    Label10 = new TLabel(Panel1, {248, 24, 15, 16}, QStringLiteral("0"), gothic16, clBlack, Qt::AlignRight);
    Label11 = new TLabel(Panel1, {344, 40, 16, 16}, QStringLiteral("勝"), gothic16, clBlack);
    Label12 = new TLabel(Panel1, {344, 24, 15, 16}, QStringLiteral("0"), gothic16, clBlack, Qt::AlignRight);

    // Player 1's panel spans x 10 to 241 and player 2's spans 370 to 601 inside the 610-pixel
    // panel. The wind caption and the two win counters at 248 and 344 sit in the gap between them.
    createPlayerPanel({.box = GroupBox1,
                       .speedCaption = Label1,
                       .angleCaption = Label2,
                       .speed = P1V,
                       .speedBar = P1Vbar,
                       .angle = P1t,
                       .angleBar = p1tbar,
                       .fire = Button1},
                      Panel1, 10, QStringLiteral("Player1"), clBlue);
    createPlayerPanel({.box = GroupBox2,
                       .speedCaption = Label5,
                       .angleCaption = Label6,
                       .speed = P2v,
                       .speedBar = p2vbar,
                       .angle = p2t,
                       .angleBar = p2tbar,
                       .fire = Button2},
                      Panel1, 370, QStringLiteral("Player2"), clRed);

    // Every pointer, including those createPlayerPanel filled, is set by this point, so each
    // control can take its member's name.
    const std::initializer_list<std::pair<QWidget*, const char*>> names = {
        {Image, "Image"},     {Label7, "Label7"},   {Label8, "Label8"},       {Panel1, "Panel1"},
        {Label3, "Label3"},   {Label4, "Label4"},   {Label9, "Label9"},       {Label10, "Label10"},
        {Label11, "Label11"}, {Label12, "Label12"}, {GroupBox1, "GroupBox1"}, {Label1, "Label1"},
        {Label2, "Label2"},   {P1V, "P1V"},         {P1Vbar, "P1Vbar"},       {P1t, "P1t"},
        {p1tbar, "p1tbar"},   {Button1, "Button1"}, {GroupBox2, "GroupBox2"}, {Label5, "Label5"},
        {Label6, "Label6"},   {P2v, "P2v"},         {p2vbar, "p2vbar"},       {p2t, "p2t"},
        {p2tbar, "p2tbar"},   {Button2, "Button2"}};
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1String(name));

    // Speed box, speed bar, angle box, angle bar, fire button; player 1 first.
    QWidget* const tabOrder[] = {P1V, P1Vbar, P1t, p1tbar, Button1, P2v, p2vbar, p2t, p2tbar, Button2};
    // Starting at 1 links each control to the one before it, so the ten controls need nine calls
    // to setTabOrder.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TForm1::wireEvents()
{
    // Every handler runs guarded: an error stops it and shows the error box.
    auto notify = [this](void (TForm1::*handler)(QObject*), QObject* sender) {
        // Both the member pointer and the sender are captured by value, so each connection keeps
        // its own pair after notify returns.
        return [this, handler, sender] { guarded([&] { (this->*handler)(sender); }); };
    };
    heldInput = new HeldInput(this);
    // The picture, the title label and the "click here." label all lead to ImageClick, so a click
    // on any of the three counts as a click on the picture.
    connect(Image, &TImage::clicked, this, notify(&TForm1::ImageClick, Image));
    connect(Label7, &TLabel::clicked, this, notify(&TForm1::ImageClick, Label7));
    connect(Label8, &TLabel::clicked, this, notify(&TForm1::ImageClick, Label8));
    connect(P1V, &TEdit::exited, this, notify(&TForm1::P1VExit, P1V));
    connect(P1t, &TEdit::exited, this, notify(&TForm1::P1tExit, P1t));
    connect(P2v, &TEdit::exited, this, notify(&TForm1::P2VExit, P2v));
    connect(p2t, &TEdit::exited, this, notify(&TForm1::P2tExit, p2t));
    // Both fire buttons share Button1Click; the sender passed in is the only thing that tells the
    // two players apart.
    connect(Button1, &QPushButton::clicked, this, notify(&TForm1::Button1Click, Button1));
    connect(Button2, &QPushButton::clicked, this, notify(&TForm1::Button1Click, Button2));
    // The position is passed by reference and goes through to Scroll unchanged.
    for (TScrollBar* bar : {P1Vbar, p1tbar, p2vbar, p2tbar})
        connect(bar, &TScrollBar::scrolled, this,
                [this, bar](TScrollCode code, int& position) { guarded([&] { Scroll(bar, code, position); }); });
}

void TForm1::Scroll(QObject* Sender, TScrollCode, int& ScrollPos)
{
    // A sender that is not one of the four bars yields null, and then no box is written. The
    // scroll code is ignored, and only the final position matters.
    TEdit* box = Sender == P1Vbar   ? P1V
                 : Sender == p1tbar ? P1t
                 : Sender == p2vbar ? P2v
                 : Sender == p2tbar ? p2t
                                    : nullptr;
    if (box)
        box->setText(intToText(ScrollPos));
}

namespace {

// The box is written only when its text changes, which keeps what the user
// typed (and its cursor) whenever it is already in range.
void clampBox(TEdit* box, TScrollBar* bar)
{
    const ClampedText clamped = clampToRange(box->text(), bar->minimum(), bar->maximum());
    if (clamped.text != box->text())
        box->setText(clamped.text);
    // The bar moves to the clamped position even when the box's text is left as it was.
    bar->setPosition(clamped.position);
}

} // namespace

// Each exit handler pairs one box with the bar beside it. These pairs must match the ones in
// Scroll, or a box and its bar would drift apart.
void TForm1::P1VExit(QObject*)
{
    clampBox(P1V, P1Vbar);
}

void TForm1::P1tExit(QObject*)
{
    clampBox(P1t, p1tbar);
}

void TForm1::P2VExit(QObject*)
{
    clampBox(P2v, p2vbar);
}

void TForm1::P2tExit(QObject*)
{
    clampBox(p2t, p2tbar);
}

std::uint8_t TForm1::shownWinner() const
{
    // While a battle runs this is 0 whatever Winner holds; between battles it is the last winner,
    // which is still 0 before any battle has ended.
    return InBattle ? 0 : Winner;
}

// The win counts are read back from the captions of Label10 and Label12, so those captions are
// where the score is kept. A caption that is not an integer makes textToInt throw EConvertError.
// Players is read at indices 1 and 2.
void TForm1::reportBattle(const ShotReport& lastShot)
{
    ::reportBattle(*this, {InBattle,
                           Wind,
                           width(),
                           FieldHeight,
                           {Players[1], Players[2]},
                           isSetVisible(GroupBox1) ? 1 : 2,
                           lastShot,
                           {textToInt(Label10->caption()), textToInt(Label12->caption())}});
}
