/*
 * The network play window. One form holds three overlapping pages, for choosing, hosting and
 * joining, which share the status line and the news list. Which page opens comes from request
 * state held at namespace level, set by SetRequest before the window is built; the constructor
 * copies the port and wires the buttons, the list's double-click and the code field's key filter.
 * Hosting and joining go through NetworkGames, whose HostGame and GuestGame objects report back by
 * signals into News. News writes the status label, the news list, a screen-reader announcement and
 * stderr. The games list mirrors games_ row for row, fed through GameFound and GameLost.
 */
#include "ui/network/FrmNetwork.h"

#include "network/NetworkModule.h"
#include "protocol/JoinAddress.h"
#include "protocol/Message.h"
#include "ui/network/NetworkGames.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/controls/List.h"
#include "ui/screen/form/FormInstances.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace brawl {
namespace {

// Builds a control font row in the design family at the given point size, passing bold to both of
// the last two fields.
constexpr FontDesign Arial(double points, bool bold)
{
    return {"Arial", points, bold, bold};
}

// The pages' controls lie over each other in the middle band; only one page shows at a time.
// clang-format off
constexpr ControlRow Controls[] = {
    {.name = "LblTitle", .kind = ControlKind::Label, .left = 120, .top = 120, .width = 7200,
     .height = 480, .caption = "Play over the network!!!", .fore = 0xFFFF00,
     .font = Arial(15.75, true), .align = Alignment::Centre},
    // Choosing.
    {.name = "CmdHost", .kind = ControlKind::Button, .left = 480, .top = 840, .width = 3000,
     .height = 615, .caption = "Host a game!!!", .back = 0x00FF00, .font = Arial(14.25, true),
     .flags = flag::Hidden, .tabIndex = 0, .accessibleName = "Host a game"},
    {.name = "CmdJoin", .kind = ControlKind::Button, .left = 3960, .top = 840, .width = 3000,
     .height = 615, .caption = "Join a game!!!", .back = 0x00FFFF, .font = Arial(14.25, true),
     .flags = flag::Hidden, .tabIndex = 1, .accessibleName = "Join a game"},
    // Hosting.
    {.name = "LblCodeCaption", .kind = ControlKind::Label, .left = 240, .top = 720,
     .width = 3000, .height = 300, .caption = "Join code:", .fore = 0x00FF00,
     .font = Arial(12, true), .flags = flag::Hidden | flag::Decorative},
    {.name = "LblCode", .kind = ControlKind::Label, .left = 240, .top = 1020, .width = 6960,
     .height = 780, .fore = 0xFFFF00, .font = Arial(36, true), .align = Alignment::Centre,
     .flags = flag::Hidden, .accessibleName = "Join code"},
    {.name = "LblAddresses", .kind = ControlKind::Label, .left = 240, .top = 1860,
     .width = 6960, .height = 840, .fore = 0xFFFFFF, .font = Arial(9.75, true),
     .flags = flag::Hidden},
    // Joining.
    {.name = "LblAddressCaption", .kind = ControlKind::Label, .left = 240, .top = 750,
     .width = 2040, .height = 300, .caption = "Host's address:", .fore = 0x00FF00,
     .font = Arial(12, true), .flags = flag::Hidden | flag::Decorative},
    {.name = "TxtAddress", .kind = ControlKind::TextBox, .left = 2280, .top = 720, .width = 4920,
     .height = 390, .fore = 0xFFFF00, .back = 0x000000, .font = Arial(12, true),
     .flags = flag::Hidden, .tabIndex = 4, .accessibleName = "Host's address"},
    {.name = "LblCodeEntryCaption", .kind = ControlKind::Label, .left = 240, .top = 1230,
     .width = 2040, .height = 300, .caption = "Join code:", .fore = 0x00FF00,
     .font = Arial(12, true), .flags = flag::Hidden | flag::Decorative},
    {.name = "TxtCode", .kind = ControlKind::TextBox, .left = 2280, .top = 1200, .width = 2280,
     .height = 390, .fore = 0xFFFF00, .back = 0x000000, .font = Arial(12, true),
     .flags = flag::Hidden, .tabIndex = 5, .accessibleName = "Join code"},
    {.name = "CmdConnect", .kind = ControlKind::Button, .left = 4800, .top = 1200, .width = 2400,
     .height = 420, .caption = "Join!!!", .back = 0x00FF00, .font = Arial(12, true),
     .flags = flag::Hidden, .tabIndex = 6, .accessibleName = "Join"},
    {.name = "LblGames", .kind = ControlKind::Label, .left = 240, .top = 1740, .width = 6960,
     .height = 255, .caption = "Games found on this network:", .fore = 0x00FF00,
     .font = Arial(9.75, true), .flags = flag::Hidden | flag::Decorative},
    {.name = "LstGames", .kind = ControlKind::List, .left = 240, .top = 1995, .width = 6960,
     .height = 705, .fore = 0xFFFF00, .back = 0x000000, .font = Arial(8.25, false),
     .flags = flag::Hidden, .tabIndex = 7, .accessibleName = "Games found on this network"},
    // Both.
    {.name = "LblStatus", .kind = ControlKind::Label, .left = 240, .top = 2820, .width = 6960,
     .height = 600, .fore = 0xFF8000, .font = Arial(12, true), .align = Alignment::Centre,
     .accessibleName = "Network status"},
    {.name = "Label1", .kind = ControlKind::Label, .left = 240, .top = 3480, .width = 6960,
     .height = 255, .caption = "Network news...", .fore = 0xFFFF00, .font = Arial(9.75, true),
     .align = Alignment::Centre, .flags = flag::Decorative},
    {.name = "LstNews", .kind = ControlKind::List, .left = 240, .top = 3735, .width = 6960,
     .height = 1065, .fore = 0xFFFF00, .back = 0x000000, .font = Arial(8.25, false),
     .tabIndex = 9, .accessibleName = "Network news"},
    // The host's request to the router; in its place, the host's choice once the guest is gone
    // for good.
    {.name = "CmdForward", .kind = ControlKind::Button, .left = 240, .top = 4920, .width = 6960,
     .height = 615, .caption = "Open the port on the router", .back = 0x00FFFF,
     .font = Arial(12, true), .flags = flag::Hidden, .tabIndex = 12},
    {.name = "CmdComputer", .kind = ControlKind::Button, .left = 240, .top = 4920, .width = 3360,
     .height = 615, .caption = "Finish against the computer", .back = 0xFF8000,
     .font = Arial(12, true), .flags = flag::Hidden, .tabIndex = 10},
    {.name = "CmdEnd", .kind = ControlKind::Button, .left = 3840, .top = 4920, .width = 3360,
     .height = 615, .caption = "End the fight", .back = 0xFF0000, .font = Arial(12, true),
     .flags = flag::Hidden, .tabIndex = 11},
};
// clang-format on

constexpr FormDesign Design{.caption = "Play over the network",
                            .width = 7440,
                            .height = 5655,
                            .back = 0x000000,
                            .border = Border::FixedSingle,
                            .inTaskbar = true,
                            .centred = true,
                            .keyPreview = true,
                            .controls = Controls};

// Each page's own controls; the status line and the news belong to every page.
struct Page {
    // The role whose page shows these controls.
    FrmNetwork::Role role;
    // Unused slots are null after aggregate initialisation, which is why ShowPage skips null
    // names.
    std::array<const char*, 8> controls;
};
// clang-format off
constexpr Page Pages[] = {
    {FrmNetwork::Role::Choose, {"CmdHost", "CmdJoin"}},
    {FrmNetwork::Role::Host, {"LblCodeCaption", "LblCode", "LblAddresses", "CmdForward"}},
    {FrmNetwork::Role::Join, {"LblAddressCaption", "TxtAddress", "LblCodeEntryCaption", "TxtCode",
                              "CmdConnect", "LblGames", "LstGames"}},
};
// clang-format on

// The letters and digits of a join code, in the order the code field runs through them.
constexpr std::string_view CodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// The number of code characters, not counting '-' or ' ', beyond which SpinCode adds no more.
constexpr int CodeLength = 6;

// The virtual-key codes of Return, which joins from the join page's fields, and of Space, which
// with Return chooses a game in the list (a pad's south button gives Space).
constexpr std::int16_t ReturnKey = 13;
constexpr std::int16_t SpaceKey = 32;

// State at namespace level, shared by every window instance: a window opened without a new
// SetRequest reuses the last request.
FrmNetwork::Role requested = FrmNetwork::Role::Choose;
std::string requestedAddress;
std::uint16_t requestedPort = DefaultPort;

}  // namespace

