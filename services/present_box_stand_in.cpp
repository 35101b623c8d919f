/*
 * Shows a present dialog with one text row per prize. Build makes the panel once and leaves it
 * inactive; each SetUp call then fills the row given by its place, and the first one opens the
 * panel. The claim button leads through Close to Hide, and disabling the panel hides the rows
 * again.
 */
#include "services/present_box_stand_in.h"

#include <string>

#include "audio_fx/sound_manager.h"
#include "content/game_sprites.h"
#include "interface/back_button.h"
#include "interface/interface_kit.h"
#include "localisation/language_manager.h"
#include "localisation/localized_label.h"
#include "platform/anim/animator.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

constexpr float POP_UP_VOLUME = 0.5f;
// Tall enough for a line per prize between the present and the claim button.
constexpr Vec2 CARD_SIZE{280.0f, 380.0f};
constexpr float PRESENT_Y = 46.0f;
constexpr float FIRST_PRIZE_Y = -34.0f;
constexpr float PRIZE_PITCH = 30.0f;

// Looks up the prize's name for this amount. Coin leaves the switch and shares the final return
// with any value outside the listed cases.
std::string PrizeName(PrizeType type, int amount) {
    switch (type) {
        case PrizeType::Hint:
            return LanguageManager::LookUpCount("Prize_Hint_Text", amount, "HINTS");
        case PrizeType::Skip:
            return LanguageManager::LookUpCount("Prize_Skip_Text", amount, "SKIPS");
        case PrizeType::Spin:
            return LanguageManager::LookUpCount("Prize_Spin_Text", amount, "SPINS");
        case PrizeType::Coin:
            break;
    }
    return LanguageManager::LookUpCount("Coin_Text", amount, "COINS");
}

}  // namespace

void PresentBoxStandIn::SetUp(int amount, PrizeType type, int place) {
    SoundManager::Play(SFX::presentAppear, 1.0f);
    PresentBox::SetUp(amount, type, place);
    // A place without a row, such as -1, writes no text, but the base class still receives the
    // prize and the panel still opens.
    if (place >= 0 && place < static_cast<int>(slotTexts.size()) && slotTexts[place]) {
        slotTexts[place]->text = "+" + std::to_string(amount) + " " + PrizeName(type, amount);
        slotTexts[place]->node().SetActive(true);
    }
    // Several prizes can be set up in a row: only the call that finds the panel inactive plays the
    // opening sound and registers with the back button, so later ones just add their rows.
    if (!node().activeSelf()) {
        SoundManager::Play(SFX::popUpOpen, POP_UP_VOLUME);
        node().SetActive(true);
        BackButton::Register(*this);
    }
}

void PresentBoxStandIn::Close() {
    BackButton::Pop(*this);
    Hide();
}

void PresentBoxStandIn::Hide() {
    SoundManager::Play(SFX::popUpClose, POP_UP_VOLUME);
    BackButton::Release();
    // With a running animator only the trigger is set and the node is still active on return;
    // otherwise it is switched off at once.
    if (auto* animator = GetComponent<Animator>(); animator != nullptr && animator->isActiveAndEnabled()) {
        animator->SetTrigger("Close");
    } else {
        node().SetActive(false);
    }
}

// Rows are hidden here so that the next opening shows only the prizes set up for it, not those
// left from the last one.
void PresentBoxStandIn::OnDisable() {
    for (const Ref<Text>& slot : slotTexts) {
        if (slot) {
            slot->node().SetActive(false);
        }
    }
}

PresentBoxStandIn& PresentBoxStandIn::Build(const InterfaceKit& kit, Node& parent) {
    Node& panel = kit.Cover(parent, "Present Box");
    Node& card = kit.DialogCard(panel, CARD_SIZE);
    auto& box = panel.AddComponent<PresentBoxStandIn>();
    kit.CardTitle(card, "").node().AddComponent<LocalizedLabel>().key = "PresentBox_Title_Text";
    kit.Image(card, "Present", {{0.0f, PRESENT_Y}, {110.0f, 110.0f}}, Look::WHITE, Sprites::GIFT);
    for (size_t slot = 0; slot < box.slotTexts.size(); ++slot) {
        // Rows go downwards from FIRST_PRIZE_Y: slot 0 at -34, slot 1 at -64, slot 2 at -94.
        box.slotTexts[slot] =
            &kit.Label(card, "Prize " + std::to_string(slot),
                       {{0.0f, FIRST_PRIZE_Y - PRIZE_PITCH * static_cast<float>(slot)}, {240.0f, 30.0f}}, "",
                       Look::HEADING_SIZE, Look::INK);
    }
    LabelledButton claim =
        kit.TextButton(card, "Claim Gift", {{0.0f, 44.0f}, {180.0f, 52.0f}, {0.5f, 0.0f}}, Look::GREEN, "");
    claim.label.node().AddComponent<LocalizedLabel>().key = "PresentBox_Claim_Text";
    // The handler holds a Ref and tests it, so a press does nothing once the box is gone.
    claim.button.onClick.AddListener([target = Ref<PresentBoxStandIn>(box)] {
        if (target) {
            target->Close();
        }
    });
    // SetUp opens the box only when it finds the panel inactive, so it has to start that way.
    panel.SetActive(false);
    return box;
}
