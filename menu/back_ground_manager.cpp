/*
 * Switches between hidden cover nodes and runs the fades on them. The Attach methods create the
 * covers under the camera and set `content`, `gameObj` and `ingameBG`; Init then turns the
 * children of `content` into `objs` and `images`, with one routine id for each in `fades_`. These
 * three lists share one index and must be rebuilt together. A running fade is stopped before a new
 * state is put on its background, since the old routine would otherwise go on writing alpha and
 * could hide the node afterwards.
 */
#include "menu/back_ground_manager.h"

#include "base/game_tables.h"
#include "base/theme_table.h"
#include "content/game_sprites.h"
#include "content/sorting_layer.h"
#include "interface/interface_look.h"
#include "platform/anim/tween.h"
#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace {

void SetShown(const Ref<Node>& node, bool shown) {
    if (Node* target = node.Get()) {
        target->SetActive(shown);
    }
}

void SetAlpha(const Ref<SpriteRenderer>& image, float alpha) {
    if (SpriteRenderer* target = image.Get()) {
        target->color.a = alpha;
    }
}

// Moves the node to the last place among its siblings; a node without a parent has no order to
// change.
void ToFront(Node& node) {
    if (node.parent() != nullptr) {
        node.SetSiblingIndex(node.parent()->childCount() - 1);
    }
}

}  // namespace

BackGroundManager::BackGroundManager()
    : inGameSprites(Sprites::IN_GAME_BACKGROUNDS.begin(), Sprites::IN_GAME_BACKGROUNDS.end()) {}

void BackGroundManager::Reflect(FieldVisitor& visitor) {
    visitor.Field("content", content);
    visitor.Field("gameObj", gameObj);
    visitor.Field("ingameBG", ingameBG);
    visitor.Field("inGameSprites", inGameSprites);
}

void BackGroundManager::Start() {
    Init();
}

void BackGroundManager::Init() {
    images.clear();
    objs.clear();
    if (const Node* holder = content.Get()) {
        for (size_t i = 0; i < holder->childCount(); ++i) {
            Node* background = holder->GetChild(i);
            objs.emplace_back(background);
            // An entry is added even for a child without a SpriteRenderer, so that `images` and
            // `objs` stay aligned. SetAlpha skips the empty reference.
            images.emplace_back(background->GetComponent<SpriteRenderer>());
        }
    }
    fades_.assign(objs.size(), 0);
}

bool BackGroundManager::Known(int index, const char* what) const {
    // The sign is tested before the cast, because -1 as a size_t would become a huge number.
    if (index >= 0 && static_cast<size_t>(index) < objs.size()) {
        return true;
    }
    Log::Current().Error(std::string("No menu background ") + std::to_string(index) + " to " + what + "; " +
                         std::to_string(objs.size()) + " known");
    return false;
}

// An id of 0 means that no fade is running, which is why FadeAlpha writes 0 when it finishes.
void BackGroundManager::StopFade(size_t index) {
    if (fades_[index] != 0) {
        StopRoutine(fades_[index]);
        fades_[index] = 0;
    }
}

void BackGroundManager::Fade(size_t index, float fromAlpha, float toAlpha) {
    StopFade(index);
    fades_[index] = StartRoutine(FadeAlpha(static_cast<int>(index), fromAlpha, toAlpha));
}

void BackGroundManager::Set(int index) {
    if (!Known(index, "show")) {
        return;
    }
    SetShown(gameObj, false);
    for (size_t i = 0; i < objs.size(); ++i) {
        StopFade(i);
        SetShown(objs[i], i == static_cast<size_t>(index));
    }
    // A fade stopped halfway leaves its alpha behind, say 0.4, so the shown background is put back
    // to full.
    SetAlpha(images[static_cast<size_t>(index)], 1.0f);
}

void BackGroundManager::SetCrossFade(int index) {
    if (!Known(index, "fade to")) {
        return;
    }
    const auto chosen = static_cast<size_t>(index);
    if (Node* background = objs[chosen].Get()) {
        ToFront(*background);
    }
    for (size_t i = 0; i < objs.size(); ++i) {
        // Hidden backgrounds are skipped, because FadeAlpha would first switch them on and make
        // them flash up.
        if (i != chosen && objs[i] && objs[i]->activeSelf()) {
            Fade(i, 1.0f, 0.0f);
        }
    }
    // Fading from 1 to 1 shows a hidden background at full alpha straight away. If the chosen one
    // was itself fading out, this replaces that fade and brings it back up from its present alpha,
    // so it is not hidden when the old fade would have ended.
    Fade(chosen, 1.0f, 1.0f);
}

