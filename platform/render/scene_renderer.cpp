/*
 * Turns a scene into device draw calls in two passes. Render first walks the node tree for active
 * renderers, lets each append to one shared draw list in its own units, and maps the new vertices
 * to pixels straight away. DrawBatches then sorts the batches, gathers neighbours of equal style
 * into the run buffers, and hands each run to the device through Flush.
 */
#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/text_engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace {

constexpr Color BARS{0.0f, 0.0f, 0.0f, 1.0f};

// Starts at `from` so that vertices mapped for earlier renderers are not transformed twice.
void MapVertices(std::vector<RenderVertex>& vertices, size_t from, const Affine2& toPixels) {
    for (size_t i = from; i < vertices.size(); ++i) {
        vertices[i].position = toPixels.Apply(vertices[i].position);
    }
}

}  // namespace

void SceneRenderer::Render(Scene& scene, RenderDevice& device, const SpriteSource& sprites, double time,
                           TextEngine* text) {
    const PixelSize output = device.OutputSize();
    const PixelRect viewport = Camera::ViewportFor(output);
    const Camera* camera = Camera::Main();
    // A clip left over from earlier drawing would keep the bars from reaching the target's edges.
    device.SetClip(std::nullopt);
    // Without bars the background covers everything; a software frame saves a whole fill.
    if (camera == nullptr || viewport != PixelRect{0, 0, output.width, output.height}) {
        device.Clear(BARS);
    }
    if (camera == nullptr) {
        // The flag is not reset when a camera returns, so the error is logged once per
        // SceneRenderer.
        if (!reportedNoCamera_) {
            reportedNoCamera_ = true;
            Log::Current().Error("The scene has no enabled camera; nothing is drawn");
        }
        return;
    }
    device.SetClip(viewport);
    device.Clear(camera->backgroundColor);

    renderers_.clear();
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        Collect(*scene.GetRoot(i));
    }
    const Affine2 worldToPixels = camera->WorldToPixelMatrix(viewport);
    const Affine2 canvasToPixels = Camera::CanvasToPixelMatrix(viewport);
    if (text != nullptr) {
        text->SetPixelsPerUnit(worldToPixels.Scale().x, canvasToPixels.Scale().x);
    }
    list_.Clear();
    DrawContext context{list_, sprites, text, time, Camera::CanvasSize(viewport)};
    for (const Renderer* renderer : renderers_) {
        // If the list holds 40 vertices and this renderer adds 4, only 40 to 43 are mapped with
        // its matrix.
        const size_t firstVertex = list_.vertices().size();
        renderer->Draw(context);
        MapVertices(list_.vertices(), firstVertex, renderer->screenSpace ? canvasToPixels : worldToPixels);
    }
    DrawBatches(device);
    device.SetClip(std::nullopt);
}

// Returning here also skips the whole subtree below the node.
void SceneRenderer::Collect(const Node& node) {
    if (!node.activeInHierarchy() || node.IsDestroyed()) {
        return;
    }
    for (const auto& component : node.components()) {
        if (const auto* renderer = dynamic_cast<const Renderer*>(component.get());
            renderer != nullptr && renderer->isActiveAndEnabled()) {
            renderers_.push_back(renderer);
        }
    }
    for (size_t i = 0; i < node.childCount(); ++i) {
        Collect(*node.GetChild(i));
    }
}

void SceneRenderer::DrawBatches(RenderDevice& device) {
    const auto& batches = list_.batches();
    // A batch knows only where its vertices start, so its end is the next batch's start: starts 0,
    // 4, 10 with 14 vertices give ends 4, 10, 14. This needs creation order, hence it comes before
    // the sort.
    vertexEnds_.resize(batches.size());
    for (size_t i = 0; i < batches.size(); ++i) {
        vertexEnds_[i] = i + 1 < batches.size() ? batches[i + 1].firstVertex : list_.vertices().size();
    }
    order_.resize(batches.size());
    std::iota(order_.begin(), order_.end(), size_t{0});
    // std::sort is not stable; the sequence number keeps batches with equal keys in the order they
    // were added.
    std::sort(order_.begin(), order_.end(), [&batches](size_t a, size_t b) {
        return std::tie(batches[a].key.sortingLayer, batches[a].key.sortingOrder, batches[a].sequence) <
               std::tie(batches[b].key.sortingLayer, batches[b].key.sortingOrder, batches[b].sequence);
    });
    runVertices_.clear();
    runIndices_.clear();
    const DrawList::Batch* style = nullptr;
    for (size_t index : order_) {
        const DrawList::Batch& batch = batches[index];
        // Skipped before the style check, so an empty batch does not split a run.
        if (batch.indexCount == 0) {
            continue;
        }
        if (style != nullptr && (batch.texture != style->texture || batch.blend != style->blend)) {
            Flush(device, *style);
        }
        style = &batch;
        // Indices count from their batch's first vertex; after 4 gathered vertices, index 2
        // becomes 6.
        const int base = static_cast<int>(runVertices_.size());
        runVertices_.insert(runVertices_.end(),
                            list_.vertices().begin() + static_cast<ptrdiff_t>(batch.firstVertex),
                            list_.vertices().begin() + static_cast<ptrdiff_t>(vertexEnds_[index]));
        for (size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            runIndices_.push_back(base + list_.indices()[i]);
        }
    }
    if (style != nullptr) {
        Flush(device, *style);
    }
}

void SceneRenderer::Flush(RenderDevice& device, const DrawList::Batch& style) {
    device.DrawTriangles(style.texture, runVertices_, runIndices_, style.blend);
    runVertices_.clear();
    runIndices_.clear();
}
