#pragma once

#include "data/ProfileValue.h"

#include <string>

namespace brawl {

// The label texts the profile viewer shows for a height, a weight and an age.

// "Height: <feet>' <inches>''" for a height in inches; a real is first rounded with
// halves to the even neighbour (51.75 gives "Height: 4' 4''", 72 "Height: 6' 0''").
// A text height, which the built-in table never holds, shows as "Height: <text>".
std::string HeightText(const ProfileValue& height);

// "Weight: <weight> lbs.": a number in plain decimal, a text unchanged.
std::string WeightText(const ProfileValue& weight);

// "Age: <age> years": a number in plain decimal, a text unchanged.
std::string AgeText(const ProfileValue& age);

}  // namespace brawl
