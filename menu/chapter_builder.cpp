/*
 * Lays out a chapter of the level list as nodes and wires its buttons. Build places the tiles by
 * row and column, then adds a LockPanel with the chapter's header and the lock that covers the
 * tiles. Positions are worked out as depths below the top of the list and turned into upward
 * coordinates by FromTop. The builders also store references to the parts in LevelButton and
 * LockPanel, which is how those components reach them later.
 */
#include "menu/chapter_builder.h"

#include <string>

#include "base/chapters.h"
#include "content/game_sprites.h"
#include "interface/interface_kit.h"
#include "menu/level_button.h"
#include "menu/level_button_manager.h"
#include "menu/lock_panel.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

constexpr int LEVELS_PER_ROW = LevelButtonManager::LEVELS_PER_ROW;
constexpr float TILE_RADIUS = 14.0f;
constexpr float NUMBER_SIZE = 22.0f;
constexpr float MARK_SIZE = 10.0f;
// The marks under the number: stars, the lock or the status text.
constexpr float MARK_Y = -15.0f;
constexpr float STAR_SIZE = 14.0f;
constexpr float STAR_PITCH = 15.0f;
constexpr float LABEL_RIM = 1.2f;
constexpr float PILL_HEIGHT = 34.0f;
constexpr Vec2 BUY_BUTTON_SIZE{170.0f, 48.0f};
constexpr float COIN_OFFSET = 34.0f;

// How far below the top of the list chapter `chapter` begins.
float ChapterTop(int chapter) {
    // Chapters follow each other at a fixed height, so the place of one depends only on its number
    // and not on what was built before.
    return LevelButtonManager::LIST_TOP_PADDING +
           static_cast<float>(chapter) * LevelButtonManager::CHAPTER_HEIGHT;
}

// A place in the list, `depth` below its top.
Place FromTop(float x, float depth, Vec2 size) {
    // Depth grows downwards while y grows upwards, hence the minus sign. x is counted from the
    // middle of the list.
    return {{x, -depth}, size, {0.5f, 1.0f}};
}

// `centre` has y upwards, so a tile lower in the list has a more negative y; the minus in the
// FromTop call turns it back into a depth.
LevelButton& BuildTile(const InterfaceKit& kit, Node& container, int level, Vec2 centre) {
    const Vec2 size = ChapterBuilder::TILE_SIZE;
    Node& root = kit.Box(container, "Level " + std::to_string(level), FromTop(centre.x, -centre.y, size));
    auto& tile = root.AddComponent<LevelButton>();
    tile.group = &root.AddComponent<CanvasGroup>();
    // Created before the face and shifted down by Look::LIP, so that only its lower edge shows
    // from behind the face.
    kit.Rounded(root, "Shadow", {{0.0f, -Look::LIP}, size}, Look::SHADOW, TILE_RADIUS);
    UIImage& face = kit.Rounded(root, "Face", {{0.0f, 0.0f}, size}, Look::LOCKED, TILE_RADIUS);
    // The face takes the pointer for the whole tile; the Button itself sits on the root and uses
    // the face as its target graphic.
    face.raycastTarget = true;
    tile.panel = &face;
    Text& number = kit.Label(face.node(), "Number", {{0.0f, 7.0f}, {size.x - 6.0f, 30.0f}},
                             std::to_string(level), NUMBER_SIZE, Look::WHITE);
    Text& status = kit.Label(face.node(), "Status", {{0.0f, MARK_Y}, {size.x - 4.0f, 14.0f}}, "", MARK_SIZE,
                             Look::WHITE);
    for (Text* label : {&number, &status}) {
        label->outlineWidth = LABEL_RIM;
    }
    tile.levelText = &number;
    tile.statusText = &status;
    // Three empty slots with the earned stars over them.
    Node& stars = kit.Box(face.node(), "Stars", {{0.0f, MARK_Y}, {STAR_PITCH * 3.0f, STAR_SIZE}});
    for (size_t i = 0; i < tile.stars.size(); ++i) {
        // Centres three stars on the row: x is -15, 0 and 15 for i = 0, 1 and 2.
        const float x = (static_cast<float>(i) - 1.0f) * STAR_PITCH;
        const std::string name = "Star " + std::to_string(i + 1);
        UIImage& slot = kit.Image(stars, name + " Slot", {{x, 0.0f}, {STAR_SIZE, STAR_SIZE}}, Look::WHITE,
                                  Sprites::STAR_EMPTY);
        // The star is a child of its slot, and only the star is kept in `stars`. Hiding it
        // uncovers the empty slot, while hiding the slot would take both away.
        tile.stars[i] =
            &kit.Image(slot.node(), name, {{0.0f, 0.0f}, {STAR_SIZE, STAR_SIZE}}, Look::WHITE, Sprites::STAR)
                 .node();
    }
    // The star row, the status text and the lock icon all sit at MARK_Y, so showing more than one
    // of them makes them overlap.
    tile.starRow = &stars;
    tile.lockIcon =
        &kit.Image(face.node(), "Lock", {{0.0f, MARK_Y}, {15.0f, 15.0f}}, Look::WHITE, Sprites::LOCK).node();
    // The crown sits on the tile's top right corner, clear of the row above.
    tile.crow = &kit.Image(root, "Crown", {{size.x * 0.5f - 10.0f, size.y * 0.5f - 3.0f}, {22.0f, 18.0f}},
                           Look::WHITE, Sprites::CROWN);
    auto& button = root.AddComponent<Button>();
    button.targetGraphic = &face;
    // The listener holds a Ref and tests it, so a click does nothing once the tile is gone.
    button.onClick.AddListener([selected = Ref<LevelButton>(tile)] {
        if (selected) {
            selected->Select();
        }
    });
    return tile;
}

