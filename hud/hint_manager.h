#pragma once

#include <cstdint>

#include "base/i_hint_counter.h"
#include "base/singleton_component.h"
#include "platform/scene/ref.h"

class LevelMap;

// Hint and skip counters and their use: a hint bought reveals one more cut of the level's solution (free
// once every cut is revealed), a skip finishes the level at once without stars.
class HintManager : public ComponentBase<HintManager, SingletonComponent<HintManager>>, public IHintCounter {
public:
    static constexpr float HINT_VOLUME = 0.45f;

    // Copies of the stored counts, read again before every use.
    int32_t totalHint = 0;
    int32_t totalSkip = 0;
    // The level map of the last use.
    Ref<LevelMap> selectedLevelMap;

    // The hint manager itself; IHintCounter::Instance is the same object seen by the prizes.
    using SingletonComponent<HintManager>::Instance;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    // Reveals one more cut of `map`'s hint for one hint, or shows it again for free when every cut is out.
    // False, charging nothing, without a map, without hints left or when nothing could be shown.
    virtual bool UseHint(LevelMap* map);
    // Shows the hint of the level in play; `ad` first reveals one more cut.
    bool OnHint(bool ad);
    // Skips the level of `map` for one skip; false without a map or without skips left.
    virtual bool UseSkip(LevelMap* map);
    // Finishes the level in play as skipped.
    void OnSkip();
    void GetMoreHint(int amount) override;
    void GetMoreSkip(int amount) override;
    // Offers a hint or a skip to a player who keeps retrying.
    virtual void ShowStuck();

    static void Stuck() {
        if (Instance != nullptr) {
            Instance->ShowStuck();
        }
    }

private:
    static void RefreshBadges();
};
