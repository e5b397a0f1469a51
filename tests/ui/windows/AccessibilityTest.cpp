#include "tests/support/battle/ScriptedRandom.h"
#include "tests/support/screen/Announcements.h"
#include "tests/support/screen/Choosing.h"
#include "tests/support/screen/DigitReader.h"
#include "tests/support/windows/BattleWindowTest.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/controls/Picture.h"
#include "ui/screen/controls/Timer.h"
#include "ui/screen/desktop/MessageBox.h"
#include "ui/screen/form/FormInstances.h"
#include "ui/windows/FrmBattle.h"
#include "ui/windows/FrmProfile.h"
#include "ui/windows/frmSplash.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace brawl {
namespace {

// Every draw gives a plain hit of 50 and a heavy hit of 160.
constexpr float MiddleRoll = 0.5f;

QAccessibleInterface* Face(const QObject& object)
{
    return QAccessible::queryAccessibleInterface(const_cast<QObject*>(&object));
}

QString Said(const QObject& object, QAccessible::Text text)
{
    QAccessibleInterface* face = Face(object);
    return face == nullptr ? QStringLiteral("<none>") : face->text(text);
}

// The names of the objects a screen reader finds under `window`, depth first.
std::set<std::string> ObjectsReadIn(QWidget& window)
{
    std::set<std::string> names;
    std::vector<QAccessibleInterface*> open{Face(window)};
    while (!open.empty()) {
        QAccessibleInterface* face = open.back();
        open.pop_back();
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* child = face->child(i);
            if (child == nullptr || child->object() == nullptr)
                continue;
            names.insert(child->object()->objectName().toStdString());
            open.push_back(child);
        }
    }
    return names;
}

// The texts announced, one a line, so that a failure shows them.
std::string Texts(const Announcements& announcements)
{
    return announcements.Texts().join(u'\n').toStdString();
}

std::string Lines(const QStringList& texts)
{
    return texts.join(u'\n').toStdString();
}

TEST(ScreenReaders, EachWindowSaysWhatItIsAndShowsReadersItsControlsButNotItsDecorations)
{
    struct Window {
        std::unique_ptr<Form> form;
        QString name;
        QString description;
        std::vector<const char*> read;
        std::vector<const char*> decorative;
    };
    std::vector<Window> windows;
    windows.push_back({std::make_unique<frmSplash>(),
                       QStringLiteral("brawlQuasar"),
                       QStringLiteral("Press any key to go on."),
                       {"Frame1", "lblProductName", "lblVersion", "lblWarning", "Label2"},
                       {}});
    windows.push_back({std::make_unique<FrmBattle>(std::make_unique<ScriptedRandom>(MiddleRoll)),
                       QStringLiteral("brawlQuasar"),
                       QString(),
                       {"CmdStart", "CmbChar01", "CmbChar02", "CmdStop", "LstComments",
                        "CmdProfile", "Shape1", "Shape2", "Shape3", "ShpBacklight1", "LblMove",
                        "LblChar1Attack", "LblChar2attack", "Label4", "Label5", "Label3"},
                       {"ImgChar11", "ImgChar12", "ImgChar13", "ImgChar21", "ImgChar22",
                        "ImgChar23", "ImgMin", "ImgSec10", "ImgSec1", "Label1", "Label2", "Shape4",
                        "Shape5", "Shape6", "ShpBacklight2", "LblRdy1", "LblRdy2"}});
    windows.push_back({std::make_unique<FrmProfile>(),
                       QStringLiteral("Character Profiles"),
                       QStringLiteral("Escape closes this window."),
                       {"CmbChar", "LblCloseMe", "LblName", "LblBio", "FraUnits", "OptEnglish"},
                       {"Line1", "Line2", "Shape1"}});
    for (const Window& window : windows) {
        SCOPED_TRACE(window.form->metaObject()->className());
        window.form->Load();
        EXPECT_EQ(Said(*window.form, QAccessible::Name), window.name);
        EXPECT_EQ(Said(*window.form, QAccessible::Description), window.description);
        const std::set<std::string> read = ObjectsReadIn(*window.form);
        for (const char* control : window.read)
            EXPECT_TRUE(read.contains(control)) << control << " is not read";
        for (const char* control : window.decorative)
            EXPECT_FALSE(read.contains(control)) << control << " is read";
        // What is read has a name (a label that shows nothing has none) and a role of its own.
        for (const std::string& name : read) {
            if (name.empty() || name.starts_with("qt_"))
                continue;
            auto& control = window.form->Control<QWidget>(name);
            const auto* label = qobject_cast<Label*>(&control);
            const bool emptyLabel = label != nullptr && label->text().isEmpty();
            EXPECT_TRUE(emptyLabel || !Said(control, QAccessible::Name).trimmed().isEmpty())
                << name;
            EXPECT_NE(Face(control)->role(), QAccessible::Client) << name;
        }
    }
    // The viewer's title stays its own, never shown.
    EXPECT_EQ(windows[2].form->windowTitle(), QStringLiteral("Form1"));
}

