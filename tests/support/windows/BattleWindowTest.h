#pragma once

#include "ui/screen/desktop/MessageBox.h"
#include "ui/screen/form/Form.h"
#include "ui/windows/FrmBattle.h"

#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace brawl {

// A shown battle window whose every damage roll is `roll`, with message boxes recorded
// instead of shown. Tear-down unloads it, and the profile viewer if open, and restores the
// keypad-only keys for player 2 and two people playing.
class BattleWindowTest : public testing::Test {
protected:
    explicit BattleWindowTest(float roll)
        : roll_(roll)
    {}
    void SetUp() override;
    void TearDown() override;

    template <class T>
    T& The(const char* name) const
    {
        return window->Control<T>(name);
    }
    // The user picks `name` from the chooser's list.
    void Choose(const char* chooser, const QString& name);
    // Player 1's key `digit` of the main keyboard; player 2's of the numeric keypad.
    void Player1(int digit);
    void Player2(int digit);
    void Click(const char* button);

    QPointer<FrmBattle> window;
    // The text of every message box, in order; `whileOpen` runs while each one is open.
    std::vector<std::string> messages;
    std::function<void()> whileOpen;

private:
    float roll_;
    MessageBox::Presenter previous_;
};

}  // namespace brawl
