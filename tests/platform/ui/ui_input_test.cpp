/*
 * Checks which interface element a point hits, and whether a pointer press belongs to the
 * interface or is left to the game. Raycast is asked directly for the first question. For the
 * second, the tests script the pointer and read UIInput's static answers, which depend on there
 * being an enabled event system.
 */
#include "platform/ui/ui_input.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_fixture.h"

TEST(UIInputTest, TheTopmostTargetWins) {
    UIFixture ui;
    UIImage& back = ui.ImageBox("Back", {180, 320}, {200, 200});
    UIImage& child = ui.ImageBox("Child", {10, 10}, {20, 20}, &back.node());
    UIImage& later = ui.ImageBox("Later sibling", {180, 320}, {60, 60});
    // A higher sortingOrder beats a later place in the scene, so this one wins at (200, 200) over
    // the box of the same size made after it.
    UIImage& ordered = ui.ImageBox("Higher order", {200, 200}, {40, 40});
    ordered.sortingOrder = 5;
    UIImage& covered = ui.ImageBox("Lower order, drawn last", {200, 200}, {40, 40});

    // The child is centred 10 units in from Back's lower left corner at (80, 220). It lies above
    // its parent, though Back is a target at this point too.
    EXPECT_EQ(ui.input->Raycast({90, 230}), &child);
    EXPECT_EQ(ui.input->Raycast({180, 320}), &later);
    EXPECT_EQ(ui.input->Raycast({200, 200}), &ordered);
    EXPECT_EQ(ui.input->Raycast({100, 400}), &back);
    EXPECT_EQ(ui.input->Raycast({10, 10}), nullptr);
    ordered.node().SetActive(false);
    EXPECT_EQ(ui.input->Raycast({200, 200}), &covered);
}

TEST(UIInputTest, TargetsThatLetPressesThroughAreSkipped) {
    UIFixture ui;
    UIImage& back = ui.ImageBox("Back", {180, 320}, {200, 200});
    UIImage& glass = ui.ImageBox("Glass", {180, 320}, {100, 100});
    // Three ways to let a press through lie over Back at the tested point: an image that is no
    // target, a group that does not block, and a text.
    glass.raycastTarget = false;
    UIImage& passThrough = ui.ImageBox("Group", {180, 320}, {100, 100});
    passThrough.node().AddComponent<CanvasGroup>().blocksRaycasts = false;
    ui.Box("Label", {180, 320}, {100, 100}).AddComponent<Text>().text = "Play";
    EXPECT_EQ(ui.input->Raycast({180, 320}), &back);
}

TEST(UIInputTest, APressOnTheInterfaceIsNotFreeForTheGame) {
    UIFixture ui;
    ui.ButtonBox("Pause", {330, 610}, {40, 40});
    ui.Press({330, 610});
    // The two answers differ in kind: who took the press is settled when it begins and lasts
    // through the release frame, while being over the interface follows the pointer.
    EXPECT_TRUE(UIInput::TookThePress());
    EXPECT_TRUE(UIInput::PointerOverInterface());
    // Dragged off the button into the level, the press still belongs to the interface.
    ui.MoveTo({180, 300});
    EXPECT_TRUE(UIInput::TookThePress());
    EXPECT_FALSE(UIInput::PointerOverInterface());
    ui.Release();
    EXPECT_TRUE(UIInput::TookThePress()) << "the release frame still belongs to the press";
    ui.Step();
    EXPECT_FALSE(UIInput::TookThePress());

    ui.Press({180, 300});
    EXPECT_FALSE(UIInput::TookThePress());
    EXPECT_FALSE(UIInput::PointerOverInterface());
}

TEST(UIInputTest, QuestionsAskedBeforeTheEventSystemsUpdateSeeThisFrame) {
    UIFixture ui;
    ui.ButtonBox("Pause", {330, 610}, {40, 40});
    // The pointer and clock are advanced by hand, so no Update has run when the question is asked
    // and the answer cannot be one left by the event system's own turn.
    ui.game.pointer().Press({330, 610});
    ui.game.pointer().Latch();
    // Not stepped: the game's own Update asking first gets the press's answer all the same.
    ui.game.clock().BeginFrame(UIFixture::FRAME);
    EXPECT_TRUE(UIInput::TookThePress());
}

TEST(UIInputTest, WithoutAnEventSystemNothingIsTaken) {
    UIFixture ui;
    // Disabled before the press, so Current finds no event system and the button under the pointer
    // claims nothing.
    ui.input->SetEnabled(false);
    ui.ButtonBox("Pause", {330, 610}, {40, 40});
    ui.Press({330, 610});
    EXPECT_FALSE(UIInput::TookThePress());
    EXPECT_EQ(UIInput::Current(), nullptr);
}
