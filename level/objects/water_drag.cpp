/*
 * Sets a body's drag and gravity on entering water, and its drag on leaving.
 */
#include "level/objects/water_drag.h"

#include "platform/physics/rigidbody2d.h"

void WaterDrag::Wet(Rigidbody2D& body, BlockMaterial material) {
    const WaterDrag water = Of(material);
    body.SetDrag(water.drag);
    body.SetAngularDrag(ANGULAR_DRAG);
    // Wood's -1 turns gravity upwards; 0 cancels it.
    body.SetGravityScale(water.gravityScale);
}

void WaterDrag::Dry(Rigidbody2D& body) {
    body.SetDrag(DRY_DRAG);
    body.SetAngularDrag(DRY_ANGULAR_DRAG);
}
