/*
 * Fills a component registry with the types a scene can use, each under a text name.
 * GameScene::Build calls this with the current registry before it creates its first node.
 * Components that it adds directly by type, such as CoinManager and Flash, have no entry in this
 * list.
 */
#include "app/game_components.h"

#include "app/data_loader.h"
#include "app/level_map_mode1.h"
#include "app/level_map_mode2.h"
#include "app/level_map_mode3.h"
#include "app/level_map_mode4.h"
#include "app/loading_transition.h"
#include "app/menu_transition.h"
#include "app/title_openning.h"
#include "hints/hint.h"
#include "hints/hint_view.h"
#include "level_objects/block.h"
#include "level_objects/block_object_builder.h"
#include "level_objects/block_polygon_object_builder.h"
#include "level_objects/collector.h"
#include "level_objects/dead_zone.h"
#include "level_objects/dead_zone_view.h"
#include "level_objects/deliver_zone.h"
#include "level_objects/deliver_zone_view.h"
#include "level_objects/ground.h"
#include "level_objects/light_bulb.h"
#include "level_objects/star.h"
#include "level_objects/star_box.h"
#include "level_objects/star_box_pumpkin.h"
#include "level_objects/star_box_view.h"
#include "level_objects/star_view.h"
#include "level_objects/xmas_candy.h"
#include "localisation/localized_label.h"
#include "platform/physics/physics_components.h"
#include "platform/render/effect_render_components.h"
#include "platform/render/render_components.h"
#include "platform/render/text_components.h"
#include "platform/scene/component_registry.h"
#include "platform/slicer/sliceable_body.h"

void RegisterGameComponents(ComponentRegistry& registry) {
    // The platform groups add their own types to the same registry, so the list below holds just
    // the sliceable body and the game's classes.
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterEffectRenderComponents(registry);
    RegisterTextComponents(registry);
    // The template argument picks the type and the string is its key. The two are independent:
    // renaming a class leaves its registered name as it was until the string is edited too.
    registry.Register<SliceableBody>("SliceableBody");
    registry.Register<DataLoader>("DataLoader");
    registry.Register<TitleOpenning>("TitleOpenning");
    registry.Register<LoadingTransition>("LoadingTransition");
    registry.Register<MenuTransition>("MenuTransition");
    // Each level map class has an entry of its own, with the underscore kept in the name.
    registry.Register<LevelMap_Mode1>("LevelMap_Mode1");
    registry.Register<LevelMap_Mode2>("LevelMap_Mode2");
    registry.Register<LevelMap_Mode3>("LevelMap_Mode3");
    registry.Register<LevelMap_Mode4>("LevelMap_Mode4");
    registry.Register<Block>("Block");
    registry.Register<BlockObjectBuilder>("BlockObjectBuilder");
    registry.Register<BlockPolygonObjectBuilder>("BlockPolygonObjectBuilder");
    registry.Register<Hint>("Hint");
    registry.Register<Star>("Star");
    registry.Register<Xmas_Candy>("Xmas_Candy");
    registry.Register<StarBox>("StarBox");
    registry.Register<StarBox_Pumpkin>("StarBox_Pumpkin");
    registry.Register<LightBulb>("LightBulb");
    registry.Register<DeliverZone>("DeliverZone");
    registry.Register<DeadZone>("DeadZone");
    registry.Register<Collector>("Collector");
    registry.Register<Ground>("Ground");
    registry.Register<LocalizedLabel>("LocalizedLabel");
    // Views are separate types from the objects they accompany, so an object with a view takes two
    // entries, as Star and StarView do.
    registry.Register<HintView>("HintView");
    registry.Register<StarView>("StarView");
    registry.Register<StarBoxView>("StarBoxView");
    registry.Register<DeliverZoneView>("DeliverZoneView");
    registry.Register<DeadZoneView>("DeadZoneView");
}
