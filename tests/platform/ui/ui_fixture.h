/*
 * Gives the interface tests a running game, helpers that build nodes with rects, and a pointer
 * they can script. Each pointer helper changes the pointer and then steps one frame, so its effect
 * can be checked as soon as it returns.
 */
#pragma once

#include <string>

#include "platform/engine/game.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_input.h"

// A headless game with an event system, stepped at 1/60 s, and boxes placed by their centre and size on
// the canvas (360 by 640 in tests).
struct UIFixture {
    static constexpr double FRAME = 1.0 / 60.0;

    // Declared before input, whose initialiser creates a node in this game's scene.
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    UIInput* input = &game.scene().CreateNode("Event System").AddComponent<UIInput>();

    Node& Box(const std::string& name, Vec2 centre, Vec2 size, Node* parent = nullptr) {
        Node& box = game.scene().CreateNode(name, parent);
        auto& rect = box.AddComponent<RectTransform>();
        // Both anchors sit at the parent's lower left corner, so a position counts from there and
        // the size does not depend on the parent's.
        rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
        rect.anchoredPosition = centre;
        rect.sizeDelta = size;
        return box;
    }
    UIImage& ImageBox(const std::string& name, Vec2 centre, Vec2 size, Node* parent = nullptr) {
        return Box(name, centre, size, parent).AddComponent<UIImage>();
    }
    Button& ButtonBox(const std::string& name, Vec2 centre, Vec2 size, Node* parent = nullptr) {
        UIImage& image = ImageBox(name, centre, size, parent);
        return image.node().AddComponent<Button>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            game.Step(FRAME);
        }
    }
    // Adding 0.5 rounds to the nearest frame: 0.15 s gives 9 even if the division comes out just
    // under it.
    void Run(double seconds) { Step(static_cast<int>(seconds / FRAME + 0.5)); }
    void Press(Vec2 at) {
        game.pointer().Press(at);
        Step();
    }
    void MoveTo(Vec2 at) {
        game.pointer().MoveTo(at);
        Step();
    }
    void Release() {
        game.pointer().Release();
        Step();
    }
    void Tap(Vec2 at) {
        // Press and release fall in separate frames, so the interface sees the pointer down for
        // one whole step.
        Press(at);
        Release();
    }
};
