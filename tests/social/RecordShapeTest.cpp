#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "social/RecordShape.h"

namespace {

TEST(RecordShape, CountsMembersAndValuesOutsideStringsOnly) {
    const RecordShapeLimits limits{3, 8};
    struct Case {
        const char* text;
        bool exceeds;
    };
    const std::vector<Case> cases = {
        {R"({"a":1,"b":2,"c":3})", false},  // members at the limit
        {R"({"a":1,"b":2,"c":3,"d":4})", true},
        {R"([1,2,3,4,5,6,7])", false},  // arrays have no member limit; 8 values with the array
        {R"([1,2,3,4,5,6,7,8])", true},
        {R"([{"a":1,"b":2},{"a":1,"b":2}])", false},  // members count per object
        {R"({"a":",,,,{{{{[[[[","b":"\",,,,,\\"})", false},
        {R"({"a":"\\",",b":1,"c":2,"d":3})", true},  // an escaped backslash ends before the quote
        {R"({"a":1,"b":2,"c":3)", false},            // unclosed: the reader rejects it
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordShape::Exceeds(c.text, limits).has_value(), c.exceeds) << c.text;
}

TEST(RecordShape, NestingStopsAtTheReadersDepth) {
    const RecordShapeLimits limits{32, 1000};
    EXPECT_FALSE(RecordShape::Exceeds(std::string(64, '[') + std::string(64, ']'), limits));
    EXPECT_TRUE(RecordShape::Exceeds(std::string(65, '['), limits));
}

}  // namespace
