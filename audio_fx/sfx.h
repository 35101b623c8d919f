#pragma once

#include <cstdint>

// Every sound the game plays, effects and music alike. The six coinSingle values are contiguous so a
// caller can pick one at random from 54 to 59.
enum class SFX : int32_t {
    clickSFX, theme, backhome, hint, nextLevel, openGame, restart, slice, star1, star2,
    star3, start, notUnlocked, soundOn, soundOff, popUpOpen, popUpClose, star, pop, blink,
    warning, spring, dust, win, magical, button1, button2, button3, door1, door2,
    explode, destroy, ghost, ghostPassBy, halloweenTheme, suprise, jinglebell, unboxPresent, teleportSuck,
    teleportPulse,
    teleportScan, congrat, coinCollect, coin, cageOpen, blockDrop, blockSlide, message, spinactive, spin,
    presentAppear, spinmusic, spinwin, swipe, coinSingle1, coinSingle2, coinSingle3, coinSingle4, coinSingle5,
    coinSingle6,
    unlock, starFly, rewind, hitScreen, punch, disappearSmoke, tntExplode1, tntExplode2, twinkleWhoosh, theme2,
    theme3, theme4, endgame, clap, success, starAppear, neonBuzz, thunderAppear, coinSpent, fillUp,
};

inline constexpr int SFX_COUNT = 80;
static_assert(static_cast<int>(SFX::fillUp) == SFX_COUNT - 1);
static_assert(static_cast<int>(SFX::coinSingle1) == 54 && static_cast<int>(SFX::coinSingle6) == 59);
