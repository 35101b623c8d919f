/*
 * Holds a compile-time check and nothing that runs: it pairs each SFX value with its own spelling
 * and compares that list with the synthesizer's clip names. Because the two orders agree, a
 * sound's number can serve directly as a clip id. A sound that is added, renamed or moved has to
 * change in the enumeration, in the table here and in ClipLibrary together, or the build stops.
 */
#include "content/sfx.h"

#include <array>
#include <string_view>
#include <utility>

#include "content/sounds/clip_library.h"

// The enumeration and the synthesizer each list the sound names; the build fails when they disagree.
namespace {

using Named = std::pair<SFX, std::string_view>;

// Each value next to its own spelling, so the compiler can hold the enumeration and the synthesizer's
// clip order together.
#define NAMED(sound) Named(SFX::sound, #sound)
// One entry too many does not compile. One too few leaves a zeroed pair at the end, whose value 0
// differs from its position, so the check below fails.
constexpr std::array<Named, SFX_COUNT> NAMES = {{
    NAMED(clickSFX),      NAMED(theme),          NAMED(backhome),
    NAMED(hint),          NAMED(nextLevel),      NAMED(openGame),
    NAMED(restart),       NAMED(slice),          NAMED(star1),
    NAMED(star2),         NAMED(star3),          NAMED(start),
    NAMED(notUnlocked),   NAMED(soundOn),        NAMED(soundOff),
    NAMED(popUpOpen),     NAMED(popUpClose),     NAMED(star),
    NAMED(pop),           NAMED(blink),          NAMED(warning),
    NAMED(spring),        NAMED(dust),           NAMED(win),
    NAMED(magical),       NAMED(button1),        NAMED(button2),
    NAMED(button3),       NAMED(door1),          NAMED(door2),
    NAMED(explode),       NAMED(destroy),        NAMED(ghost),
    NAMED(ghostPassBy),   NAMED(halloweenTheme), NAMED(suprise),
    NAMED(jinglebell),    NAMED(unboxPresent),   NAMED(teleportSuck),
    NAMED(teleportPulse), NAMED(teleportScan),   NAMED(congrat),
    NAMED(coinCollect),   NAMED(coin),           NAMED(cageOpen),
    NAMED(blockDrop),     NAMED(blockSlide),     NAMED(message),
    NAMED(spinactive),    NAMED(spin),           NAMED(presentAppear),
    NAMED(spinmusic),     NAMED(spinwin),        NAMED(swipe),
    NAMED(coinSingle1),   NAMED(coinSingle2),    NAMED(coinSingle3),
    NAMED(coinSingle4),   NAMED(coinSingle5),    NAMED(coinSingle6),
    NAMED(unlock),        NAMED(starFly),        NAMED(rewind),
    NAMED(hitScreen),     NAMED(punch),          NAMED(disappearSmoke),
    NAMED(tntExplode1),   NAMED(tntExplode2),    NAMED(twinkleWhoosh),
    NAMED(theme2),        NAMED(theme3),         NAMED(theme4),
    NAMED(endgame),       NAMED(clap),           NAMED(success),
    NAMED(starAppear),    NAMED(neonBuzz),       NAMED(thunderAppear),
    NAMED(coinSpent),     NAMED(fillUp),
}};
#undef NAMED

constexpr bool MatchesClipLibrary() {
    for (int id = 0; id < SFX_COUNT; ++id) {
        const auto& [sound, name] = NAMES[static_cast<size_t>(id)];
        // Both halves are needed: the value must equal the position, and the spelling must equal
        // the clip's. If star1 and star2 swapped places in the enumeration alone, position 8 would
        // hold value 9.
        if (static_cast<int>(sound) != id || ClipLibrary::NAMES[static_cast<size_t>(id)] != name) {
            return false;
        }
    }
    return true;
}
// Equal counts make the loop above cover the clip names to the last one.
static_assert(SFX_COUNT == ClipLibrary::COUNT);
static_assert(MatchesClipLibrary(), "the sounds and the synthesized clips are in a different order");

}  // namespace
