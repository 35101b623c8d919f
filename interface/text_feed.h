#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

// Keeps the interface text on its node showing what `read` gives, for labels that mirror a value the game
// keeps elsewhere (a statistic, a countdown, a dialog's message).
class TextFeed : public ComponentBase<TextFeed> {
public:
    std::function<std::string()> read;

    void LateUpdate() override;
};
