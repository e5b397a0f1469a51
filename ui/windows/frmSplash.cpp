/*
 * Builds the opening splash window from a constant control table, writes its version caption and
 * title at load, and leaves on a click or key. Form_Click, Form_KeyPress and Frame1_Click all lead
 * to OpenNext. OpenNext unloads this window, then calls whatever NextWindow holds, or shows the
 * battle window when it holds nothing. NextWindow is a single static shared by every splash
 * instance, so a function given to SetNextWindow stays in force until it is replaced.
 */
#include "ui/windows/frmSplash.h"

#include "brawl/Version.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/form/FormInstances.h"
#include "ui/windows/FrmBattle.h"

namespace brawl {
namespace {

// Shared by the two centred notice labels, Label1 and Label2.
constexpr FontDesign NoticeFont{"Arial", 9, true, true};

// Every label lies inside Frame1 and takes no click, so a click on a label does nothing while
// one on the frame between them opens the battle window. The sized-to-text labels keep their
// left and top edges when Form_Load changes their texts.
// clang-format off
constexpr ControlRow Controls[] = {
    {.name = "Label2", .kind = ControlKind::Label, .left = 240, .top = 3600, .width = 6615,
     .height = 975,
     .caption = "NOTE 2: This is a BETA version.  Not all attack names are final, and not all "
                "profiles are completed.  This is mostly provided to allow you guys to play "
                "around with it.  There is also as of yet NO README.TXT, so don't bother "
                "looking for it.",
     .fore = 0xFF0000, .font = NoticeFont, .align = Alignment::Centre, .parent = "Frame1"},
    {.name = "Label1", .kind = ControlKind::Label, .left = 240, .top = 2880, .width = 6615,
     .height = 735,
     .caption = "Some of the characters in this game belong to other companies.\r\n"
                "Others are used by permission of their creators.\r\n"
                "See the README for details.",
     .fore = 0xFF0000, .font = NoticeFont, .align = Alignment::Centre, .parent = "Frame1"},
    {.name = "lblCopyright", .kind = ControlKind::Label, .left = 4560, .top = 120, .width = 2415,
     .height = 255, .caption = "Copyright (C) 2026 Zorbilex, Ltd.", .fore = 0xFFFF00,
     .font = {"Arial", 8.25}, .parent = "Frame1"},
    {.name = "lblWarning", .kind = ControlKind::Label, .left = 240, .top = 2040, .width = 6855,
     .height = 675,
     .caption = " WARNING: ZORBILEX, Ltd., IS NOT RESPONSIBLE FOR BRAIN DAMAGE CAUSED BY THIS "
                "PRODUCT",
     .fore = 0x00FF00, .font = {"Arial", 11.25}, .align = Alignment::Centre,
     .parent = "Frame1"},
    {.name = "lblVersion", .kind = ControlKind::Label, .left = 5520, .top = 1080, .width = 885,
     .height = 285, .caption = "Version", .fore = 0x0000FF, .font = {"Arial", 12, true},
     .align = Alignment::Right, .flags = flag::AutoSize, .parent = "Frame1"},
    {.name = "lblPlatform", .kind = ControlKind::Label, .left = 4920, .top = 1440, .width = 2085,
     .height = 360, .caption = "For Windows!", .fore = 0xFF0000, .font = {"Arial", 15.75, true},
     .align = Alignment::Right, .flags = flag::AutoSize, .parent = "Frame1"},
    {.name = "lblProductName", .kind = ControlKind::Label, .left = 120, .top = 480,
     .width = 5010, .height = 1110, .caption = "brawlQuasar!", .fore = 0x0000FF,
     .font = {"Arial", 48, true, true}, .flags = flag::AutoSize, .parent = "Frame1"},
    {.name = "lblCompanyProduct", .kind = ControlKind::Label, .left = 240, .top = 240,
     .width = 3720, .height = 435, .caption = "Zorbilex™ Presents...", .fore = 0xFF00FF,
     .font = {"Arial Narrow", 18, true, true}, .flags = flag::AutoSize, .parent = "Frame1"},
    {.name = "Frame1", .kind = ControlKind::Frame, .left = 120, .top = 120, .width = 7080,
     .height = 4650, .back = 0x000000, .accessibleName = "Splash panel"},
};
// clang-format on

constexpr FormDesign Design{.caption = "",
                            .width = 7380,
                            .height = 4935,
                            .back = 0x000000,
                            .border = Border::DialogNoTitle,
                            .inTaskbar = false,
                            .centred = true,
                            .keyPreview = true,
                            // The window has no title; a screen reader says this instead.
                            .accessibleName = version::Title,
                            .accessibleDescription = "Press any key to go on.",
                            .controls = Controls};

// The window that comes after the splash, when not the battle window.
std::function<void()>& NextWindow()
{
    // As a function-local static it is built on its first call and starts empty. Both
    // SetNextWindow and OpenNext reach this one object.
    static std::function<void()> show;
    return show;
}

}  // namespace

const FormDesign& frmSplash::Layout()
{
    return Design;
}

// Only the frame's click needs binding by name. Clicks on the window's margin and key presses come
// through the Form_Click and Form_KeyPress overrides.
frmSplash::frmSplash()
    : Form(Design)
{
    On("Frame1", ControlEvent::Click, &frmSplash::Frame1_Click);
}

// arg() writes the minor number in decimal in place of %1.
QString frmSplash::VersionCaption(int minor)
{
    return QStringLiteral("Version 0.%1a").arg(minor);
}

// Both captions are rewritten at every load. The autosized labels then resize while keeping their
// left and top edges.
void frmSplash::Form_Load()
{
    Control<Label>("lblVersion").SetCaption(VersionCaption(version::Minor));
    Control<Label>("lblProductName").SetCaption(QString::fromUtf8(version::Title));
}

void frmSplash::Form_Click()
{
    OpenNext();
}

// The character is ignored: every key that reaches this handler moves on.
void frmSplash::Form_KeyPress(char16_t)
{
    OpenNext();
}

void frmSplash::Frame1_Click()
{
    OpenNext();
}

// An empty std::function tests false in OpenNext, which sends it back to the battle window.
void frmSplash::SetNextWindow(std::function<void()> show)
{
    NextWindow() = std::move(show);
}

// The splash is unloaded before the next window is shown. NextWindow() is called twice: once to
// test whether it holds a function, and once to call it.
void frmSplash::OpenNext()
{
    Unload();
    if (NextWindow())
        NextWindow()();
    else
        FormInstances::Show<FrmBattle>();
}

}  // namespace brawl
