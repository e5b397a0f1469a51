/*
 * Builds the battle window from the constant control table and wires its events: the constructor
 * ties START, STOP, the clock timer, the profile button and both choosers to handlers by control
 * name, and creates the computer player when a level was chosen. Key presses go three ways: to the
 * network side in a networked fight, to the Bout directly, or are dropped as the computer's own
 * keys. The BoutView methods at the end turn the Bout's calls into control changes and
 * screen-reader readings. clockRunning_, stopped_, paused_, network_ and computer_ together decide
 * whether the timer runs, whether the fight counts as running and who may move.
 */
#include "ui/windows/FrmBattle.h"

#include "battle/ClockRandomSource.h"
#include "brawl/Version.h"
#include "data/PortraitKey.h"
#include "res/Pictures.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/controls/List.h"
#include "ui/screen/controls/Picture.h"
#include "ui/screen/controls/Rectangle.h"
#include "ui/screen/controls/Timer.h"
#include "ui/screen/design/Twips.h"
#include "ui/screen/desktop/MessageBox.h"
#include "ui/screen/form/FormInstances.h"
#include "ui/windows/ComputerTurns.h"
#include "ui/windows/FrmProfile.h"
#include "ui/windows/PlayerKeys.h"

#include <QPushButton>

#include <array>
#include <optional>

