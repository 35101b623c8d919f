/*
 * Hides both pictures, then shows one at random, so whatever was visible before, at most one
 * remains.
 */
#include "menu/xmas_panel.h"

#include "platform/core/random.h"
#include "platform/scene/node.h"

void XmasPanel::OnEnable() {
    for (const Ref<Node>& obj : objs) {
        if (Node* picture = obj.Get()) {
            picture->SetActive(false);
        }
    }
    // The result is used as an index, so it has to be 0 or 1.
    const auto chosen = static_cast<size_t>(Random::Current().Range(0, static_cast<int>(objs.size())));
    if (Node* picture = objs[chosen].Get()) {
        picture->SetActive(true);
    }
}
