/*
 * Builds the level list as a hidden tree of nodes and hands its manager references to the parts
 * that change later. Build makes the root and the manager first, because the scroll, header and
 * footer steps each write references into that manager and tie their buttons to it. The header
 * also gets a component of its own that holds the names, dots and arrows. Mode names, footer texts
 * and dot fills start out blank or clear, since no mode has been chosen while the tree is being
 * built.
 */
#include "menu/level_list_builder.h"

#include <string>

#include "base/game_tables.h"
#include "content/game_sprites.h"
#include "interface/interface_kit.h"
#include "interface/swipe_handler.h"
#include "menu/chapter_builder.h"
#include "menu/level_button_manager.h"
#include "menu/level_mode_header.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/panel_animations.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

// The card spans 8 to 68 units below the top of the list, which leaves 6 of the 74-unit header
// band before the window begins. Changing the height or the margin means checking that sum against
// HEADER_HEIGHT.
constexpr float CARD_WIDTH = 244.0f;
constexpr float CARD_HEIGHT = 60.0f;
constexpr float CARD_TOP_MARGIN = 8.0f;
// An arrow face spans 130 to 170 units from the centre and the card ends at 122, so 8 units stay
// free between them.
constexpr float ARROW_X = 150.0f;
constexpr float ARROW_SIZE = 40.0f;
constexpr float DOT_SIZE = 9.0f;
constexpr float DOT_PITCH = 15.0f;
// The last chapter comes to rest this far above the bottom of the window.
constexpr float BOTTOM_GAP = 6.0f;
// World units: a quick horizontal stroke about a fifth of the screen wide.
constexpr float SWIPE_DISTANCE = 1.0f;
constexpr float SWIPE_SECONDS = 0.3f;
constexpr float SLIDE_IN_DISTANCE = 40.0f;
constexpr float BUTTON_ROW_Y = 28.0f;
constexpr float BUTTON_HEIGHT = 44.0f;
constexpr float PLAY_WIDTH = 268.0f;
constexpr float PLAY_X = 24.0f;
constexpr float HOME_X = -146.0f;
constexpr float BAR_WIDTH = 300.0f;

// A rect reaching across its parent, `fromBottom` above the parent's bottom and `fromTop` below its top.
void Between(RectTransform& rect, float fromBottom, float fromTop) {
    // The anchors follow the parent's edges, so the size is given as a difference. With 96 below
    // and 74 above, the height is the parent's minus 170 and the centre moves up by 11, which puts
    // the lower edge at 96 and the upper edge at 74, given a centred pivot.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, -(fromBottom + fromTop)};
    rect.anchoredPosition = {0.0f, (fromBottom - fromTop) * 0.5f};
}

template <class Call>
void OnClick(Button& button, LevelButtonManager& manager, Call call) {
    // The listener holds a reference and tests it at each click, so with an empty reference the
    // click does nothing. The call is copied into the listener because it has to outlive this
    // function.
    button.onClick.AddListener([list = Ref<LevelButtonManager>(manager), call] {
        if (list) {
            call(*list);
        }
    });
}

// The window the player sees, and inside it the scroll view whose viewport reaches one chapter's room
// further down: the content keeps that room under its last chapter, and this way the last chapter still
// comes to rest at the bottom of the window.
void BuildScroll(const InterfaceKit& kit, Node& root, LevelButtonManager& manager) {
    Node& window = kit.Box(root, "List Window", {});
    Between(*window.GetComponent<RectTransform>(), LevelListBuilder::FOOTER_HEIGHT,
            LevelListBuilder::HEADER_HEIGHT);
    // The scroll view below is taller than the window, so this mask is what cuts the list off
    // above the footer.
    window.AddComponent<RectMask>();
    manager.window = window.GetComponent<RectTransform>();

    // 300 - 8 - 6 gives 286: together with the top padding and the bottom gap, this makes up
    // exactly one chapter's height.
    const float tail = LevelButtonManager::CHAPTER_HEIGHT - LevelButtonManager::LIST_TOP_PADDING - BOTTOM_GAP;
    Node& view = kit.Box(window, "Scroll View", {});
    auto& viewRect = *view.GetComponent<RectTransform>();
    Between(viewRect, 0.0f, 0.0f);
    // Adding 286 to the height and moving the centre down by half of that, 143, leaves the upper
    // edge level with the window's and pushes only the lower edge down.
    viewRect.sizeDelta.y = tail;
    viewRect.anchoredPosition.y = -tail * 0.5f;
    // A fully transparent image that still takes touches, so a drag can also begin in the gaps
    // between buttons. It is added before the levels and so comes ahead of them among the view's
    // children.
    kit.Image(view, "Drag Area", {}, Color{1.0f, 1.0f, 1.0f, 0.0f}).raycastTarget = true;
    view.FindChild("Drag Area")->GetComponent<RectTransform>()->Stretch();

    Node& content =
        kit.Box(view, "Levels", {{0.0f, 0.0f}, {0.0f, LevelButtonManager::MIN_CONTENT_HEIGHT}, {0.5f, 1.0f}});
    auto& contentRect = *content.GetComponent<RectTransform>();
    // Anchored and pivoted at the top, the content keeps its first chapter in place and grows
    // downwards when its height changes. Its width follows the view because the horizontal size
    // difference is zero.
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.5f, 1.0f};
    contentRect.sizeDelta.x = 0.0f;
    // The pool is built in full here, in chapter order.
    for (int chapter = 0; chapter < LevelListBuilder::POOL_CHAPTERS; ++chapter) {
        ChapterBuilder::Build(kit, content, chapter);
    }
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &contentRect;
    manager.levelButtonHolder = &contentRect;
    manager.sr = &scroll;
}

