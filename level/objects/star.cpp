/*
 * Turns a touch by a block of the star's type into a pop with effects and sounds, then hands the
 * result to the level after a delay. OnTriggerEnter2D sets isActivated and calls Pop, which starts
 * CheckLater; that waits and calls Check, which sets isCounted and asks the enclosing LevelMap to
 * check. SetColor has to run before a pop, because Pop passes on the sprite and spriteColor it
 * leaves.
 */
#include "level/objects/star.h"

#include "audio_fx/sound_manager.h"
#include "level/level_map.h"
#include "level/objects/block.h"
#include "level/objects/show_effect.h"
#include "level/objects/theme_color.h"
#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/physics/collider2d.h"
#include "platform/scene/node.h"

namespace {
// Where the flying icon starts, below the star.
constexpr Vec2 ICON_DROP{0.0f, 0.8f};
}  // namespace

void Star::Reflect(FieldVisitor& visitor) {
    visitor.Enum("type", type, BLOCK_TYPE_NAMES);
    visitor.Field("starSprites", starSprites);
    visitor.Field("isActivated", isActivated);
    visitor.Field("isCounted", isCounted);
    visitor.Field("sprite", sprite);
    visitor.Field("spriteColor", spriteColor);
}

void Star::Start() {
    // A rewind snapshot taken between the pop and its count brings the star back collected but not
    // counted, and the rule's progress back to before it: count it again, or the level can never be won.
    if (isActivated && !isCounted) {
        StartRoutine(CheckLater());
    }
}

LevelMap* Star::Level() const {
    return node().GetComponentInParent<LevelMap>();
}

void Star::SetColor() {
    size_t entry = 0;
    if (type != BlockType::Default) {
        // The list has no entry for Default, so the other types move down by one: value 3 takes
        // picture 2.
        entry = static_cast<size_t>(type) - 1;
    } else {
        const LevelMap* level = Level();
        if (level == nullptr) {
            Log::Current().Error("Star '" + node().name + "' is in no level and keeps its picture");
            return;
        }
        entry = static_cast<size_t>(level->GetModeIndex());
    }
    // A negative mode index has become a huge size_t by now, so this one test catches both ends.
    if (entry >= starSprites.size()) {
        Log::Current().Error("Star '" + node().name + "' has no picture " + std::to_string(entry));
        return;
    }
    sprite = starSprites[entry];
    spriteColor = ThemeColorOf(type, Level());
}

void Star::OnTriggerEnter2D(Collider2D& other) {
    const Node& toucher = other.node();
    Log::Current().Debug(toucher.name + " " + toucher.tag + " " + (isActivated ? "True" : "False"));
    if (isActivated || toucher.tag != "Block") {
        return;
    }
    const Block* block = toucher.GetComponentInParent<Block>();
    if (block != nullptr && block->type == type) {
        // Set before the pop, so another block touching within the 0.7 s before the count does not
        // pop the star again.
        isActivated = true;
        Pop();
    }
}

void Star::Pop() {
    const Vec2 at = transform().position();
    ShowEffect(EffectType::Coin2, at, spriteColor);
    SoundManager::Play(SFX::star, 0.3f);
    ShowEffect(EffectType::ExplodeFirework, at, ThemeColorOf(type, Level()));
    const bool whoosh = Random::Current().Value() > 0.4f;
    if (whoosh) {
        SoundManager::Play(SFX::twinkleWhoosh, 0.3f);
    }
    // The last argument is the opposite of the whoosh: a roll of 0.5 plays the sound and passes
    // false, 0.3 skips it and passes true.
    ShowFlyingIcon(at - ICON_DROP, spriteColor, sprite, !whoosh);
    animationTrigger = "Active";
    StartRoutine(CheckLater());
}

Routine Star::CheckLater() {
    co_await Wait::seconds(CHECK_DELAY);
    Check();
}

void Star::Check() {
    // Set before the level checks, so the star is already marked when the rule runs.
    isCounted = true;
    if (LevelMap* level = Level()) {
        level->Check();
    } else {
        Log::Current().Error("Star '" + node().name + "' is in no level to count it");
    }
}

void Star::Clean() {
    isActivated = false;
    isCounted = false;
    node().SetActive(true);
}
