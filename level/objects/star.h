#pragma once

#include <string>
#include <vector>

#include "base/block_type.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"

class LevelMap;

// A fixed pickup of the star mode: collected when a block of its colour touches it, then counted by the
// level's rule a moment later, once its pop has played.
class Star : public ComponentBase<Star> {
public:
    static constexpr float CHECK_DELAY = 0.7f;

    BlockType type = BlockType::Default;
    // One picture per colour: entry type − 1, or the mode index for Default.
    std::vector<std::string> starSprites;
    bool isActivated = false;
    // The level's rule has counted this star.
    bool isCounted = false;

    // Drawing state until the renderer takes it: the picture shown, its tint, the last animation trigger.
    std::string sprite;
    Color spriteColor;
    std::string animationTrigger;

    void Reflect(FieldVisitor& visitor) override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    // Back to idle when a level is reset.
    virtual void Clean();
    // Takes the picture of the star's colour in this level.
    virtual void SetColor();
    virtual void Pop();
    // Lets the level's rule count the star.
    void Check();

protected:
    LevelMap* Level() const;

private:
    Routine CheckLater();
};
