#include "network/link/JoinCode.h"

#include <botan/system_rng.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace brawl {
namespace {

TEST(JoinCode, WhatAPlayerTypesReadsAsTheCodeShown)
{
    const struct {
        const char* typed;
        const char* code;
    } cases[] = {
        {"7KQ-M4D", "7KQM4D"},       {"7kq m4d", "7KQM4D"},
        {" 7-k-Q-m 4 d ", "7KQM4D"}, {"Oil-1O0", "011100"},  // O is 0, I and L are 1
        {"7KQ_M4D", "7KQ_M4D"},  // anything else stays, and so stays wrong
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JoinCode::Canonical(c.typed), c.code) << c.typed;
    }
    EXPECT_EQ(JoinCode::Shown("7KQM4D"), "7KQ-M4D");
}

TEST(JoinCode, ANewCodeHasSixCharactersOfTheAlphabetAndReadsBackAsItself)
{
    Botan::System_RNG random;
    std::set<char> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string code = JoinCode::Make(random);
        ASSERT_EQ(code.size(), JoinCode::Length);
        EXPECT_EQ(code.find_first_not_of("0123456789ABCDEFGHJKMNPQRSTVWXYZ"), std::string::npos)
            << code;
        EXPECT_EQ(JoinCode::Canonical(JoinCode::Shown(code)), code);
        seen.insert(code.begin(), code.end());
    }
    EXPECT_EQ(seen.size(), 32u);  // 1200 draws miss one of 32 characters about once in 10^15
}

}  // namespace
}  // namespace brawl
