// Writes the table of moves the hard computer plays by, from the exact solution of the whole
// fight, into FOLDER (opponent/tables/ in the checkout): HardMoves.bin and its SHA-256 digest,
// HardMoves.bin.sha256, as sha256sum prints it.
//
//   brawl_hard_moves_generator [--solved FILE] FOLDER
//
// The solution takes minutes and some gigabytes; with --solved it is kept in FILE (outside the
// checkout) and read from there by later runs. The same rules give the same table byte for
// byte, whatever the machine's number of cores.
#include "battle/Bout.h"
#include "opponent/generator/MoveTableMaker.h"
#include "opponent/generator/Sha256.h"
#include "opponent/generator/SolvedFight.h"
#include "opponent/MoveTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

namespace brawl {
namespace {

// A move may give up this much of the chance of winning against the best one, to do better
// against a player of the rotation; and this much against the best answer to the rotation, so
// that the table's runs are longer (bench/README.md: what the tolerances cost and give).
constexpr MoveTableMaker::Tolerances Tolerances{.best = 0.0075, .rotation = 0.0002};

bool Write(const std::string& path, std::string_view text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out.flush());
}

int Run(int argc, char** argv)
{
    std::string solved;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--solved" && i + 1 < argc)
            solved = argv[++i];
        else if (folder.empty())
            folder = arg;
        else
            folder.clear();
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: brawl_hard_moves_generator [--solved FILE] FOLDER\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const auto perfect = SolvedFight(Bout::StartingPoints, solved);
    const auto threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const std::vector<std::uint8_t> table = MoveTableMaker::Table(*perfect, Tolerances, threads);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    const std::string name = "HardMoves.bin";
    const std::string_view text(reinterpret_cast<const char*>(table.data()), table.size());
    if (!Write(folder + "/" + name, text) ||
        !Write(folder + "/" + name + ".sha256", Sha256(table) + "  " + name + "\n")) {
        std::fprintf(stderr, "brawl_hard_moves_generator: cannot write into %s\n", folder.c_str());
        return 1;
    }
    std::printf("%s: %zu bytes, in %.1f s\n", name.c_str(), table.size(), took.count());
    return 0;
}

}  // namespace
}  // namespace brawl

int main(int argc, char** argv)
{
    return brawl::Run(argc, argv);
}
