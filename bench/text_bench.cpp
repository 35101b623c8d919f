#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/text_engine.h"

namespace {

// About 200 characters of tagged German, as a tutorial or a reward panel shows it.
const std::string PARAGRAPH =
    "Du hast die heutige <color=#49AFE3>Herausforderung</color> geschafft!-n-Komm morgen für die nächste "
    "wieder. <size=1.2>Schneide</size> jede Kiste mit <b>einem</b> Strich, sammle alle Sterne und "
    "verdiene Münzen für neue Effekte. Viel Spaß beim Spielen!";

// Takes every texture and keeps none of it: the cost measured is the engine's, not a GPU upload.
class DiscardingDevice : public RenderDevice {
public:
    PixelSize OutputSize() const override { return {1080, 1920}; }
    TextureId CreateTexture(PixelSize, std::span<const uint32_t>) override { return ++lastId_; }
    void UpdateTexture(TextureId, PixelRect, std::span<const uint32_t>) override {}
    void DestroyTexture(TextureId) override {}
    void SetClip(std::optional<PixelRect>) override {}
    void Clear(Color) override {}
    void DrawTriangles(TextureId, std::span<const RenderVertex>, std::span<const int>, BlendMode) override {}
    void Present() override {}
    std::vector<uint32_t> ReadPixels() override { return {}; }

private:
    TextureId lastId_ = 0;
};

TextStyle PanelStyle() {
    TextStyle style;
    style.size = 20.0f;
    style.horizontal = HorizontalAlignment::Center;
    style.vertical = VerticalAlignment::Middle;
    style.box = {300.0f, 200.0f};
    style.wrapWidth = 300.0f;
    return style;
}

// Goal: a paragraph laid out and turned into quads every frame costs well under a millisecond.
void ParagraphWarmCache(benchmark::State& state) {
    DiscardingDevice device;
    TextEngine engine(&device);
    engine.SetLanguage("DE");
    const TextStyle style = PanelStyle();
    DrawList list;
    engine.AddToDrawList(list, engine.Layout(PARAGRAPH, style, 3.0f), {}, {});
    for (auto _ : state) {
        list.Clear();
        const TextLayoutResult layout = engine.Layout(PARAGRAPH, style, 3.0f);
        engine.AddToDrawList(list, layout, {}, {});
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.SetLabel("goal <= 100 us");
}
BENCHMARK(ParagraphWarmCache)->Unit(benchmark::kMicrosecond);

// The same paragraph fitted into its box by auto-size, as interface labels do.
void ParagraphAutoSized(benchmark::State& state) {
    DiscardingDevice device;
    TextEngine engine(&device);
    engine.SetLanguage("DE");
    TextStyle style = PanelStyle();
    style.autoSize = AutoSize{8.0f, 40.0f};
    engine.Layout(PARAGRAPH, style, 3.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.Layout(PARAGRAPH, style, 3.0f).quads.data());
    }
}
BENCHMARK(ParagraphAutoSized)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
