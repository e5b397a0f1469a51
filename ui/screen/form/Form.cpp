#include "ui/screen/form/Form.h"

#include "res/Pictures.h"
#include "ui/screen/access/Accessibility.h"
#include "ui/screen/access/Announcer.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/design/Fonts.h"
#include "ui/screen/controls/Frame.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/controls/Line.h"
#include "ui/screen/controls/List.h"
#include "ui/screen/desktop/MessageBox.h"
#include "ui/screen/controls/Picture.h"
#include "ui/screen/controls/Rectangle.h"
#include "ui/screen/desktop/TaskbarHint.h"
#include "ui/screen/controls/Timer.h"
#include "ui/screen/design/Twips.h"
#include "ui/screen/desktop/VirtualKey.h"
#include "ui/screen/form/WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <qdrawutil.h>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstddef>

namespace brawl {
namespace {

QColor ColourOf(std::uint32_t rgb, const QColor& fallback)
{
    return rgb == DefaultColour ? fallback : QColor::fromRgb(static_cast<QRgb>(rgb));
}

QColor SystemColour(QPalette::ColorRole role)
{
    return QApplication::palette().color(role);
}

bool IsLightWeight(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Picture ||
           kind == ControlKind::Rectangle || kind == ControlKind::Line;
}

Qt::Alignment HorizontalOf(Alignment align)
{
    switch (align) {
    case Alignment::Centre:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

Qt::WindowFlags FlagsOf(Border border)
{
    switch (border) {
    case Border::FixedSingle:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    case Border::DialogNoTitle:
    case Border::None:
        // A frameless normal window, not a tool window: a tool window would float above the
        // others and be left out when Qt decides whether the program still has windows.
        return Qt::Window | Qt::FramelessWindowHint;
    case Border::Sizable:
        break;
    }
    return Qt::Window;
}

QPixmap PictureNamed(const char* name, qreal pixelRatio)
{
    if (name == nullptr)
        return {};
    if (std::string_view(name) == PlaceholderPicture)
        return Pictures::Placeholder();
    return Pictures::ByName(QString::fromUtf8(name), pixelRatio);
}

void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

// The caption broken into lines at word boundaries so that it fits the button's face: a push
// button draws its text on one line and would cut off both ends of a long caption.
QString WrappedToFace(const QPushButton& button, const QString& caption)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const int width =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    QTextLayout layout(caption, button.font());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapping);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << caption.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(u'\n');
}

// A control row made ready for its builder: where the control goes, and the row's caption,
// colours and font as Qt takes them.
struct Blueprint {
    const ControlRow& row;
    QWidget& window;  // the window, which owns the timers
    QWidget& parent;  // the window or the frame that holds the control
    QPoint origin;    // the client area's top left corner within the parent, in pixels
    QRect box;        // the control's rectangle within the parent, in pixels
    QString caption;
    QColor fore;  // the row's colours, unset ones as the window text and window colours
    QColor back;
    QFont font;
    QString readableName;
};

QObject* BuildLabel(const Blueprint& b)
{
    auto* label = new Label(&b.parent);
    label->setAccessibleName(b.readableName);
    label->setFont(b.font);
    label->setGeometry(b.box);
    label->SetAlignment(HorizontalOf(b.row.align));
    // Unset, the text takes the system's button-text colour.
    SetColour(*label, QPalette::WindowText,
              ColourOf(b.row.fore, SystemColour(QPalette::ButtonText)));
    label->SetAutoSize((b.row.flags & flag::AutoSize) != 0);
    label->SetCaption(b.caption);
    return label;
}

QObject* BuildButton(const Blueprint& b)
{
    auto* button = new QPushButton(&b.parent);
    button->setFont(b.font);
    button->setGeometry(b.box);
    if (b.row.back != DefaultColour)
        SetColour(*button, QPalette::Button, b.back);
    if (b.row.fore != DefaultColour)
        SetColour(*button, QPalette::ButtonText, b.fore);
    button->setAutoDefault(false);
    button->setDefault((b.row.flags & flag::DefaultButton) != 0);
    button->setText(WrappedToFace(*button, b.caption));
    return button;
}

QObject* BuildChooser(const Blueprint& b)
{
    auto* chooser = new Chooser(&b.parent);
    chooser->setFont(b.font);
    chooser->setGeometry(b.box);
    QPalette palette = chooser->palette();
    if (b.row.back != DefaultColour) {
        palette.setColor(QPalette::Button, b.back);
        palette.setColor(QPalette::Base, b.back);
    }
    if (b.row.fore != DefaultColour) {
        palette.setColor(QPalette::ButtonText, b.fore);
        palette.setColor(QPalette::Text, b.fore);
    }
    chooser->setPalette(palette);
    return chooser;
}

QObject* BuildList(const Blueprint& b)
{
    auto* list = new List(&b.parent);
    list->setFont(b.font);
    list->setGeometry(b.box);
    if (b.row.back != DefaultColour)
        SetColour(*list, QPalette::Base, b.back);
    if (b.row.fore != DefaultColour)
        SetColour(*list, QPalette::Text, b.fore);
    // A plain one-pixel border in the style's outline grey: the style's own sunken frame
    // falls a device pixel short at the right and bottom at pixel ratio 2.
    list->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetColour(*list, QPalette::WindowText, SystemColour(QPalette::Mid));
    Accessibility::FollowLines(*list);
    return list;
}

QObject* BuildPicture(const Blueprint& b)
{
    auto* picture = new Picture(&b.parent);
    picture->setGeometry(b.box);
    picture->SetStretch((b.row.flags & flag::Stretch) != 0);
    picture->SetPicture(PictureNamed(b.row.picture, picture->devicePixelRatioF()));
    return picture;
}

QObject* BuildRectangle(const Blueprint& b)
{
    auto* shape = new Rectangle(&b.parent);
    shape->setGeometry(b.box);
    shape->SetBorderColour(b.fore);
    shape->SetFillColour((b.row.flags & flag::Filled) != 0 ? b.back : QColor());
    return shape;
}

QObject* BuildLine(const Blueprint& b)
{
    auto* line = new Line(&b.parent);
    line->SetEnds(QPoint(PixelsOf(b.row.left), PixelsOf(b.row.top)) + b.origin,
                  QPoint(PixelsOf(b.row.width), PixelsOf(b.row.height)) + b.origin);
    line->SetColour(b.fore);
    return line;
}

QObject* BuildFrame(const Blueprint& b)
{
    auto* frame = new Frame(&b.parent);
    frame->setFont(b.font);
    frame->setGeometry(b.box);
    frame->SetCaption(b.caption);
    frame->SetColours(b.fore, b.back);
    return frame;
}

QObject* BuildOption(const Blueprint& b)
{
    auto* option = new QRadioButton(b.caption, &b.parent);
    option->setFont(b.font);
    option->setGeometry(b.box);
    option->setAutoFillBackground(true);
    // A button fills its background in the Button role; an option shows its back colour.
    option->setBackgroundRole(QPalette::Window);
    SetColour(*option, QPalette::Window, b.back);
    SetColour(*option, QPalette::WindowText, b.fore);
    option->setChecked((b.row.flags & flag::Chosen) != 0);
    return option;
}

QObject* BuildTimer(const Blueprint& b)
{
    auto* timer = new Timer(&b.window);
    timer->setInterval(b.row.interval);
    timer->SetEnabled((b.row.flags & flag::Disabled) == 0);
    return timer;
}

// The builder of each kind of control, in the order of ControlKind: one row for every kind,
// each at its kind's index, or the build fails.
struct KindBuilder {
    ControlKind kind;
    QObject* (*build)(const Blueprint&);
};
constexpr auto Builders = std::to_array<KindBuilder>({
    {ControlKind::Label, BuildLabel},
    {ControlKind::Button, BuildButton},
    {ControlKind::Chooser, BuildChooser},
    {ControlKind::List, BuildList},
    {ControlKind::Picture, BuildPicture},
    {ControlKind::Rectangle, BuildRectangle},
    {ControlKind::Line, BuildLine},
    {ControlKind::Frame, BuildFrame},
    {ControlKind::Option, BuildOption},
    {ControlKind::Timer, BuildTimer},
});
static_assert(Builders.size() == ControlKindCount, "Builders has one row for each kind of control");
static_assert(std::ranges::all_of(Builders,
                                  [](const KindBuilder& entry) {
                                      return &entry - Builders.data() ==
                                             static_cast<std::ptrdiff_t>(entry.kind);
                                  }),
              "Builders lists each kind of control at its own index");

// What every kind of widget takes from its row alike: name, accessible name, tool tip, focus
// and the disabled and hidden flags.
void SetCommonProperties(QWidget& widget, const Blueprint& b)
{
    widget.setObjectName(QString::fromUtf8(b.row.name));
    if (!b.readableName.isEmpty())
        widget.setAccessibleName(b.readableName);
    if (*b.row.toolTip != '\0')
        widget.setToolTip(QString::fromUtf8(b.row.toolTip));
    if (b.row.tabIndex < 0)
        widget.setFocusPolicy(Qt::NoFocus);
    if ((b.row.flags & flag::Disabled) != 0)
        widget.setEnabled(false);
    if ((b.row.flags & flag::Hidden) != 0)
        widget.setVisible(false);
}

}  // namespace

Form::Form(const FormDesign& design)
    : QWidget(nullptr, FlagsOf(design.border)),
      design_(design),
      back_(ColourOf(design.back, SystemColour(QPalette::Window))),
      placement_(design_)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QString::fromUtf8(design.caption));
    if (design.accessibleName != nullptr)
        setAccessibleName(QString::fromUtf8(design.accessibleName));
    if (design.accessibleDescription != nullptr)
        setAccessibleDescription(QString::fromUtf8(design.accessibleDescription));
    Accessibility::Install();
    const QSize size = placement_.WindowSize();
    if (design.border == Border::Sizable)
        resize(size);
    else
        setFixedSize(size);
    Build(design.controls);
    WindowRegistry::Add(*this);
}

