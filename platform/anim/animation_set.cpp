/*
 * Stores animations in a vector and finds them by a linear search on the name.
 */
#include "platform/anim/animation_set.h"

#include <algorithm>

void AnimationSet::Add(Animation animation) {
    const auto same =
        std::find_if(animations_.begin(), animations_.end(),
                     [&animation](const Animation& held) { return held.name == animation.name; });
    if (same != animations_.end()) {
        *same = std::move(animation);
    } else {
        animations_.push_back(std::move(animation));
    }
}

const Animation* AnimationSet::Find(std::string_view name) const {
    const auto found = std::find_if(animations_.begin(), animations_.end(),
                                    [name](const Animation& held) { return held.name == name; });
    // The pointer leads into the vector: an Add that appends can move the elements and end its
    // validity, and one that replaces changes what it shows.
    return found != animations_.end() ? &*found : nullptr;
}
