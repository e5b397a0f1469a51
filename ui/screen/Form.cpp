/*
 * Builds a window from a FormDesign and runs it. The constructor sets the window flags and size,
 * creates each control from its row into a map keyed by name, stacks the controls, chains their
 * tab order and registers the form with WindowRegistry. Load runs Form_Load once and then focuses
 * the first control; Show loads, and on its first call creates the native window, hooks the key
 * filter and centres it. Closing, directly or through Unload, marks the form unloaded, stops its
 * timers and drops it from the registry. Handlers reach controls by name through Wire, and a wrong
 * name or type ends the process.
 */
#include "ui/screen/Form.h"

#include "res/Pictures.h"
#include "ui/screen/Accessibility.h"
#include "ui/screen/Chooser.h"
#include "ui/screen/Fonts.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Label.h"
#include "ui/screen/Line.h"
#include "ui/screen/List.h"
#include "ui/screen/Picture.h"
#include "ui/screen/Shape.h"
#include "ui/screen/TaskbarHint.h"
#include "ui/screen/Timer.h"
#include "ui/screen/Twips.h"
#include "ui/screen/VirtualKey.h"
#include "ui/screen/WindowRegistry.h"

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

namespace brawl {
namespace {

// The raised edge drawn for DialogNoTitle; it is added on every side, so a client area 300 pixels
// wide makes a window 306 wide.
constexpr int DialogBorderPixels = 3;

// The DefaultColour sentinel selects the fallback, and any other value is read as a QRgb.
QColor ColourOf(std::uint32_t rgb, const QColor& fallback)
{
    return rgb == DefaultColour ? fallback : QColor::fromRgb(static_cast<QRgb>(rgb));
}

// Reads the application palette, not the widget's own.
QColor SystemColour(QPalette::ColorRole role) { return QApplication::palette().color(role); }

// These kinds are stacked behind the windowed controls and left out of the focus order.
bool IsLightWeight(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Picture
           || kind == ControlKind::Rectangle || kind == ControlKind::Line;
}

// Left, and any value not listed, aligns left; only the horizontal flag is returned.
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

// FixedSingle gives a title and close button with no resizing; Sizable, like any unlisted value,
// gives a plain window.
Qt::WindowFlags FlagsOf(Border border)
{
    switch (border) {
    case Border::FixedSingle:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
               | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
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

// A null name gives an empty pixmap, and the placeholder name is matched by content; any other
// name is loaded at the widget's pixel ratio.
QPixmap PictureNamed(const char* name, qreal pixelRatio)
{
    if (name == nullptr)
        return {};
    if (std::string_view(name) == PlaceholderPicture)
        return Pictures::Placeholder();
    return Pictures::ByName(QString::fromUtf8(name), pixelRatio);
}

// Changing one role on a copy keeps every other role the widget had.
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
    // Measured from the button's current geometry and font, so the caller must set both before
    // wrapping.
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
        // Each line is cut to the face width and its edge spaces trimmed: "Attack with sword" on a
        // narrow face becomes "Attack with\nsword".
        lines << caption.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(u'\n');
}

}  // namespace

Form::Form(const FormDesign& design)
    : QWidget(nullptr, FlagsOf(design.border)),
      design_(design),
      back_(ColourOf(design.back, SystemColour(QPalette::Window))),
      border_(design.border == Border::DialogNoTitle ? DialogBorderPixels : 0)
{
    // Closing deletes the form, and Qt's quit rule is kept out of it; WindowRegistry decides when
    // the program ends.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    // paintEvent fills the whole rect, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QString::fromUtf8(design.caption));
    // Installed before any control exists, so each control's accessible interface comes from the
    // factory.
    Accessibility::Install();
    // Example: a DialogNoTitle design that converts to 400 by 300 pixels gives a window of 406 by
    // 306.
    const QSize size(PixelsOf(design.width) + 2 * border_, PixelsOf(design.height) + 2 * border_);
    if (design.border == Border::Sizable)
        resize(size);
    else
        setFixedSize(size);
    // Controls are built before registration, so the registry never holds a half-built form.
    Build(design.controls);
    WindowRegistry::Add(*this);
}

Form::~Form() { WindowRegistry::Remove(*this); }

// Runs Form_Load at most once and never after an unload; Form_Load may itself unload the form, so
// the focus is set only if it is still loaded.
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
        // create() makes the native window, so windowHandle is not null when the filter is
        // installed just below.
        create();
        if (design_.keyPreview)
            windowHandle()->installEventFilter(this);
        // Centred only on the first showing; later calls keep the window where it is.
        if (design_.centred)
            Centre();
    }
    // Each call brings the window to the front and activates it, even if it is already shown.
    show();
    raise();
    activateWindow();
}

