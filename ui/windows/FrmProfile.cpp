/*
 * Builds the fighter profile window from a constant control table and fills it from the window's
 * own ProfileTable. Form_Load puts the name of every row into the chooser CmbChar. A Change or
 * Click on the chooser runs CmdViewProfile_Click. That routine looks the chooser's text up in the
 * table and writes that row's age, height, weight and biography into the labels, then sets or
 * hides the portrait. After a Change, AnnounceProfile reads those labels back, so it has to run
 * after the view routine has written them. Escape with no modifier and the red X both unload the
 * window.
 */
#include "ui/windows/FrmProfile.h"

#include "data/PortraitKey.h"
#include "data/ProfileText.h"
#include "res/Pictures.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/controls/Picture.h"

#include <QKeyEvent>
#include <QStringList>

namespace brawl {
namespace {

constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Blue = 0x0000FF;
constexpr std::uint32_t Black = 0x000000;

// Shared by the four stacked labels LblName, LblAge, LblHeight and LblWeight. Until a fighter is
// chosen, their captions read top to bottom as "Select a character!" followed by "Metric units
// will be available in a future version!".
constexpr FontDesign CaptionFont{"Arial", 14.25, true, true};
// The small dialog font of the units frame and its options.
constexpr FontDesign UnitsFont{"Arial", 8.25};

// LblBio shows this until the first view. CmdViewProfile_Click then replaces it with a biography,
// and only a fresh load brings it back. Each \r\n pair starts a new line.
constexpr const char* OpeningNote =
    "Hi there! Not everyone who wanted to be in this game is in it yet, and not every picture "
    "has been loaded, since this is only a playable demo. If you have complaints, corrections "
    "or ideas, or if you want to be in the game yourself, just e-mail me at "
    "dex.marrow@example.org. To close this window, click the red X at the top. This window "
    "can't be moved or resized; it always sits in the middle of the screen. Thanks a lot for "
    "playing, and have fun!\r\n\r\n~Dex Marrow, Zorbilex";

// Front to back. The units frame and its options only show that heights and weights are in
// feet, inches and pounds: they stay disabled. OptMetric lies over the frame without being
// inside it. The chooser is the only control that takes the focus.
// clang-format off
constexpr ControlRow Controls[] = {
    {.name = "OptMetric", .kind = ControlKind::Option, .left = 5760, .top = 960, .width = 1095,
     .height = 255, .caption = "Metric", .fore = Blue, .back = Black, .font = UnitsFont,
     .flags = flag::Disabled},
    {.name = "FraUnits", .kind = ControlKind::Frame, .left = 3480, .top = 720, .width = 3735,
     .height = 615, .caption = "Units", .fore = Blue, .back = Black, .font = UnitsFont,
     .flags = flag::Disabled, .accessibleName = "Units"},
    {.name = "OptEnglish", .kind = ControlKind::Option, .left = 600, .top = 240, .width = 855,
     .height = 255, .caption = "English", .fore = Blue, .back = Black, .font = UnitsFont,
     .flags = flag::Disabled | flag::Chosen, .parent = "FraUnits"},
    {.name = "CmdViewProfile", .kind = ControlKind::Button, .left = 3480, .top = 6720,
     .width = 3615, .height = 495, .caption = "View this character's Profile!", .back = Red,
     .font = {"Arial", 12, true, true}, .flags = flag::Hidden | flag::DefaultButton},
    {.name = "CmbChar", .kind = ControlKind::Chooser, .left = 3480, .top = 240, .width = 3255,
     .height = 480, .fore = Red, .back = Black, .font = {"Arial", 15.75, true, true},
     .tabIndex = 0, .accessibleName = "Fighter"},
    {.name = "LblCloseMe", .kind = ControlKind::Label, .left = 6840, .top = 120, .width = 375,
     .height = 495, .caption = "X", .fore = Red, .font = {"Arial Black", 21.75, true, true},
     .accessibleName = "Close"},
    {.name = "Line2", .kind = ControlKind::Line, .left = 3360, .top = 1440, .width = 7320,
     .height = 1440, .fore = Green, .flags = flag::Decorative},
    {.name = "Line1", .kind = ControlKind::Line, .left = 3360, .top = 7320, .width = 3360,
     .height = 1440, .fore = Green, .flags = flag::Decorative},
    {.name = "LblBio", .kind = ControlKind::Label, .left = 3480, .top = 2880, .width = 3735,
     .height = 4335, .caption = OpeningNote, .fore = Red, .font = {"Arial", 11.25, true, true}},
    {.name = "LblWeight", .kind = ControlKind::Label, .left = 3480, .top = 2520, .width = 3135,
     .height = 375, .caption = "version!", .fore = Red, .font = CaptionFont},
    {.name = "LblHeight", .kind = ControlKind::Label, .left = 3480, .top = 2160, .width = 3495,
     .height = 375, .caption = "available in a future ", .fore = Red, .font = CaptionFont},
    {.name = "LblAge", .kind = ControlKind::Label, .left = 3480, .top = 1800, .width = 3855,
     .height = 375, .caption = "Metric units will be ", .fore = Red, .font = CaptionFont},
    {.name = "LblName", .kind = ControlKind::Label, .left = 3480, .top = 1440, .width = 3855,
     .height = 375, .caption = "Select a character!", .fore = Red, .font = CaptionFont},
    {.name = "ImgProfilePic", .kind = ControlKind::Picture, .left = 240, .top = 240,
     .width = 3015, .height = 6975, .accessibleName = "Portrait"},
    {.name = "Shape1", .kind = ControlKind::Rectangle, .left = 120, .top = 120, .width = 7215,
     .height = 7215, .fore = Green, .flags = flag::Decorative},
};
// clang-format on

// The title "Form1" is never shown; screen readers call the window by what it shows.
constexpr FormDesign Design{.caption = "Form1",
                            .width = 7485,
                            .height = 7485,
                            .back = Black,
                            .border = Border::None,
                            .inTaskbar = false,
                            .centred = true,
                            .accessibleName = "Character Profiles",
                            .accessibleDescription = "Escape closes this window.",
                            .controls = Controls};

// Turns the table's and the portrait key's std::string text into a QString, reading its bytes as
// UTF-8 as QString::fromStdString does.
QString Shown(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

// Hands out the same constexpr Design the constructor builds the window from, so the control
// positions a tool reads match the window's own.
const FormDesign& FrmProfile::Layout()
{
    return Design;
}

// Handlers are bound by control name, so each string must match a .name in Controls. CmbChar gets
// both Change and Click.
FrmProfile::FrmProfile()
    : Form(Design)
{
    On("CmbChar", ControlEvent::Change, &FrmProfile::CmbChar_Change);
    On("CmbChar", ControlEvent::Click, &FrmProfile::CmbChar_Click);
    On("CmdViewProfile", ControlEvent::Click, &FrmProfile::CmdViewProfile_Click);
    On("LblCloseMe", ControlEvent::Click, &FrmProfile::LblCloseMe_Click);
}

void FrmProfile::keyPressEvent(QKeyEvent* event)
{
    // Escape does what the red X does, for whoever cannot reach the X with a mouse. It comes
    // here when the chooser has no use for it (an open list takes it to close itself).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        LblCloseMe_Click();
    else
        Form::keyPressEvent(event);
}

// Names go in row order, so a chooser item's index equals its profile row. The bound is inclusive:
// for instance, a LastProfile of 19 adds rows 0 to 19, which is twenty names.
void FrmProfile::Form_Load()
{
    auto& chooser = Control<Chooser>("CmbChar");
    for (std::int16_t row = 0; row <= ProfileTable::LastProfile; ++row)
        chooser.AddItem(Shown(Profiles(ProfileTable::Name, row).Text()));
}

// The view runs before the announcement because AnnounceProfile speaks whatever the labels hold at
// that moment.
void FrmProfile::CmbChar_Change()
{
    CmdViewProfile_Click();
    AnnounceProfile();
}

// Shows the profile again without announcing it, so a choice that raises both Change and Click is
// spoken only once.
void FrmProfile::CmbChar_Click()
{
    CmdViewProfile_Click();
}

// Goes by the chooser's text, not its index. LblName gets that text itself rather than the table's
// name. Age, height and weight pass through their formatters, while the biography is shown as
// stored.
void FrmProfile::CmdViewProfile_Click()
{
    const QString name = Control<Chooser>("CmbChar").Text();
    const std::string key = name.toStdString();
    const std::int16_t row = Profiles.FindProfileRow(key);
    Control<Label>("LblHeight").SetCaption(Shown(HeightText(Profiles(ProfileTable::Height, row))));
    Control<Label>("LblWeight").SetCaption(Shown(WeightText(Profiles(ProfileTable::Weight, row))));
    Control<Label>("LblAge").SetCaption(Shown(AgeText(Profiles(ProfileTable::Age, row))));
    Control<Label>("LblBio").SetCaption(Shown(Profiles(ProfileTable::Biography, row).Text()));
    Control<Label>("LblName").SetCaption(name);

    auto& portrait = Control<Picture>("ImgProfilePic");
    // An empty PortraitKey result means the fighter has no portrait. Otherwise the key's text
    // names the image that Pictures::ByName returns.
    if (const auto picture = PortraitKey(key)) {
        portrait.setVisible(true);
        portrait.SetPicture(Pictures::ByName(Shown(*picture)));
    } else {
        // The picture stays in place, unseen, until a later choice shows one.
        portrait.setVisible(false);
    }
}

// Joins the four label texts with newlines in the order age, height, weight, biography, and hands
// them to Announce in a single call.
void FrmProfile::AnnounceProfile()
{
    QStringList profile;
    for (const char* label : {"LblAge", "LblHeight", "LblWeight", "LblBio"})
        profile << Control<Label>(label).text();
    Announce(profile.join(u'\n'));
}

// Escape with no modifier reaches this too, through keyPressEvent.
void FrmProfile::LblCloseMe_Click()
{
    Unload();
}

}  // namespace brawl
