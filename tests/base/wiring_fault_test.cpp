/*
 * Checks what Required does when the part asked for is not in the scene: a release build logs an
 * error and returns null, and a debug build stops the process. NDEBUG decides which of the two
 * tests is compiled.
 */
#include <gtest/gtest.h>

#include "base/i_game_flow.h"
#include "base/singleton_component.h"
#include "platform/log/log.h"

namespace {

// Never added to a scene, so every request for it fails.
class Catalogue : public ComponentBase<Catalogue, SingletonComponent<Catalogue>> {};

}  // namespace

#ifdef NDEBUG
TEST(WiringFault, TheReleaseBuildLogsAMissingPartOnceAndGoesOn) {
    Log log;
    log.Capture();
    EXPECT_EQ(Catalogue::Required("the start of the game"), nullptr);
    EXPECT_EQ(Catalogue::Required("the start of the game"), nullptr);
    EXPECT_EQ(IGameFlow::Required("the result panel"), nullptr);
    // Three requests leave two lines, because the repeated one for Catalogue is logged just once.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, Log::Level::Error);
    EXPECT_EQ(
        log.Lines()[0].text,
        "Wiring fault: no (anonymous namespace)::Catalogue in the scene, needed by the start of the game");
    EXPECT_EQ(log.Lines()[1].text, "Wiring fault: no IGameFlow in the scene, needed by the result panel");
}
#else
TEST(WiringFaultDeathTest, TheDebugBuildStopsNamingTheMissingPartAndWhoNeededIt) {
    // The pattern leaves the namespace open, since compilers spell an anonymous one differently.
    EXPECT_DEATH(Catalogue::Required("the start of the game"),
                 "Wiring fault: no .*Catalogue in the scene, needed by the start of the game");
    EXPECT_DEATH(IGameFlow::Required("the result panel"),
                 "Wiring fault: no IGameFlow in the scene, needed by the result panel");
}
#endif