class FightRead : public BattleWindowTest {
protected:
    FightRead()
        : BattleWindowTest(MiddleRoll)
    {}

    QString Name(const char* control) const
    {
        return Said(The<QWidget>(control), QAccessible::Name);
    }
    void Start() { Click("CmdStart"); }
};

TEST_F(FightRead, ChoosersKeepTheirPurposeAsNameAndSayTheFighterTheArrowKeysChoose)
{
    auto& chooser = The<Chooser>("CmbChar01");
    EXPECT_EQ(Name("CmbChar01"), QStringLiteral("Fighter 1"));
    EXPECT_EQ(Name("CmbChar02"), QStringLiteral("Fighter 2"));
    EXPECT_EQ(Face(chooser)->role(), QAccessible::ComboBox);
    EXPECT_EQ(Said(chooser, QAccessible::Value), QString());
    Choose("CmbChar01", "Ash");
    EXPECT_EQ(Name("CmbChar01"), QStringLiteral("Fighter 1"));
    EXPECT_EQ(Said(chooser, QAccessible::Value), QStringLiteral("Ash"));
    EXPECT_EQ(Face(chooser)->textInterface()->text(0, 3), QStringLiteral("Ash"));
    // Where the chosen item is drawn, for a reader's review of the window: on the chooser, the
    // characters from left to right.
    const QRect first = Face(chooser)->textInterface()->characterRect(0);
    const QRect second = Face(chooser)->textInterface()->characterRect(1);
    const QRect onScreen(chooser.mapToGlobal(QPoint(0, 0)), chooser.size());
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(onScreen.contains(first));
    EXPECT_TRUE(onScreen.contains(second));
    EXPECT_GT(second.left(), first.left());

    // Down on the closed chooser chooses the next fighter, which is then its value.
    chooser.setFocus();
    QTest::keyClick(&chooser, Qt::Key_Down);
    EXPECT_EQ(chooser.Text(), QStringLiteral("Brock"));
    EXPECT_EQ(Said(chooser, QAccessible::Value), QStringLiteral("Brock"));
    // The move list of the fighter chosen is there to be read.
    EXPECT_TRUE(Name("LblChar1Attack").startsWith(QStringLiteral("Brock's attacks follow:")));
}

TEST_F(FightRead, ReadoutsSayHitPointsTimeAndTurnInWords)
{
    // Before a fight the clock reads 5:00, both lights are lit and no points are shown.
    EXPECT_EQ(Name("Shape3"), QStringLiteral("Remaining time: 5:00"));
    EXPECT_EQ(Name("ShpBacklight1"), QStringLiteral("Both players ready"));
    EXPECT_EQ(Name("Shape1"), QStringLiteral("Player 1 hit points"));

    Choose("CmbChar01", "Ash");
    Choose("CmbChar02", "Brock");
    Start();
    EXPECT_EQ(Name("Shape1"), QStringLiteral("Player 1 hit points: 600"));
    EXPECT_EQ(Name("Shape2"), QStringLiteral("Player 2 hit points: 600"));

    // Player 1's plain hit of 50 lowers player 2's points; the turn passes to player 2.
    Player1(1);
    EXPECT_EQ(Name("Shape2"), QStringLiteral("Player 2 hit points: 550"));
    EXPECT_EQ(Name("ShpBacklight1"), QStringLiteral("Player 2's turn"));
    EXPECT_EQ(Name("LblMove"), The<Label>("LblMove").text());
    Player2(1);
    EXPECT_EQ(Name("ShpBacklight1"), QStringLiteral("Player 1's turn"));

    emit The<Timer>("tmrGameClock").Tick();
    EXPECT_EQ(Name("Shape3"), QStringLiteral("Remaining time: 4:59"));
}

