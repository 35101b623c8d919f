/*
 * Provides the list of sprite names and paints the sprites into an atlas. The two are independent:
 * the names are joined at compile time from constants, while the painting follows the art groups.
 * A new sprite therefore needs both an entry among the names and an art entry.
 */
#include "app/game_sprites.h"

#include <algorithm>

#include "app/sprites/sprite_art.h"
#include "platform/render/sprite_atlas.h"

namespace {

constexpr std::array FIXED_NAMES = {
    Sprites::WHITE,
    Sprites::CIRCLE,
    Sprites::RING,
    Sprites::ROUNDED_BOX,
    Sprites::SOFT_CIRCLE,
    Sprites::SPARK,
    Sprites::SMOKE,
    Sprites::LINE,
    Sprites::TRACE,
    Sprites::POINTER_MARKER,
    Sprites::ARROW,
    Sprites::PANEL,
    Sprites::STAR,
    Sprites::STAR_GLOW,
    Sprites::STAR_EMPTY,
    Sprites::STAR_BOX,
    Sprites::GOAL_ZONE_ARROW,
    Sprites::HAZARD_STRIPES,
    Sprites::CROWN,
    Sprites::MEDAL_GOLD,
    Sprites::MEDAL_SILVER,
    Sprites::MEDAL_BRONZE,
    Sprites::MEDAL_EMPTY,
    Sprites::COIN,
    Sprites::HAND_POINTER,
    Sprites::HAND_POINTER_PRESSED,
    Sprites::CREATURE_MONSTER,
    Sprites::CREATURE_STICKMAN,
    Sprites::GHOST,
    Sprites::LOCK,
    Sprites::BUTTON_ROUND,
};

// The array's size is the sum of its three sources, so it follows them when they grow. Each copy
// returns the place where the next one starts: after the 31 fixed names, the goal icons begin at
// index 31.
constexpr auto ALL_NAMES = [] {
    std::array<std::string_view, FIXED_NAMES.size() + Sprites::GOAL_ICONS.size() + Sprites::DIGITS.size()>
        names{};
    auto out = std::copy(FIXED_NAMES.begin(), FIXED_NAMES.end(), names.begin());
    out = std::copy(Sprites::GOAL_ICONS.begin(), Sprites::GOAL_ICONS.end(), out);
    std::copy(Sprites::DIGITS.begin(), Sprites::DIGITS.end(), out);
    return names;
}();

}  // namespace

std::span<const std::string_view> GameSpriteNames() {
    return ALL_NAMES;
}

void PaintGameSprites(SpriteAtlas& atlas) {
    for (const auto& group : {TintableArt, RewardArt, GoalIconArt, DigitArt, FigureArt, LevelArt}) {
        for (const SpriteArt& art : group()) {
            // The scale is the width divided by 100, so art 256 wide gets 2.56.
            SpritePainter painter(art.size, static_cast<float>(art.size.width) / 100.0f);
            art.paint(painter);
            atlas.Add(std::string(art.name), painter.Take());
        }
    }
}
