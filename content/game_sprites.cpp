/*
 * Lists the names of the game's sprites and paints the pictures into an atlas. The names are
 * joined at compile time, so callers get a view of static data. The pictures come from nine art
 * groups, gathered into one vector that a few threads work through together. Names and art are
 * separate lists, so a new picture has to be entered in both.
 */
#include "content/game_sprites.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <thread>
#include <vector>

#include "content/sprites/sprite_art.h"
#include "platform/render/sprite_atlas.h"

namespace {

// Phones have four or more cores; more threads than that gain little for this much work.
constexpr unsigned PAINT_THREADS = 4;

// Every name besides the greys and the numbered sets.
constexpr std::array FIXED_NAMES = {
    Sprites::ARROW,
    Sprites::ARROW_LEFT,
    Sprites::HOME,
    Sprites::STAR,
    Sprites::STAR_EMPTY,
    Sprites::STAR_BOX,
    Sprites::CROWN,
    Sprites::MEDAL_GOLD,
    Sprites::MEDAL_SILVER,
    Sprites::MEDAL_BRONZE,
    Sprites::MEDAL_EMPTY,
    Sprites::COIN,
    Sprites::GIFT,
    Sprites::HAND_POINTER,
    Sprites::HAND_POINTER_PRESSED,
    Sprites::HAND_POINTER_DOWN,
    Sprites::CREATURE_MONSTER,
    Sprites::CREATURE_STICKMAN,
    Sprites::GHOST,
    Sprites::LOCK,
    Sprites::MODE_SHAPES,
    Sprites::MODE_STOPWATCH,
    Sprites::ICON_LEVELS,
    Sprites::ICON_GEAR,
    Sprites::ICON_GIFT,
    Sprites::ICON_WHEEL,
    Sprites::ICON_CALENDAR,
    Sprites::ICON_SPEAKER,
    Sprites::ICON_MUSIC,
    Sprites::ICON_VIBRATION,
    Sprites::ICON_HOME,
    Sprites::ICON_RETRY,
    Sprites::ICON_PLAY,
    Sprites::ICON_GLOBE,
    Sprites::ICON_SLASH,
    Sprites::ICON_TROPHY,
    Sprites::ICON_REWIND,
    Sprites::ICON_HINT,
    Sprites::ICON_SKIP,
    Sprites::ICON_CUT,
    Sprites::MENU_BACKGROUND,
};

// The length is the sum of the four lists, so each copy carries on where the last one stopped and
// the array ends up full. Nothing removes duplicates: a name must stand in one list only.
constexpr auto ALL_NAMES = [] {
    std::array<std::string_view, Sprites::GREYS.size() + FIXED_NAMES.size() + Sprites::GOAL_ICONS.size() +
                                     Sprites::DIGITS.size()>
        names{};
    auto out = std::copy(Sprites::GREYS.begin(), Sprites::GREYS.end(), names.begin());
    out = std::copy(FIXED_NAMES.begin(), FIXED_NAMES.end(), out);
    out = std::copy(Sprites::GOAL_ICONS.begin(), Sprites::GOAL_ICONS.end(), out);
    std::copy(Sprites::DIGITS.begin(), Sprites::DIGITS.end(), out);
    return names;
}();

}  // namespace

std::span<const std::string_view> GameSpriteNames() {
    return ALL_NAMES;
}

// The pictures are independent of each other, so they are painted on a few threads; they are added in their
// fixed order afterwards, which keeps the atlas the same on every run.
void PaintGameSprites(SpriteAtlas& atlas) {
    std::vector<SpriteArt> art;
    for (const auto& group :
         {TintableArt, RewardArt, GoalIconArt, DigitArt, FigureArt, LevelArt, InterfaceIconArt, BackgroundArt,
          ModeIconArt}) {
        std::ranges::move(group(), std::back_inserter(art));
    }
    // Sized before any thread starts, so the vector never moves while they write, and each thread
    // writes only to the slots it has claimed.
    std::vector<Image> images(art.size());
    std::atomic<size_t> next = 0;
    const auto paintNext = [&] {
        // The atomic increment hands each index to one thread only. A thread stops when the index
        // it draws is past the end, which also covers an empty list.
        for (size_t i = next++; i < art.size(); i = next++) {
            SpritePainter painter(art[i].size, static_cast<float>(art[i].size.width) / 100.0f);
            art[i].paint(painter);
            images[i] = painter.Take();
        }
    };
    {
        // hardware_concurrency may return 0 when the count is unknown, so it is raised to 1. The
        // calling thread paints too, hence the minus one: eight cores give three helpers, one core
        // gives none.
        std::vector<std::jthread> helpers(std::clamp(std::thread::hardware_concurrency(), 1u, PAINT_THREADS) -
                                          1);
        for (std::jthread& helper : helpers) {
            helper = std::jthread(paintNext);
        }
        // The helpers are joined when the vector goes out of scope just below, so every image is
        // finished before the atlas takes it.
        paintNext();
    }
    for (size_t i = 0; i < art.size(); ++i) {
        atlas.Add(std::string(art[i].name), std::move(images[i]));
    }
}
