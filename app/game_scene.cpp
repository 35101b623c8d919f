/*
 * Assembles the whole game in one scene and returns pointers to the parts that the caller needs.
 * Camera, interface input and services come first, then the menu, the play field, the panels and
 * last the controller that ties them together. Builders create the parts, and this code sets the
 * links between them, so a part has to exist before the line that hands it on. The order of the
 * steps therefore matters, above all for the panels, where later nodes are meant to lie over
 * earlier ones.
 */
#include "app/game_scene.h"

#include <utility>

#include "app/achievement_notifier.h"
#include "app/analytics_manager.h"
#include "app/archivement_panel.h"
#include "app/back_button.h"
#include "app/back_ground_manager.h"
#include "app/coin_manager.h"
#include "app/confirm_purchase_panel2.h"
#include "app/controller.h"
#include "app/daily_challenge_manager.h"
#include "app/data_loader.h"
#include "app/exit.h"
#include "app/exit_panel_view.h"
#include "app/flash.h"
#include "app/game_components.h"
#include "app/game_controller.h"
#include "app/game_sprites.h"
#include "app/game_ui.h"
#include "app/game_ui_layout.h"
#include "app/hint_manager.h"
#include "app/level_generator.h"
#include "app/master_control.h"
#include "app/interface_kit.h"
#include "app/language_panel.h"
#include "app/menu_bars.h"
#include "app/menu_controller.h"
#include "app/menu_regions.h"
#include "app/message_panel.h"
#include "app/message_panel_view.h"
#include "app/mode_unlocked_panel.h"
#include "app/present_box_stand_in.h"
#include "app/rate.h"
#include "app/result_panel_layout.h"
#include "app/reward_panel.h"
#include "app/rewarded_video_stand_in.h"
#include "app/settings.h"
#include "app/settings_panel_view.h"
#include "app/special_level_panel.h"
#include "app/time_reminder_panel.h"
#include "app/tutorial_panel.h"
#include "audio_fx/camera_shake.h"
#include "audio_fx/effect_manager.h"
#include "audio_fx/sound_manager.h"
#include "economy/coin_interface.h"
#include "level_objects/collector.h"
#include "level_objects/goal_icon.h"
#include "level_objects/slice_effect_pack_builder.h"
#include "level_objects/swipe_slicer.h"
#include "platform/engine/game.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/camera.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_input.h"
#include "selection/confirm_purchase_panel.h"
#include "selection/level_button_manager.h"
#include "selection/level_list_builder.h"
#include "selection/mode_button_manager.h"
#include "selection/mode_list_builder.h"
#include "selection/mode_panels_builder.h"

namespace {

// Trigger areas below and beside the play field that take in whatever falls out of it: left, right,
// bottom, and the one the level sizes.
Collector& AddCollector(Scene& scene, Node& view) {
    // The offsets below add to this node's height of -6: the side boxes are placed at y -1, the
    // bottom one at -7 and the last one at -6.
    Node& node = scene.CreateNode("Collector", &view);
    node.tag = "Collector";
    node.transform().SetLocalPosition({0.0f, -6.0f});
    // The sides stand at x -8 and 8 and are 1 wide, so their outer edges are 17 apart, which is
    // the width of the two horizontal boxes. The corners are covered that way.
    for (auto [offset, size] :
         {std::pair{Vec2{-8.0f, 5.0f}, Vec2{1.0f, 12.0f}}, std::pair{Vec2{8.0f, 5.0f}, Vec2{1.0f, 12.0f}},
          std::pair{Vec2{0.0f, -1.0f}, Vec2{17.0f, 1.0f}}, std::pair{Vec2{0.0f, 0.0f}, Vec2{17.0f, 1.0f}}}) {
        auto& area = node.AddComponent<BoxCollider2D>();
        area.SetOffset(offset);
        area.SetSize(size);
        // As triggers the boxes notice what enters them without holding it up.
        area.SetIsTrigger(true);
    }
    // Added after the boxes, so all four are on the node when Collector is attached.
    return node.AddComponent<Collector>();
}

template <class T>
T& AddPanel(Scene& scene, Node& holder, const char* name) {
    // Returns the component and not its node; callers reach the node through node().
    return scene.CreateNode(name, &holder).AddComponent<T>();
}

}  // namespace

