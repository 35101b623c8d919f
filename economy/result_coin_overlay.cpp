/*
 * Copies the result panel's own active flag onto the content in every LateUpdate.
 */
#include "economy/result_coin_overlay.h"

#include "platform/scene/field_visitor.h"
#include "platform/scene/node.h"

void ResultCoinOverlay::Reflect(FieldVisitor& visitor) {
    visitor.Field("content", content);
    visitor.Field("resultPanel", resultPanel);
}

void ResultCoinOverlay::LateUpdate() {
    const bool resultShown = resultPanel && resultPanel->activeSelf();
    // SetActive is called only on a change; a missing panel counts as closed.
    if (content && content->activeSelf() != resultShown) {
        content->SetActive(resultShown);
    }
}
