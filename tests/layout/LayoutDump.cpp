// Writes where the game's windows and their controls lie, for the display tests, which find a
// control on screen by its name rather than by pixel positions of their own. One line each:
//   WINDOW CONTROL LEFT TOP WIDTH HEIGHT
// in logical pixels at scale 1, within the window (its top left corner, outside any border it
// paints). The window's own line names it twice and gives its size. Lines and timers, which
// have no rectangle, are left out. Usage: brawl_layout_dump OUTPUT
#include "ui/network/FrmNetwork.h"
#include "ui/screen/design/Placement.h"
#include "ui/windows/FrmBattle.h"
#include "ui/windows/FrmProfile.h"
#include "ui/windows/frmSplash.h"

#include <cstdio>
#include <fstream>
#include <string_view>

namespace {

struct Window {
    std::string_view name;
    const brawl::FormDesign& design;
};

void Dump(std::ostream& out, const Window& window)
{
    const brawl::Placement placement(window.design);
    const auto line = [&](std::string_view control, int left, int top, int width, int height) {
        out << window.name << ' ' << control << ' ' << left << ' ' << top << ' ' << width << ' '
            << height << '\n';
    };
    const QSize size = placement.WindowSize();
    line(window.name, 0, 0, size.width(), size.height());
    for (const brawl::ControlRow& row : window.design.controls) {
        if (row.kind == brawl::ControlKind::Line || row.kind == brawl::ControlKind::Timer)
            continue;
        const QRect box = placement.InWindow(row);
        line(row.name, box.left(), box.top(), box.width(), box.height());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: brawl_layout_dump OUTPUT\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "# window control left top width height (pixels at scale 1, within the window)\n";
    for (const Window& window : {Window{"frmSplash", brawl::frmSplash::Layout()},
                                 Window{"FrmBattle", brawl::FrmBattle::Layout()},
                                 Window{"FrmProfile", brawl::FrmProfile::Layout()},
                                 Window{"FrmNetwork", brawl::FrmNetwork::Layout()}})
        Dump(out, window);
    out.close();
    if (!out) {
        std::fprintf(stderr, "brawl_layout_dump: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
