/*
 * Builds the viewer's height, weight and age labels. A height splits its Whole inches into feet
 * and a remainder, so 53 gives 4' 5''; weight and age use Shown.
 */
#include "data/ProfileText.h"

namespace brawl {

std::string HeightText(const ProfileValue& height)
{
    const auto inches = height.Whole();
    if (!inches) {
        return "Height: " + height.Text();
    }
    const int feet = *inches / 12;
    const int rest = *inches % 12;
    return "Height: " + std::to_string(feet) + "' " + std::to_string(rest) + "''";
}

std::string WeightText(const ProfileValue& weight)
{
    return "Weight: " + weight.Shown() + " lbs.";
}

std::string AgeText(const ProfileValue& age)
{
    return "Age: " + age.Shown() + " years";
}

}  // namespace brawl