namespace brawl {
namespace {

// One flag fills both of the font's style fields, so a font here is either plain or both bold and
// italic.
constexpr FontDesign Arial(double points, bool boldItalic)
{
    return {"Arial", points, boldItalic, boldItalic};
}

// clang-format off
constexpr ControlRow Controls[] = {
    {.name = "CmdProfile", .kind = ControlKind::Button, .left = 3720, .top = 240, .width = 1935,
     .height = 615, .caption = "Character Profiles!!!", .back = 0xFF8000, .font = Arial(12, true),
     .tabIndex = 15, .accessibleName = "Character Profiles"},
    {.name = "LstComments", .kind = ControlKind::List, .left = 1800, .top = 5640, .width = 5775,
     .height = 900, .fore = 0xFFFF00, .back = 0x000000, .font = Arial(8.25, false),
     .tabIndex = 10, .accessibleName = "Fight history"},
    {.name = "CmdStop", .kind = ControlKind::Button, .left = 7080, .top = 960, .width = 2175,
     .height = 615, .caption = "STOP!!!", .back = 0xFF0000, .font = Arial(21.75, true),
     .flags = flag::Disabled, .tabIndex = 5, .accessibleName = "STOP"},
    {.name = "CmdStart", .kind = ControlKind::Button, .left = 120, .top = 960, .width = 2175,
     .height = 615, .caption = "START!!!", .back = 0x00FF00, .font = Arial(21.75, true),
     .tabIndex = 0, .accessibleName = "START"},
    {.name = "tmrGameClock", .kind = ControlKind::Timer, .flags = flag::Disabled,
     .interval = 1000},
    {.name = "CmbChar02", .kind = ControlKind::Chooser, .left = 5760, .top = 360, .width = 3495,
     .height = 465, .fore = 0x0000FF, .back = 0x000000, .font = Arial(14.25, true),
     .tabIndex = 1, .toolTip = "Fighter # 2", .accessibleName = "Fighter 2"},
    {.name = "CmbChar01", .kind = ControlKind::Chooser, .left = 120, .top = 360, .width = 3495,
     .height = 465, .fore = 0xFF0000, .back = 0x000000, .font = Arial(14.25, true),
     .tabIndex = 3, .toolTip = "Fighter # 1", .accessibleName = "Fighter 1"},
    {.name = "LblMove", .kind = ControlKind::Label, .left = 240, .top = 4560, .width = 9015,
     .height = 735, .fore = 0xFFFF00, .font = Arial(15.75, true)},
    {.name = "Label5", .kind = ControlKind::Label, .left = 5880, .top = 0, .width = 3375,
     .height = 255, .caption = "Select Fighter #2", .fore = 0x0000FF, .font = Arial(12, true),
     .align = Alignment::Right},
    {.name = "Label4", .kind = ControlKind::Label, .left = 120, .top = 0, .width = 3375,
     .height = 255, .caption = "Select Fighter #1", .fore = 0xFF0000, .font = Arial(12, true)},
    {.name = "Label3", .kind = ControlKind::Label, .left = 3120, .top = 5400, .width = 3495,
     .height = 255, .caption = "Fight History...", .fore = 0xFFFF00, .font = Arial(9.75, true),
     .align = Alignment::Centre},
    {.name = "LblChar1Attack", .kind = ControlKind::Label, .left = 3240, .top = 2040,
     .width = 2535, .height = 1215, .caption = "Select Characters...", .fore = 0xFF0000,
     .font = Arial(8.25, false)},
    // The "Ready!!" captions keep the system's button-text colour: black, unseen on a dark light.
    {.name = "LblRdy2", .kind = ControlKind::Label, .left = 6840, .top = 4080, .width = 2295,
     .height = 375, .caption = "Ready!!", .font = Arial(15.75, true), .align = Alignment::Centre,
     .flags = flag::Decorative},
    {.name = "ShpBacklight2", .kind = ControlKind::Rectangle, .left = 6720, .top = 4080,
     .width = 2535, .height = 375, .back = 0x0000FF, .flags = flag::Filled | flag::Decorative},
    {.name = "LblRdy1", .kind = ControlKind::Label, .left = 240, .top = 4080, .width = 2295,
     .height = 375, .caption = "Ready!!", .font = Arial(15.75, true), .align = Alignment::Centre,
     .flags = flag::Decorative},
    {.name = "ShpBacklight1", .kind = ControlKind::Rectangle, .left = 120, .top = 4080,
     .width = 2535, .height = 375, .back = 0xFF0000, .flags = flag::Filled,
     .accessibleName = "Turn"},
    {.name = "Shape5", .kind = ControlKind::Rectangle, .left = 6240, .top = 1680, .width = 3015,
     .height = 2295, .fore = 0x0000FF, .flags = flag::Decorative},
    {.name = "Shape4", .kind = ControlKind::Rectangle, .left = 120, .top = 1680, .width = 3015,
     .height = 2295, .fore = 0xFF0000, .flags = flag::Decorative},
    {.name = "Label2", .kind = ControlKind::Label, .left = 3960, .top = 840, .width = 1575,
     .height = 255, .caption = "Remaining time:", .fore = 0x00FF00, .flags = flag::Decorative},
    {.name = "Label1", .kind = ControlKind::Label, .left = 4275, .top = 1080, .width = 255,
     .height = 1095, .caption = ":", .fore = 0xFF0000, .font = Arial(36, false),
     .flags = flag::Decorative},
    {.name = "ImgMin", .kind = ControlKind::Picture, .left = 3960, .top = 1200, .width = 375,
     .height = 645, .flags = flag::Stretch | flag::Decorative, .picture = "BLANK"},
    {.name = "ImgSec10", .kind = ControlKind::Picture, .left = 4440, .top = 1200, .width = 255,
     .height = 405, .flags = flag::Stretch | flag::Decorative,
     .picture = "BLANK"},
    {.name = "ImgSec1", .kind = ControlKind::Picture, .left = 4680, .top = 1200, .width = 255,
     .height = 405, .flags = flag::Stretch | flag::Decorative, .picture = "BLANK"},
    {.name = "Shape3", .kind = ControlKind::Rectangle, .left = 3840, .top = 1080, .width = 1215,
     .height = 855, .fore = 0x00FF00, .accessibleName = "Remaining time"},
    {.name = "Shape2", .kind = ControlKind::Rectangle, .left = 7680, .top = 5760, .width = 1455,
     .height = 855, .fore = 0x0000FF, .accessibleName = "Player 2 hit points"},
    {.name = "ImgChar21", .kind = ControlKind::Picture, .left = 7680, .top = 5760, .width = 495,
     .height = 765, .flags = flag::Stretch | flag::Decorative,
     .picture = "BLANK"},
    {.name = "ImgChar22", .kind = ControlKind::Picture, .left = 8160, .top = 5760, .width = 495,
     .height = 765, .flags = flag::Stretch | flag::Decorative,
     .picture = "BLANK"},
    {.name = "ImgChar23", .kind = ControlKind::Picture, .left = 8640, .top = 5760, .width = 495,
     .height = 765, .flags = flag::Stretch | flag::Decorative,
     .picture = "BLANK"},
    {.name = "Shape1", .kind = ControlKind::Rectangle, .left = 240, .top = 5760, .width = 1455,
     .height = 855, .fore = 0xFF0000, .accessibleName = "Player 1 hit points"},
    {.name = "ImgChar13", .kind = ControlKind::Picture, .left = 1200, .top = 5760, .width = 495,
     .height = 765, .flags = flag::Stretch | flag::Decorative,
     .picture = "BLANK"},
    {.name = "ImgChar12", .kind = ControlKind::Picture, .left = 720, .top = 5760, .width = 495,
     .height = 765, .flags = flag::Stretch | flag::Decorative,
     .picture = "BLANK"},
    {.name = "ImgChar11", .kind = ControlKind::Picture, .left = 240, .top = 5760, .width = 495,
     .height = 765, .flags = flag::Stretch | flag::Decorative,
     .picture = "BLANK"},
    {.name = "LblChar2attack", .kind = ControlKind::Label, .left = 3480, .top = 3240,
     .width = 2535, .height = 1215, .caption = "Then click START!", .fore = 0x0000FF,
     .font = Arial(8.25, false), .align = Alignment::Right},
    // The black ground of the lower part: behind everything there but in front of the
    // portraits, so that both show only down to its top edge.
    {.name = "Shape6", .kind = ControlKind::Rectangle, .left = 120, .top = 3960, .width = 9135,
     .height = 2775, .back = 0x000000, .flags = flag::Filled | flag::Decorative},
    {.name = "ImgChar01", .kind = ControlKind::Picture, .left = 120, .top = 1680, .width = 3000,
     .height = 3000, .picture = PlaceholderPicture, .accessibleName = "Fighter 1 portrait"},
    {.name = "ImgChar02", .kind = ControlKind::Picture, .left = 6240, .top = 1680, .width = 3000,
     .height = 3000, .picture = PlaceholderPicture, .accessibleName = "Fighter 2 portrait"},
};
// clang-format on

constexpr FormDesign Design{.caption = version::Title,
                            .width = 9300,
                            .height = 6735,
                            .back = 0x000000,
                            .border = Border::FixedSingle,
                            .inTaskbar = true,
                            .centred = false,
                            .keyPreview = true,
                            .controls = Controls};

// The controls of one player's side.
struct Side {
    // Each member names a row of Controls by its name; the window finds its controls only through
    // these strings, so renaming a control in the table means renaming it here too.
    const char* chooser;
    const char* moveList;
    const char* portrait;
    int portraitHeight;  // twips the portrait is cut to after a choice; 0: the picture's own
    const char* light;
    // Index 0 is the readout's left picture; SetPointsPictures pairs this array with its numbers
    // by index.
    std::array<const char*, 3> points;  // hundreds, tens, ones
    const char* pointsFrame;            // reads the hit points in words to screen readers
};

// clang-format off
constexpr Side Sides[] = {
    {"CmbChar01", "LblChar1Attack", "ImgChar01", 0, "ShpBacklight1",
     {"ImgChar11", "ImgChar12", "ImgChar13"}, "Shape1"},
    {"CmbChar02", "LblChar2attack", "ImgChar02", 2280, "ShpBacklight2",
     {"ImgChar21", "ImgChar22", "ImgChar23"}, "Shape2"},
};
// clang-format on

// The Bout names players 1 and 2 only.
const Side& SideOf(std::int16_t player)
{
    // Any value other than 1 picks side 2, so a bad player number reaches player 2's controls
    // rather than failing.
    return Sides[player == 1 ? 0 : 1];
}

// Paired by index with the numbers in SetClockPictures: minutes, tens of seconds, seconds.
constexpr std::array<const char*, 3> ClockDigits{"ImgMin", "ImgSec10", "ImgSec1"};
// Reads the remaining time in words to screen readers.
constexpr const char* ClockFrame = "Shape3";
// Reads whose turn it is in words to screen readers: the one object for both turn lights.
constexpr const char* TurnReading = "ShpBacklight1";

// The digit a readout picture number shows: picture 10 is the digit 0.
int DigitOf(std::int16_t picture)
{
    // Picture 10 gives 10 % 10 = 0, and pictures 1 to 9 give their own digit, so the spoken number
    // matches the drawn one.
    return picture % 10;
}

// "Player 1 hit points: 575", as a screen reader reads the readout and hears it change.
QString PointsInWords(std::int16_t player, int shown)
{
    // Ends up as the points frame's accessible name, which ReadPoints compares to decide whether
    // to speak again.
    return QStringLiteral("Player %1 hit points: %2").arg(player).arg(shown);
}

}  // namespace

const FormDesign& FrmBattle::Layout()
{
    // Returns the file's static Design, which lives for the whole program, so the reference stays
    // valid.
    return Design;
}

// Plays locally with the clock-seeded source and no network side.
FrmBattle::FrmBattle()
    : FrmBattle(std::make_unique<ClockRandomSource>())
{}

// A null network side: the window itself is the Bout's view.
FrmBattle::FrmBattle(std::unique_ptr<RandomSource> random)
    : FrmBattle(std::move(random), nullptr)
{}

// The side stays referenced through network_ until LeaveNetwork or the destructor.
FrmBattle::FrmBattle(NetworkSide& side)
    : FrmBattle(std::make_unique<ClockRandomSource>(), &side)
{}

// Takes ownership of `random`; the view handed to the Bout is the network side's when there is
// one, else the window's own BoutView.
FrmBattle::FrmBattle(std::unique_ptr<RandomSource> random, NetworkSide* side)
    : Form(Design),
      random_(std::move(random)),
      bout_(side != nullptr ? side->ViewOf(*this) : static_cast<BoutView&>(*this), *random_),
      network_(side)
{
    // Handlers are bound by control name; a name missing from Controls would leave that event
    // unhandled.
    On("CmdStart", ControlEvent::Click, &FrmBattle::CmdStart_Click);
    On("CmdStop", ControlEvent::Click, &FrmBattle::CmdStop_Click);
    On("tmrGameClock", ControlEvent::Tick, &FrmBattle::tmrGameClock_Timer);
    On("CmdProfile", ControlEvent::Click, &FrmBattle::CmdProfile_Click);
    On("CmbChar01", ControlEvent::Click, &FrmBattle::CmbChar01_Click);
    On("CmbChar02", ControlEvent::Click, &FrmBattle::CmbChar02_Click);
    // The level is read once, at construction: a level set later only affects windows built
    // afterwards.
    if (const std::optional<Level> level = ComputerTurns::ChosenLevel()) {
        // The computer gets the clock timer so it can keep clear of its ticks, and its presses go
        // straight to bout_.KeyDown, past Form_KeyDown, where player 2's keys are dropped.
        computer_ = new ComputerTurns(
            *this, *level, bout_, Control<Timer>("tmrGameClock"), [this] { return FightRuns(); },
            [this](std::int16_t keyCode) { bout_.KeyDown(keyCode); });
    }
    // Attached last, once the Bout, the handlers and any computer are in place.
    if (network_ != nullptr)
        network_->Attach(*this, bout_, *this);
}

FrmBattle::~FrmBattle()
{
    // LeaveNetwork clears network_, so a side that has already left is not told again.
    if (network_ != nullptr)
        network_->Detach();
}

void FrmBattle::Form_Load()
{
    // Sets the turn reading from the lights as they stand now; each later SetTurnLight refreshes
    // it.
    DescribeTurn();
    // The Bout is loaded before the choosers are filled, since the names come from its fighter
    // table.
    bout_.Load();
    // The Bout sets the choosers only when a fight starts or ends; in a network game the other
    // computer's chooser is shut from the start, so that neither the keyboard nor the mouse
    // chooses there the other player's fighter.
    SetChoosersEnabled(true);
    // Rows 0 to LastFighter inclusive; both choosers get the same names in the same order, and
    // later code finds entries by name, not index.
    for (std::int16_t row = 0; row <= bout_.LastFighter; ++row) {
        const QString name = QString::fromStdString(bout_.Fighters(1, row));
        for (const Side& side : Sides)
            Control<Chooser>(side.chooser).AddItem(name);
    }
}

bool FrmBattle::Fighting() const
{
    // Only the clock flag: a paused or stopped fight still counts until the Bout turns its clock
    // off.
    return clockRunning_;
}

void FrmBattle::ShowChosen(std::int16_t player, std::int16_t row)
{
    auto& chooser = Control<Chooser>(SideOf(player).chooser);
    // A negative row clears the selection but leaves the move list and portrait as they were.
    if (row < 0) {
        chooser.setCurrentIndex(-1);
        return;
    }
    const QString name = QString::fromStdString(bout_.Fighters(1, row));
    // An unchanged name returns early, so a repeated choice from the network is neither redrawn
    // nor announced again.
    if (chooser.Text() == name)
        return;
    // findText gives -1 for a name not in the list, which clears the selection.
    chooser.setCurrentIndex(chooser.findText(name));
    ShowChosenFighter(player);
    // Only the other player's choice is spoken; a local choice is heard from the chooser itself.
    if (!IsLocal(player))
        Tell(QStringLiteral("Player %1 chose %2").arg(player).arg(name));
}

void FrmBattle::Press(std::int16_t keyCode)
{
    // Goes straight to the Bout, skipping the key mapping and computer filtering of Form_KeyDown.
    bout_.KeyDown(keyCode);
}

void FrmBattle::ClickStart()
{
    // Skips CmdStart_Click's network check: the network side has already decided this start
    // belongs here.
    StartFight();
}

void FrmBattle::ClickStop()
{
    StopFight();
}

void FrmBattle::SetPaused(bool on)
{
    // Also makes FightRuns false, so a computer move coming due while paused is dropped.
    paused_ = on;
    RunTimer();
}

void FrmBattle::CloseMessage()
{
    MessageBox::Dismiss();
}

void FrmBattle::Tell(const QString& news)
{
    Announce(news);
}

void FrmBattle::PlayPlayer2ByComputer(Level level)
{
    // Clears network_ and the pause first, so that FightRuns can be true for the new computer.
    LeaveNetwork();
    computer_ = new ComputerTurns(
        *this, level, bout_, Control<Timer>("tmrGameClock"), [this] { return FightRuns(); },
        [this](std::int16_t keyCode) { bout_.KeyDown(keyCode); });
    // If player 2 already holds the turn the computer answers now; otherwise it waits for
    // Form_KeyDown to see the turn change.
    if (FightRuns() && bout_.Turn == 2)
        computer_->Answer();
}

void FrmBattle::LeaveNetwork()
{
    // From here PlaysHere and IsLocal hold for both players, so the window's own clock drives the
    // timer.
    network_ = nullptr;
    paused_ = false;
    RunTimer();
}

bool FrmBattle::PlaysHere() const
{
    // The local player 1 is the one whose Bout plays, so the guest (local player 2) gets false.
    return network_ == nullptr || network_->LocalPlayer() == 1;
}

bool FrmBattle::IsLocal(std::int16_t player) const
{
    // With no network both players are local.
    return network_ == nullptr || network_->LocalPlayer() == player;
}

void FrmBattle::RunTimer()
{
    // All three must hold: on the guest's computer the timer never runs, and a lost link stops it
    // until SetPaused(false).
    Control<Timer>("tmrGameClock").SetEnabled(clockRunning_ && PlaysHere() && !paused_);
}

void FrmBattle::NetworkKeyDown(std::int16_t fightCode)
{
    // At either computer every move key is the local player's: the other player's keys are at
    // the other computer.
    const int move = PlayerKeys::MoveOf(fightCode);
    // MoveOf gives 0 for a key that is no move; such keys are ignored here.
    if (move == 0)
        return;
    // The turn is saved first so that a move taken here can be told apart from one the Bout
    // refused.
    const std::int16_t turn = bout_.Turn;
    // Moved decides whether the move is sent away, taken here or neither.
    const NetworkSide::Take take = network_->Moved(move);
    if (take == NetworkSide::Take::Here)
        bout_.KeyDown(PlayerKeys::MoveKey(network_->LocalPlayer(), move));
    const bool moved =
        take == NetworkSide::Take::Sent || (take == NetworkSide::Take::Here && turn != bout_.Turn);
    // A key held down repeats; only a fresh press that made no move is explained.
    if (!moved && !KeyRepeats()) {
        Announce(paused_       ? QStringLiteral("The fight waits for the other player")
                 : FightRuns() ? TurnInWords()
                               : QStringLiteral("Choose fighters, then START"));
    }
}

void FrmBattle::Form_KeyDown(std::int16_t keyCode)
{
    // Main-keyboard and keypad keys become the single code the Bout takes.
    const std::int16_t forFight = PlayerKeys::ForFight(keyCode);
    if (network_ != nullptr) {
        NetworkKeyDown(forFight);
        return;
    }
    // MoverOf gives 0 for a key that moves nobody, which keeps such keys out of the announcement
    // below.
    const std::int16_t mover = PlayerKeys::MoverOf(forFight);
    const std::int16_t turn = bout_.Turn;
    // Player 2's keys are the computer's; a move of player 1 that gives it the turn is answered.
    const bool computers = computer_ != nullptr && mover == 2;
    // With a computer player, player 2's keys never reach the Bout.
    if (!computers)
        bout_.KeyDown(forFight);
    // Answer is called on any change of turn; Move itself checks that player 2 holds the turn, and
    // otherwise does nothing. A move key that changed nothing is then explained to a screen reader
    // unless the key is repeating.
    if (computer_ != nullptr && turn != bout_.Turn)
        computer_->Answer();
    // A move key that made no move: the turn lights show why, a screen reader is told.
    if (mover != 0 && turn == bout_.Turn && !KeyRepeats())
        Announce(FightRuns() ? TurnInWords() : QStringLiteral("Choose fighters, then START"));
}

void FrmBattle::CmdStart_Click()
{
    // Only the side that Started marks Here runs StartFight; the other just moves the keyboard as
    // a local start would.
    if (network_ != nullptr && network_->Started() != NetworkSide::Take::Here) {
        // The host starts the fight; the keyboard goes where it goes when the fight starts here.
        Control<List>("LstComments").setFocus(Qt::OtherFocusReason);
        return;
    }
    StartFight();
}

void FrmBattle::StartFight()
{
    // The computer plays the fighter in chooser 2, and chooses one there when it is empty.
    if (computer_ != nullptr && ChosenName(2).empty()) {
        // rowCount is LastFighter + 1, e.g. LastFighter 9 gives 10 rows, 0 to 9.
        const std::int16_t row = computer_->ChooseFighter(bout_.LastFighter + 1);
        auto& chooser = Control<Chooser>(SideOf(2).chooser);
        // Selected by name, as Form_Load added the names in table order.
        chooser.setCurrentIndex(chooser.findText(QString::fromStdString(bout_.Fighters(1, row))));
        // A choice made in code raises no Click event, so the move list and portrait are shown
        // here.
        ShowChosenFighter(2);
    }
    // Reset before Start so that FightRuns can be true in the new fight.
    stopped_ = false;
    // The keyboard goes to the fight history first, before START is disabled under it: there
    // Space and Return do nothing (on STOP, where Qt would move it, a habitual Space would end
    // the fight), and a screen reader speaks every move from wherever the keyboard is.
    Control<List>("LstComments").setFocus(Qt::OtherFocusReason);
    // Called after the focus moves, as the comment above needs.
    bout_.Start();
}

void FrmBattle::CmdStop_Click()
{
    // Only a stop the network side marks Here is taken; other stops are dropped.
    if (network_ != nullptr && network_->Stopped() != NetworkSide::Take::Here)
        return;
    StopFight();
}

void FrmBattle::StopFight()
{
    // Set before Stop so that anything the Bout calls meanwhile, and any pending computer move,
    // finds FightRuns false.
    stopped_ = true;
    bout_.Stop();
}

void FrmBattle::tmrGameClock_Timer()
{
    // Each tick of the window's timer advances the Bout's clock once.
    bout_.Tick();
}

void FrmBattle::CmdProfile_Click()
{
    // Opens the profile viewer through the shared form instances.
    FormInstances::Show<FrmProfile>();
}

void FrmBattle::CmbChar01_Click()
{
    ChooserClicked(1);
}

void FrmBattle::CmbChar02_Click()
{
    ChooserClicked(2);
}

void FrmBattle::ChooserClicked(std::int16_t player)
{
    if (network_ != nullptr) {
        // A chosen name not found in the Bout's table, or a choice the network side refuses,
        // leaves the move list and portrait unchanged.
        const std::optional<std::int16_t> row = bout_.FindFighterRow(ChosenName(player));
        // Only the local player's chooser is enabled, and it holds the fighters only.
        if (!row || network_->Chose(*row) == NetworkSide::Take::Refused)
            return;
    }
    // Reached with no network too, so every local choice redraws that side.
    ShowChosenFighter(player);
}

bool FrmBattle::FightRuns() const
{
    // A fighter at 0 hit points or below ends the fight here at once, whatever the clock still
    // shows.
    return IsLoaded() && clockRunning_ && !stopped_ && !paused_ && bout_.Points01 > 0 &&
           bout_.Points02 > 0;
}

void FrmBattle::ShowChosenFighter(std::int16_t player)
{
    const Side& side = SideOf(player);
    const std::string name = ChosenName(player);
    // A name not in the table falls back to row 0.
    const std::int16_t row = bout_.FindFighterRow(name).value_or(0);
    // ChangeAttack returns the text shown as the side's move list.
    Control<Label>(side.moveList).SetCaption(QString::fromStdString(bout_.ChangeAttack(name, row)));

    auto& portrait = Control<Picture>(side.portrait);
    // No portrait key for the name hides the picture rather than keeping the last fighter's.
    if (const std::optional<std::string> key = PortraitKey(name)) {
        portrait.show();
        portrait.SetPicture(Pictures::ByName(QString::fromStdString(*key)));
    } else {
        portrait.hide();
    }
    // Only side 2 has a height (2280 twips); side 1 keeps the picture's own.
    if (side.portraitHeight > 0)
        SetHeightInTwips(portrait, side.portraitHeight);
}

void FrmBattle::ShowMessage(const std::string& text)
{
    // A reader hears the move that ends a fight and the loser's hit points before the box's
    // text: the readout shows them only once the box is dismissed, but its words change now.
    const std::array<std::int16_t, 2> points{bout_.Points01, bout_.Points02};
    for (std::int16_t player = 1; player <= 2; ++player) {
        // Index player - 1: player 1 reads Points01, player 2 Points02.
        if (points[static_cast<std::size_t>(player - 1)] <= 0)
            ReadPoints(player, 0);
    }
    // Shows the box after the readings above have changed.
    ShowMessageBox(text);
    // network_ is read only after ShowMessageBox returns.
    if (network_ != nullptr)
        network_->BoxDismissed();
}

void FrmBattle::SetClockRunning(bool on)
{
    // Stored before RunTimer, which reads it.
    clockRunning_ = on;
    RunTimer();
}

// On the guest's computer, for example, chooser 1 stays disabled even when `on` is true.
void FrmBattle::SetChoosersEnabled(bool on)
{
    // The other computer's chooser follows its player and cannot be changed here.
    for (std::int16_t player = 1; player <= 2; ++player)
        Control<Chooser>(SideOf(player).chooser).setEnabled(on && IsLocal(player));
}

void FrmBattle::SetStartEnabled(bool on)
{
    // Looked up as a plain button; the table builds START as ControlKind::Button.
    Control<QPushButton>("CmdStart").setEnabled(on);
}

void FrmBattle::SetStopEnabled(bool on)
{
    Control<QPushButton>("CmdStop").setEnabled(on);
}

void FrmBattle::ClearHistory()
{
    // Empties the history; nothing is announced.
    Control<List>("LstComments").clear();
}

void FrmBattle::AddHistory(const std::string& text)
{
    const QString line = QString::fromStdString(text);
    Control<List>("LstComments").AddLine(line);
    // Every history line is spoken, so a screen reader hears each move wherever the keyboard is.
    Announce(line);
}

void FrmBattle::SetMoveCaption(const std::string& text)
{
    // Sets the last-move caption; nothing is announced.
    Control<Label>("LblMove").SetCaption(QString::fromStdString(text));
}

void FrmBattle::SetPointsPictures(std::int16_t player, std::int16_t hundreds, std::int16_t tens,
                                  std::int16_t ones)
{
    // Picture numbers, not digits: DigitOf turns them into the number read out.
    const std::array<std::int16_t, 3> numbers{hundreds, tens, ones};
    const Side& side = SideOf(player);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        Picture& digit = Control<Picture>(side.points[i]);
        // The device pixel ratio lets ByNumber fit the picture to the screen the digit is on.
        digit.SetPicture(Pictures::ByNumber(numbers[i], digit.devicePixelRatioF()));
    }
    // For example, pictures 5, 10 and 3 read as 5 * 100 + 0 * 10 + 3 = 503.
    ReadPoints(player, DigitOf(hundreds) * 100 + DigitOf(tens) * 10 + DigitOf(ones));
}

