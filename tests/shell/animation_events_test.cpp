/*
 * Calls the handlers that animations trigger, directly and by name, and checks the sounds
 * requested and the objects switched on or off. Events supplies a game and a sound manager that
 * records requests, so nothing has to be heard. The last test goes through OnAnimationEvent, whose
 * result tells whether the component knows the name.
 */
#include <gtest/gtest.h>

#include "menu/menu_transition.h"
#include "menu/title_openning.h"
#include "platform/engine/game.h"
#include "shell/loading_transition.h"
#include "tests/support/recording_services.h"

namespace {

class Switchable : public ComponentBase<Switchable> {};

struct Events {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    // Must stay below game, since members are initialised in the order they are declared and this
    // one needs the scene.
    RecordingSoundManager& sounds = game.scene().CreateNode("Sound").AddComponent<RecordingSoundManager>();
};

TEST(TitleOpenning, BlinksOnlyWhileTheTitleIsLowAndAlwaysCuts) {
    Events e;
    auto& title = e.game.scene().CreateNode("Title").AddComponent<TitleOpenning>();
    // No scroll view is set yet and the blink is still requested. Three blink calls give two
    // requests, so the heights 316 and 317 below lie on either side of the limit.
    title.BlinkSFX();
    Node& view = e.game.scene().CreateNode("Scroll View");
    title.scrollView = &view;
    view.transform().SetLocalPosition({0.0f, 316.0f});
    title.BlinkSFX();
    view.transform().SetLocalPosition({0.0f, 317.0f});
    title.BlinkSFX();
    // The cut comes last and lands at index 2, after the two blinks, with its own louder volume of
    // 0.9 against 0.1.
    title.CutSFX();
    ASSERT_EQ(e.sounds.requests.size(), 3u);
    EXPECT_EQ(e.sounds.Count(SFX::blink), 2);
    EXPECT_FLOAT_EQ(e.sounds.requests[0].volume, 0.1f);
    EXPECT_EQ(e.sounds.requests[2].sound, SFX::slice);
    EXPECT_FLOAT_EQ(e.sounds.requests[2].volume, 0.9f);
}

TEST(MenuTransition, BringsTheMenuToLifeAndSwitchesItselfOff) {
    Events e;
    Node& menu = e.game.scene().CreateNode("Menu");
    auto& first = menu.AddComponent<Switchable>();
    auto& second = menu.AddComponent<Switchable>();
    auto& list = menu.AddComponent<Switchable>();
    auto& entry = menu.AddComponent<Switchable>();
    // These three start off so that the transition has something to enable; entry is left alone so
    // that its switching off can be seen.
    for (Component* off : {static_cast<Component*>(&first), static_cast<Component*>(&second),
                           static_cast<Component*>(&list)}) {
        off->SetEnabled(false);
    }
    Node& buzz = e.game.scene().CreateNode("Buzz");
    auto& transition = menu.AddComponent<MenuTransition>();
    transition.anis = {&first, &second};
    transition.rect = &list;
    transition.buzzSFX = &buzz;
    transition.animator = &entry;

    transition.OnTransitionEnd();
    EXPECT_TRUE(first.enabled());
    EXPECT_TRUE(second.enabled());
    EXPECT_TRUE(list.enabled());
    EXPECT_FALSE(buzz.activeSelf());
    EXPECT_FALSE(entry.enabled());

    auto& loading = e.game.scene().CreateNode("Loading").AddComponent<LoadingTransition>();
    loading.Deactive();
    EXPECT_FALSE(loading.node().activeSelf());
}

TEST(AnimationEvents, ReachTheirHandlersByName) {
    Events e;
    auto& title = e.game.scene().CreateNode("Title").AddComponent<TitleOpenning>();
    EXPECT_TRUE(title.OnAnimationEvent("BlinkSFX"));
    EXPECT_TRUE(title.OnAnimationEvent("CutSFX"));
    // Deactive is a handler of LoadingTransition, not of the title, so it is refused and adds no
    // request to the two before it.
    EXPECT_FALSE(title.OnAnimationEvent("Deactive"));
    EXPECT_EQ(e.sounds.requests.size(), 2u);

    Node& buzz = e.game.scene().CreateNode("Buzz");
    // The lists and the animator stay unset here, so the handler must also cope with having just
    // the buzz node.
    auto& transition = e.game.scene().CreateNode("Menu").AddComponent<MenuTransition>();
    transition.buzzSFX = &buzz;
    EXPECT_FALSE(transition.OnAnimationEvent("CutSFX"));
    EXPECT_TRUE(buzz.activeSelf());
    EXPECT_TRUE(transition.OnAnimationEvent("OnTransitionEnd"));
    EXPECT_FALSE(buzz.activeSelf());
}

}  // namespace
