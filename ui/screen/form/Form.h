#pragma once

#include "ui/screen/controls/ClickTracker.h"
#include "ui/screen/design/ControlTable.h"
#include "ui/screen/design/Placement.h"

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brawl {

class Announcer;

// The events a window wires to its handlers (see Form::On).
enum class ControlEvent {
    Click,   // button, option, label, chooser (a user's choice), frame, picture
    Change,  // chooser: the user changed the chosen item
    Tick,    // timer
};

// A window of the program, built from its FormDesign and control table. A window class derives
// from Form, passes its design to the constructor, wires its handlers there with On, and
// overrides the Form_ handlers it has. It is created, loaded and shown through FormInstances (see
// FormInstances.h) and unloaded with Unload or its close box, which destroys it with all its
// controls.
//
// While it exists and has not been unloaded the window counts as loaded (WindowRegistry).
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const FormDesign& design);
    ~Form() override;

    // Runs Form_Load the first time; later calls, and calls after Unload, do nothing.
    void Load();
    // Loads the window if needed, shows it and brings it to the front. The first time, a
    // window kept out of the task bar is marked so before it is mapped, and a centred window
    // is centred on the screen it appears on.
    void Show();
    // Closes the window and destroys it and its controls once the current event is handled;
    // it no longer counts as loaded. Safe inside the window's own handlers. A close request
    // from the window system (its close box) does the same, but is refused while a message
    // box is open (see MessageBox).
    void Unload();
    bool IsLoaded() const { return loaded_; }
    // Whether screen readers leave `control` out of the window: a control its table marks
    // decorative, or the window's announcer.
    bool HiddenFromReaders(const QWidget& control) const;

    // The control of that name as the type it was built as (Label, QPushButton, Chooser, List
    // (a QListWidget), Picture, Rectangle, Line, Frame, QRadioButton, Timer). A wrong name or type
    // is a programming error and aborts with a message naming the control.
    template <class T>
    T& Control(std::string_view name) const
    {
        T* control = dynamic_cast<T*>(Find(name));
        if (control == nullptr)
            WrongType(name);
        return *control;
    }

signals:
    // Each text announced to screen readers (see Announce), as it is announced.
    void Announced(const QString& text);

protected:
    // Wires an event of a control to a member function of the window: On("CmdStart",
    // ControlEvent::Click, &FrmBattle::CmdStart_Click). Unsupported pairs abort.
    template <class F>
    void On(std::string_view control, ControlEvent event, void (F::*handler)())
    {
        F* self = static_cast<F*>(this);
        Wire(control, event, [self, handler] { (self->*handler)(); });
    }

    // Sets the words in which a screen reader reads what `control` shows ("Player 1 hit
    // points: 575"): its accessible name, which a reader reviewing the window reads.
    void SetReading(std::string_view control, const QString& words);
    // Has a screen reader speak `text` wherever the keyboard is (see Announcer); "" says
    // nothing.
    void Announce(const QString& text);
    // Shows `utf8Text` in a message box over the window and returns once it is dismissed (see
    // MessageBox). What Announce still holds back is said with the box, before its text: sent
    // as an announcement, it would reach a reader only after the box (see Announcer).
    void ShowMessageBox(const std::string& utf8Text);

    // The window's own events. Form_Click: a click on the window's surface (or its border)
    // that no control took. Form_KeyDown and Form_KeyPress (key preview windows only): each
    // key press aimed at this window, once, before the focused control gets it and without
    // consuming it; KeyDown with the key's virtual-key code (never 0), then KeyPress with the
    // character for keys that produce one. Auto-repeated presses come like any other.
    // Whether the key press Form_KeyDown and Form_KeyPress are handling repeats a held key.
    bool KeyRepeats() const { return keyRepeats_; }

    virtual void Form_Load() {}
    virtual void Form_Click() {}
    virtual void Form_KeyDown(std::int16_t keyCode) { (void)keyCode; }
    virtual void Form_KeyPress(char16_t character) { (void)character; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build(std::span<const ControlRow> controls);
    QObject* Create(const ControlRow& row);
    void Stack(std::span<const ControlRow> controls);
    void OrderFocus(std::span<const ControlRow> controls);
    void FocusFirst();
    void Centre();
    void Wire(std::string_view control, ControlEvent event, std::function<void()> handler);
    QObject* Find(std::string_view name) const;
    [[noreturn]] void WrongType(std::string_view name) const;
    void MarkUnloaded();

    FormDesign design_;
    QColor back_;
    Placement placement_;  // of design_
    std::map<std::string, QObject*, std::less<>> controls_;
    std::vector<QWidget*> focusOrder_;
    std::set<const QWidget*> decorative_;
    Announcer* announcer_ = nullptr;  // made at the first announcement
    bool loaded_ = true;
    bool unloading_ = false;  // Unload is closing the window, whatever else is open
    bool formLoadRun_ = false;
    bool keyRepeats_ = false;  // of the key press being handled
    bool shownBefore_ = false;
    ClickTracker click_;
};

}  // namespace brawl
