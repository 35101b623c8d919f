/*
 * Opens a notice and keeps the action that pays its reward until the player claims. SetUp fills
 * the texts and stores the action, replacing one still held; the button and the back key both end
 * in Claim, which runs it.
 */
#include "economy/reward_panel.h"

#include <utility>

#include "audio_fx/effect_manager.h"
#include "audio_fx/sound_manager.h"
#include "content/game_sprites.h"
#include "interface/interface_kit.h"
#include "localisation/language_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

constexpr Vec2 CARD_SIZE{300.0f, 300.0f};
constexpr float GLOW_SIZE = 150.0f;
constexpr float COIN_SIZE = 76.0f;
constexpr float PICTURE_Y = 72.0f;
constexpr float MESSAGE_Y = -22.0f;
constexpr Vec2 CLAIM_SIZE{190.0f, 56.0f};
constexpr float CLAIM_Y = -100.0f;

}  // namespace

void RewardPanel::SetUp(const std::string& notice, std::function<void()> claim) {
    Active();
    if (message) {
        message->text = notice;
    }
    if (claimText) {
        // Looked up again at each opening, so the label follows a language changed since Build.
        claimText->text = LanguageManager::LookUp("Claim_Text", "CLAIM");
    }
    call = std::move(claim);
    SoundManager::Play(SFX::success, SUCCESS_VOLUME);
    EffectManager::Fireworks();
}

void RewardPanel::Claim() {
    // The action is taken out and the panel closed before it runs. A second Claim then finds
    // nothing, and an action that calls SetUp again keeps its new notice open.
    auto claim = std::exchange(call, nullptr);
    Close();
    if (claim) {
        claim();
    }
}

void RewardPanel::Build(const InterfaceKit& kit) {
    Node& card = kit.DialogCard(node(), CARD_SIZE);
    kit.Image(card, "Glow", {{0.0f, PICTURE_Y}, {GLOW_SIZE, GLOW_SIZE}}, Look::GOLD, Sprites::STAR_GLOW);
    kit.Image(card, "Coin", {{0.0f, PICTURE_Y}, {COIN_SIZE, COIN_SIZE}}, Look::WHITE, Sprites::COIN);
    Text& text = kit.Label(card, "Message", {{0.0f, MESSAGE_Y}, {CARD_SIZE.x - 40.0f, 70.0f}}, "",
                           Look::BODY_SIZE, Look::INK);
    message = &text;
    LabelledButton claim = kit.TextButton(card, "Claim", {{0.0f, CLAIM_Y}, CLAIM_SIZE}, Look::GREEN,
                                          LanguageManager::LookUp("Claim_Text", "CLAIM"));
    claim.button.onClick.AddListener([this] { Claim(); });
    claimText = &claim.label;
}
