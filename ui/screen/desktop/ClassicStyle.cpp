#include "ui/screen/desktop/ClassicStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace brawl {
namespace {

// The classic standard scheme's system colours.
constexpr QRgb ButtonFace = 0xC0C0C0;
constexpr QRgb ButtonHighlight = 0xFFFFFF;
constexpr QRgb ButtonLight = 0xDFDFDF;
constexpr QRgb ButtonShadow = 0x808080;
constexpr QRgb ButtonDarkShadow = 0x000000;
constexpr QRgb ButtonText = 0x000000;
constexpr QRgb WindowBack = 0xFFFFFF;
constexpr QRgb WindowText = 0x000000;
constexpr QRgb GreyText = 0x808080;
constexpr QRgb Highlight = 0x000080;
constexpr QRgb HighlightText = 0xFFFFFF;
constexpr QRgb InfoBack = 0xFFFFE1;
constexpr QRgb InfoText = 0x000000;

QColor Rgb(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

// Two rings of one logical pixel inside `box`, each lit from the top left: the outer ring's
// top and left edges in `outerLit`, its bottom and right in `outerShade`, and likewise the
// inner ring. Filled as rectangles, not stroked as lines, so that at any pixel ratio each edge
// covers whole device pixels inside the box and none outside it.
void FillEdges(QPainter& painter, const QRect& box, const QColor& outerLit,
               const QColor& outerShade, const QColor& innerLit, const QColor& innerShade)
{
    const QRect rings[] = {box, box.adjusted(1, 1, -1, -1)};
    const QColor lit[] = {outerLit, innerLit};
    const QColor shade[] = {outerShade, innerShade};
    for (int i = 0; i < 2; ++i) {
        const QRect& r = rings[i];
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), lit[i]);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), lit[i]);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), shade[i]);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), shade[i]);
    }
}

QPalette ClassicScheme()
{
    // Qt's roles as the classic desktop fills them: windows and dialogs in the button face,
    // fields (lists, choosers) in the window colour.
    QPalette palette(Rgb(WindowText), Rgb(ButtonFace), Rgb(ButtonHighlight), Rgb(ButtonShadow),
                     Rgb(ButtonFace).darker(150), Rgb(WindowText), Rgb(ButtonHighlight),
                     Rgb(WindowBack), Rgb(ButtonFace));
    palette.setColor(QPalette::ButtonText, Rgb(ButtonText));
    palette.setColor(QPalette::Midlight, Rgb(ButtonLight));
    palette.setColor(QPalette::Shadow, Rgb(ButtonDarkShadow));
    palette.setColor(QPalette::Highlight, Rgb(Highlight));
    palette.setColor(QPalette::HighlightedText, Rgb(HighlightText));
    palette.setColor(QPalette::ToolTipBase, Rgb(InfoBack));
    palette.setColor(QPalette::ToolTipText, Rgb(InfoText));
    palette.setColor(QPalette::PlaceholderText, Rgb(GreyText));
    palette.setColor(QPalette::Link, Qt::blue);
    palette.setColor(QPalette::LinkVisited, Qt::magenta);
    palette.setColor(QPalette::AlternateBase, Rgb(ButtonLight));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, Rgb(GreyText));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, Rgb(ButtonFace));
    return palette;
}

}  // namespace

// Qt builds the "Windows" style into every Qt Widgets library, so it exists on every desktop.
ClassicStyle::ClassicStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
{}

QPalette ClassicStyle::standardPalette() const
{
    static const QPalette scheme = ClassicScheme();
    return scheme;
}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_EtchDisabledText)
        return 1;
    if (hint == SH_DitherDisabledText)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameFocusRect) {
        // The base style hides the focus rectangle until the keyboard is first used; the
        // classic one shows it from the start. Its dots invert the face they lie on.
        const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
        QStyleOptionFocusRect shown;
        if (focus != nullptr)
            shown = *focus;
        else
            shown.QStyleOption::operator=(*option);
        shown.state |= State_KeyboardFocusChange;
        if (!shown.backgroundColor.isValid())
            shown.backgroundColor = option->palette.color(QPalette::Button);
        QProxyStyle::drawPrimitive(element, &shown, painter, widget);
        return;
    }
    if (element == PE_PanelButtonCommand && (option->state & (State_Raised | State_Sunken))) {
        // The face in the button's own colour, edged white and black outside, face colour and
        // grey inside; pressed, the same edges swap to shade from the top left.
        const QPalette& colours = option->palette;
        const QRect box = option->rect;
        painter->fillRect(box, colours.brush(QPalette::Button));
        if (option->state & State_Sunken) {
            FillEdges(*painter, box, colours.color(QPalette::Shadow),
                      colours.color(QPalette::Light), colours.color(QPalette::Dark),
                      colours.color(QPalette::Button));
        } else {
            FillEdges(*painter, box, colours.color(QPalette::Light),
                      colours.color(QPalette::Shadow), colours.color(QPalette::Button),
                      colours.color(QPalette::Dark));
        }
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control == CC_ComboBox && combo != nullptr && (combo->subControls & SC_ComboBoxArrow)) {
        // The field in the chooser's own colours first, then the drop-down button over it in
        // the scheme's: a system button, grey with a black arrow.
        QStyleOptionComboBox field = *combo;
        field.subControls &= ~SC_ComboBoxArrow;
        QProxyStyle::drawComplexControl(control, &field, painter, widget);
        QStyleOptionComboBox arrow = *combo;
        arrow.subControls = SC_ComboBoxArrow;
        const QPalette system = standardPalette();
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const QPalette::ColorRole role :
                 {QPalette::Button, QPalette::ButtonText, QPalette::Light, QPalette::Dark,
                  QPalette::Midlight, QPalette::Shadow}) {
                arrow.palette.setColor(group, role, system.color(group, role));
            }
        }
        QProxyStyle::drawComplexControl(control, &arrow, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ClassicStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                const QPalette& palette, bool enabled, const QString& text,
                                QPalette::ColorRole textRole) const
{
    if (enabled || text.isEmpty()) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const QPalette system = standardPalette();
    const QPen pen = painter->pen();
    // A caption (drawn in a palette role: buttons, option buttons, frames) is engraved: white
    // one pixel down and right, grey on top. A field's text (a chooser's) is only greyed.
    if (textRole != QPalette::NoRole) {
        painter->setPen(system.color(QPalette::Light));
        painter->drawText(rect.translated(1, 1), flags, text);
    }
    painter->setPen(system.color(QPalette::Disabled, QPalette::ButtonText));
    painter->drawText(rect, flags, text);
    painter->setPen(pen);
}

}  // namespace brawl
