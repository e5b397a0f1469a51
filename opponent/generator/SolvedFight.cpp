#include "opponent/generator/SolvedFight.h"

#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

namespace brawl {
namespace {

// The file: this tag, the hit points as a 32-bit number and the values as 32-bit floats, all
// in the machine's byte order (the file never leaves the machine that wrote it).
constexpr std::string_view Tag = "brawl solved fight 1\n";

}  // namespace

std::unique_ptr<PerfectPlay> SolvedFight(std::int16_t points, const std::string& path)
{
    if (!path.empty()) {
        std::ifstream in(path, std::ios::binary);
        std::string tag(Tag.size(), '\0');
        std::int32_t kept = 0;
        if (in.read(tag.data(), static_cast<std::streamsize>(tag.size())) && tag == Tag &&
            in.read(reinterpret_cast<char*>(&kept), sizeof kept) && kept == points) {
            std::vector<float> values(PerfectPlay::ValueCount(points));
            if (in.read(reinterpret_cast<char*>(values.data()),
                        static_cast<std::streamsize>(values.size() * sizeof(float))) &&
                in.peek() == std::ifstream::traits_type::eof())
                return std::make_unique<PerfectPlay>(points, std::move(values));
        }
    }
    auto solved = std::make_unique<PerfectPlay>(points);
    if (!path.empty()) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const std::int32_t kept = points;
        out.write(Tag.data(), static_cast<std::streamsize>(Tag.size()));
        out.write(reinterpret_cast<const char*>(&kept), sizeof kept);
        out.write(reinterpret_cast<const char*>(solved->Values().data()),
                  static_cast<std::streamsize>(solved->Values().size() * sizeof(float)));
        if (!out.flush())
            std::fprintf(stderr, "could not keep the solved fight in %s\n", path.c_str());
    }
    return solved;
}

}  // namespace brawl
