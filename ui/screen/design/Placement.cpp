/*
 * Converts a FormDesign's twip positions into logical pixels. The window's size adds the border on
 * both sides. Each control's rectangle is offset by its parent's origin, and a control inside a
 * frame is also moved by that frame's own place in the window, found by name.
 */
#include "ui/screen/design/Placement.h"

#include "ui/screen/design/Twips.h"

#include <algorithm>
#include <cstring>

namespace brawl {
namespace {

constexpr int DialogBorderPixels = 3;

}  // namespace

Placement::Placement(const FormDesign& design)
    : design_(design),
      border_(design.border == Border::DialogNoTitle ? DialogBorderPixels : 0)
{}

int Placement::Border() const
{
    return border_;
}

QSize Placement::WindowSize() const
{
    // A 4800 by 3600 twip client area with the 3-pixel dialog border gives 320 + 6 by 240 + 6, so
    // 326 by 246 pixels.
    return {PixelsOf(design_.width) + 2 * border_, PixelsOf(design_.height) + 2 * border_};
}

QPoint Placement::Origin(const ControlRow& row) const
{
    return row.parent == nullptr ? QPoint(border_, border_) : QPoint();
}

QRect Placement::InParent(const ControlRow& row) const
{
    return PixelRectOf(row.left, row.top, row.width, row.height).translated(Origin(row));
}

QRect Placement::InWindow(const ControlRow& row) const
{
    const QRect box = InParent(row);
    if (row.parent == nullptr)
        return box;
    const auto frame = std::ranges::find_if(design_.controls, [&](const ControlRow& other) {
        return std::strcmp(other.name, row.parent) == 0;
    });
    // The frame's corner is found through its own parent in turn, so frames inside frames add up
    // each offset.
    const QPoint corner =
        frame == design_.controls.end() ? QPoint(border_, border_) : InWindow(*frame).topLeft();
    return box.translated(corner);
}

}  // namespace brawl
