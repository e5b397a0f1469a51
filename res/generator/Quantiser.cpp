/*
 * Reduces a picture to a fixed-size palette and byte indices. A histogram of the picture's colours
 * either becomes the palette directly or seeds a single box that is split one box at a time. Each
 * split takes the box whose best cut removes the most squared error, and PlanSplit works out that
 * cut and sorts the box so the cut is an index. Box means become the entries, which are sorted by
 * brightness and padded. Each pixel then takes its nearest entry, cached per colour.
 */
#include "res/generator/Quantiser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>

namespace brawl {
namespace {

// One distinct colour, weighted by its pixel count.
struct Weighted {
    std::array<int, 3> rgb;
    std::int64_t count;
};

// A set of colours with their totals, kept sorted along no particular axis until split.
struct Box {
    std::vector<Weighted> colours;
    double error = 0;
    int axis = 0;
    std::size_t split = 0;  // first index of the upper half once sorted along axis
};

// Count-weighted mean of colours[from, to); callers pass a non-empty range because every box keeps
// at least one colour.
std::array<double, 3> Mean(const std::vector<Weighted>& colours, std::size_t from, std::size_t to)
{
    std::array<double, 3> sum{};
    double total = 0;
    for (std::size_t i = from; i < to; ++i) {
        for (int c = 0; c < 3; ++c) {
            sum[static_cast<std::size_t>(c)] +=
                static_cast<double>(colours[i].rgb[static_cast<std::size_t>(c)]) *
                static_cast<double>(colours[i].count);
        }
        total += static_cast<double>(colours[i].count);
    }
    for (double& s : sum) {
        s /= total;
    }
    return sum;
}

// Finds the axis and cut that leave the least squared error in the two halves, and records
// how much error the cut removes.
void PlanSplit(Box& box)
{
    box.error = 0;
    if (box.colours.size() < 2) {
        return;
    }
    // Starts below zero so the first valid cut is taken, even one that removes no error.
    double best = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = static_cast<std::size_t>(axis);
        std::sort(box.colours.begin(), box.colours.end(),
                  [a](const Weighted& l, const Weighted& r) {
                      // Colours equal on this axis are ordered by the whole colour, so the order,
                      // and with it the chosen cut, is the same on every run.
                      return l.rgb[a] != r.rgb[a] ? l.rgb[a] < r.rgb[a] : l.rgb < r.rgb;
                  });
        // Prefix sums give each cut's error in constant time: error = sum(w*x^2) -
        // sum(w*x)^2/sum(w).
        std::array<double, 3> totalSum{};
        double totalSquares = 0;
        double totalCount = 0;
        for (const Weighted& w : box.colours) {
            const auto n = static_cast<double>(w.count);
            for (std::size_t c = 0; c < 3; ++c) {
                totalSum[c] += w.rgb[c] * n;
                totalSquares += w.rgb[c] * w.rgb[c] * n;
            }
            totalCount += n;
        }
        // Summed over the three channels: the values 0 and 10 with one pixel each, other channels
        // zero, give 100 - 10 * 10 / 2 = 50.
        auto errorOf = [](const std::array<double, 3>& sum, double squares, double count) {
            double e = squares;
            for (double s : sum) {
                e -= s * s / count;
            }
            return e;
        };
        const double whole = errorOf(totalSum, totalSquares, totalCount);
        std::array<double, 3> lowSum{};
        double lowSquares = 0;
        double lowCount = 0;
        for (std::size_t i = 0; i + 1 < box.colours.size(); ++i) {
            const Weighted& w = box.colours[i];
            const auto n = static_cast<double>(w.count);
            for (std::size_t c = 0; c < 3; ++c) {
                lowSum[c] += w.rgb[c] * n;
                lowSquares += w.rgb[c] * w.rgb[c] * n;
            }
            lowCount += n;
            // A cut only falls between different values on the axis, so equal values never end up
            // on both sides.
            if (box.colours[i + 1].rgb[a] == w.rgb[a]) {
                continue;
            }
            const std::array<double, 3> highSum{totalSum[0] - lowSum[0], totalSum[1] - lowSum[1],
                                                totalSum[2] - lowSum[2]};
            // The error the cut removes from the whole box; the first of several equal gains is
            // kept.
            const double gain = whole - errorOf(lowSum, lowSquares, lowCount) -
                                errorOf(highSum, totalSquares - lowSquares, totalCount - lowCount);
            if (gain > best) {
                best = gain;
                box.axis = axis;
                box.split = i + 1;
            }
        }
    }
    // Rounding can leave the gain slightly below zero, so the error is kept at zero or above, and
    // zero marks the box as not worth splitting.
    box.error = std::max(best, 0.0);
    // The loop leaves the colours sorted along blue, the last axis tried, so they are sorted again
    // along the chosen axis for split to index the right cut.
    if (best >= 0) {
        const auto a = static_cast<std::size_t>(box.axis);
        std::sort(box.colours.begin(), box.colours.end(),
                  [a](const Weighted& l, const Weighted& r) {
                      return l.rgb[a] != r.rgb[a] ? l.rgb[a] < r.rgb[a] : l.rgb < r.rgb;
                  });
    }
}

int Distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

}  // namespace

