/*
 * Catches blocks in trigger areas and turns their mass into a share per colour for the selected
 * level's rule. OnTriggerEnter2D filters by rule and tag, TakeIn adds up the mass, and Percentage
 * gives the figure to report. The set of seen blocks lasts until Clean, so that has to run between
 * levels.
 */
#include "level/objects/collector.h"

#include <string>

#include "level/level_map_mode2.h"
#include "level/objects/block.h"
#include "level/objects/show_effect.h"
#include "platform/log/log.h"
#include "platform/physics/collider2d.h"
#include "platform/scene/node.h"

namespace {
constexpr size_t SIZED_AREA = 3;
constexpr float HIDE_DELAY = 0.1f;
}  // namespace

void Collector::Reflect(FieldVisitor& visitor) {
    visitor.Field("selectedLevelMap", selectedLevelMap);
    visitor.Field("bc", bc);
}

void Collector::Awake() {
    Instance = this;
    totalMass.clear();
    // Emptied before refilling, so entries already in the list are not doubled; the order found
    // here decides which box SIZED_AREA picks.
    bc.clear();
    for (BoxCollider2D* area : node().GetComponents<BoxCollider2D>()) {
        bc.emplace_back(area);
    }
}

void Collector::OnDestroy() {
    // A newer collector may have taken over the pointer, and it must stay registered.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void Collector::SetCollector(float size) {
    if (bc.size() <= SIZED_AREA || !bc[SIZED_AREA]) {
        Log::Current().Error("Collector has " + std::to_string(bc.size()) +
                             " areas, too few to size the fourth");
        return;
    }
    bc[SIZED_AREA]->SetOffset({0.0f, size});
}

void Collector::Clean() {
    totalMass.clear();
    counted_.clear();
}

float Collector::Percentage(float taken, float levelMass) {
    // The factor of 100 is already in taken: 450 out of a level mass of 5 gives 90, while 496
    // gives 99.2 and is reported as 100. The caller makes sure levelMass is above zero.
    const float percent = taken / levelMass;
    return 100.0f - percent <= FULL_SHARE_MARGIN ? 100.0f : percent;
}

void Collector::OnTriggerEnter2D(Collider2D& other) {
    if (dynamic_cast<LevelMap_Mode2*>(selectedLevelMap.Get()) == nullptr || other.node().tag != "Block") {
        return;
    }
    if (Block* block = other.node().GetComponentInParent<Block>()) {
        TakeIn(*block);
    }
}

void Collector::TakeIn(Block& block) {
    if (!counted_.insert(block.id().Key()).second) {
        return;
    }
    // This unchecked cast relies on the dynamic_cast in OnTriggerEnter2D.
    auto& rule = static_cast<LevelMap_Mode2&>(*selectedLevelMap);
    const float taken = totalMass[block.type] += block.Mass() * 100.0f;
    // Seen as the base class, totalMass is the map per colour; LevelMap_Mode2 hides that name with
    // its own integer.
    const LevelMap& level = rule;
    if (const auto start = level.totalMass.find(block.type);
        start != level.totalMass.end() && start->second > 0.0f) {
        rule.OnBlockDetroyed(block, Percentage(taken, start->second));
    } else {
        // A block the level did not start with (one of its dynamic objects) has no share to report.
        Log::Current().Error("Collector: the level started with no " +
                             std::string(BLOCK_TYPE_NAMES[static_cast<size_t>(block.type)]) + " mass");
    }
    if (block.type == rule.type) {
        block.DelayDeactive(HIDE_DELAY);
    }
    ShowEffect(EffectType::FireworkDestroy, block.transform().position(), block.ThemeColor());
}
