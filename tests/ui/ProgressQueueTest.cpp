#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "ui/ProgressQueue.h"

namespace {

// Against a plain deque: messages pushed and popped in bursts that wrap the ring and grow it past its
// slots come out first first with their own texts, and a popped message's text is whole.
TEST(ProgressQueueTest, KeepsTheOrderAndTheTextsAcrossWrapsAndGrowth) {
    ProgressQueue queue(3, 16);
    std::deque<std::pair<ProgressItemType, std::string>> expected;
    ProgressItem shown(ProgressItemType::CHALLENGE_WON, "", "");
    int next = 0;
    // Pushes (positive) and pops (negative) in bursts.
    for (int burst : {2, -1, 2, -2, 3, -1, 5, -4, 1, -5, 4, -4}) {
        for (int i = 0; i < burst; ++i, ++next) {
            const auto type = static_cast<ProgressItemType>(next % 5);
            // Texts longer than a slot's room as well as short ones and none.
            const std::string text =
                next % 3 == 0 ? "" : std::string(next % 3 == 1 ? 40 : 3, 'a' + next % 26);
            queue.Push(type).Data = text;
            expected.emplace_back(type, text);
        }
        for (int i = 0; i > burst; --i) {
            ASSERT_FALSE(queue.empty());
            EXPECT_EQ(queue.front().Type, expected.front().first);
            queue.PopInto(shown);
            EXPECT_EQ(shown.Type, expected.front().first);
            EXPECT_EQ(shown.Data, expected.front().second);
            expected.pop_front();
        }
        ASSERT_EQ(queue.size(), expected.size());
    }
    EXPECT_TRUE(queue.empty());
    queue.PopInto(shown);  // nothing waiting: nothing changes
    EXPECT_TRUE(queue.empty());
}

}  // namespace
