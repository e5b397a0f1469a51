#include "ui/screen/form/ControlBuilder.h"

#include "res/Pictures.h"
#include "ui/screen/access/Accessibility.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Frame.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/controls/Line.h"
#include "ui/screen/controls/List.h"
#include "ui/screen/controls/Picture.h"
#include "ui/screen/controls/Rectangle.h"
#include "ui/screen/controls/Timer.h"
#include "ui/screen/design/Fonts.h"
#include "ui/screen/design/Placement.h"
#include "ui/screen/design/Twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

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

QObject* BuildTextBox(const Blueprint& b)
{
    auto* box = new QLineEdit(b.caption, &b.parent);
    box->setFont(b.font);
    box->setGeometry(b.box);
    QPalette palette = box->palette();
    if (b.row.back != DefaultColour)
        palette.setColor(QPalette::Base, b.back);
    if (b.row.fore != DefaultColour)
        palette.setColor(QPalette::Text, b.fore);
    box->setPalette(palette);
    return box;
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
    {ControlKind::TextBox, BuildTextBox},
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

QObject* ControlBuilder::Build(const ControlRow& row, QWidget& window, QWidget& parent,
                               const Placement& placement)
{
    const Blueprint blueprint{
        .row = row,
        .window = window,
        .parent = parent,
        .origin = placement.Origin(row),
        .box = placement.InParent(row),
        .caption = QString::fromUtf8(row.caption),
        .fore = ColourOf(row.fore, SystemColour(QPalette::WindowText)),
        .back = ColourOf(row.back, SystemColour(QPalette::Window)),
        .font = Fonts::Of(row.font),
        .readableName = QString::fromUtf8(row.accessibleName),
    };
    QObject* control = Builders[static_cast<std::size_t>(row.kind)].build(blueprint);
    if (auto* widget = qobject_cast<QWidget*>(control))
        SetCommonProperties(*widget, blueprint);
    return control;
}

QColor ControlBuilder::Colour(std::uint32_t rgb, QPalette::ColorRole unset)
{
    return ColourOf(rgb, SystemColour(unset));
}

}  // namespace brawl