Form::~Form()
{
    WindowRegistry::Remove(*this);
}

void Form::Load()
{
    if (!loaded_ || formLoadRun_)
        return;
    formLoadRun_ = true;
    Form_Load();
    if (loaded_)
        FocusFirst();
}

void Form::Show()
{
    Load();
    if (!loaded_)
        return;
    if (!shownBefore_) {
        shownBefore_ = true;
        if (!design_.inTaskbar)
            KeepOutOfTaskbar(*this);
        create();
        if (design_.keyPreview)
            windowHandle()->installEventFilter(this);
        if (design_.centred)
            Centre();
    }
    show();
    raise();
    activateWindow();
}

void Form::Unload()
{
    if (!loaded_)
        return;
    unloading_ = true;
    close();
    unloading_ = false;
}

void Form::MarkUnloaded()
{
    if (!loaded_)
        return;
    loaded_ = false;
    for (auto& [name, control] : controls_) {
        if (auto* timer = dynamic_cast<Timer*>(control))
            timer->stop();
    }
    WindowRegistry::Remove(*this);
}

void Form::Centre()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    QRect frame = rect();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void Form::Build(std::span<const ControlRow> controls)
{
    // Frames first, so that every control can be placed in the frame that holds it.
    for (const ControlRow& row : controls) {
        if (row.kind == ControlKind::Frame)
            controls_.emplace(row.name, Create(row));
    }
    for (const ControlRow& row : controls) {
        if (row.kind != ControlKind::Frame)
            controls_.emplace(row.name, Create(row));
    }
    Stack(controls);
    OrderFocus(controls);
}