// Call before the window is built, since the constructor copies the port and Form_Load reads the
// role and address.
void FrmNetwork::SetRequest(Role role, std::string address, std::uint16_t port)
{
    requested = role;
    requestedAddress = std::move(address);
    requestedPort = port;
}

const FormDesign& FrmNetwork::Layout()
{
    return Design;
}

// Puts a space between characters, for example "AB12" becomes "A B 1 2", so a screen reader reads
// the code one character at a time.
QString FrmNetwork::Spelled(const QString& code)
{
    QStringList characters;
    for (const QChar character : code)
        characters << QString(character);
    return characters.join(u' ');
}

FrmNetwork::FrmNetwork()
    : Form(Design),
      port_(requestedPort)
{
    On("CmdHost", ControlEvent::Click, &FrmNetwork::CmdHost_Click);
    On("CmdJoin", ControlEvent::Click, &FrmNetwork::CmdJoin_Click);
    On("CmdConnect", ControlEvent::Click, &FrmNetwork::CmdConnect_Click);
    On("CmdComputer", ControlEvent::Click, &FrmNetwork::CmdComputer_Click);
    On("CmdEnd", ControlEvent::Click, &FrmNetwork::CmdEnd_Click);
    On("CmdForward", ControlEvent::Click, &FrmNetwork::CmdForward_Click);
    connect(&Control<List>("LstGames"), &QListWidget::itemDoubleClicked, this,
            [this] { ChooseGame(); });
    // The filter lets eventFilter take arrow and space presses before the field handles them.
    Control<QLineEdit>("TxtCode").installEventFilter(this);
}

