/*
 * Checks that assets come back by position and that the first index past the end gives an empty
 * name.
 */
#include <gtest/gtest.h>

#include "economy/resource_package.h"

namespace {

TEST(ResourcePackage, HandsOutItsAssetsByPositionAndNothingPastTheEnd) {
    const ResourcePackage package{{"coin", "star"}};
    EXPECT_EQ(package.Get(0), "coin");
    EXPECT_EQ(package.Get(1), "star");
    EXPECT_EQ(package.Get(2), "");
}

}  // namespace