// Makes a round button, its corner radius being half its size, and returns the face. The arrow
// image on it goes out through `icon`, since the header tints face and arrow separately.
UIImage& BuildArrow(const InterfaceKit& kit, Node& header, const char* name, float x, std::string_view sprite,
                    Ref<UIImage>& icon) {
    auto& face =
        kit.Rounded(header, name, {{x, 0.0f}, {ARROW_SIZE, ARROW_SIZE}}, Look::WHITE, ARROW_SIZE * 0.5f);
    face.raycastTarget = true;
    face.node().AddComponent<Button>();
    icon = &kit.Image(face.node(), "Arrow", {{0.0f, 0.0f}, {26.0f, 26.0f}}, Look::WHITE, sprite);
    return face;
}

void BuildHeader(const InterfaceKit& kit, Node& root, LevelButtonManager& manager) {
    Node& header =
        kit.Box(root, "Mode Header",
                {{0.0f, -CARD_TOP_MARGIN - CARD_HEIGHT * 0.5f}, {360.0f, CARD_HEIGHT}, {0.5f, 1.0f}});
    // The shadow sits in a box with its own canvas group, so fading it leaves the card, names and
    // arrows untouched. It is added before the card so that it lies behind it.
    Node& shadow = kit.Box(header, "Header Shadow", {});
    shadow.GetComponent<RectTransform>()->Stretch();
    auto& top = header.AddComponent<LevelModeHeader>();
    manager.header = &top;
    top.headerShadow = &shadow.AddComponent<CanvasGroup>();
    kit.Rounded(shadow, "Shadow", {{0.0f, -Look::LIP}, {CARD_WIDTH, CARD_HEIGHT}}, Look::SHADOW,
                Look::CARD_RADIUS);
    Node& card = kit.Rounded(header, "Header Card", {{0.0f, 0.0f}, {CARD_WIDTH, CARD_HEIGHT}}, Look::CARD,
                             Look::CARD_RADIUS)
                     .node();
    Node& names = kit.Box(card, "Mode Names", {{0.0f, 8.0f}, {CARD_WIDTH - 20.0f, 32.0f}});
    // Names slide in and out by 500 units, far beyond this 224-unit box; the mask keeps them from
    // showing over the arrows and the rest of the screen.
    names.AddComponent<RectMask>();
    // The names lie on top of one another in mode order. The header later takes the child index as
    // the mode, so nothing else may be added to this box.
    for (int mode = 0; mode < GameTables::TOTAL_BASIC_MODE; ++mode) {
        kit.Label(names, "Mode Name " + std::to_string(mode + 1), {{0.0f, 0.0f}, {CARD_WIDTH - 24.0f, 30.0f}},
                  "", Look::HEADING_SIZE, Look::INK);
    }
    top.modeNameContainer = &names;
    Node& dots =
        kit.Box(card, "Page Dots", {{0.0f, -17.0f}, {DOT_PITCH * GameTables::TOTAL_BASIC_MODE, DOT_SIZE}});
    for (int i = 0; i < GameTables::TOTAL_BASIC_MODE; ++i) {
        // Centres the row on the card. With six dots, for example, x would run from -37.5 to 37.5
        // in steps of 15.
        const float x = (static_cast<float>(i) - (GameTables::TOTAL_BASIC_MODE - 1) * 0.5f) * DOT_PITCH;
        UIImage& dot = kit.Image(dots, "Dot " + std::to_string(i + 1), {{x, 0.0f}, {DOT_SIZE, DOT_SIZE}},
                                 Look::LOCKED, Sprites::CIRCLE);
        // The fill has to be the dot's first child, because that is where the header looks for it.
        // It starts clear and is coloured for the current page.
        kit.Image(dot.node(), "Fill", {{0.0f, 0.0f}, {DOT_SIZE, DOT_SIZE}}, Color{0.0f, 0.0f, 0.0f, 0.0f},
                  Sprites::CIRCLE);
    }
    top.pageIndicatorContainer = &dots;
    UIImage& left = BuildArrow(kit, header, "Previous Mode", -ARROW_X, Sprites::ARROW_LEFT, top.leftIcon);
    UIImage& right = BuildArrow(kit, header, "Next Mode", ARROW_X, Sprites::ARROW, top.rightIcon);
    top.leftBtn = &left;
    top.rightBtn = &right;
    OnClick(*left.GetComponent<Button>(), manager, [](LevelButtonManager& list) { list.PreviousMode(); });
    OnClick(*right.GetComponent<Button>(), manager, [](LevelButtonManager& list) { list.NextMode(); });
}

