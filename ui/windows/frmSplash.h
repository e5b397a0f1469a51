#pragma once

#include "ui/screen/form/Form.h"

#include <QString>

#include <functional>

namespace brawl {

// The window the program opens on: a black panel with a dialog border and no title bar that
// shows the product's name, its version and the notices. A click on its margin or on its
// frame (not on a label), or any key that produces a character, unloads it and shows the
// battle window, or the window set to come next; keys without a character (arrows, function
// keys, Shift) do nothing.
class frmSplash : public Form {
public:
    frmSplash();
    // The design and control table the window is built from, for tools that must know where
    // its controls lie (see Placement).
    static const FormDesign& Layout();

    // "Version 0.<minor>a": the digit before the point is always 0, whatever the major
    // version (minor 7 gives "Version 0.7a", minor 12 "Version 0.12a").
    static QString VersionCaption(int minor);
    // Shows the window that comes after the splash instead of the battle window (the network
    // window in a network game); an empty function restores the battle window.
    static void SetNextWindow(std::function<void()> show);

private:
    void Form_Load() override;
    void Form_Click() override;
    void Form_KeyPress(char16_t character) override;
    void Frame1_Click();
    // Unloads this window, then shows the battle window or the window set to come next.
    void OpenNext();
};

}  // namespace brawl
