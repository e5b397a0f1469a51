/*
 * Finds a fighter's portrait key by scanning PortraitNames in order, and capitalises a key into
 * its stored picture name.
 */
#include "data/PortraitKey.h"

#include <algorithm>

namespace brawl {

std::optional<std::string> PortraitKey(std::string_view name)
{
    for (const auto& [fighter, key] : PortraitNames) {
        if (fighter == name) {
            return std::string{key};
        }
    }
    return std::nullopt;
}

std::string StoredPictureName(std::string_view key)
{
    std::string stored{key};
    std::transform(stored.begin(), stored.end(), stored.begin(), [](char c) {
        // Only ASCII a to z change; other bytes pass as they are.
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return stored;
}

}  // namespace brawl
