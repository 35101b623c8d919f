#pragma once

#include "base/singleton_component.h"
#include "platform/core/vec2.h"
#include "platform/scene/ref.h"

class Node;

// Shakes the main camera for a moment (a slice that went too far), then eases it back to where it
// was. It sits on the camera's rig, the parent the screen transition kicks sideways, so the two never
// fight over one placement.
class CameraShake : public ComponentBase<CameraShake, SingletonComponent<CameraShake>> {
public:
    // The camera's node; the main camera when left unset.
    Ref<Node> cameraNode;
    float shakeTimer = 0.0f;
    float shakePower = 0.0f;
    Vec2 defaultPos;

    void Reflect(FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;

    void Shake(float power, float timer);
    bool isShaking() const { return shakeTimer > 0.0f; }

private:
    Node* CameraNode() const;
};
