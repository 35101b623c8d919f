#pragma once

#include <array>
#include <span>
#include <string_view>

class SpriteAtlas;

// The names of the game's pictures. Game code names a picture through these, never through a literal.
namespace Sprites {
// Painted white or grey, for colouring at run time.
inline constexpr std::string_view WHITE = "white";
inline constexpr std::string_view CIRCLE = "circle";
inline constexpr std::string_view RING = "ring";
inline constexpr std::string_view ROUNDED_BOX = "rounded_box";
inline constexpr std::string_view SOFT_CIRCLE = "soft_circle";
inline constexpr std::string_view SPARK = "spark";
inline constexpr std::string_view SMOKE = "smoke";
inline constexpr std::string_view LINE = "line";
// Soft across, even along: the glow around a line or a trail.
inline constexpr std::string_view LINE_GLOW = "line_glow";
inline constexpr std::string_view TRACE = "trace";
inline constexpr std::string_view POINTER_MARKER = "pointer_marker";
inline constexpr std::string_view ARROW = "arrow";
inline constexpr std::string_view ARROW_LEFT = "arrow_left";
inline constexpr std::string_view HOME = "home";
inline constexpr std::string_view PANEL = "panel";

inline constexpr std::string_view STAR = "star";
inline constexpr std::string_view STAR_GLOW = "star_glow";
inline constexpr std::string_view STAR_EMPTY = "star_empty";
// The star painted white with a grey rim, for the colours of the star mode, and its light face and gloss,
// laid untinted over it.
inline constexpr std::string_view STAR_TINTABLE = "star_tintable";
inline constexpr std::string_view STAR_SHINE = "star_shine";
inline constexpr std::string_view STAR_BOX = "star_box";
inline constexpr std::string_view GOAL_ZONE_ARROW = "goal_zone_arrow";
inline constexpr std::string_view HAZARD_STRIPES = "hazard_stripes";

inline constexpr std::string_view CROWN = "crown";
inline constexpr std::string_view MEDAL_GOLD = "medal_gold";
inline constexpr std::string_view MEDAL_SILVER = "medal_silver";
inline constexpr std::string_view MEDAL_BRONZE = "medal_bronze";
inline constexpr std::string_view MEDAL_EMPTY = "medal_empty";
inline constexpr std::string_view COIN = "coin";
inline constexpr std::string_view GIFT = "gift";
inline constexpr std::string_view HAND_POINTER = "hand_pointer";
// The same hand with the finger pressed down, for the tap demonstration.
inline constexpr std::string_view HAND_POINTER_PRESSED = "hand_pointer_pressed";
// The same hand turned to point down, at a button below it.
inline constexpr std::string_view HAND_POINTER_DOWN = "hand_pointer_down";
inline constexpr std::string_view CREATURE_MONSTER = "creature_monster";
inline constexpr std::string_view CREATURE_STICKMAN = "creature_stickman";
inline constexpr std::string_view GHOST = "ghost";
inline constexpr std::string_view LOCK = "lock";
inline constexpr std::string_view BUTTON_ROUND = "button_round";
inline constexpr std::string_view MODE_SHAPES = "mode_shapes";
inline constexpr std::string_view MODE_STOPWATCH = "mode_stopwatch";
// White, for tinting: the level-list button of the mode cards.
inline constexpr std::string_view ICON_LEVELS = "icon_levels";
// The picture of each basic mode, in GameMode order.
inline constexpr std::array<std::string_view, 6> MODE_ICONS = {
    STAR_BOX, STAR, MODE_SHAPES, CREATURE_MONSTER, CREATURE_STICKMAN, MODE_STOPWATCH};

// White interface icons, for the faces of buttons and counters, tinted at run time; the slash lies over an
// icon that is switched off.
inline constexpr std::string_view ICON_GEAR = "icon_gear";
inline constexpr std::string_view ICON_GIFT = "icon_gift";
inline constexpr std::string_view ICON_WHEEL = "icon_wheel";
inline constexpr std::string_view ICON_CALENDAR = "icon_calendar";
inline constexpr std::string_view ICON_SPEAKER = "icon_speaker";
inline constexpr std::string_view ICON_MUSIC = "icon_music";
inline constexpr std::string_view ICON_VIBRATION = "icon_vibration";
inline constexpr std::string_view ICON_HOME = "icon_home";
inline constexpr std::string_view ICON_RETRY = "icon_retry";
inline constexpr std::string_view ICON_PLAY = "icon_play";
inline constexpr std::string_view ICON_GLOBE = "icon_globe";
inline constexpr std::string_view ICON_SLASH = "icon_slash";
inline constexpr std::string_view ICON_TROPHY = "icon_trophy";
inline constexpr std::string_view ICON_REWIND = "icon_rewind";
inline constexpr std::string_view ICON_HINT = "icon_hint";
inline constexpr std::string_view ICON_SKIP = "icon_skip";
inline constexpr std::string_view ICON_CUT = "icon_cut";

// Soft in-game backgrounds, near white, tinted with the mode's background colour.
inline constexpr std::string_view BACKGROUND_BUBBLES = "background_bubbles";
inline constexpr std::string_view BACKGROUND_HILLS = "background_hills";
inline constexpr std::string_view BACKGROUND_STRIPES = "background_stripes";
inline constexpr std::array<std::string_view, 3> IN_GAME_BACKGROUNDS = {BACKGROUND_BUBBLES, BACKGROUND_HILLS,
                                                                        BACKGROUND_STRIPES};

// The menu's backdrop, light grey and white, tinted with the colour of the mode shown.
inline constexpr std::string_view MENU_BACKGROUND = "menu_background";

// The pictures above painted in greys alone, since they take their colour at run time and any hue of their
// own would tint wrongly.
inline constexpr std::array<std::string_view, 21> GREYS = {
    WHITE,
    CIRCLE,
    RING,
    ROUNDED_BOX,
    SOFT_CIRCLE,
    SPARK,
    SMOKE,
    LINE,
    LINE_GLOW,
    TRACE,
    POINTER_MARKER,
    PANEL,
    HAZARD_STRIPES,
    GOAL_ZONE_ARROW,
    BUTTON_ROUND,
    STAR_GLOW,
    STAR_TINTABLE,
    STAR_SHINE,
    BACKGROUND_BUBBLES,
    BACKGROUND_HILLS,
    BACKGROUND_STRIPES,
};

// The goal icons shown on star boxes and goal zones, in the order the level's icon index picks them.
inline constexpr std::array<std::string_view, 12> GOAL_ICONS = {
    "goal_icon_0", "goal_icon_1", "goal_icon_2", "goal_icon_3", "goal_icon_4",  "goal_icon_5",
    "goal_icon_6", "goal_icon_7", "goal_icon_8", "goal_icon_9", "goal_icon_10", "goal_icon_11"};
// The hint labels, index = the number shown.
inline constexpr std::array<std::string_view, 10> DIGITS = {"digit_0", "digit_1", "digit_2", "digit_3",
                                                            "digit_4", "digit_5", "digit_6", "digit_7",
                                                            "digit_8", "digit_9"};
}  // namespace Sprites

// Every name above, each once.
std::span<const std::string_view> GameSpriteNames();

// Paints every picture of the game into the atlas; it is then ready for Upload.
void PaintGameSprites(SpriteAtlas& atlas);
