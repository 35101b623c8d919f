/*
 * Draws an icon in layers that each cover the last: a shadow and an ink body, both from the shape
 * grown by OUTLINE, then the paint on the original shape, which leaves 3.5 units of ink around it.
 */
#include "content/sprites/sprite_art.h"

#include "content/sprites/palette.h"

void PaintIcon(SpritePainter& painter, const Shape& shape, const Paint& paint) {
    const Shape outlined = shape.Grown(Palette::OUTLINE);
    painter.Shadow(outlined, {0.0f, 2.5f}, 3.0f, Palette::SHADOW);
    painter.Fill(outlined, Palette::INK);
    painter.Fill(shape, paint);
}

Paint Shaded(const Shape& shape, Color top, Color bottom) {
    return Paint::Vertical(top, bottom, shape.bounds().min.y, shape.bounds().max.y);
}
