/*
 * Runs the result screen after a level. SetUp stores the amounts, draws a multiply offer and
 * starts two routines side by side, one for the medals and one for the payout. `canPress` guards
 * the buttons, and `press` tells the running routines that the player has left. Coins waiting to
 * take off are counted in `unpaid_`, so OnDisable can still pay them. A reward for the multiply
 * offer comes back through OnPurchased and starts a second payout with just the extra coins.
 */
#include "hud/result_panel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "audio_fx/effect_manager.h"
#include "audio_fx/sound_manager.h"
#include "base/i_game_flow.h"
#include "economy/coin_manager.h"
#include "economy/gift_box.h"
#include "economy/reward_effect.h"
#include "interface/back_button.h"
#include "localisation/format_text.h"
#include "localisation/language_manager.h"
#include "platform/core/random.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "services/analytics_manager.h"
#include "services/master_control.h"

namespace {

constexpr std::array<SFX, 3> MEDAL_SOUNDS = {SFX::star1, SFX::star2, SFX::star3};
constexpr float MEDAL_VOLUME = 0.29f;
constexpr float WIN_VOLUME = 0.24f;
constexpr float CLAP_VOLUME = 0.8f;
// Beyond the first level the clapping is a treat for some wins only.
constexpr float CLAP_CHANCE_ABOVE = 0.7f;

void Show(const Ref<Text>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

// Empty pieces are dropped: "A--B-" gives "A" and "B", and an empty text gives no pieces. Taking
// the smaller of the find result and the size ends the last piece at the end of the text.
std::vector<std::string> SplitAtDashes(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t dash = std::min(text.find('-', start), text.size());
        if (dash > start) {
            pieces.emplace_back(text.substr(start, dash - start));
        }
        start = dash + 1;
    }
    return pieces;
}

// Without a level in play this falls back to a mode that gets a factor and not an addend.
GameMode ModeInPlay() {
    const IGameFlow* flow = IGameFlow::Instance;
    return flow != nullptr && flow->selectedLevelData != nullptr ? flow->selectedLevelData->mode
                                                                 : GameMode::MoveTheBox;
}

}  // namespace

// With an even draw the chances are 15%, 15%, 10% and 60% for the last number. Factors must stay
// below ADDEND_FROM and addends at or above it, since later code tells them apart by the number
// alone.
ResultPanel::MultiplyOffer ResultPanel::OfferFor(GameMode mode, float r) {
    if (mode == GameMode::challenge) {
        return {"+", r < 0.15f ? 15 : r < 0.3f ? 20 : r < 0.4f ? 25 : 10};
    }
    return {"X", r < 0.15f ? 3 : r < 0.3f ? 4 : r < 0.4f ? 5 : 2};
}

// The plain payout is made separately, so a factor counts one less: 20 coins and 5 bonus at 3 give
// 40 and 10 extra. An offer of 15 gives 0 and 15.
ResultPanel::Payout ResultPanel::ExtraPayout(int coinAmount, int bonusAmount, int multiply) {
    if (multiply >= ADDEND_FROM) {
        return {0, multiply};
    }
    return {(multiply - 1) * coinAmount, (multiply - 1) * bonusAmount};
}

void ResultPanel::SetUp(int level, int coinAmount, int bonusAmount, int totalStar) {
    EffectManager::Fireworks();
    press = false;
    canPress = true;
    coin = coinAmount;
    bonus = bonusAmount;
    SoundManager::Play(SFX::win, WIN_VOLUME);
    // A draw above 0.7 claps, so about three wins in ten.
    if (level == 1 || Random::Current().Value() > CLAP_CHANCE_ABOVE) {
        SoundManager::Play(SFX::clap, CLAP_VOLUME);
    }
    ShowCongratulation(totalStar);
    Show(nextLevelText,
         FormatText(LanguageManager::LookUp("level_Text", "LEVEL") + " {0}", {std::to_string(level)}));
    // Reads `coin` and `bonus`, so it must come after they are set.
    ShowOffer();
    StartRoutine(MedalSequence(totalStar));
    Show(coinText, std::to_string(coin));
    Show(bonusCoinText, std::to_string(bonus));
    currentLevel = level;
    if (gift) {
        gift->UpdateProgress();
    }
    StartRoutine(PayOut(coin, bonus));
}