void FrmNetwork::Form_Load()
{
    switch (requested) {
    case Role::Choose:
        ShowPage(Role::Choose);
        News(QStringLiteral("Host a game, or join one"));
        break;
    case Role::Host:
        StartHosting(port_);
        break;
    case Role::Join: {
        ShowPage(Role::Join);
        QString address = QString::fromStdString(requestedAddress);
        // The port is appended only when it is not DefaultPort; an address containing ':' is put
        // in brackets first, so a port of p gives "[address]:p".
        if (!address.isEmpty() && port_ != DefaultPort)
            address = (address.contains(u':') ? u'[' + address + u']' : address) +
                      QStringLiteral(":%1").arg(port_);
        Control<QLineEdit>("TxtAddress").setText(address);
        // Focus goes to the address field when no address was given, otherwise straight to the
        // code field.
        Control<QLineEdit>(address.isEmpty() ? "TxtAddress" : "TxtCode").setFocus();
        News(QStringLiteral("Type the host's address and the join code, then Join"));
        // Starts looking for games on the local network while the player types.
        BrowseGames();
        break;
    }
    }
}

void FrmNetwork::ShowPage(Role page)
{
    // Shows the controls of the page being opened and hides those of every other page; the status
    // line and the news list are in no page, so they never change visibility here.
    for (const Page& each : Pages) {
        for (const char* name : each.controls) {
            if (name != nullptr)
                Control<QWidget>(name).setVisible(each.role == page);
        }
    }
    if (page == Role::Choose)
        Control<QPushButton>("CmdHost").setFocus();
}

void FrmNetwork::CmdHost_Click()
{
    StartHosting(port_);
}

void FrmNetwork::CmdJoin_Click()
{
    ShowPage(Role::Join);
    Control<QLineEdit>("TxtAddress").setFocus();
    News(QStringLiteral("Choose a game found on this network, or type the host's address; then "
                        "type the join code and Join"));
    BrowseGames();
}

void FrmNetwork::BrowseGames()
{
    // At most one browser per window; a failed attempt leaves browser_ null, so a later call tries
    // again.
    if (browser_ != nullptr)
        return;
    std::string error;
    const NetworkModule* module = NetworkModule::Get(error);
    if (module == nullptr) {
        News(QStringLiteral("Games on this network cannot be found automatically: ") +
             QString::fromStdString(error));
        return;
    }
    browser_ = module->MakeBrowser(*this);
}

