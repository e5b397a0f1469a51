#pragma once

namespace brawl {

// The accessible interfaces of the program's own controls, through which screen readers see
// them. Without them Qt reads a plain QWidget subclass as a "filler", which readers skip, and a
// combo box by its chosen item.
class AccessibleInterfaces {
public:
    // Gives the program's own controls their roles and interfaces: windows and frames leave
    // out their decorative controls (see ContainerAccessible), choosers are combo boxes named
    // for their purpose, lists have their lines as children (see ListAccessible), rectangles
    // are readouts (static text), pictures and lines graphics, the announcer a status bar of
    // notifications. Safe to call more than once; needs the application object (a factory
    // installed before it is never asked).
    static void Install();
};

}  // namespace brawl