QObject* Form::Create(const ControlRow& row)
{
    const bool inWindow = row.parent == nullptr;
    QWidget& parent = inWindow ? static_cast<QWidget&>(*this) : Control<Frame>(row.parent);
    const Blueprint blueprint{
        .row = row,
        .window = *this,
        .parent = parent,
        .origin = placement_.Origin(row),
        .box = placement_.InParent(row),
        .caption = QString::fromUtf8(row.caption),
        .fore = ColourOf(row.fore, SystemColour(QPalette::WindowText)),
        .back = ColourOf(row.back, SystemColour(QPalette::Window)),
        .font = Fonts::Of(row.font),
        .readableName = QString::fromUtf8(row.accessibleName),
    };
    QObject* control = Builders[static_cast<std::size_t>(row.kind)].build(blueprint);
    if (auto* widget = qobject_cast<QWidget*>(control)) {
        SetCommonProperties(*widget, blueprint);
        if ((row.flags & flag::Decorative) != 0)
            decorative_.insert(widget);
    }
    return control;
}

void Form::Stack(std::span<const ControlRow> controls)
{
    // Raising from the back row to the front row leaves the front row on top; the windowed
    // controls go last so that they lie in front of every light-weight one.
    for (const bool lightWeight : {true, false}) {
        for (auto row = controls.rbegin(); row != controls.rend(); ++row) {
            if (row->kind != ControlKind::Timer && IsLightWeight(row->kind) == lightWeight)
                Control<QWidget>(row->name).raise();
        }
    }
}

