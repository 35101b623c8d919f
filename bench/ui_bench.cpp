/*
 * Times two per-frame costs of an interface: finding what lies under a point, and turning images
 * into draw-list vertices. ButtonGrid builds the same scene for both, once before each timed loop.
 * The drawing benchmark calls Draw on the images directly, so walking the scene is not part of its
 * result.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_frame.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_input.h"

namespace {

// Finds no picture for any name, so the images can be drawn without painting an atlas first.
class NoSprites final : public SpriteSource {
public:
    const SpriteFrame* Find(std::string_view) const override { return nullptr; }
};

// A level select's worth of interface: 160 rounded buttons, eight across, inside a faded panel.
struct ButtonGrid {
    static constexpr int COUNT = 160;
    static constexpr int ACROSS = 8;

    // Must stay the first of these members: they are initialised in order of declaration, and
    // input is created in this game's scene.
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    UIInput* input = &game.scene().CreateNode("Event System").AddComponent<UIInput>();
    // Borrowed pointers to components in the game's scene, not to be used once game is gone.
    std::vector<UIImage*> images;

    ButtonGrid() {
        Node& panel = game.scene().CreateNode("Panel");
        panel.AddComponent<RectTransform>().Stretch();
        panel.AddComponent<CanvasGroup>().alpha = 0.9f;
        for (int i = 0; i < COUNT; ++i) {
            Node& node = game.scene().CreateNode("Level " + std::to_string(i + 1), &panel);
            auto& rect = node.AddComponent<RectTransform>();
            rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
            // Steps of 44 and 30 leave gaps of 4 between buttons of 40 by 26. For i = 9 the column
            // and row are both 1, which gives (68, -54).
            rect.anchoredPosition = {24.0f + 44.0f * static_cast<float>(i % ACROSS),
                                     -24.0f - 30.0f * static_cast<float>(i / ACROSS)};
            rect.sizeDelta = {40.0f, 26.0f};
            auto& image = node.AddComponent<UIImage>();
            image.type = UIImage::Type::Sliced;
            image.cornerRadius = 6.0f;
            node.AddComponent<Button>();
            images.push_back(&image);
        }
    }
};

// Goal: well under 100 µs, a small share of a 16 ms frame.
void HitTest160Buttons(benchmark::State& state) {
    ButtonGrid grid;
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.input->Raycast({200.0f, 300.0f}));
    }
    state.SetLabel("goal < 100 us");
}
BENCHMARK(HitTest160Buttons)->Unit(benchmark::kMicrosecond);

// Goal: well under 500 µs of draw-list work a frame.
void Draw160Buttons(benchmark::State& state) {
    ButtonGrid grid;
    NoSprites sprites;
    DrawList list;
    for (auto _ : state) {
        // Without this the list would grow with every pass instead of holding one frame.
        list.Clear();
        DrawContext context{list, sprites};
        for (const UIImage* image : grid.images) {
            image->Draw(context);
        }
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.SetLabel("goal < 500 us");
}
BENCHMARK(Draw160Buttons)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
