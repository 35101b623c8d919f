/*
 * Checks that each thread sees its own newest living instance, whatever order the instances are
 * destroyed in.
 */
#include "platform/core/thread_current.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace {

class Service : public ThreadCurrent<Service> {
public:
    static Service* Current() { return Latest(); }
};

TEST(ThreadCurrent, TheNewestLiveOneIsCurrentAndTheOneBeforeReturns) {
    EXPECT_EQ(Service::Current(), nullptr);
    Service outer;
    {
        Service inner;
        EXPECT_EQ(Service::Current(), &inner);
    }
    EXPECT_EQ(Service::Current(), &outer);
}

// A service that is not the current one leaves the current one in place when it goes.
TEST(ThreadCurrent, AnOlderOneGoingFirstLeavesTheNewestCurrent) {
    // The optional allows the older one to be destroyed first, which the order of local variables
    // would not.
    std::optional<Service> older(std::in_place);
    Service newer;
    older.reset();
    EXPECT_EQ(Service::Current(), &newer);
}

TEST(ThreadCurrent, EachThreadHasItsOwn) {
    Service here;
    // Starts as non-null, so a null afterwards proves that the thread wrote it. The join makes it
    // readable here.
    Service* seenThere = &here;
    std::thread([&] { seenThere = Service::Current(); }).join();
    EXPECT_EQ(seenThere, nullptr);
    EXPECT_EQ(Service::Current(), &here);
}

}  // namespace
