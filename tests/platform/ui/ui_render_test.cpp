/*
 * Renders one button to pixels and reads the colours back, covering the path from rect, image and
 * button state to the final picture. A frame is stepped before each render so that the button can
 * apply its state colour first.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "tests/platform/render/render_fixture.h"

// Drawn by the real software renderer: 540 by 960 pixels shows the 360 by 640 canvas at 1.5 pixels a unit.
TEST(UIRenderTest, AButtonIsDrawnInItsRectInItsStateColour) {
    RenderFixture frame;
    Node& node = frame.game.scene().CreateNode("Play");
    auto& rect = node.AddComponent<RectTransform>();
    // With its anchors left alone the offset counts from the canvas centre. In pixels the button
    // covers x 195 to 345 and y 285 to 375.
    rect.anchoredPosition = {0.0f, 100.0f};
    rect.sizeDelta = {100.0f, 60.0f};
    auto& image = node.AddComponent<UIImage>();
    image.type = UIImage::Type::Sliced;
    image.cornerRadius = 10.0f;
    image.color = {1.0f, 0.0f, 0.0f, 1.0f};
    auto& button = node.AddComponent<Button>();
    frame.game.Step(1.0 / 60.0);
    frame.Render();
    // The button's centre is canvas (180, 420): pixel (270, 330) counting from the top.
    EXPECT_EQ(frame.At(270, 330), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(frame.At(270, 270), (std::array<int, 4>{0, 0, 255, 255})) << "above the button";
    // The corner's arc is centred on pixel (210, 300) with a radius of 15, and this pixel is about
    // 17 away from it.
    EXPECT_EQ(frame.At(199, 286), (std::array<int, 4>{0, 0, 255, 255})) << "cut off by the rounded corner";

    button.interactable = false;
    frame.game.Step(1.0 / 60.0);
    frame.Render();
    const auto disabled = frame.At(270, 330);
    EXPECT_NEAR(disabled[0], 99, 3) << "half of the greyed red";
    EXPECT_EQ(disabled[1], 0);
    EXPECT_NEAR(disabled[2], 128, 3) << "half of the background through it";
}