void Form::Unload()
{
    // close() goes through closeEvent, which marks the form unloaded; WA_DeleteOnClose then
    // deletes it later.
    if (loaded_)
        close();
}

void Form::MarkUnloaded()
{
    // Repeated calls do nothing; stopping the timers keeps a Tick from reaching a form that is
    // going away.
    if (!loaded_)
        return;
    loaded_ = false;
    for (auto& [name, control] : controls_) {
        if (auto* timer = dynamic_cast<Timer*>(control))
            timer->stop();
    }
    // Leaving the registry now lets its emptiness check see the form gone while the object still
    // exists.
    WindowRegistry::Remove(*this);
}

void Form::Centre()
{
    // Prefers the screen under the mouse, then the primary one; with neither, the window stays
    // where it is.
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
        // A control is created inside its frame by looking the frame up by name, so every frame
        // must exist before the others are created.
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
    // Controls held directly by the window are offset by the border; controls in a frame take
    // positions relative to that frame.
    const bool inWindow = row.parent == nullptr;
    QWidget* parent = inWindow ? static_cast<QWidget*>(this) : &Control<Frame>(row.parent);
    const QPoint origin = inWindow ? QPoint(border_, border_) : QPoint();
    const QRect box = PixelRectOf(row.left, row.top, row.width, row.height).translated(origin);
    const QString caption = QString::fromUtf8(row.caption);
    const QColor fore = ColourOf(row.fore, SystemColour(QPalette::WindowText));
    const QColor back = ColourOf(row.back, SystemColour(QPalette::Window));
    const QFont font = Fonts::Of(row.font);
    const QString readableName = QString::fromUtf8(row.accessibleName);

    // A timer is no widget: it is returned before the shared widget settings, and as a child of
    // the form it is deleted along with it.
    if (row.kind == ControlKind::Timer) {
        auto* timer = new Timer(this);
        timer->setInterval(row.interval);
        timer->SetEnabled((row.flags & flag::Disabled) == 0);
        return timer;
    }

    QWidget* widget = nullptr;
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new Label(parent);
        label->setAccessibleName(readableName);
        label->setFont(font);
        label->setGeometry(box);
        label->SetAlignment(HorizontalOf(row.align));
        // Unset, the text takes the system's button-text colour.
        SetColour(*label, QPalette::WindowText,
                  ColourOf(row.fore, SystemColour(QPalette::ButtonText)));
        // Only an opaque label fills its background; otherwise whatever lies behind it shows
        // through.
        if ((row.flags & flag::Opaque) != 0) {
            label->setAutoFillBackground(true);
            SetColour(*label, QPalette::Window, ColourOf(row.back, SystemColour(QPalette::Button)));
        }
        label->SetAutoSize((row.flags & flag::AutoSize) != 0);
        label->SetCaption(caption);
        widget = label;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(parent);
        button->setFont(font);
        button->setGeometry(box);
        // A role is set only when the row gives a colour, so unset colours follow the style.
        if (row.back != DefaultColour)
            SetColour(*button, QPalette::Button, back);
        if (row.fore != DefaultColour)
            SetColour(*button, QPalette::ButtonText, fore);
        // Without auto-default a focused button does not take Enter; only the flagged button is
        // the default.
        button->setAutoDefault(false);
        button->setDefault((row.flags & flag::DefaultButton) != 0);
        // Wrapped after setGeometry and setFont, because the wrapping measures both.
        button->setText(WrappedToFace(*button, caption));
        widget = button;
        break;
    }
    case ControlKind::Chooser: {
        auto* chooser = new Chooser(parent);
        chooser->setFont(font);
        chooser->setGeometry(box);
        // Back sets both the closed face and the base of the list, and fore sets both text roles,
        // so the box and its list look the same.
        QPalette palette = chooser->palette();
        if (row.back != DefaultColour) {
            palette.setColor(QPalette::Button, back);
            palette.setColor(QPalette::Base, back);
        }
        if (row.fore != DefaultColour) {
            palette.setColor(QPalette::ButtonText, fore);
            palette.setColor(QPalette::Text, fore);
        }
        chooser->setPalette(palette);
        widget = chooser;
        break;
    }
    case ControlKind::List: {
        auto* list = new List(parent);
        list->setFont(font);
        list->setGeometry(box);
        if (row.back != DefaultColour)
            SetColour(*list, QPalette::Base, back);
        if (row.fore != DefaultColour)
            SetColour(*list, QPalette::Text, fore);
        // A plain one-pixel border in the style's outline grey: the style's own sunken frame
        // falls a device pixel short at the right and bottom at pixel ratio 2.
        list->setFrameStyle(QFrame::Box | QFrame::Plain);
        SetColour(*list, QPalette::WindowText, SystemColour(QPalette::Mid));
        Accessibility::AnnounceNewLines(*list);
        widget = list;
        break;
    }
    case ControlKind::Picture: {
        auto* picture = new Picture(parent);
        picture->setGeometry(box);
        picture->SetStretch((row.flags & flag::Stretch) != 0);
        // The picture is loaded at the ratio of the screen the widget has at creation.
        picture->SetPicture(PictureNamed(row.picture, picture->devicePixelRatioF()));
        widget = picture;
        break;
    }
    case ControlKind::Rectangle: {
        auto* shape = new Shape(parent);
        shape->setGeometry(box);
        shape->SetBorderColour(fore);
        // When not Filled, the fill is an invalid QColor.
        shape->SetFillColour((row.flags & flag::Filled) != 0 ? back : QColor());
        widget = shape;
        break;
    }
    case ControlKind::Line: {
        auto* line = new Line(parent);
        // Here width and height are the second end of the line, not its size: left 0, top 0, width
        // 100, height 50 runs from (0,0) to (100,50), then shifted by the origin.
        line->SetEnds(QPoint(PixelsOf(row.left), PixelsOf(row.top)) + origin,
                      QPoint(PixelsOf(row.width), PixelsOf(row.height)) + origin);
        line->SetColour(fore);
        widget = line;
        break;
    }
    case ControlKind::Frame: {
        auto* frame = new Frame(parent);
        frame->setFont(font);
        frame->setGeometry(box);
        frame->SetCaption(caption);
        frame->SetColours(fore, back);
        widget = frame;
        break;
    }
    case ControlKind::Option: {
        auto* option = new QRadioButton(caption, parent);
        option->setFont(font);
        option->setGeometry(box);
        option->setAutoFillBackground(true);
        // A button fills its background in the Button role; an option shows its back colour.
        option->setBackgroundRole(QPalette::Window);
        SetColour(*option, QPalette::Window, back);
        SetColour(*option, QPalette::WindowText, fore);
        option->setChecked((row.flags & flag::Chosen) != 0);
        widget = option;
        break;
    }
    case ControlKind::Timer:
        break;
    }

    widget->setObjectName(QString::fromUtf8(row.name));
    // A control with no accessible name in its row keeps the name Qt gives it.
    if (!readableName.isEmpty())
        widget->setAccessibleName(readableName);
    // The tooltip must point to a string, even an empty one, since its first character is read.
    if (*row.toolTip != '\0')
        widget->setToolTip(QString::fromUtf8(row.toolTip));
    // A negative tab index keeps the control from ever taking the keyboard focus.
    if (row.tabIndex < 0)
        widget->setFocusPolicy(Qt::NoFocus);
    if ((row.flags & flag::Disabled) != 0)
        widget->setEnabled(false);
    if ((row.flags & flag::Hidden) != 0)
        widget->setVisible(false);
    return widget;
}

