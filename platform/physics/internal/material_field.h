#pragma once

#include <optional>
#include <vector>

#include "platform/physics/physics_material2d.h"

// A material as a data file writes it: [friction, bounciness], or empty for none. A missing bounciness
// reads as 0 and extra values are ignored.
inline std::vector<float> MaterialToList(const std::optional<PhysicsMaterial2D>& material) {
    return material ? std::vector<float>{material->friction, material->bounciness} : std::vector<float>{};
}

inline std::optional<PhysicsMaterial2D> MaterialFromList(const std::vector<float>& values) {
    if (values.empty()) {
        return std::nullopt;
    }
    return PhysicsMaterial2D{.friction = values[0], .bounciness = values.size() > 1 ? values[1] : 0.0f};
}

inline bool IsValidMaterial(const std::optional<PhysicsMaterial2D>& material) {
    return !material || (material->friction >= 0.0f && material->bounciness >= 0.0f);
}