TEST_F(FightRead, EachMoveIsAnnouncedWithTheHitPointsItChangedWhereverTheKeyboardIs)
{
    Choose("CmbChar01", "Ash");
    Choose("CmbChar02", "Brock");
    Announcements events(*window);
    Start();
    EXPECT_EQ(Texts(events), "Player 1 hit points: 600\nPlayer 2 hit points: 600");
    auto& history = The<QListWidget>("LstComments");
    // Moves that change no hit points are announced alone; each hit with what it changed
    // (player 1's guard takes a quarter off player 2's plain hit of 50).
    for (const auto& [move, changed] :
         std::vector<std::pair<int, QString>>{{1, QStringLiteral("Player 2 hit points: 550")},
                                              {-2, QString()},
                                              {4, QString()},
                                              {-1, QStringLiteral("Player 1 hit points: 562")}}) {
        events.Clear();
        if (move > 0)
            Player1(move);
        else
            Player2(-move);
        QStringList expected{history.item(history.count() - 1)->text()};
        if (!changed.isEmpty())
            expected << changed;
        EXPECT_EQ(Texts(events), Lines(expected)) << move;
    }
    // Readers learn of each line of the history as a new child of the list.
    QAccessibleInterface* list = Face(history);
    ASSERT_EQ(list->childCount(), 4);
    EXPECT_EQ(list->child(3)->text(QAccessible::Name), history.item(3)->text());
}

// A move key that makes no move is answered for readers alone: whose turn it is in a fight,
// what to do first outside one; a held key's repeats are not. A move says nothing of turns.
TEST_F(FightRead, AMoveKeyThatMakesNoMoveSaysWhoseTurnItIsOrWhatToDo)
{
    Choose("CmbChar01", "Ash");
    Choose("CmbChar02", "Brock");
    Announcements events(*window);
    // Before the first fight player 1 is on turn (moves work between fights), so player 2's
    // keys make no move.
    Player2(1);
    EXPECT_EQ(Texts(events), "Choose fighters, then START");
    Start();
    auto& history = The<QListWidget>("LstComments");
    for (const auto& [player, said] :
         std::vector<std::pair<int, QString>>{{2, QStringLiteral("Player 1's turn")},
                                              {1, QString()},
                                              {1, QStringLiteral("Player 2's turn")},
                                              {2, QString()}}) {
        events.Clear();
        const int lines = history.count();
        if (player == 1)
            Player1(4);
        else
            Player2(4);
        if (said.isEmpty()) {
            EXPECT_EQ(Texts(events).find("'s turn"), std::string::npos) << player;
            EXPECT_EQ(history.count(), lines + 1);
        } else {
            EXPECT_EQ(Texts(events), said.toStdString());
            EXPECT_EQ(history.count(), lines);
        }
    }
    // Held down, player 1's key repeats while it is player 2's turn: not a word.
    Player1(4);
    events.Clear();
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"), true);
    QCoreApplication::sendEvent(window->windowHandle(), &repeat);
    EXPECT_EQ(Texts(events), "");
}

TEST_F(FightRead, AfterStartTheKeyboardRestsOnTheHistoryWhereSpaceAndReturnEndNothing)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    The<QPushButton>("CmdStart").setFocus();
    QTest::keyClick(&The<QPushButton>("CmdStart"), Qt::Key_Space);
    ASSERT_TRUE(The<QPushButton>("CmdStop").isEnabled());
    EXPECT_TRUE(The<QListWidget>("LstComments").hasFocus());
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_TRUE(The<QPushButton>("CmdStop").isEnabled());
    EXPECT_TRUE(The<Timer>("tmrGameClock").Enabled());
}

TEST_F(FightRead, TheViewerSpeaksEachProfileShownAndEscapeClosesIt)
{
    QTest::mouseClick(&The<QPushButton>("CmdProfile"), Qt::LeftButton);
    QPointer<FrmProfile> viewer = FormInstances::Loaded<FrmProfile>();
    ASSERT_NE(viewer, nullptr);
    Announcements events(*viewer);
    ASSERT_TRUE(ChooseFromList(viewer->Control<Chooser>("CmbChar"), QStringLiteral("Ash")));
    ASSERT_EQ(events.Texts().size(), 1) << Texts(events);
    const QString profile = events.Texts().front();
    // Not the name, which the chooser has just had the reader say.
    EXPECT_TRUE(profile.startsWith(QStringLiteral("Age: 11 years\nHeight: 4' 5''\n")))
        << profile.toStdString();
    EXPECT_TRUE(profile.endsWith(viewer->Control<Label>("LblBio").text()));
    // The arrow keys on the closed chooser show the next profile, spoken once.
    events.Clear();
    viewer->Control<Chooser>("CmbChar").setFocus();
    QTest::keyClick(&viewer->Control<Chooser>("CmbChar"), Qt::Key_Down);
    ASSERT_EQ(events.Texts().size(), 1) << Texts(events);
    EXPECT_TRUE(events.Texts().front().startsWith(QStringLiteral("Age: 15 years\n")))
        << Texts(events);

    viewer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    QTest::keyClick(viewer->windowHandle(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
    EXPECT_TRUE(window && window->IsLoaded());
}

}  // namespace
}  // namespace brawl
