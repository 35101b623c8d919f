/*
 * Creates the node tree of the game in one pass and joins its parts by pointers. The order
 * matters: a part that is handed to another must exist first, so links between parts are set after
 * both are made, and the coin interface, which draws on several groups, comes last. Most dialog
 * panels hang under one Panels node and are listed in the controller. The returned struct holds
 * plain pointers that do not keep anything alive, so they must not be used after the scene is
 * gone.
 */
#include "shell/game_scene.h"

#include <utility>

#include "audio_fx/camera_shake.h"
#include "audio_fx/effect_manager.h"
#include "audio_fx/sound_manager.h"
#include "base/data_loader.h"
#include "base/goal_icon.h"
#include "content/game_sprites.h"
#include "economy/coin_interface.h"
#include "economy/coin_manager.h"
#include "economy/confirm_purchase_panel2.h"
#include "economy/reward_panel.h"
#include "flow/controller.h"
#include "flow/game_controller.h"
#include "hud/game_ui.h"
#include "hud/game_ui_layout.h"
#include "hud/hint_manager.h"
#include "hud/result_panel.h"
#include "hud/result_panel_layout.h"
#include "interface/back_button.h"
#include "interface/flash.h"
#include "interface/interface_kit.h"
#include "interface/message_panel.h"
#include "interface/message_panel_view.h"
#include "level/level_generator.h"
#include "level/objects/collector.h"
#include "level/objects/slice_effect_pack_builder.h"
#include "level/objects/swipe_slicer.h"
#include "menu/back_ground_manager.h"
#include "menu/confirm_purchase_panel.h"
#include "menu/level_button_manager.h"
#include "menu/level_list_builder.h"
#include "menu/menu_bars.h"
#include "menu/menu_controller.h"
#include "menu/menu_regions.h"
#include "menu/mode_button_manager.h"
#include "menu/mode_list_builder.h"
#include "menu/mode_panels_builder.h"
#include "panels/exit.h"
#include "panels/exit_panel_view.h"
#include "panels/language_panel.h"
#include "panels/mode_unlocked_panel.h"
#include "panels/settings.h"
#include "panels/settings_panel_view.h"
#include "panels/special_level_panel.h"
#include "platform/engine/game.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/camera.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_input.h"
#include "services/achievement_notifier.h"
#include "services/analytics_manager.h"
#include "services/archivement_panel.h"
#include "services/daily_challenge_manager.h"
#include "services/master_control.h"
#include "services/present_box_stand_in.h"
#include "services/rate.h"
#include "services/rewarded_video_stand_in.h"
#include "services/time_reminder_panel.h"
#include "services/tutorial_panel.h"
#include "shell/game_components.h"
#include "shell/save_problem_notice.h"

namespace {

// Trigger areas below and beside the play field that take in whatever falls out of it: left, right,
// bottom, and the one the level sizes.
Collector& AddCollector(Scene& scene, Node& view) {
    Node& node = scene.CreateNode("Collector", &view);
    node.tag = "Collector";
    // The offsets below count from this point. The left area, for example, is centred on (-8, -1)
    // in the view and spans x from -8.5 to -7.5 and y from -7 to 5.
    node.transform().SetLocalPosition({0.0f, -6.0f});
    // The order of the entries is part of the contract, since the area the level sizes is the
    // fourth. The bottom area is 17 wide, from -8.5 to 8.5, so it reaches the outer edges of both
    // side areas and leaves no gap in the corners.
    for (auto [offset, size] :
         {std::pair{Vec2{-8.0f, 5.0f}, Vec2{1.0f, 12.0f}}, std::pair{Vec2{8.0f, 5.0f}, Vec2{1.0f, 12.0f}},
          std::pair{Vec2{0.0f, -1.0f}, Vec2{17.0f, 1.0f}}, std::pair{Vec2{0.0f, 0.0f}, Vec2{17.0f, 1.0f}}}) {
        auto& area = node.AddComponent<BoxCollider2D>();
        area.SetOffset(offset);
        area.SetSize(size);
        // As triggers the areas notice what enters them without stopping or pushing it.
        area.SetIsTrigger(true);
    }
    return node.AddComponent<Collector>();
}

// Gives each panel a node of its own under `holder`, so one can be switched on or off without
// touching its neighbours. It adds only the component; a panel's widgets come from its builder or
// view.
template <class T>
T& AddPanel(Scene& scene, Node& holder, const char* name) {
    return scene.CreateNode(name, &holder).AddComponent<T>();
}

}  // namespace

