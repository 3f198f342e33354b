/*
 * Checks that generated ids are well formed, carry the version 4 marks and do not repeat within
 * 500 draws, and that the format check is strict.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Uuid.h"

TEST(Uuid, NewV4HasTheVersionAndVariantBits) {
    std::set<std::string> ids;
    for (int i = 0; i < 500; ++i) {
        const std::string id = Uuid::NewV4();
        ASSERT_TRUE(Uuid::IsWellFormed(id)) << id;
        // Index 14 opens the third group and index 19 the fourth.
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 500u);
}

TEST(Uuid, IsWellFormedChecksLayoutAndCase) {
    // The third text has lost a dash but gained a digit, so its length is still 36.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"c9f2d4e6-8a1b-4e3f-9d2c-6b5a4f3e2d1c", true},  {"C9F2D4E6-8A1B-4E3F-9D2C-6B5A4F3E2D1C", false},
        {"c9f2d4e68a1b-4e3f-9d2c-6b5a4f3e2d1c0", false}, {"c9f2d4e6-8a1b-4e3f-9d2c-6b5a4f3e2d1", false},
        {"c9f2d4e6-8a1b-4e3f-9d2c-6b5a4f3e2d1g", false}, {"", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Uuid::IsWellFormed(text), expected) << text;
}