QString FrmNetwork::RowOf(const FoundGame& game)
{
    // For example a game named Den at host port 7000 gives "Den at host port 7000".
    QString row = QStringLiteral("%1 at %2 port %3")
                      .arg(QString::fromStdString(game.name), QString::fromStdString(game.address))
                      .arg(game.port);
    // A game from another version names its program, or its protocol number when no program name
    // was given; a game of ours names only a taken seat.
    if (!game.ours)
        row += QStringLiteral(" (another version: %1)")
                   .arg(game.program.empty() ? QStringLiteral("protocol %1").arg(game.protocol)
                                             : QString::fromStdString(game.program));
    else if (!game.seatFree)
        row += QStringLiteral(" (has its player 2)");
    return row;
}

void FrmNetwork::GameFound(const FoundGame& game)
{
    auto& list = Control<List>("LstGames");
    // games_ and the list rows share indices: a known id is updated in place, so a repeated
    // announcement adds no duplicate row.
    const auto known = std::ranges::find(games_, game.id, &FoundGame::id);
    if (known != games_.end()) {
        *known = game;
        list.item(static_cast<int>(known - games_.begin()))->setText(RowOf(game));
        return;
    }
    games_.push_back(game);
    list.AddLine(RowOf(game));
    // Selects the first row when nothing is selected, so Return or Space on the list has a game to
    // choose.
    if (list.currentRow() < 0)
        list.setCurrentRow(0);
    News(QStringLiteral("Game found: ") + RowOf(game));
}

void FrmNetwork::GameLost(std::uint32_t id)
{
    const auto known = std::ranges::find(games_, id, &FoundGame::id);
    // An unknown id is ignored.
    if (known == games_.end())
        return;
    const QString row = RowOf(*known);
    // takeItem removes the row without deleting it, so the item is deleted here; games_ is erased
    // at the same index to keep the two lists in step.
    delete Control<List>("LstGames").takeItem(static_cast<int>(known - games_.begin()));
    games_.erase(known);
    News(QStringLiteral("Game gone: ") + row);
}

void FrmNetwork::Unavailable(const std::string& why)
{
    News(QString::fromStdString(why) + QStringLiteral(" Type the host's address instead."));
}

void FrmNetwork::ChooseGame()
{
    const int row = Control<List>("LstGames").currentRow();
    // Nothing is selected, or the row lies outside games_.
    if (row < 0 || row >= static_cast<int>(games_.size()))
        return;
    const FoundGame& game = games_[static_cast<std::size_t>(row)];
    if (!game.ours) {
        News(QStringLiteral("That game is of another version of the game and cannot be joined: ") +
             RowOf(game));
        return;
    }
    const QString address = QString::fromStdString(game.address);
    // Writes the address in the same form Form_Load uses, so JoinAddress::Read can parse it back
    // when Join is pressed.
    QString typed = address.contains(u':') ? u'[' + address + u']' : address;
    if (game.port != DefaultPort)
        typed += QStringLiteral(":%1").arg(game.port);
    Control<QLineEdit>("TxtAddress").setText(typed);
    Control<QLineEdit>("TxtCode").setFocus();
    News(QStringLiteral("Chose %1: type the join code, then Join")
             .arg(QString::fromStdString(game.name)));
}

