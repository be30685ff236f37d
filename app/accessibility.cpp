// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Accessible names of the controls, the picture's interface with its press
// action and its notice, the banner as an alert, and the battle's report.
#include "app/accessibility.h"

#include "app/battle_description.h"
#include "app/int_text.h"
#include "app/main_window.h"
#include "game/battlefield.h"
#include "game/captions.h"

#include <QAccessible>
#include <QAccessibleWidget>

using namespace Qt::StringLiterals;

namespace {

// A line the picture holds for assistive technology to speak as it changes:
// a notification that is shown anew with every announcement.
class AccessibleNotice : public QAccessibleInterface {
public:
    explicit AccessibleNotice(QAccessibleInterface* picture) : picture_(picture) {}

    void setText(const QString& text) { text_ = text; }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return picture_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return picture_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return picture_->rect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QAccessibleInterface* picture_;
    QString text_;
};

// The battlefield picture: a graphic whose press action is a click on it,
// with the notice as its one child.
class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(TImage* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic), notice_(new AccessibleNotice(this))
    {
        // The cache owns the notice from here; it goes with the picture.
        noticeId_ = QAccessible::registerAccessibleInterface(notice_);
    }
    ~AccessiblePicture() override { QAccessible::deleteAccessibleInterface(noticeId_); }

    AccessibleNotice* notice() const { return notice_; }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? notice_ : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override { return child == notice_ ? 0 : -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionName(const QString& action) const override
    {
        return action == pressAction() ? u"Start battle"_s : QAccessibleWidget::localizedActionName(action);
    }
    QString localizedActionDescription(const QString& action) const override
    {
        return action == pressAction() ? u"Starts a new battle when none is in progress"_s
                                       : QAccessibleWidget::localizedActionDescription(action);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override
    {
        // Exactly what a click on the picture does, through the same wiring.
        if (action == pressAction())
            emit static_cast<TImage*>(widget())->clicked();
    }

private:
    AccessibleNotice* notice_;
    QAccessible::Id noticeId_;
};

// The title label, which later shows the winner's banner: an alert while it
// does, so that screen readers speak the banner as it appears.
class AccessibleBanner : public QAccessibleWidget {
public:
    explicit AccessibleBanner(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        const QString caption = label()->caption();
        return caption == winnerBanner(1) || caption == winnerBanner(2) ? QAccessible::AlertMessage
                                                                        : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->caption();
        return QAccessibleWidget::text(t);
    }

private:
    TLabel* label() const { return static_cast<TLabel*>(widget()); }
};

QAccessibleInterface* gameInterface(const QString&, QObject* object)
{
    if (auto* picture = qobject_cast<TImage*>(object))
        return new AccessiblePicture(picture);
    // Qt gives a frame the role of a border, which AT-SPI shows as a window
    // frame; a screen reader then takes the strip for an inactive window and
    // keeps quiet about the focus moving through the panels inside it.
    if (auto* strip = qobject_cast<TPanel*>(object))
        return new QAccessibleWidget(strip, QAccessible::Pane);
    if (auto* label = qobject_cast<TLabel*>(object); label && label->objectName() == "Label7"_L1)
        return new AccessibleBanner(label);
    return nullptr;
}

void notify(QAccessibleInterface* interface, QAccessible::Event type)
{
    QAccessibleEvent event(interface, type);
    QAccessible::updateAccessibility(&event);
}

// Has assistive technology speak the text at once: the picture's notice
// shows it anew.
void announce(TImage* picture, const QString& text)
{
    auto* interface = static_cast<AccessiblePicture*>(QAccessible::queryAccessibleInterface(picture));
    interface->notice()->setText(text);
    notify(interface->notice(), QAccessible::NameChanged);
    notify(interface->notice(), QAccessible::ObjectShow);
    notify(interface->notice(), QAccessible::Alert);
}

// A parameter's box and bar share the name the eye reads: the player's
// panel and the caption beside them.
void nameParameter(const QString& player, TLabel* caption, TEdit* box, TScrollBar* bar)
{
    const QString name = player + u' ' + caption->caption();
    box->setAccessibleName(name);
    bar->setAccessibleName(name);
    bar->setAccessibleDescription(u"%1 to %2"_s.arg(bar->minimum()).arg(bar->maximum()));
    caption->setBuddy(box);
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(gameInterface);
}

void TForm1::nameControls()
{
    Image->setAccessibleName(u"Battlefield"_s);
    struct Panel {
        TGroupBox* box;
        TLabel* speedCaption;
        TEdit* speed;
        TScrollBar* speedBar;
        TLabel* angleCaption;
        TEdit* angle;
        TScrollBar* angleBar;
        QPushButton* fire;
        TLabel* wins;
        TLabel* score;
    };
    for (const Panel& panel : {Panel{GroupBox1, Label1, P1V, P1Vbar, Label2, P1t, p1tbar, Button1, Label9, Label10},
                               Panel{GroupBox2, Label5, P2v, p2vbar, Label6, p2t, p2tbar, Button2, Label11, Label12}}) {
        const QString player = panel.box->title();
        nameParameter(player, panel.speedCaption, panel.speed, panel.speedBar);
        nameParameter(player, panel.angleCaption, panel.angle, panel.angleBar);
        panel.fire->setAccessibleName(player + u' ' + panel.fire->text());
        // The score's own name is its number, which changes; "勝" beneath
        // it labels it.
        panel.wins->setAccessibleName(player + u' ' + panel.wins->caption());
        panel.wins->setBuddy(panel.score);
        panel.score->setAccessibleDescription(panel.wins->accessibleName());
    }
    Label3->setBuddy(Label4);
}

void TForm1::reportBattle(const ShotReport& lastShot)
{
    const int turn = isSetVisible(GroupBox1) ? 1 : 2;
    const BattleScene scene{InBattle,
                            Wind,
                            width(),
                            FieldHeight,
                            {Players[1], Players[2]},
                            turn,
                            lastShot,
                            {textToInt(Label10->caption()), textToInt(Label12->caption())}};
    Image->setAccessibleDescription(describeBattle(scene));
    if (InBattle) {
        Label4->setAccessibleDescription(windWords(Wind));
        announce(Image, turnAnnouncement(turn));
    } else if (lastShot.HitCode == Player2Hit || lastShot.HitCode == Player1Hit) {
        notify(QAccessible::queryAccessibleInterface(Label7), QAccessible::Alert);
        // A screen reader keeps the role the label had when it first met
        // it and says nothing of a label shown: the notice speaks the
        // banner, as it speaks the turn.
        announce(Image, Label7->caption());
    }
}