void BuildFooter(const InterfaceKit& kit, Node& root, LevelButtonManager& manager) {
    Node& footer = kit.Box(root, "Level Footer",
                           {{0.0f, LevelListBuilder::FOOTER_HEIGHT * 0.5f},
                            {360.0f, LevelListBuilder::FOOTER_HEIGHT},
                            {0.5f, 0.0f}});
    // Turns a height above the footer's lower edge into an offset from its centre: 82 becomes 34,
    // 64 becomes 16 and 28 becomes -20.
    const auto fromBottom = [](float y) { return y - LevelListBuilder::FOOTER_HEIGHT * 0.5f; };
    Text& total = kit.Label(footer, "Level Progress", {{0.0f, fromBottom(82.0f)}, {BAR_WIDTH, 16.0f}}, "",
                            Look::SMALL_SIZE, Look::WHITE);
    total.outlineColor = Look::INK;
    total.outlineWidth = 1.2f;
    manager.totalLevelText = &total;
    UIImage& fill = kit.Bar(footer, "Progress Bar", {{0.0f, fromBottom(64.0f)}, {BAR_WIDTH, 12.0f}},
                            Color{1.0f, 1.0f, 1.0f, 0.35f}, Look::WHITE);
    manager.progressImage = &fill;
    // The bar is listed here as well as in progressImage, so it is among the images tinted with
    // the mode's colour.
    manager.modeTinted.emplace_back(&fill);

    // The manager gets this holder as its home button, while the face inside is kept apart for
    // colouring. The face ends at -124 and the play button begins at -110, leaving 14 units
    // between them.
    Node& home =
        kit.Box(footer, "Home Holder", {{HOME_X, fromBottom(BUTTON_ROW_Y)}, {BUTTON_HEIGHT, BUTTON_HEIGHT}});
    Button& homeButton = kit.IconButton(home, "Home", {{0.0f, 0.0f}, {BUTTON_HEIGHT, BUTTON_HEIGHT}},
                                        Look::BLUE, Sprites::HOME);
    manager.homeButton = &home;
    manager.backHomeImage = homeButton.GetComponent<UIImage>();
    OnClick(homeButton, manager, [](LevelButtonManager& list) { list.Close(); });

    Node& play =
        kit.Box(footer, "Play Now Holder", {{PLAY_X, fromBottom(BUTTON_ROW_Y)}, {PLAY_WIDTH, BUTTON_HEIGHT}});
    LabelledButton playButton =
        kit.TextButton(play, "Play Now", {{0.0f, 0.0f}, {PLAY_WIDTH, BUTTON_HEIGHT}}, Look::BLUE, "");
    manager.playButton = &play;
    manager.playNowImage = playButton.button.GetComponent<UIImage>();
    // The play button's own label doubles as the current level's text, so it is built empty.
    manager.currentLevelText = &playButton.label;
    OnClick(playButton.button, manager, [](LevelButtonManager& list) { list.PlayNow(); });
}

}  // namespace

LevelButtonManager& LevelListBuilder::Build(const InterfaceKit& kit, Node& content) {
    Node& root = kit.Cover(content, "Level List");
    // Hidden from the start, so every part wakes with its references set.
    root.SetActive(false);
    auto& manager = root.AddComponent<LevelButtonManager>();
    auto& swipes = root.AddComponent<SwipeHandler>();
    swipes.maxDistance = SWIPE_DISTANCE;
    swipes.time = SWIPE_SECONDS;
    BuildScroll(kit, root, manager);
    BuildHeader(kit, root, manager);
    BuildFooter(kit, root, manager);
    PanelAnimations::Attach(root, PanelAnimations::SlideIn(PanelAnimations::Side::Right, SLIDE_IN_DISTANCE));
    return manager;
}
