#pragma once

#include <QString>

namespace brawl {

class Chooser;

// Chooses `name` in a chooser the way a player does: F4 on the focused chooser opens its list,
// and a click on the name in the list chooses it. Only that one choice reaches the window, also
// when the chooser already showed the name. False, choosing nothing, when the chooser has no
// such item or the list did not open.
bool ChooseFromList(Chooser& chooser, const QString& name);

}  // namespace brawl
