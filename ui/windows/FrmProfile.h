#pragma once

#include "data/ProfileTable.h"
#include "ui/screen/form/Form.h"

namespace brawl {

// The profile viewer: a borderless, modeless window that shows one fighter's name, age,
// height, weight, biography and, for six fighters, a portrait. The fighter is picked in the
// chooser CmbChar; the red "X" (LblCloseMe), or Escape, unloads the window. A screen reader
// hears each profile shown. Open it with
// FormInstances::Show<FrmProfile>(): a window already open only comes to the front, unchanged.
// Every load starts afresh: a new table, the twenty names with none chosen, the initial
// captions and the opening note.
class FrmProfile : public Form {
public:
    FrmProfile();
    // The design and control table the window is built from, for tools that must know where
    // its controls lie (see Placement).
    static const FormDesign& Layout();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load() override;
    void CmbChar_Change();
    void CmbChar_Click();
    // The view routine: shows the profile of the row whose name is the chooser's text (row 0
    // when none is) under that text, and the portrait its text names, or hides the portrait.
    void CmdViewProfile_Click();
    void LblCloseMe_Click();
    // Has a screen reader speak the profile shown: age, height, weight and biography. Not the
    // name: the chooser has a reader say the fighter it chose just before. Once per change of
    // fighter (a choice also raises Click, which shows it again).
    void AnnounceProfile();

    // Built with the window, so each load reads a table of its own.
    const ProfileTable Profiles;
};

}  // namespace brawl
