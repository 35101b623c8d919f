#pragma once

#include <array>

#include "base/game_mode.h"
#include "base/level_data.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

class ButtonViewProperties;
class CanvasGroup;
class LevelButtonManager;
class Text;
class UIImage;

// One pooled button of the level list: a rounded tile with the level's number, its stars, the crown of a
// chapter's last level and a lock while it is closed. It always shows the level of its place in the pool.
class LevelButton : public ComponentBase<LevelButton> {
public:
    // Sound of a press on a closed level.
    static constexpr float NOT_UNLOCKED_VOLUME = 0.2f;
    // Canvas units over which a button fades out as it rises to the top of the list's window.
    static constexpr float FADE_DISTANCE = 54.0f;

    // Set in the scene.
    Ref<Text> levelText;
    Ref<Text> statusText;
    Ref<UIImage> panel;
    Ref<UIImage> crow;
    std::array<Ref<Node>, 3> stars;
    // The row of star slots, shown on finished levels.
    Ref<Node> starRow;
    Ref<Node> lockIcon;
    Ref<CanvasGroup> group;

    // Kept by the code.
    Ref<Node> obj;
    LevelDataPtr levelData;
    int level = 0;
    GameMode mode = GameMode::MoveTheBox;
    Ref<LevelButtonManager> levelButtonManager;
    const ButtonViewProperties* viewProperties = nullptr;
    bool isUnlocked = false;
    bool isFinished = false;
    bool isSkipped = false;
    bool isFullyFinished = false;
    bool isInit = false;

    void Awake() override;

    void Init();
    void SetUp(LevelDataPtr data, LevelButtonManager& manager);
    // Repaints the button from the level's stored statistics.
    void UpdateInfo(const LevelData& data);
    // The button's press: an open level is chosen, a closed one refused.
    void Select();
    // Fades the button as its middle rises within FADE_DISTANCE of `windowTop` (canvas y).
    void SetBlur(float windowTop);
    void SetAlpha(float alpha);
    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }

private:
    void ShowCrown(bool shown, Color color);
};
