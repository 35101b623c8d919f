/*
 * Draws the level title and the result notice from the state of the GameUI on the same node. It
 * reads that state afresh on each draw and changes nothing, so GameUI alone decides what is
 * visible. Heights grow upwards, and within the notice later calls are meant to cover earlier
 * ones.
 */
#include "app/game_ui_view.h"

#include <cmath>

#include "app/controller.h"
#include "app/game_sprites.h"
#include "app/game_ui.h"
#include "app/language_manager.h"
#include "app/theme_table.h"
#include "localisation/format_text.h"
#include "platform/render/draw_helpers.h"
#include "platform/render/rounded_rect.h"
#include "platform/render/sorting_layer.h"
#include "platform/scene/node.h"

namespace {

constexpr Color SHADOW{0.0f, 0.0f, 0.0f, 0.25f};
constexpr Color INK = Color::FromBytes(43, 45, 66);
constexpr Vec2 PANEL_SIZE{280.0f, 236.0f};
constexpr float STAR_SIZE = 62.0f;

// The first of the result's words ("PERFECT-AMAZING-..." offers several).
std::string CongratulationFor(int stars) {
    // Three stars look up "Result_Congrat3_Text". A text without a dash is used whole, because
    // find then returns npos and substr takes everything.
    const std::string words = LanguageManager::LookUp("Result_Congrat" + std::to_string(stars) + "_Text");
    return words.substr(0, words.find('-'));
}

}  // namespace

GameUIView::GameUIView() {
    sortingLayer = SortingLayer::Interface;
    screenSpace = true;
}

void GameUIView::Draw(DrawContext& context) const {
    DrawTitle(context);
    DrawResult(context);
}

void GameUIView::DrawTitle(DrawContext& context) const {
    const auto* ui = GetComponent<GameUI>();
    // Level 0 is the state before SetUp has run, so there is no title yet.
    if (ui == nullptr || ui->shownLevel <= 0) {
        return;
    }
    const Color mode = ThemeTable::Current().ModeColor(ui->shownMode);
    // The arguments go in the order colour, mode name, level number, and the translated text has
    // to expect them that way.
    const std::string title =
        FormatText(LanguageManager::LookUp("GameUI_ModeName_Level"),
                   {Controller::HexConverter(mode.r, mode.g, mode.b, 1.0f),
                    LanguageManager::LookUp("Mode_Name_" + std::string(ToString(ui->shownMode))),
                    std::to_string(ui->shownLevel)});
    // Dark ink with a light rim reads on every mode's pale background.
    TextStyle style = CentredBoldText(19.0f, INK);
    style.lineSpacing = 1.15f;
    AddText(context, sortKey(), title, style, {context.canvasSize.x * 0.5f, context.canvasSize.y - 46.0f},
            TextOutline{{1.0f, 1.0f, 1.0f, 0.7f}, 1.5f});
}

void GameUIView::DrawResult(DrawContext& context) const {
    const auto* ui = GetComponent<GameUI>();
    if (ui == nullptr || !ui->resultShown) {
        return;
    }
    const Vec2 canvas = context.canvasSize;
    const Vec2 centre = canvas * 0.5f;
    const Vec2 half = PANEL_SIZE * 0.5f;
    context.list.Begin(sortKey(), 0);
    // The dimming covers the whole canvas first; the shadow, 6 units lower, and then the white
    // card go over it.
    AddRoundedRect(context.list, {0.0f, 0.0f}, canvas, 0.0f, {0.0f, 0.0f, 0.0f, 0.35f});
    AddRoundedRect(context.list, centre - half + Vec2{0.0f, -6.0f}, centre + half + Vec2{0.0f, -6.0f}, 28.0f,
                   SHADOW);
    AddRoundedRect(context.list, centre - half, centre + half, 28.0f, {1.0f, 1.0f, 1.0f, 1.0f});

    AddText(context, sortKey(), CongratulationFor(ui->resultStars), CentredBoldText(34.0f, INK),
            centre + Vec2{0.0f, 74.0f});
    // Swings between 0.96 and 1.04, so an earned star of 62 units varies from about 59.5 to 64.5,
    // while an empty one stays at 55.8.
    const float pulse = 1.0f + 0.04f * static_cast<float>(std::sin(context.time * 4.0));
    for (int star = 0; star < 3; ++star) {
        const bool earned = star < ui->resultStars;
        // Star indices 0, 1 and 2 give x offsets of -72, 0 and 72, and the middle star sits 10
        // units higher than its neighbours.
        const Vec2 at = centre + Vec2{(star - 1) * (STAR_SIZE + 10.0f), star == 1 ? 12.0f : 2.0f};
        const float size = STAR_SIZE * (earned ? pulse : 0.9f);
        AddSprite(context, sortKey(), earned ? Sprites::STAR : Sprites::STAR_EMPTY, at, {size, size},
                  {1.0f, 1.0f, 1.0f, 1.0f});
    }
    // The sine is first moved from -1..1 to 0..1, so the opacity runs from 0.65 to 1 and the text
    // never fades out.
    const float blink = 0.65f + 0.35f * static_cast<float>(std::sin(context.time * 3.0) * 0.5 + 0.5);
    AddText(context, sortKey(), LanguageManager::LookUp("Result_TapToContinue_Text", "TAP TO CONTINUE"),
            CentredBoldText(17.0f, {INK.r, INK.g, INK.b, blink}), centre + Vec2{0.0f, -80.0f});
}
