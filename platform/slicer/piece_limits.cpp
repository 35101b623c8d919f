/*
 * Turns away pieces with under three corners, too little area or thickness, or a self-crossing
 * outline.
 */
#include "platform/slicer/piece_limits.h"

bool PieceLimits::Accepts(const Polygon& piece) const {
    if (piece.size() < 3) {
        return false;
    }
    const float area = piece.Area();
    return area >= minArea && 2.0f * area >= minThickness * piece.Perimeter() && piece.IsSimple();
}
