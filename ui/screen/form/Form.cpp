#include "ui/screen/form/Form.h"

#include "ui/screen/access/Accessibility.h"
#include "ui/screen/access/Announcer.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Frame.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/controls/Picture.h"
#include "ui/screen/controls/Timer.h"
#include "ui/screen/desktop/MessageBox.h"
#include "ui/screen/desktop/TaskbarHint.h"
#include "ui/screen/desktop/VirtualKey.h"
#include "ui/screen/form/ClosedWindows.h"
#include "ui/screen/form/ControlBuilder.h"
#include "ui/screen/form/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <qdrawutil.h>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cstddef>

namespace brawl {
namespace {

bool IsLightWeight(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Picture ||
           kind == ControlKind::Rectangle || kind == ControlKind::Line;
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

}  // namespace

Form::Form(const FormDesign& design)
    : QWidget(nullptr, FlagsOf(design.border)),
      design_(design),
      back_(ControlBuilder::Colour(design.back, QPalette::Window)),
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
    QObject* control = ControlBuilder::Build(row, *this, parent, placement_);
    if (auto* widget = qobject_cast<QWidget*>(control);
        widget != nullptr && (row.flags & flag::Decorative) != 0)
        decorative_.insert(widget);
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

void Form::ShowMessageBox(const std::string& utf8Text)
{
    MessageBox::Show(this, utf8Text,
                     announcer_ != nullptr ? announcer_->TakeHeldBack() : QString());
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
    // While a screen reader listens, the window is hidden and kept for it instead of destroyed.
    if (ClosedWindows::Keeping()) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        ClosedWindows::Keep(*this);
    }
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Orca 48 says a window's description as the window comes up only when the keyboard goes
    // to one of its controls; of a window that keeps the keyboard itself (the splash) it says
    // the name alone, and what the description tells ("Press any key to go on.") is announced.
    // Orca 43 says both by itself.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        (focusWidget() == nullptr || focusWidget() == this))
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
    keyRepeats_ = key.isAutoRepeat();
    if (const std::int16_t code = VirtualKeyOf(key); code != 0)
        Form_KeyDown(code);
    const QString text = key.text();
    if (loaded_ && !text.isEmpty() && text.front() != QChar(0x7F))
        Form_KeyPress(text.front().unicode());
    return false;
}

}  // namespace brawl
