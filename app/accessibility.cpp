// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Accessible names of the controls, the picture's interface with its press
// action and its notice, the banner as an alert, and the battle's report;
// every word in the player's language, with nothing a speech synthesizer
// cannot say.
#include "app/accessibility.h"

#include "app/battle_description.h"
#include "app/main_window.h"
#include "game/battlefield.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// The words' context in the translations.
struct AccessibleWords {
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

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
        return action == pressAction() ? AccessibleWords::tr("Start battle")
                                       : QAccessibleWidget::localizedActionName(action);
    }
    QString localizedActionDescription(const QString& action) const override
    {
        return action == pressAction() ? AccessibleWords::tr("Starts a new battle when none is in progress")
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

// A speed or angle box, as Qt's own interface for a line edit shows it but
// for its text attributes. Qt's reports an empty attribute run at every
// offset; a screen reader that speaks the line run by run then leaves out
// the last character, saying "7" of a box holding 70. Here the text is one
// run.
class AccessibleBox : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
public:
    explicit AccessibleBox(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text.
    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        // None, over the whole text.
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The selection and the cursor.
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    // Where the characters are on the screen: measured from the cursor's
    // place, which takes the box's margins and scrolling into account.
    QRect characterRect(int offset) const override
    {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(box()->font());
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = cursor.x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(box()->cursorPosition()));
        return {box()->mapToGlobal(QPoint(x, cursor.y())),
                QSize(metrics.horizontalAdvance(text.at(offset)), cursor.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int endIndex) override { box()->setCursorPosition(endIndex); }

    // Editing by assistive technology.
    void deleteText(int startOffset, int endOffset) override
    {
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override { box()->setText(box()->text().insert(offset, text)); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
};

// The title label, which later shows the winner's banner: an alert while it
// does, so that screen readers speak the banner as it appears. Its name is
// the title or the banner in words a speech synthesizer says.
class AccessibleBanner : public QAccessibleWidget {
public:
    explicit AccessibleBanner(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        return shownWinner() != 0 ? QAccessible::AlertMessage : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const int winner = shownWinner();
        return winner != 0 ? winnerAnnouncement(winner) : AccessibleWords::tr("Skyballer");
    }

private:
    // Asked of the label's window each time: while the window is being
    // destroyed, and its labels with it, it is a TForm1 no more.
    int shownWinner() const
    {
        const auto* form = qobject_cast<const TForm1*>(widget()->window());
        return form ? form->shownWinner() : 0;
    }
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
    if (auto* box = qobject_cast<TEdit*>(object))
        return new AccessibleBox(box);
    // The banner is the title label of the window it sits in.
    if (auto* label = qobject_cast<TLabel*>(object)) {
        if (auto* form = qobject_cast<TForm1*>(label->window()); form && form->Label7 == label)
            return new AccessibleBanner(label);
    }
    return nullptr;
}

void notify(QAccessibleInterface* interface, QAccessible::Event type)
{
    QAccessibleEvent event(interface, type);
    QAccessible::updateAccessibility(&event);
}

// Has assistive technology speak the text at once: the picture's notice
// shows it anew. Nothing is said where another factory's interface answers
// for the picture.
void announce(TImage* picture, const QString& text)
{
    auto* interface = dynamic_cast<AccessiblePicture*>(QAccessible::queryAccessibleInterface(picture));
    if (!interface)
        return;
    interface->notice()->setText(text);
    notify(interface->notice(), QAccessible::NameChanged);
    notify(interface->notice(), QAccessible::ObjectShow);
    notify(interface->notice(), QAccessible::Alert);
}

// A parameter's box and bar, and the caption beside them, share a name
// that says the player and the quantity.
void nameParameter(const QString& name, TLabel* caption, TEdit* box, TScrollBar* bar)
{
    box->setAccessibleName(name);
    bar->setAccessibleName(name);
    bar->setAccessibleDescription(AccessibleWords::tr("%1 to %2").arg(bar->minimum()).arg(bar->maximum()));
    caption->setAccessibleName(name);
    caption->setBuddy(box);
}

} // namespace

void installTranslation(const QLocale& locale, const QString& directory)
{
    // One translator for the application's lifetime, loaded anew each time.
    static QTranslator* const translator = new QTranslator(QCoreApplication::instance());
    QCoreApplication::removeTranslator(translator);
    // A language the game lacks loads nothing: the words stay English.
    if (translator->load(locale, u"skyballer"_s, u"_"_s, directory))
        QCoreApplication::installTranslator(translator);
}

void installAccessibleInterfaces()
{
    QAccessible::installFactory(gameInterface);
}

void nameControls(TForm1& form)
{
    // The window's title is the game's name in Latin letters, which a
    // Japanese voice spells out.
    form.setAccessibleName(AccessibleWords::tr("Skyballer"));
    form.Image->setAccessibleName(AccessibleWords::tr("Battlefield"));
    form.Label8->setAccessibleName(AccessibleWords::tr("click here."));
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
    int player = 1;
    for (const Panel& panel : {Panel{form.GroupBox1, form.Label1, form.P1V, form.P1Vbar, form.Label2, form.P1t,
                                     form.p1tbar, form.Button1, form.Label9, form.Label10},
                               Panel{form.GroupBox2, form.Label5, form.P2v, form.p2vbar, form.Label6, form.p2t,
                                     form.p2tbar, form.Button2, form.Label11, form.Label12}}) {
        panel.box->setAccessibleName(playerName(player));
        nameParameter(AccessibleWords::tr("Player %1 speed").arg(player), panel.speedCaption, panel.speed,
                      panel.speedBar);
        nameParameter(AccessibleWords::tr("Player %1 angle").arg(player), panel.angleCaption, panel.angle,
                      panel.angleBar);
        panel.fire->setAccessibleName(AccessibleWords::tr("Player %1 fire").arg(player));
        // The score's own name is its number, which changes; "勝" beneath
        // it labels it.
        panel.wins->setAccessibleName(AccessibleWords::tr("Player %1 wins").arg(player));
        panel.wins->setBuddy(panel.score);
        panel.score->setAccessibleDescription(panel.wins->accessibleName());
        ++player;
    }
    form.Label3->setAccessibleName(AccessibleWords::tr("Wind"));
    form.Label3->setBuddy(form.Label4);
}

void reportBattle(TForm1& form, const BattleScene& scene)
{
    form.Image->setAccessibleDescription(describeBattle(scene));
    if (scene.inBattle) {
        // The wind's caption may be a word the eye reads ("無風"): it is
        // named in words to be heard.
        const QString wind = windWords(scene.wind);
        form.Label4->setAccessibleName(wind);
        form.Label4->setAccessibleDescription(wind);
        announce(form.Image, turnAnnouncement(scene.turn));
    } else if (const int winner = form.shownWinner(); winner != 0) {
        notify(QAccessible::queryAccessibleInterface(form.Label7), QAccessible::Alert);
        // A screen reader keeps the role the label had when it first met
        // it and says nothing of a label shown: the notice speaks the
        // banner, as it speaks the turn.
        announce(form.Image, winnerAnnouncement(winner));
    }
}
