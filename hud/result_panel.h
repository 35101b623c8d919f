#pragma once

#include <string>
#include <vector>

#include "base/game_mode.h"
#include "base/i_cleanable.h"
#include "base/i_on_purchased.h"
#include "base/i_on_watch_ad.h"
#include "base/singleton_component.h"
#include "interface/panel.h"
#include "platform/core/vec2.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"

class IGameFlow;
class GiftBox;
class Text;

// The level result: medals for the stars, the payout as flying coins, the multiply offer and the buttons
// to go on or try again.
class ResultPanel : public ComponentBase<ResultPanel, SingletonComponent<ResultPanel, Panel>>,
                    public ICleanable,
                    public IOnPurchased,
                    public IOnWatchAd {
public:
    // The result panel itself; IOnWatchAd::Instance is the same object seen by the video service.
    using SingletonComponent<ResultPanel, Panel>::Instance;

    void Awake() override;
    void OnDestroy() override;

    static constexpr float MEDAL_DELAY = 0.8f;
    static constexpr float MEDAL_SOUND_LEAD = 0.06f;
    static constexpr float MEDAL_GAP = 0.34f;
    static constexpr float MEDAL_START_SCALE = 2.0f;
    static constexpr float MEDAL_EASE = 0.2f;
    static constexpr float PAYOUT_DELAY = 0.3f;
    static constexpr float PAYOUT_SETTLE = 0.5f;
    // Where the coins take off, in the panel's space: the coin amounts.
    static constexpr Vec2 COIN_FLIGHT_FROM{-41.0f, -91.0f};
    // An offer of this or more is added to the bonus; below it, it multiplies the payout.
    static constexpr int ADDEND_FROM = 10;

    // What the multiply button offers: its sign ("X" or "+") and number.
    struct MultiplyOffer {
        std::string sign;
        int number;
    };
    struct Payout {
        int coin;
        int bonus;
    };

    Ref<Text> congratText;
    Ref<Text> nextLevelText;
    Ref<Text> coinText;
    Ref<Text> bonusCoinText;
    Ref<Text> doubleCoinText;
    // One per star, in order.
    std::vector<Ref<Node>> medals;
    Ref<Node> doubleCoinButton;
    // Stands in the offer's place once the offer has been taken; hidden with it when there is nothing to
    // multiply.
    Ref<Node> multipliedNote;
    Ref<GiftBox> gift;

    // The amounts of the last payout: the result's, and after a multiply the extra ones.
    int coin = 0;
    int bonus = 0;
    int coinMultiply = 2;
    // The buttons are accepted.
    bool canPress = true;
    // A button has been used: the medals stop and the panel is on its way out.
    bool press = false;
    int currentLevel = 0;

    // The offer for a level of `mode`, drawn with `r` in [0, 1].
    static MultiplyOffer OfferFor(GameMode mode, float r);
    // What a watched video adds to a payout of `coin` and `bonus` with the offer `multiply`.
    static Payout ExtraPayout(int coin, int bonus, int multiply);

    // Fills and starts the panel for `level`, paying `coin` for the stars and `bonus` for the rest.
    virtual void SetUp(int level, int coin, int bonus, int totalStar);

    void Active() override;
    void Back() override { PlayClose(); }
    void Close() override;
    // The back key goes on to the next level.
    void OnBack() override;
    void Clean() override;
    // Closed before a payout took off: the coins are paid all the same.
    void OnDisable() override;

    void NextLevel();
    void Retry();
    // Offers a rewarded video that multiplies the payout.
    void MultiplyCoin();
    // A free-hint video was watched: the buttons work again and the player goes on.
    void OnWatchAd() override;
    void OnPurchased() override { OnMultiplyCoin(); }
    void OnCancelled() override {}

private:
    void ShowCongratulation(int totalStar);
    void ShowOffer();
    void OnMultiplyCoin();
    // Leaves the panel once and runs `step` of the in-game flow; `byButton` closes with a click.
    void Leave(void (IGameFlow::*step)(), bool byButton);
    Routine MedalSequence(int totalStar);
    Routine PopMedal(Ref<Node> medal);
    Routine PayOut(int coinAmount, int bonusAmount);
    static void Pay(int amount);

    // Coins of payouts still waiting to take off.
    int unpaid_ = 0;
};
