/*
 * Stacks a white circle, a smaller coloured one and a number in one box, and returns references to
 * the parts the caller updates.
 */
#include "interface/count_badge.h"

#include "interface/interface_kit.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

CountBadge CountBadge::Build(const InterfaceKit& kit, Node& parent, const std::string& name, Vec2 position,
                             Color color) {
    Node& badge = kit.Box(parent, name, {position, {SIZE, SIZE}});
    kit.Rounded(badge, "Rim", {{0.0f, 0.0f}, {SIZE, SIZE}}, Look::WHITE, SIZE * 0.5f);
    // The disc is 24 - 4 = 20 across, which leaves a rim of 2 all round; a radius of half the size
    // makes each square a circle.
    const float inner = SIZE - 4.0f;
    UIImage& disc = kit.Rounded(badge, "Disc", {{0.0f, 0.0f}, {inner, inner}}, color, inner * 0.5f);
    Text& count = kit.Label(badge, "Count", {{0.0f, 0.5f}, {inner - 2.0f, inner - 2.0f}}, "0",
                            Look::SMALL_SIZE, Look::WHITE);
    return {badge, disc, count};
}
