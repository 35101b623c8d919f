#pragma once

#include "base/i_on_back.h"
#include "base/singleton_component.h"
#include "platform/scene/ref.h"

class InterfaceKit;
class Node;
class Text;
class UIImage;

// Local stand-in: plays the rewarded videos until the game has an advertising network: a full-screen "video"
// that runs a couple of seconds with its progress and a countdown and then counts as watched. Closing it
// early (its close button or the back key) counts as not watched.
class RewardedVideoStandIn
    : public ComponentBase<RewardedVideoStandIn, SingletonComponent<RewardedVideoStandIn>>,
      public IOnBack {
public:
    static constexpr float DURATION = 2.0f;

    Ref<UIImage> progress;
    Ref<Text> countdown;
    // Real seconds played; the video runs on while the game is paused.
    float elapsed = 0.0f;

    void Play();
    bool IsPlaying() const;
    void Update() override;
    // The close button: the video ends unwatched.
    void Cancel();
    void OnBack() override { End(false); }

    // The video screen under `parent`, closed.
    static RewardedVideoStandIn& Build(const InterfaceKit& kit, Node& parent);

private:
    void ShowProgress();
    void End(bool watched);
};
