#pragma once

#include <QPalette>
#include <QProxyStyle>

namespace brawl {

// The look of every control of the program, the same whatever the desktop: Qt's built-in
// classic "Windows" style, with the classic light colour scheme as its palette. Buttons paint
// a flat face in their face colour inside a raised 3D edge, sunken while pressed; a disabled
// control keeps its face and shows its caption engraved (grey over a white shadow); the
// focused control shows the dotted focus rectangle whether or not the keyboard has been used
// yet; a chooser's field takes the chooser's colours, its drop-down button keeps the system
// colours.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();

    // The standard light scheme of the classic desktop: grey faces, black text, white fields,
    // navy selection. A dark desktop scheme changes none of it.
    QPalette standardPalette() const override;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    // A disabled caption is drawn engraved in the scheme's grey, whatever colour the control
    // gives its enabled text; a disabled field's text is drawn in the grey alone.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole) const override;
};

}  // namespace brawl
