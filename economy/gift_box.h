#pragma once

#include <array>

#include "base/prize_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"

class Animator;
class InterfaceKit;
class Node;
class Random;
class Text;
class UIImage;
struct Place;

// The gift bar of the level result: every won level fills it a step, and once it is full a tap on the gift
// empties it and opens a random prize in the present box.
class GiftBox : public ComponentBase<GiftBox> {
public:
    // The prize tables, each entry equally likely within its kind; the amount drawn is paid twice over.
    static constexpr std::array<int, 19> HINT_AMOUNTS = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                         1, 1, 1, 1, 1, 2, 2, 2, 2};
    static constexpr std::array<int, 15> SKIP_AMOUNTS = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    static constexpr std::array<int, 11> COIN_AMOUNTS = {60, 60, 60, 70, 70, 70, 80, 80, 90, 90, 100};

    struct Prize {
        int amount;
        PrizeType type;
        // The present box's slot the prize shows in.
        int slot;
    };

    // The gift picture and the bar, both filled to the same share.
    Ref<UIImage> giftImage;
    Ref<UIImage> progressBarImage;
    Ref<Text> text;
    // Triggers "Ready" and "Idle".
    Ref<Animator> effectAni;
    // Points at the gift the first time it is ready.
    Ref<Node> tut;
    bool isReady = false;

    // Redraws the bar from the stored steps and shows whether the gift is ready.
    void UpdateProgress();
    void Ready();
    void Idle();
    // The tap on the gift: a ready gift empties the bar and opens its prize; otherwise nothing.
    void Open();

    static Prize DrawPrize(Random& random);
    // The gift and its bar in `place` under `parent`.
    static GiftBox& Build(const InterfaceKit& kit, Node& parent, const Place& place);

private:
    // Hides the pointer once the gift has been opened.
    Routine DoWaitForPress();
};
