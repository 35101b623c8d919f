/*
 * Moves the camera node by random steps while a timer runs, then eases it back to the local
 * position recorded in Start. Shake only sets power and time; Update does all the moving, and does
 * nothing without a camera.
 */
#include "audio_fx/camera_shake.h"

#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

constexpr float EASE_SHARE = 0.5f;

Vec2 InsideUnitCircle() {
    Random& random = Random::Current();
    // Draws from the square until a point falls in the circle, which keeps the directions even:
    // (0.9, 0.9) has squared length 1.62 and is drawn again.
    while (true) {
        const Vec2 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (point.LengthSquared() <= 1.0f) {
            return point;
        }
    }
}

}  // namespace

void CameraShake::Reflect(FieldVisitor& visitor) {
    visitor.Field("cameraNode", cameraNode);
    visitor.Field("shakeTimer", shakeTimer);
    visitor.Field("shakePower", shakePower);
    visitor.Field("defaultPos", defaultPos);
}

void CameraShake::Start() {
    if (!cameraNode) {
        if (Camera* main = Camera::Main()) {
            cameraNode = &main->node();
        }
    }
    if (Node* camera = CameraNode()) {
        defaultPos = camera->transform().localPosition();
    }
}

// A new call replaces the running shake instead of adding to it.
void CameraShake::Shake(float power, float timer) {
    shakePower = power;
    shakeTimer = timer;
}

void CameraShake::Update() {
    Node* camera = CameraNode();
    if (camera == nullptr) {
        return;
    }
    Transform& placement = camera->transform();
    if (shakeTimer >= 0.0f) {
        // Each offset is added to the current position, so the steps accumulate until the easing
        // takes over.
        placement.SetPosition(placement.position() + InsideUnitCircle() * shakePower);
        shakeTimer -= scene().clock().deltaTime();
    }
    // Tested after the timer is reduced, so easing begins in the frame the shake ends. Each frame
    // halves the remaining distance: 0.8, 0.4, 0.2.
    if (shakeTimer < 0.0f && placement.localPosition().x != 0.0f) {
        const Vec2 local = placement.localPosition();
        placement.SetLocalPosition(local + (defaultPos - local) * EASE_SHARE);
    }
}

Node* CameraShake::CameraNode() const {
    return cameraNode.Get();
}
