#include "network/discovery/ServiceText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brawl {
namespace {

TEST(ServiceText, AnnouncedRecordReadsBackAsAnnounced)
{
    const ServiceText text{1, "0.7.0.2", false};
    const std::vector<std::string> expected{"protocol=1", "version=0.7.0.2", "seat=taken"};
    EXPECT_EQ(text.Encode(), expected);
    const ServiceText read = ServiceText::Decode(text.Encode());
    EXPECT_EQ(read.protocol, 1);
    EXPECT_EQ(read.program, "0.7.0.2");
    EXPECT_FALSE(read.seatFree);
}

// Another host's record, and what the list makes of it: a record that cannot be read is never
// joinable.
TEST(ServiceText, ForeignRecordsAreReadByTheirFirstKeyAndNeverJoinableWhenUnreadable)
{
    struct Case {
        std::vector<std::string> strings;
        int protocol;
        bool seatFree;
    };
    const std::vector<Case> cases{
        {{"PROTOCOL=2", "Seat=free"}, 2, true},                // keys in any case
        {{"protocol=3", "protocol=1", "seat=free"}, 3, true},  // the first of a key counts
        {{"protocol=1x", "seat=free"}, 0, true},
        {{"protocol=", "seat=taken"}, 0, false},
        {{"protocol", "seat"}, 0, false},  // keys without values
        {{"protocol=0"}, 0, false},
        {{"protocol=65536"}, 0, false},
        {{"protocol=-1"}, 0, false},
        {{"protocol=65535", "seat=FREE"}, 65535, false},  // only "free" is free
        {{}, 0, false},
    };
    for (const Case& c : cases) {
        const ServiceText read = ServiceText::Decode(c.strings);
        const std::string shown = c.strings.empty() ? "(empty)" : c.strings.front();
        EXPECT_EQ(read.protocol, c.protocol) << shown;
        EXPECT_EQ(read.seatFree, c.seatFree) << shown;
    }
}

}  // namespace
}  // namespace brawl