void ResultPanel::ShowCongratulation(int totalStar) {
    const std::string key = "Result_Congrat" + std::to_string(totalStar) + "_Text";
    // One translation can hold several phrases parted by dashes, and one of them is picked at
    // random.
    const std::vector<std::string> pieces = SplitAtDashes(LanguageManager::LookUp(key, "WELL DONE"));
    if (!pieces.empty()) {
        Show(congratText,
             pieces[static_cast<size_t>(Random::Current().Range(0, static_cast<int>(pieces.size())))]);
    }
}

void ResultPanel::ShowOffer() {
    const MultiplyOffer offer = OfferFor(ModeInPlay(), Random::Current().Value());
    // A factor of nothing pays nothing: a result without coins offers no video for them.
    const Payout extra = ExtraPayout(coin, bonus, offer.number);
    const bool worthWatching = extra.coin + extra.bonus > 0;
    if (doubleCoinButton) {
        doubleCoinButton->SetActive(worthWatching);
    }
    if (multipliedNote) {
        multipliedNote->SetActive(worthWatching);
    }
    Show(doubleCoinText,
         offer.sign + std::to_string(offer.number) + " " + LanguageManager::LookUp("Coin_Text", "COINS"));
    coinMultiply = offer.number;
}

void ResultPanel::Active() {
    BackButton::Register(*this);
    node().SetActive(true);
}

void ResultPanel::Close() {
    SoundManager::Play(SFX::clickSFX, 1.0f);
    PlayClose();
    BackButton::Pop(*this);
}

// Goes through Back and not Close, so there is no click sound and no BackButton::Pop here.
void ResultPanel::OnBack() {
    Leave(&IGameFlow::NextLevel, false);
}

void ResultPanel::Clean() {
    press = false;
    canPress = true;
}

void ResultPanel::OnDisable() {
    Pay(unpaid_);
    unpaid_ = 0;
}

void ResultPanel::Pay(int amount) {
    if (amount <= 0) {
        return;
    }
    if (RewardEffect::Instance != nullptr) {
        RewardEffect::Instance->SetUp(amount, PrizeType::Coin, COIN_FLIGHT_FROM, true);
    } else {
        CoinManager::Add(amount);
    }
}

void ResultPanel::NextLevel() {
    Leave(&IGameFlow::NextLevel, true);
}

void ResultPanel::Retry() {
    Leave(&IGameFlow::Retry, true);
}

void ResultPanel::Leave(void (IGameFlow::*step)(), bool byButton) {
    if (!canPress) {
        return;
    }
    // Locked before anything else runs, so a second press cannot start another step.
    canPress = false;
    if (byButton) {
        Close();
    } else {
        Back();
    }
    if (IGameFlow* flow = IGameFlow::Required("the result panel")) {
        (flow->*step)();
    }
    press = true;
}

void ResultPanel::MultiplyCoin() {
    if (!canPress) {
        return;
    }
    AnalyticsManager::PressAd("MULTIPLYCOIN");
    if (MasterControl::Instance != nullptr) {
        // The panel passes itself as the receiver of the reward; its OnPurchased leads to
        // OnMultiplyCoin.
        MasterControl::Instance->ShowRewardedAd(RewardType::DoubleCoin, this);
    }
}

void ResultPanel::Awake() {
    SingletonComponent::Awake();
    IOnWatchAd::Register(this);
}

void ResultPanel::OnDestroy() {
    SingletonComponent::OnDestroy();
    IOnWatchAd::Unregister(this);
}