void Form::OrderFocus(std::span<const ControlRow> controls)
{
    std::vector<const ControlRow*> rows;
    for (const ControlRow& row : controls) {
        if (row.tabIndex >= 0 && row.kind != ControlKind::Timer && !IsLightWeight(row.kind))
            rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ControlRow* a, const ControlRow* b) {
        return a->tabIndex < b->tabIndex;
    });
    for (const ControlRow* row : rows)
        focusOrder_.push_back(&Control<QWidget>(row->name));
    for (std::size_t i = 1; i < focusOrder_.size(); ++i)
        QWidget::setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
}

void Form::FocusFirst()
{
    if (focusWidget() != nullptr)
        return;
    for (QWidget* control : focusOrder_) {
        if (control->isEnabled() && !control->isHidden()) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void Form::Wire(std::string_view name, ControlEvent event, std::function<void()> handler)
{
    QObject* control = Find(name);
    switch (event) {
    case ControlEvent::Click:
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            connect(button, &QAbstractButton::clicked, this, handler);
        else if (auto* label = qobject_cast<Label*>(control))
            connect(label, &Label::Clicked, this, handler);
        else if (auto* chooser = qobject_cast<Chooser*>(control))
            connect(chooser, &Chooser::Clicked, this, handler);
        else if (auto* frame = qobject_cast<Frame*>(control))
            connect(frame, &Frame::Clicked, this, handler);
        else if (auto* picture = qobject_cast<Picture*>(control)) {
            picture->SetClickable(true);
            connect(picture, &Picture::Clicked, this, handler);
        } else
            break;
        return;
    case ControlEvent::Change:
        if (auto* chooser = qobject_cast<Chooser*>(control)) {
            connect(chooser, &Chooser::Changed, this, handler);
            return;
        }
        break;
    case ControlEvent::Tick:
        if (auto* timer = qobject_cast<Timer*>(control)) {
            connect(timer, &Timer::Tick, this, handler);
            return;
        }
        break;
    }
    qFatal("control %.*s has no such event", static_cast<int>(name.size()), name.data());
}

void Form::SetReading(std::string_view control, const QString& words)
{
    Accessibility::Name(Control<QWidget>(control), words);
}

void Form::Announce(const QString& text)
{
    if (text.isEmpty())
        return;
    if (announcer_ == nullptr)
        announcer_ = new Announcer(*this);
    announcer_->Say(text);
    emit Announced(text);
}

bool Form::HiddenFromReaders(const QWidget& control) const
{
    return &control == announcer_ || decorative_.contains(&control);
}

QObject* Form::Find(std::string_view name) const
{
    const auto found = controls_.find(name);
    if (found == controls_.end())
        qFatal("no control named %.*s", static_cast<int>(name.size()), name.data());
    return found->second;
}

void Form::WrongType(std::string_view name) const
{
    qFatal("control %.*s is not of the type asked for", static_cast<int>(name.size()), name.data());
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (placement_.Border() == 0)
        return;
    // A raised dialog edge around the client area.
    const QPalette& system = QApplication::palette();
    qDrawWinPanel(&painter, rect(), system, false);
    painter.setPen(system.color(QPalette::Button));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

void Form::mousePressEvent(QMouseEvent* event)
{
    click_.Press(*event);
}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.Release(*event, rect()))
        Form_Click();
}

void Form::closeEvent(QCloseEvent* event)
{
    // While a message box is open, a close request from outside (the close box, Alt+F4, the
    // compositor, the session) is refused, on every platform as X already refuses it for a
    // window that a modal box blocks: the handler that opened the box goes on once it is
    // dismissed and still needs its window. The box comes forward instead.
    if (!unloading_ && MessageBox::IsOpen()) {
        event->ignore();
        MessageBox::BringForward();
        return;
    }
    event->accept();
    MarkUnloaded();
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Orca 48 says only a window's name when the window comes up; what its description tells
    // (a splash's "Press any key to go on.") is announced. Orca 43 says both by itself.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Announce(accessibleDescription());
#endif
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // Watching the native window, not the widgets: a key press reaches the window once, before
    // it is handed to the focused control and, if ignored, on to each of its parents.
    if (event->type() != QEvent::KeyPress || watched != windowHandle() || !loaded_)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (const std::int16_t code = VirtualKeyOf(key); code != 0)
        Form_KeyDown(code);
    const QString text = key.text();
    if (loaded_ && !text.isEmpty() && text.front() != QChar(0x7F))
        Form_KeyPress(text.front().unicode());
    return false;
}

}  // namespace brawl