Routine BackGroundManager::FadeAlpha(int index, float fromAlpha, float toAlpha) {
    if (!Known(index, "fade")) {
        co_return;
    }
    const auto i = static_cast<size_t>(index);
    Node* background = objs[i].Get();
    if (background == nullptr) {
        co_return;
    }
    // `fromAlpha` is applied only to a hidden background, which then gets one frame at that alpha
    // before the tween starts.
    if (!background->activeSelf()) {
        background->SetActive(true);
        SetAlpha(images[i], fromAlpha);
        co_await Wait::frame();
    }
    const SpriteRenderer* image = images[i].Get();
    // Starting from the present alpha avoids a jump: a background interrupted at 0.6 on its way
    // out continues from 0.6, even though the caller passed 1.
    const float start = image != nullptr ? image->color.a : fromAlpha;
    co_await Tween::To(scene().clock(), start, toAlpha, FADE_TIME, TweenTime::Real,
                       [this, i](float alpha) { SetAlpha(images[i], alpha); });
    fades_[i] = 0;
    // The exact comparison works because the target is the literal 0.0f handed over by
    // SetCrossFade, not a computed value.
    if (toAlpha == 0.0f) {
        SetShown(objs[i], false);
    }
}

// Menu fades are stopped and their backgrounds hidden first, so this happens even when there is no
// in-game background to show.
void BackGroundManager::SetGameBG(Color color) {
    for (size_t i = 0; i < objs.size(); ++i) {
        StopFade(i);
        SetShown(objs[i], false);
    }
    Node* background = gameObj.Get();
    SpriteRenderer* picture = ingameBG.Get();
    if (background == nullptr || picture == nullptr) {
        Log::Current().Error("No in-game background to show");
        return;
    }
    ToFront(*background);
    background->SetActive(true);
    picture->color = color;
    // The background is already visible and tinted here, so an empty list costs only the change of
    // picture.
    if (inGameSprites.empty()) {
        Log::Current().Error("No in-game background pictures; keeping '" + picture->sprite + "'");
        return;
    }
    // The picture in use is not excluded, so the same one can come up twice in a row.
    picture->sprite = inGameSprites[static_cast<size_t>(
        Random::Current().Range(0, static_cast<int>(inGameSprites.size())))];
}

void BackGroundManager::SetGameBG(GameMode mode) {
    SetGameBG(ThemeTable::Current().BackGroundColor(mode));
}

void BackGroundManager::AttachInGameBackground(Node& camera) {
    SpriteRenderer& picture = AddCover(camera, "In-Game Background");
    // The pictures have no transparent pixels and cover the whole view.
    picture.blend = BlendMode::Opaque;
    // The first picture is a starting value; SetGameBG draws another when a level shows the
    // background.
    if (!inGameSprites.empty()) {
        picture.sprite = inGameSprites.front();
    }
    gameObj = &picture.node();
    ingameBG = &picture;
}

void BackGroundManager::AttachMenuBackgrounds(Node& camera) {
    Node& holder = camera.scene().CreateNode("Menu Backgrounds", &camera);
    // Creating the covers in mode order makes a mode's number its child index, which is the index
    // Set and SetCrossFade take.
    for (int mode = 0; mode < GameTables::TOTAL_MODE; ++mode) {
        const auto gameMode = static_cast<GameMode>(mode);
        SpriteRenderer& picture = AddCover(holder, std::string(ToString(gameMode)));
        picture.sprite = Sprites::MENU_BACKGROUND;
        picture.color = MenuTint(ThemeTable::Current().ModeColor(gameMode));
        // The chosen background is always drawn whole on top; the ones fading out under it never show
        // through, so each may cover what is behind it.
        picture.blend = BlendMode::Opaque;
    }
    // Only `content` is set here. Init has to run afterwards, or `objs` stays without these covers
    // and Known rejects their indexes.
    content = &holder;
}

// The mode's colour, softened so that the cards in front of it in the full colour stand out.
Color BackGroundManager::MenuTint(Color modeColor) {
    return Look::Lighter(modeColor, MENU_TINT_LIGHTNESS);
}

SpriteRenderer& BackGroundManager::AddCover(Node& parent, const std::string& name) {
    Node& background = parent.scene().CreateNode(name, &parent);
    auto& picture = background.AddComponent<SpriteRenderer>();
    picture.sortingLayer = SortingLayer::Background;
    // All covers share one layer and order, which leaves their sibling order, changed by ToFront,
    // to settle which is on top.
    picture.sortingOrder = SORTING_ORDER;
    picture.size = {COVER_WIDTH, COVER_HEIGHT};
    background.SetActive(false);
    return picture;
}
