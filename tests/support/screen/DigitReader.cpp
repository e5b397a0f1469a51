#include "tests/support/screen/DigitReader.h"

#include "res/Pictures.h"
#include "ui/screen/controls/Picture.h"
#include "ui/screen/form/Form.h"

namespace brawl {

void DigitReader::Learn()
{
    byKey_.clear();
    const QPixmap blank = Pictures::ByName(u"BLANK");
    byKey_[blank.cacheKey()] = Blank;
    images_[0] = blank.toImage();
    for (int number = 1; number <= 10; ++number) {
        const QPixmap digit = Pictures::ByNumber(number);
        byKey_[digit.cacheKey()] = number % 10;
        images_[static_cast<std::size_t>(number)] = digit.toImage();
    }
}

int DigitReader::Read(const Picture& picture)
{
    const QPixmap& shown = picture.Pixmap();
    if (shown.isNull())
        return Other;
    if (byKey_.empty())
        Learn();
    if (const auto known = byKey_.find(shown.cacheKey()); known != byKey_.end())
        return known->second;
    // A pixmap the cache evicted and decoded again has a new key: learn the new keys and
    // compare pixels, so that only a truly different picture counts as Other.
    Learn();
    if (const auto known = byKey_.find(shown.cacheKey()); known != byKey_.end())
        return known->second;
    const QImage image = shown.toImage();
    for (std::size_t i = 0; i < images_.size(); ++i) {
        if (image == images_[i])
            return i == 0 ? Blank : static_cast<int>(i % 10);
    }
    return Other;
}

std::string DigitReader::Readout(const Form& window, const std::vector<const char*>& controls)
{
    std::string shown;
    for (const char* control : controls) {
        const int digit = Read(window.Control<Picture>(control));
        shown += digit == Blank ? '-' : digit == Other ? '?' : static_cast<char>('0' + digit);
    }
    return shown;
}

}  // namespace brawl
