#include "economy/result_coin_overlay.h"

#include "hud/result_panel.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/node.h"

void ResultCoinOverlay::Reflect(FieldVisitor& visitor) {
    visitor.Field("content", content);
}

void ResultCoinOverlay::LateUpdate() {
    const bool resultShown = ResultPanel::Instance != nullptr && ResultPanel::Instance->IsShown();
    if (content && content->activeSelf() != resultShown) {
        content->SetActive(resultShown);
    }
}