void Form::Stack(std::span<const ControlRow> controls)
{
    // Raising from the back row to the front row leaves the front row on top; the windowed
    // controls go last so that they lie in front of every light-weight one.
    for (const bool lightWeight : {true, false}) {
        // Raising from the last row to the first leaves the first row on top: for light-weight
        // rows A, B, C, raising C, B, A puts A in front; the windowed rows then go through the
        // same pass.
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
        // Only windowed controls with a tab index of 0 or more can take the focus by Tab.
        if (row.tabIndex >= 0 && row.kind != ControlKind::Timer && !IsLightWeight(row.kind))
            rows.push_back(&row);
    }
    // A stable sort keeps row order among equal indexes: indexes 2, 0, 2 give the second row, then
    // the first, then the third.
    std::stable_sort(rows.begin(), rows.end(), [](const ControlRow* a, const ControlRow* b) {
        return a->tabIndex < b->tabIndex;
    });
    for (const ControlRow* row : rows)
        focusOrder_.push_back(&Control<QWidget>(row->name));
    // Each pair links the previous control to the next, chaining the whole order.
    for (std::size_t i = 1; i < focusOrder_.size(); ++i)
        QWidget::setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
}

void Form::FocusFirst()
{
    // A focus already set, for example by Form_Load, is kept.
    if (focusWidget() != nullptr)
        return;
    for (QWidget* control : focusOrder_) {
        // isHidden checks only the control's own hidden flag, not its parents'.
        if (control->isEnabled() && !control->isHidden()) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void Form::Wire(std::string_view name, ControlEvent event, std::function<void()> handler)
{
    // Dispatches on the event and on the control's class; any combination not matched ends the
    // process with qFatal.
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
            // The picture takes clicks only once it is made clickable.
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

void Form::Describe(std::string_view control, const QString& words)
{
    Accessibility::Describe(Control<QWidget>(control), words);
}

QObject* Form::Find(std::string_view name) const
{
    // A missing name ends the process, so the caller always gets a control.
    const auto found = controls_.find(name);
    if (found == controls_.end())
        qFatal("no control named %.*s", static_cast<int>(name.size()), name.data());
    return found->second;
}

void Form::WrongType(std::string_view name) const
{
    qFatal("control %.*s is not of the type asked for", static_cast<int>(name.size()),
           name.data());
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (border_ == 0)
        return;
    // A raised dialog edge around the client area.
    const QPalette& system = QApplication::palette();
    // A raised panel, then a one-pixel rectangle in the button colour inset by two; drawRect with
    // a pen spans one pixel more than the rect, so on a 306-wide window it reaches x = 303.
    qDrawWinPanel(&painter, rect(), system, false);
    painter.setPen(system.color(QPalette::Button));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

void Form::mousePressEvent(QMouseEvent* event)
{
    // click_ pairs a press with its release; only a click that ends inside the form's rect runs
    // Form_Click.
    click_.Press(*event);
}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.Release(*event, rect()))
        Form_Click();
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close is always accepted, and the form is marked unloaded at once, before it is deleted.
    event->accept();
    MarkUnloaded();
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // Watching the native window, not the widgets: a key press reaches the window once, before
    // it is handed to the focused control and, if ignored, on to each of its parents.
    if (event->type() != QEvent::KeyPress || watched != windowHandle() || !loaded_)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // A key with no virtual-key code (0) skips Form_KeyDown but may still give Form_KeyPress.
    if (const std::int16_t code = VirtualKeyOf(key); code != 0)
        Form_KeyDown(code);
    const QString text = key.text();
    // loaded_ is checked again because Form_KeyDown may unload the form; only the first character
    // of the text is sent, DEL (0x7F) is not, and returning false still lets the focused control
    // have the key.
    if (loaded_ && !text.isEmpty() && text.front() != QChar(0x7F))
        Form_KeyPress(text.front().unicode());
    return false;
}

}  // namespace brawl
