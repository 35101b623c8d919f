/*
 * Shows the balance and animates its changes. A panel registers with the manager in Awake and
 * takes its first text in Start without a pop; after that the manager calls UpdateCoin, which sets
 * the text and starts the swell. Build lays out the parts and connects the text and the swelling
 * node.
 */
#include "economy/coin_panel.h"

#include <cmath>

#include "content/game_sprites.h"
#include "economy/coin_manager.h"
#include "interface/interface_kit.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace {

constexpr Color PILL = Color::FromBytes(0x0E, 0x1B, 0x33, 0xE6);
constexpr Color PILL_RIM = Color::FromBytes(0x3A, 0x5C, 0x94);
constexpr float RIM = 2.0f;
constexpr float DIGIT_SIZE = 19.0f;

}  // namespace

void CoinPanel::Reflect(FieldVisitor& visitor) {
    visitor.Field("coinText", coinText);
    visitor.Field("popPart", popPart);
}

void CoinPanel::Awake() {
    // Without a manager the counter still shows the stored balance, but receives no later updates.
    if (CoinManager::Instance != nullptr) {
        CoinManager::Instance->Register(*this);
    }
}

void CoinPanel::Start() {
    if (coinText) {
        coinText->text = CoinManager::CounterText(CoinManager::Coins());
    }
}

void CoinPanel::UpdateCoin(const std::string& text) {
    if (coinText) {
        coinText->text = text;
    }
    CoinEffect();
}

void CoinPanel::CoinEffect() {
    // A hidden counter skips only the animation; UpdateCoin has already set its text.
    if (!node().activeInHierarchy()) {
        return;
    }
    // A pop still running is stopped first, or two routines would write the same scale on
    // alternate steps.
    StopRoutine(pop_);
    pop_ = StartRoutine(DoEffect());
}

// The scale is a sine arch plus 0.34: the first steps give about 1.23 and 1.33, and the last is
// near 1.05, so the size is set back to exactly 1 afterwards. The part is checked again each frame
// because it may vanish during a wait.
Routine CoinPanel::DoEffect() {
    float angle = POP_START_ANGLE;
    while (angle < POP_END_ANGLE) {
        angle += POP_ANGLE_STEP;
        const float scale = std::sin(angle) + POP_LIFT;
        if (popPart) {
            popPart->transform().SetLocalScale({scale, scale});
        }
        co_await Wait::frame();
    }
    if (popPart) {
        popPart->transform().SetLocalScale({1.0f, 1.0f});
    }
}

CoinPanel& CoinPanel::Build(const InterfaceKit& kit, Node& parent, const Place& place) {
    Node& counter = kit.Box(parent, "Coin Counter", place);
    // Scaling happens on this inner node, which leaves the counter's own placement untouched.
    Node& pop = kit.Box(counter, "Pop", {{0.0f, 0.0f}, place.size});
    const float height = place.size.y;
    kit.Rounded(pop, "Rim", {{0.0f, 0.0f}, place.size}, PILL_RIM, height * 0.5f, true);
    // Inset by RIM on each side, with the corner radius reduced by as much to keep the border
    // even: at height 38 the radii are 19 and 17.
    kit.Rounded(pop, "Pill", {{0.0f, 0.0f}, place.size - Vec2{RIM * 2.0f, RIM * 2.0f}}, PILL,
                height * 0.5f - RIM);
    // For a height of 38 the coin is 44 wide and centred 14 from the left end, so it overhangs the
    // pill by 8.
    const float coinSize = height + 6.0f;
    kit.Image(pop, "Coin", {{coinSize * 0.5f - 8.0f, 0.0f}, {coinSize, coinSize}, {0.0f, 0.5f}}, Look::WHITE,
              Sprites::COIN);
    const float textWidth = place.size.x - coinSize - 4.0f;
    Text& text =
        kit.Label(pop, "Coin Text",
                  {{-textWidth * 0.5f - height * 0.3f, 1.0f}, {textWidth, height - 6.0f}, {1.0f, 0.5f}},
                  CoinManager::CounterText(CoinManager::Coins()), DIGIT_SIZE, Look::WHITE);
    text.horizontal = HorizontalAlignment::Right;

    auto& panel = counter.AddComponent<CoinPanel>();
    panel.coinText = &text;
    panel.popPart = &pop;
    return panel;
}
