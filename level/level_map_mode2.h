#pragma once

#include "level/level_map.h"

// Won once a share of one colour's mass has been destroyed.
class LevelMap_Mode2 : public ComponentBase<LevelMap_Mode2, LevelMap> {
public:
    // Percentage of the target colour's mass to destroy (the base class's totalMass is per colour).
    int32_t totalMass = 100;
    float currentTotalMass = 0.0f;
    BlockType type = BlockType::Default;
    bool isWon = false;

    void Reflect(FieldVisitor& visitor) override;
    void SetRequirement() override;
    void Check() override;
    void OnClean() override;
    void OnBlockDetroyed(Block& block, float mass) override;
    void OnStarBoxDestroyed(Component&) override {}
    int GetCurrentTarget() const override { return static_cast<int>(currentTotalMass); }
    void SetCurrentTarget(int current) override {
        currentTotalMass = static_cast<float>(std::max(current, 0));
    }
};
