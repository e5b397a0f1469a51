/*
 * Fixture mechanics for the battle window tests. SetUp installs a presenter that records each
 * message box's text and runs whileOpen, then shows a battle window fed by a ScriptedRandom with
 * the fixed roll. TearDown restores the presenter and the global key and computer-level settings,
 * unloads the windows still open and flushes deferred deletes. The helpers reach the window
 * through keys and clicks, as a player does.
 */
#include "tests/support/windows/BattleWindowTest.h"

#include "tests/support/battle/ScriptedRandom.h"
#include "tests/support/screen/Choosing.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/form/FormInstances.h"
#include "ui/windows/ComputerTurns.h"
#include "ui/windows/FrmProfile.h"
#include "ui/windows/PlayerKeys.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace brawl {

namespace {

Qt::Key Key(int digit)
{
    // Qt::Key_0 to Qt::Key_9 are consecutive, so digit 3 gives Qt::Key_3.
    return static_cast<Qt::Key>(Qt::Key_0 + digit);
}

}  // namespace

void BattleWindowTest::SetUp()
{
    // The previous presenter is kept so that TearDown can put it back; otherwise a later test
    // would call a lambda whose captured fixture is gone.
    previous_ = MessageBox::SetPresenter([this](QWidget*, const QString& text) {
        messages.push_back(text.toStdString());
        if (whileOpen)
            whileOpen();
    });
    window = new FrmBattle(std::make_unique<ScriptedRandom>(roll_));
    window->Show();
}

void BattleWindowTest::TearDown()
{
    MessageBox::SetPresenter(previous_);
    PlayerKeys::SetMainRowForPlayer2(false);
    ComputerTurns::SetLevel(std::nullopt);
    if (FrmProfile* viewer = FormInstances::Loaded<FrmProfile>())
        viewer->Unload();
    if (window)
        window->Unload();
    // Destroys objects queued with deleteLater now, so that none of them is left over when the
    // next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BattleWindowTest::Choose(const char* chooser, const QString& name)
{
    ASSERT_TRUE(ChooseFromList(The<Chooser>(chooser), name)) << name.toStdString();
}

void BattleWindowTest::Player1(int digit)
{
    QTest::keyClick(window->windowHandle(), Key(digit));
}

void BattleWindowTest::Player2(int digit)
{
    QTest::keyClick(window->windowHandle(), Key(digit), Qt::KeypadModifier);
}

void BattleWindowTest::Click(const char* button)
{
    QTest::mouseClick(&The<QPushButton>(button), Qt::LeftButton);
}

}  // namespace brawl
