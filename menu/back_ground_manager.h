#pragma once

#include <string>
#include <vector>

#include "base/game_mode.h"
#include "base/singleton_component.h"
#include "platform/core/color.h"
#include "platform/scene/ref.h"

class Node;
class SpriteRenderer;

// The menu and in-game backgrounds. The menus show one background per mode (the children of `content`, in
// mode order) and cross-fade between them; a level shows one full-screen picture of `inGameSprites`,
// chosen at random and tinted with the mode's background colour.
class BackGroundManager : public ComponentBase<BackGroundManager, SingletonComponent<BackGroundManager>> {
public:
    // Real seconds, so a paused or sped-up game fades the same.
    static constexpr float FADE_TIME = 0.5f;
    // Large enough to cover the camera's view on every screen shape, shakes included.
    static constexpr float COVER_WIDTH = 6.6f;
    static constexpr float COVER_HEIGHT = 13.2f;
    static constexpr int32_t SORTING_ORDER = -100;
    // How far the menu backgrounds lighten the mode's colour towards white.
    static constexpr float MENU_TINT_LIGHTNESS = 0.3f;

    Ref<Node> content;
    Ref<Node> gameObj;
    Ref<SpriteRenderer> ingameBG;
    std::vector<std::string> inGameSprites;
    // Built from the children of `content` on start.
    std::vector<Ref<SpriteRenderer>> images;
    std::vector<Ref<Node>> objs;

    BackGroundManager();
    void Reflect(FieldVisitor& visitor) override;
    void Start() override;

    void Init();
    // Shows menu background `index` alone.
    void Set(int index);
    // Shows menu background `index` at once on top while the others fade out underneath.
    void SetCrossFade(int index);
    void SetGameBG(Color color);
    void SetGameBG(GameMode mode);
    Routine FadeAlpha(int index, float fromAlpha, float toAlpha);

    // Makes the in-game background: a hidden full-screen picture that moves with `camera`.
    void AttachInGameBackground(Node& camera);
    // Makes the menu backgrounds, one hidden full-screen picture per mode in the mode's colours, as the
    // children of `content` under `camera`.
    void AttachMenuBackgrounds(Node& camera);

    static void GameBG(GameMode mode) {
        if (Instance != nullptr) {
            Instance->SetGameBG(mode);
        }
    }

    static Color MenuTint(Color modeColor);

private:
    static SpriteRenderer& AddCover(Node& parent, const std::string& name);
    bool Known(int index, const char* what) const;
    void StopFade(size_t index);
    void Fade(size_t index, float fromAlpha, float toAlpha);

    // The fade running on each menu background, so a newer one replaces it instead of racing it.
    std::vector<RoutineId> fades_;
};