GameScene GameScene::Build(Game& game, const std::filesystem::path& levelFolder) {
    // Comes before the first node, so that whatever later makes components by name finds their
    // types known.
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

    // These components share one node, so switching it off or destroying it would affect all of
    // them together.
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
    // The backgrounds get the camera's node and not the rig, because the shake moves the camera
    // inside the rig and they have to move along with it.
    backgrounds.AttachMenuBackgrounds(eye);
    backgrounds.AttachInGameBackground(eye);
    // Taken from the list of pictures, so adding or removing a goal icon there needs no second
    // change here.
    GoalIcon::count = static_cast<int>(Sprites::GOAL_ICONS.size());
    services.AddComponent<Flash>();

    const InterfaceKit kit(scene);
    Node& menuNode = scene.CreateNode("Menu");
    auto& menu = menuNode.AddComponent<MenuController>();
    const MenuRegions regions = MenuRegions::Build(kit, menuNode);
    MenuBars::Build(kit, regions, menu);
    LevelButtonManager& levels = LevelListBuilder::Build(kit, regions.content);
    menu.modeButtonManager = &ModeListBuilder::Build(kit, regions.content);
    // The level and mode managers point at each other, so this link and the next can only be set
    // once both are built.
    menu.modeButtonManager->levelButtonManager = &levels;
    levels.modeButtonManager = menu.modeButtonManager;
    Node& hud = scene.CreateNode("HUD");
    Node& crown = scene.CreateNode("Crown");
    // Starts hidden; the controller receives it further down as its crownTransform.
    crown.SetActive(false);

    Node& view = scene.CreateNode("Game View");
    built.flow = &view.AddComponent<GameController>();
    built.generator = &scene.CreateNode("Levels", &view).AddComponent<LevelGenerator>();
    // An empty path leaves the generator's own folder in place, and the override is set before
    // Build hands the generator to the game flow.
    if (!levelFolder.empty()) {
        built.generator->levelFolder = levelFolder;
    }
    Node& swipe = scene.CreateNode("Swipe", &view);
    built.swipe = &swipe.AddComponent<SwipeSlicer>();
    SliceEffectPackBuilder::Build(swipe);
    Collector& collector = AddCollector(scene, view);
    built.flow->levelGenerator = built.generator;
    built.flow->collector = &collector;

    Node& panels = scene.CreateNode("Panels");
    built.ui = &GameUILayout::Build(kit, hud, panels);
    built.flow->ui = built.ui;
    // Exit hangs under the menu's node, unlike the panels below, so it cannot show while the menu
    // is switched off.
    menu.exit = &AddPanel<Exit>(scene, menu.node(), "Exit");
    ExitPanelView::Build(kit, *menu.exit);
    // Switched off only after its view has been built into it.
    menu.exit->node().SetActive(false);
    menu.settings = &AddPanel<Settings>(scene, panels, "Settings");
    // Made before the settings view, which needs a reference to it; its own contents are built
    // afterwards.
    auto& languages = AddPanel<LanguagePanel>(scene, panels, "Language");
    SettingsPanelView::Build(kit, *menu.settings, languages);
    languages.Build(kit);
    auto& notifier = AddPanel<AchievementNotifier>(scene, panels, "Achievement Notifier");
    auto& rate = AddPanel<Rate>(scene, panels, "Rate");
    built.flow->rate = &rate;
    // Kept in a variable because the coin interface needs the result panel's node at the end.
    ResultPanel& result = ResultPanelLayout::Build(kit, panels);
    PresentBoxStandIn::Build(kit, panels);
    RewardedVideoStandIn::Build(kit, panels);

    Node& controllerNode = scene.CreateNode("Controller");
    built.controller = &controllerNode.AddComponent<Controller>();
    built.controller->menuController = &menu;
    built.controller->gameController = built.flow;
    built.controller->notifier = &notifier;
    built.controller->crownTransform = &crown;
    // This panel and the reward panel are made ahead of the list because the coin interface needs
    // them as well.
    auto& confirm = AddPanel<ConfirmPurchasePanel2>(scene, panels, "Confirm Purchase");
    auto& reward = AddPanel<RewardPanel>(scene, panels, "Reward");
    // C++ evaluates a braced list from left to right, so the panels created inside it come into
    // the scene in the order written. Settings, languages and rate already exist and are only
    // listed. A new dialog that the controller should know has to be added here; the message panel
    // is handed over separately.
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
    scene.CreateNode("Save Problem Notice").AddComponent<SaveProblemNotice>().Listen(game.store());
    // Needs the menu's top bar, both coin panels and the result panel, so it can only run once all
    // of them exist.
    CoinInterface::Build(kit, regions.topBar, confirm, reward, result.node());
    return built;
}