void BuildHeader(const InterfaceKit& kit, LockPanel& panel, float top) {
    const float width = ChapterBuilder::LIST_WIDTH;
    // The pill's centre lies 17 + 4 = 21 below the chapter's top, so it spans depths 4 to 38 and
    // fits within the 44 of HEADER_HEIGHT.
    Node& header =
        kit.Box(panel.node(), "Header", FromTop(0.0f, top + PILL_HEIGHT * 0.5f + 4.0f, {width, PILL_HEIGHT}));
    kit.Rounded(header, "Pill", {{0.0f, 0.0f}, {width, PILL_HEIGHT}}, Look::CARD, PILL_HEIGHT * 0.5f, true);
    Text& name =
        kit.Label(header, "Name", {{-50.0f, 0.0f}, {width - 132.0f, 24.0f}}, "", Look::BODY_SIZE, Look::INK);
    name.horizontal = HorizontalAlignment::Left;
    kit.Image(header, "Star", {{width * 0.5f - 70.0f, 0.0f}, {20.0f, 20.0f}}, Look::WHITE, Sprites::STAR);
    Text& stars = kit.Label(header, "Stars", {{width * 0.5f - 34.0f, 0.0f}, {44.0f, 24.0f}}, "0",
                            Look::BODY_SIZE, Look::INK);
    stars.horizontal = HorizontalAlignment::Left;
    // The header is a sibling of the lock, not part of it, so hiding `holder` leaves the name and
    // the star total in place.
    panel.holder2 = &header;
    panel.chapterNameText = &name;
    panel.totalMedalText = &stars;
}

void BuildLock(const InterfaceKit& kit, LockPanel& panel, int chapter, float top) {
    // The height of all tile rows: with sixteen levels at four to a row this is 4 * 64 = 256. The
    // lock then spans depths 44 to 300 of the chapter, while the tiles take up 48 to 296, so it
    // covers them with 4 to spare at either end.
    const float rows =
        ChapterBuilder::ROW_PITCH * static_cast<float>(Chapters::LEVELS_PER_CHAPTER / LEVELS_PER_ROW);
    const Vec2 size{ChapterBuilder::LIST_WIDTH, rows};
    Node& lock =
        kit.Box(panel.node(), "Lock", FromTop(0.0f, top + ChapterBuilder::HEADER_HEIGHT + rows * 0.5f, size));
    panel.holderGroup = &lock.AddComponent<CanvasGroup>();
    // Opaque: the tiles of a closed chapter showing through read as buttons behind the price.
    kit.Rounded(lock, "Veil", {{0.0f, 0.0f}, size}, Look::CARD_TINT, Look::CARD_RADIUS);
    kit.Image(lock, "Padlock", {{0.0f, 46.0f}, {64.0f, 64.0f}}, Look::WHITE, Sprites::LOCK);
    const std::string name = "Chapter " + std::to_string(chapter + 1) + " Unlock";
    LabelledButton buy = kit.TextButton(lock, name, {{0.0f, -40.0f}, BUY_BUTTON_SIZE}, Look::BLUE, "0");
    // The coin and the price read as one group in the middle of the button.
    kit.Image(buy.button.node(), "Coin", {{-COIN_OFFSET, 1.0f}, {28.0f, 28.0f}}, Look::WHITE, Sprites::COIN);
    // The label moves right by 17 to balance the coin, whose centre is 34 left of the middle.
    buy.label.GetComponent<RectTransform>()->anchoredPosition.x = COIN_OFFSET * 0.5f;
    buy.button.onClick.AddListener([buyer = Ref<LockPanel>(panel)] {
        if (buyer) {
            buyer->Purchase();
        }
    });
    panel.holder = &lock;
    panel.btnImg = buy.button.GetComponent<UIImage>();
    panel.priceText = &buy.label;
}

}  // namespace

Node& ChapterBuilder::Build(const InterfaceKit& kit, Node& content, int chapter) {
    Node& container = kit.Cover(content, "Chapter " + std::to_string(chapter + 1));
    const float top = ChapterTop(chapter);
    for (int i = 0; i < Chapters::LEVELS_PER_CHAPTER; ++i) {
        // The 1.5 centres four columns, giving x = -117, -39, 39 and 117. Another LEVELS_PER_ROW
        // would need another offset.
        const float x = (static_cast<float>(i % LEVELS_PER_ROW) - 1.5f) * TILE_PITCH_X;
        // The first row's centre is 44 + 28 + 4 = 76 below the chapter's top, and each further row
        // adds 64, so level 6 of a chapter (i = 5) lies at 140.
        const float depth = top + HEADER_HEIGHT + TILE_SIZE.y * 0.5f + 4.0f +
                            ROW_PITCH * static_cast<float>(i / LEVELS_PER_ROW);
        BuildTile(kit, container, Chapters::FirstLevelOfOpenFlagChapter(chapter) + i, {x, -depth});
    }
    // Added after the tiles so that it lies over them. It covers the container, which itself
    // covers the list's content, so depths mean the same for both.
    Node& lock = kit.Cover(container, "Chapter " + std::to_string(chapter + 1) + " Lock");
    auto& panel = lock.AddComponent<LockPanel>();
    BuildHeader(kit, panel, top);
    BuildLock(kit, panel, chapter, top);
    return container;
}
