#pragma once

#include <map>
#include <set>
#include <vector>

#include "base/block_type.h"
#include "base/game_mode.h"
#include "base/i_cleanable.h"
#include "platform/physics/box_collider2d.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class Block;
class LevelMap;

// The trigger areas at the edges of the play field that catch falling blocks. In the destroy-the-shapes
// levels it measures, per colour, how much of the level's starting mass has fallen in and reports that
// share to the level's rule. One collector serves every level.
class Collector : public ComponentBase<Collector>, public ICleanable {
public:
    static inline thread_local Collector* Instance = nullptr;

    // Height of the fourth area: the challenge levels are taller.
    static constexpr float CHALLENGE_SIZE = 1.3f;
    static constexpr float NORMAL_SIZE = 0.6f;
    // A share this close to all of it counts as all, so rounding and crumbs never keep a level from
    // being won.
    static constexpr float FULL_SHARE_MARGIN = 1.0f;

    // Mass taken in per colour, × 100.
    std::map<BlockType, float> totalMass;
    // The level in play.
    Ref<LevelMap> selectedLevelMap;
    std::vector<Ref<BoxCollider2D>> bc;

    void Reflect(FieldVisitor& visitor) override;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void SetCollector(float size);
    static float SizeFor(GameMode mode) { return mode == GameMode::challenge ? CHALLENGE_SIZE : NORMAL_SIZE; }
    // Forgets what the last level's blocks brought in.
    void Clean() override;

    // The percentage reported for `taken` (mass × 100) out of `levelMass`.
    static float Percentage(float taken, float levelMass);

private:
    void TakeIn(Block& block);

    // Blocks already taken in: a block that touches two areas, or leaves one and comes back, counts once.
    std::set<uint64_t> counted_;
};