GameScene GameScene::Build(Game& game, const std::filesystem::path& levelFolder) {
    // Comes before any node is made, so the component names are known from the start.
    RegisterGameComponents(ComponentRegistry::Current());
    Scene& scene = game.scene();
    GameScene built;

    // The flash's kick moves the rig; the shake moves and eases the camera inside it.
    Node& rig = scene.CreateNode("Camera Rig");
    auto& shake = rig.AddComponent<CameraShake>();
    Node& eye = scene.CreateNode("Main Camera", &rig);
    eye.AddComponent<Camera>();
    shake.cameraNode = &eye;

    // Hit-tests the interface before anyone asks whether a press was the interface's.
    Node& interface = scene.CreateNode("Interface");
    interface.AddComponent<Canvas>();
    interface.AddComponent<UIInput>();

    // Several of these are reached through static calls such as CoinManager::Coins and
    // BackButton::Pop, which is why no pointers to them are passed on below.
    Node& services = scene.CreateNode("Services");
    services.AddComponent<DataLoader>();
    services.AddComponent<SoundManager>();
    services.AddComponent<EffectManager>();
    services.AddComponent<CoinManager>();
    services.AddComponent<HintManager>();
    services.AddComponent<BackButton>();
    services.AddComponent<MasterControl>();
    services.AddComponent<AnalyticsManager>();
    services.AddComponent<ArchivementPanel>();
    services.AddComponent<DailyChallengeManager>();
    auto& backgrounds = services.AddComponent<BackGroundManager>();
    // Both sets of backgrounds are given the camera's node, so the camera has to be built before
    // this.
    backgrounds.AttachMenuBackgrounds(eye);
    backgrounds.AttachInGameBackground(eye);
    // A static value taken from the sprite table, so adding a goal icon there changes the count
    // with it.
    GoalIcon::count = static_cast<int>(Sprites::GOAL_ICONS.size());
    services.AddComponent<Flash>();

    // Bound to this scene and shared by the builders below.
    const InterfaceKit kit(scene);
    Node& menuNode = scene.CreateNode("Menu");
    auto& menu = menuNode.AddComponent<MenuController>();
    const MenuRegions regions = MenuRegions::Build(kit, menuNode);
    MenuBars::Build(kit, regions, menu);
    LevelButtonManager& levels = LevelListBuilder::Build(kit, regions.content);
    // The mode list and the level list refer to each other. Neither can receive the other while it
    // is being built, so both links are set by hand once the two exist.
    menu.modeButtonManager = &ModeListBuilder::Build(kit, regions.content);
    menu.modeButtonManager->levelButtonManager = &levels;
    levels.modeButtonManager = menu.modeButtonManager;
    Node& hud = scene.CreateNode("HUD");
    Node& crown = scene.CreateNode("Crown");
    // Starts hidden; the controller receives this node further down as its crownTransform.
    crown.SetActive(false);

    Node& view = scene.CreateNode("Game View");
    built.flow = &view.AddComponent<GameController>();
    built.generator = &scene.CreateNode("Levels", &view).AddComponent<LevelGenerator>();
    // An empty path leaves the generator's own default folder in place.
    if (!levelFolder.empty()) {
        built.generator->levelFolder = levelFolder;
    }
    Node& swipe = scene.CreateNode("Swipe", &view);
    built.swipe = &swipe.AddComponent<SwipeSlicer>();
    // The slice effects are built on the same node as the swipe slicer.
    SliceEffectPackBuilder::Build(swipe);
    Collector& collector = AddCollector(scene, view);
    // The game flow gets its generator and collector here, and its ui and rate panel later, once
    // those are built.
    built.flow->levelGenerator = built.generator;
    built.flow->collector = &collector;

    Node& panels = scene.CreateNode("Panels");
    // Takes both the HUD node and the panels node, so the latter is created first.
    built.ui = &GameUILayout::Build(kit, hud, panels);
    built.flow->ui = built.ui;
    // Exit is a child of the menu's node, unlike the panels under Panels, and it is absent from
    // the controller's panel list. The menu holds the link to it.
    menu.exit = &AddPanel<Exit>(scene, menu.node(), "Exit");
    ExitPanelView::Build(kit, *menu.exit);
    // Switched off only after its view has been built.
    menu.exit->node().SetActive(false);
    menu.settings = &AddPanel<Settings>(scene, panels, "Settings");
    // Created before the settings view, which takes it as an argument; its own contents are built
    // afterwards.
    auto& languages = AddPanel<LanguagePanel>(scene, panels, "Language");
    SettingsPanelView::Build(kit, *menu.settings, languages);
    languages.Build(kit);
    auto& notifier = AddPanel<AchievementNotifier>(scene, panels, "Achievement Notifier");
    auto& rate = AddPanel<Rate>(scene, panels, "Rate");
    built.flow->rate = &rate;
    ResultPanelLayout::Build(kit, panels);
    PresentBoxStandIn::Build(kit, panels);
    RewardedVideoStandIn::Build(kit, panels);

    Node& controllerNode = scene.CreateNode("Controller");
    built.controller = &controllerNode.AddComponent<Controller>();
    built.controller->menuController = &menu;
    built.controller->gameController = built.flow;
    built.controller->notifier = &notifier;
    built.controller->crownTransform = &crown;
    // These two are kept in variables because the coin interface needs them at the end as well as
    // the controller's list.
    auto& confirm = AddPanel<ConfirmPurchasePanel2>(scene, panels, "Confirm Purchase");
    auto& reward = AddPanel<RewardPanel>(scene, panels, "Reward");
    // Elements in braces are evaluated from left to right, so the panels created inside this list
    // get their nodes in the order written. Moving an entry changes the order of the nodes too.
    built.controller->panels = {&AddPanel<TimeReminderPanel>(scene, panels, "Time Reminder"),
                                &ModePanelsBuilder::SpecialLevel(kit, panels),
                                &ModePanelsBuilder::ModeUnlocked(kit, panels),
                                &ModePanelsBuilder::ModeLock(kit, panels),
                                &confirm,
                                &reward,
                                &AddPanel<TutorialPanel>(scene, panels, "Tutorial"),
                                menu.settings.Get(),
                                &languages,
                                &rate};
    // Messages go over every other panel: they answer what the panel under them did.
    built.messages = &AddPanel<MessagePanel>(scene, panels, "Messages");
    MessagePanelView::Build(kit, *built.messages);
    built.controller->messagePanel = built.messages;
    // Comes last because it joins the menu's top bar to the confirm and reward panels, which have
    // to exist by then.
    CoinInterface::Build(kit, regions.topBar, confirm, reward);
    return built;
}