void FrmNetwork::StartHosting(std::uint16_t port)
{
    NetworkGames* games = NetworkGames::Current();
    // This default is the message shown when NetworkGames::Current returns null and no host call
    // could set a reason.
    std::string error = "the network game is not available here";
    HostGame* host = games != nullptr ? games->Host(port, error) : nullptr;
    if (host == nullptr) {
        // On failure the window falls back to the choosing page, whatever page it was opened for.
        ShowPage(Role::Choose);
        News(QStringLiteral("Cannot host a game: ") + QString::fromStdString(error));
        return;
    }
    host_ = host;
    connect(host, &HostGame::News, this, &FrmNetwork::GameNews);
    connect(host, &HostGame::CodeReplaced, this, [this](const QString& code) {
        ShowCode(code);
        // The code is on the window and said to a screen reader, never written to the news
        // list or the log, where it would stay after the game.
        const QString news =
            QStringLiteral("Too many wrong join codes were tried: the game has a new join code");
        News(news, news + QStringLiteral(", ") + Spelled(code));
    });
    connect(host, &HostGame::Forwarded, this, [this](const QString& at) {
        // Adds the internet address as a new line under the local addresses and updates the spoken
        // reading to match.
        const QString text =
            Control<Label>("LblAddresses").Caption() + QStringLiteral("\nFrom the internet: ") + at;
        Control<Label>("LblAddresses").SetCaption(text);
        SetReading("LblAddresses", text);
    });
    connect(host, &HostGame::GuestSeated, this, [this] { waiting_ = false; });
    connect(host, &HostGame::GuestLeft, this, [this] {
        // CmdComputer and CmdEnd share CmdForward's row, so the port button is hidden before they
        // are shown.
        Control<QPushButton>("CmdForward").hide();
        for (const char* name : {"CmdComputer", "CmdEnd"})
            Control<QPushButton>(name).show();
        Control<QPushButton>("CmdComputer").setFocus();
        News(QStringLiteral("Finish the fight against the computer, or end it?"));
    });
    ShowPage(Role::Host);
    QStringList addresses;
    for (const std::string& address : host->Addresses())
        addresses << QString::fromStdString(address);
    const QString where =
        QStringLiteral("This computer: %1\nPort: %2 (a firewall must let it in, for example: sudo "
                       "ufw allow %2/tcp)")
            .arg(addresses.isEmpty() ? QStringLiteral("no network address") : addresses.join(u", "))
            .arg(host->Port());
    Control<Label>("LblAddresses").SetCaption(where);
    SetReading("LblAddresses", where);
    ShowCode(host->Code());
    Control<List>("LstNews").setFocus();
    const QString hosting = QStringLiteral("Hosting a game on port %1").arg(host->Port());
    // The written news gives the port only; the spoken version adds the spelled code.
    News(hosting, hosting + QStringLiteral(": the join code is ") + Spelled(host->Code()));
    News(QStringLiteral("Waiting for a player…"));
    // Set after the hosting news, so "Waiting for a player…" stays on the status line until
    // GuestSeated clears the flag.
    waiting_ = true;
}

void FrmNetwork::ShowCode(const QString& code)
{
    Control<Label>("LblCode").SetCaption(code);
    SetReading("LblCode", QStringLiteral("Join code: ") + Spelled(code));
}

void FrmNetwork::CmdConnect_Click()
{
    std::string error;
    // The address is read with DefaultPort for text that gives no port.
    const std::optional<JoinAddress> where = JoinAddress::Read(
        Control<QLineEdit>("TxtAddress").text().toStdString(), DefaultPort, error);
    if (!where) {
        News(QStringLiteral("Cannot join: ") + QString::fromStdString(error));
        Control<QLineEdit>("TxtAddress").setFocus();
        return;
    }
    const QString code = Control<QLineEdit>("TxtCode").text();
    // A code made only of spaces counts as empty.
    if (code.trimmed().isEmpty()) {
        News(QStringLiteral("Cannot join: type the join code the host shows"));
        Control<QLineEdit>("TxtCode").setFocus();
        return;
    }
    // Checked after the two fields, so typing mistakes are still reported while a game is running;
    // Over clears the flag.
    if (joined_) {
        News(QStringLiteral("This window is in a game already: close its battle window to leave "
                            "it first"));
        return;
    }
    NetworkGames* games = NetworkGames::Current();
    error = "the network game is not available here";
    GuestGame* guest = games != nullptr ? games->Guest(error) : nullptr;
    if (guest == nullptr) {
        News(QStringLiteral("Cannot join: ") + QString::fromStdString(error));
        return;
    }
    guest_ = guest;
    // Set before Join, so a second press while joining is refused.
    joined_ = true;
    connect(guest, &GuestGame::News, this, &FrmNetwork::GameNews);
    connect(guest, &GuestGame::Over, this, [this] { joined_ = false; });
    guest->Join(where->address, where->port, code.toStdString());
    News(QStringLiteral("Joining the game at %1 port %2…")
             .arg(QString::fromStdString(where->address))
             .arg(where->port));
}

void FrmNetwork::CmdForward_Click()
{
    // Disabled before the request, so the button cannot be pressed again.
    Control<QPushButton>("CmdForward").setEnabled(false);
    if (host_ != nullptr)
        host_->ForwardPort();
}