void FrmBattle::ReadPoints(std::int16_t player, int shown)
{
    // Said after the move's sentence, and only when the words change.
    const Side& side = SideOf(player);
    // After ShowMessage has read 0, a later readout of pictures 10, 10, 10 gives the same words
    // and is not spoken twice.
    const QString words = PointsInWords(player, shown);
    // The frame's accessible name holds the last words given, so it serves as the memory of what
    // was said.
    if (Control<Rectangle>(side.pointsFrame).accessibleName() != words) {
        SetReading(side.pointsFrame, words);
        Announce(words);
    }
}

void FrmBattle::SetClockPictures(std::int16_t minutes, std::int16_t tensOfSeconds,
                                 std::int16_t seconds)
{
    // Same order as ClockDigits.
    const std::array<std::int16_t, 3> numbers{minutes, tensOfSeconds, seconds};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        Picture& digit = Control<Picture>(ClockDigits[i]);
        digit.SetPicture(Pictures::ByNumber(numbers[i], digit.devicePixelRatioF()));
    }
    // For example, pictures 2, 10 and 5 read "2:05".
    const QString time = QStringLiteral("%1:%2%3")
                             .arg(DigitOf(minutes))
                             .arg(DigitOf(tensOfSeconds))
                             .arg(DigitOf(seconds));
    // Only the reading changes: the time is not announced on every tick.
    SetReading(ClockFrame, QStringLiteral("Remaining time: ") + time);
}