IndexedPicture Quantise(const QImage& image, int colours)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, std::int64_t> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Alpha is masked off so only RGB counts, and the ordered map visits colours in the
            // same order on every run.
            ++histogram[line[x] & 0xFFFFFFu];
        }
    }

    std::vector<QRgb> palette;
    if (histogram.size() <= static_cast<std::size_t>(colours)) {
        for (const auto& entry : histogram) {
            palette.push_back(entry.first | 0xFF000000u);
        }
    } else {
        std::vector<Box> boxes(1);
        for (const auto& [colour, count] : histogram) {
            boxes[0].colours.push_back({{qRed(colour), qGreen(colour), qBlue(colour)}, count});
        }
        PlanSplit(boxes[0]);
        // Each pass turns one box into two, until the count reaches colours or no box has error
        // left to remove.
        while (boxes.size() < static_cast<std::size_t>(colours)) {
            auto worst =
                std::max_element(boxes.begin(), boxes.end(),
                                 [](const Box& l, const Box& r) { return l.error < r.error; });
            // What remains are single colours or boxes no cut improves; stopping here leaves fewer
            // entries, which are padded below.
            if (worst->error <= 0) {
                break;
            }
            Box upper;
            // split lies between 1 and size - 1, so both halves keep at least one colour.
            upper.colours.assign(worst->colours.begin() + static_cast<std::ptrdiff_t>(worst->split),
                                 worst->colours.end());
            worst->colours.resize(worst->split);
            PlanSplit(*worst);
            PlanSplit(upper);
            boxes.push_back(std::move(upper));
        }
        for (const Box& box : boxes) {
            const auto mean = Mean(box.colours, 0, box.colours.size());
            // Rounded to the nearest value, so a mean of 127.5 becomes 128.
            palette.push_back(qRgb(static_cast<int>(mean[0] + 0.5), static_cast<int>(mean[1] + 0.5),
                                   static_cast<int>(mean[2] + 0.5)));
        }
    }
    // Dark to light, so the palette reads well in a viewer; ties by value.
    std::sort(palette.begin(), palette.end(), [](QRgb l, QRgb r) {
        const int ll = qGray(l);
        const int lr = qGray(r);
        return ll != lr ? ll < lr : l < r;
    });
    // The black padding is added after sorting, so it sits at the end. The nearest search keeps
    // the first of equal distances, so pixels use the real entries before any padding.
    palette.resize(static_cast<std::size_t>(colours), qRgb(0, 0, 0));

    IndexedPicture result;
    result.width = rgb.width();
    result.height = rgb.height();
    result.palette = palette;
    result.pixels.reserve(static_cast<std::size_t>(rgb.width()) *
                          static_cast<std::size_t>(rgb.height()));
    // Maps each distinct colour to its index, so each colour is searched once however many pixels
    // use it.
    std::unordered_map<QRgb, std::uint8_t> nearest;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = line[x] | 0xFF000000u;
            auto found = nearest.find(colour);
            if (found == nearest.end()) {
                int bestDistance = std::numeric_limits<int>::max();
                std::uint8_t best = 0;
                for (std::size_t i = 0; i < palette.size(); ++i) {
                    const int d = Distance(colour, palette[i]);
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = static_cast<std::uint8_t>(i);
                    }
                }
                found = nearest.emplace(colour, best).first;
            }
            result.pixels.push_back(found->second);
        }
    }
    return result;
}

}  // namespace brawl