void FrmNetwork::CmdComputer_Click()
{
    // Both choices are hidden before acting, so only one of them can be taken.
    for (const char* name : {"CmdComputer", "CmdEnd"})
        Control<QPushButton>(name).hide();
    if (host_ != nullptr)
        host_->FinishAgainstComputer();
}

void FrmNetwork::CmdEnd_Click()
{
    for (const char* name : {"CmdComputer", "CmdEnd"})
        Control<QPushButton>(name).hide();
    if (host_ != nullptr)
        host_->EndFight();
}

void FrmNetwork::News(const QString& text)
{
    News(text, text);
}

void FrmNetwork::News(const QString& text, const QString& spoken)
{
    // While waiting for a player the status line keeps the waiting message, but the news list, the
    // announcement and stderr still get every item.
    if (!waiting_) {
        Control<Label>("LblStatus").SetCaption(text);
        // An empty spoken text falls back to the written text for the status label's reading.
        SetReading("LblStatus", spoken.isEmpty() ? text : spoken);
    }
    Control<List>("LstNews").AddLine(text);
    Announce(spoken);
    // The same news in the log of a player who started the game from a terminal.
    std::fprintf(stderr, "network: %s\n", text.toUtf8().constData());
}

void FrmNetwork::GameNews(const QString& text, bool said)
{
    // When said is true, spoken is empty, so the status reading uses the text and Announce gets an
    // empty string.
    News(text, said ? QString() : text);
}

void FrmNetwork::Form_KeyDown(std::int16_t keyCode)
{
    const QWidget* focused = focusWidget();
    // On the games list, Return or Space chooses the selected game and goes no further.
    if (focused == &Control<List>("LstGames") && (keyCode == ReturnKey || keyCode == SpaceKey)) {
        ChooseGame();
        return;
    }
    if (keyCode != ReturnKey)
        return;
    // Return in either join field presses Join; Return anywhere else does nothing here.
    if (focused == &Control<QLineEdit>("TxtAddress") || focused == &Control<QLineEdit>("TxtCode"))
        CmdConnect_Click();
}

bool FrmNetwork::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &Control<QLineEdit>("TxtCode") && event->type() == QEvent::KeyPress) {
        // Handled keys return true, so the field never sees them; Space therefore never types a
        // literal space into the code.
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
            SpinCode(1);
            return true;
        case Qt::Key_Down:
            SpinCode(-1);
            return true;
        case Qt::Key_Space:
            SpinCode(0);
            return true;
        default:
            break;
        }
    }
    // Everything else goes to the base form's filter.
    return Form::eventFilter(watched, event);
}

void FrmNetwork::SpinCode(int steps)
{
    auto& field = Control<QLineEdit>("TxtCode");
    // The text is upper-cased first, so a typed lowercase letter is found in the alphabet and the
    // whole field is written back upper-case.
    QString text = field.text().toUpper();
    int at = field.cursorPosition();
    const auto letters = static_cast<int>(CodeAlphabet.size());
    // Space, or any spin with the cursor at the start, inserts '0' at the cursor, but only while
    // the code without '-' and ' ' is shorter than CodeLength.
    if (steps == 0 || at == 0) {
        // A new character, the first of the alphabet, after the cursor's.
        QString bare = text;
        bare.remove(u'-').remove(u' ');
        if (bare.size() >= CodeLength)
            return;
        text.insert(at, QChar::fromLatin1(CodeAlphabet.front()));
        ++at;
    } else {
        // Otherwise the character left of the cursor is turned through the alphabet; a character
        // not in it counts as its first entry.
        const char before = text.at(at - 1).toLatin1();
        const std::size_t index = CodeAlphabet.find(before);
        const int from = index == std::string_view::npos ? 0 : static_cast<int>(index);
        // Adding letters before the second modulo keeps negative steps in range: '0' at index 0
        // with steps -1 gives (-1 % 32 + 32) % 32 = 31, which is 'Z', and 'Z' with steps 1 wraps
        // to '0'.
        const int to = ((from + steps) % letters + letters) % letters;
        text[at - 1] = QChar::fromLatin1(CodeAlphabet[static_cast<std::size_t>(to)]);
    }
    field.setText(text);
    // setText moves the cursor to the end, so it is put back after the changed character.
    field.setCursorPosition(at);
    // Reads out the whole field, spelled one character at a time, after each change.
    Announce(Spelled(text));
}

}  // namespace brawl
