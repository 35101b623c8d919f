/*
 * Blends a colour towards white or black.
 */
#include "level/objects/view_drawing.h"

#include "platform/render/color_math.h"

namespace ViewDrawing {

Color Lighter(Color color, float share) {
    // Alpha comes from the input colour, so 0.5 stays 0.5 whatever the share.
    return WithAlpha(LerpColor(color, {1.0f, 1.0f, 1.0f, 1.0f}, share), color.a);
}

Color Darker(Color color, float share) {
    return WithAlpha(LerpColor(color, {0.0f, 0.0f, 0.0f, 1.0f}, share), color.a);
}

Color WithAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace ViewDrawing