void FrmBattle::SetTurnLight(std::int16_t player, std::uint32_t colour)
{
    // The colour goes through QRgb and QColor::fromRgb, which sets full opacity.
    Control<Rectangle>(SideOf(player).light)
        .SetFillColour(QColor::fromRgb(static_cast<QRgb>(colour)));
    // The turn reading follows every light change, so it never lags the lights.
    DescribeTurn();
}

void FrmBattle::DescribeTurn()
{
    SetReading(TurnReading, LightsInWords());
}

QString FrmBattle::LightsInWords() const
{
    const auto lit = [this](const Side& side) {
        // Any fill other than black counts as lit.
        return Control<Rectangle>(side.light).FillColour() != QColor(Qt::black);
    };
    const bool lit1 = lit(Sides[0]);
    const bool lit2 = lit(Sides[1]);
    // Neither light lit falls through to "Player 1's turn", as does only light 1.
    return lit1 && lit2 ? QStringLiteral("Both players ready")
           : lit2       ? QStringLiteral("Player 2's turn")
                        : QStringLiteral("Player 1's turn");
}

QString FrmBattle::TurnInWords() const
{
    // On the guest's computer the window's Bout does not play: the lights show the host's turn.
    if (!PlaysHere())
        return LightsInWords();
    // Turn 1 gives 1; any other value reads as player 2.
    return QStringLiteral("Player %1's turn").arg(bout_.Turn == 1 ? 1 : 2);
}

std::string FrmBattle::ChosenName(std::int16_t player)
{
    // Empty when nothing is chosen, which StartFight tests before letting the computer choose.
    return Control<Chooser>(SideOf(player).chooser).Text().toStdString();
}

}  // namespace brawl