void ResultPanel::OnWatchAd() {
    // Leave does nothing while this is false, so it has to be set before NextLevel.
    canPress = true;
    NextLevel();
}

void ResultPanel::OnMultiplyCoin() {
    if (doubleCoinButton) {
        doubleCoinButton->SetActive(false);
    }
    // The labels show the new totals and must be worked out before `coin` and `bonus` are
    // overwritten with the extra. For 20 and 5 at 3 they read 60 and 15, while 40 + 10 = 50 is
    // paid on top of the first 25.
    if (coinMultiply < ADDEND_FROM) {
        Show(coinText, std::to_string(coinMultiply * coin));
        Show(bonusCoinText, std::to_string(coinMultiply * bonus));
    } else {
        Show(bonusCoinText, std::to_string(bonus + coinMultiply));
    }
    const Payout extra = ExtraPayout(coin, bonus, coinMultiply);
    coin = extra.coin;
    bonus = extra.bonus;
    StartRoutine(PayOut(coin, bonus));
}

Routine ResultPanel::MedalSequence(int totalStar) {
    for (const Ref<Node>& medal : medals) {
        if (medal) {
            medal->SetActive(false);
        }
    }
    co_await Wait::seconds(MEDAL_DELAY);
    // The smallest of the three keeps the index inside both the medals and the sounds.
    const int shown =
        std::min({totalStar, static_cast<int>(medals.size()), static_cast<int>(MEDAL_SOUNDS.size())});
    for (int i = 0; i < shown && !press; ++i) {
        SoundManager::Play(MEDAL_SOUNDS[static_cast<size_t>(i)], MEDAL_VOLUME);
        co_await Wait::seconds(MEDAL_SOUND_LEAD);
        if (press) {
            co_return;
        }
        StartRoutine(PopMedal(medals[static_cast<size_t>(i)]));
        // Waits frame by frame and not in one go, so a press ends the gap at once. With the sound
        // lead, medals follow each other about 0.4 seconds apart.
        for (float left = MEDAL_GAP; left > 0.0f && !press;) {
            co_await Wait::frame();
            left -= scene().clock().deltaTime();
        }
    }
}

// Takes the Ref by value, so the routine keeps its own copy across its waits.
Routine ResultPanel::PopMedal(Ref<Node> medal) {
    if (!medal) {
        co_return;
    }
    auto* group = medal->GetComponent<CanvasGroup>();
    if (group == nullptr) {
        group = &medal->AddComponent<CanvasGroup>();
    }
    group->alpha = 0.0f;
    medal->transform().SetLocalScale({MEDAL_START_SCALE, MEDAL_START_SCALE});
    medal->SetActive(true);
    // Each frame covers a fifth of the way left: 2, 1.8, 1.64 and so on, until the eighth step
    // falls below 1.2 and the end values are set directly. The medal is tested again each round
    // because it may be gone after a wait.
    while (medal && medal->transform().localScale().x > 1.0f + MEDAL_EASE) {
        const Vec2 scale = medal->transform().localScale();
        medal->transform().SetLocalScale(scale + (Vec2{1.0f, 1.0f} - scale) * MEDAL_EASE);
        group->alpha += (1.0f - group->alpha) * MEDAL_EASE;
        co_await Wait::frame();
    }
    if (medal) {
        medal->transform().SetLocalScale({1.0f, 1.0f});
        group->alpha = 1.0f;
    }
}

Routine ResultPanel::PayOut(int coinAmount, int bonusAmount) {
    const int amount = coinAmount + bonusAmount;
    // Added and subtracted, not assigned, because the multiplied payout can overlap the first one.
    unpaid_ += amount;
    co_await Wait::seconds(PAYOUT_DELAY);
    // Taken off before paying, so a later OnDisable does not pay the same coins again.
    unpaid_ -= amount;
    Pay(amount);
    co_await Wait::seconds(PAYOUT_SETTLE);
    // Once the player has left, the buttons stay locked.
    if (!press) {
        canPress = true;
    }
}
