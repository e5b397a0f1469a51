#pragma once

#include <cstddef>
#include <cstdint>

namespace brawl {

// A fuzz input read from both ends: operation bytes from the front, rolls from the back,
// so that mutating the operations leaves the rolls in place and the other way round.
// The two readers are independent: the rolls go on past the operations and, once at the
// front, start again from the end (an input of fewer than two bytes rolls 0 for ever);
// bytes read past the end of the input read as 0.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : data_(data),
          size_(size)
    {}

    bool More() const { return front_ < size_; }
    std::uint8_t Byte() { return More() ? data_[front_++] : std::uint8_t{0}; }
    unsigned Word()
    {
        const unsigned high = Byte();
        return high << 8 | Byte();
    }

    // The next two bytes from the back, high byte first.
    unsigned Roll()
    {
        if (size_ < 2) {
            return 0;
        }
        if (back_ < 2) {
            back_ = size_;
        }
        back_ -= 2;
        return static_cast<unsigned>(data_[back_]) << 8 | data_[back_ + 1];
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t front_ = 0;
    std::size_t back_ = 0;
};

}  // namespace brawl
