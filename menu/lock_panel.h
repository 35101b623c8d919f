#pragma once

#include "base/game_mode.h"
#include "base/i_on_purchased.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

class CanvasGroup;
class Text;
class UIImage;

// The header of one chapter of the level list (its name and stars) and, while the chapter is closed, the
// lock over its levels with the coin price and a buy button.
class LockPanel : public ComponentBase<LockPanel>, public IOnPurchased {
public:
    static constexpr float HIDE_SECONDS = 0.6f;
    // How much the lock grows each frame while it fades away.
    static constexpr float HIDE_GROWTH = 0.003f;
    static constexpr int REFUSAL_VIBRATION_MS = 25;

    // The price of opening chapter `chapter` (counted from 0) of `mode` early.
    static int ChapterPrice(int chapter, GameMode mode);

    // Set in the scene.
    Ref<Node> holder;
    Ref<Node> holder2;
    Ref<CanvasGroup> holderGroup;
    Ref<UIImage> btnImg;
    Ref<Text> priceText;
    Ref<Text> chapterNameText;
    Ref<Text> totalMedalText;

    // Kept by the code.
    Ref<Node> obj;
    int currentChapter = 0;
    GameMode currentMode = GameMode::MoveTheBox;
    int price = 0;
    bool isUnlocked = false;
    bool isPurchased = false;

    void Awake() override;

    void SetUp(int chapter, GameMode mode, bool unlocked);
    // The buy button: pays for the chapter when the player has the coins.
    void Purchase();
    void OnPurchased() override;
    void OnCancelled() override {}
    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }

private:
    Routine HideLock();
    void RestoreLock();

    RoutineId hideRoutine_ = 0;
};
