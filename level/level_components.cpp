/*
 * Fills a component registry with the types a level tree is built from, so that the loader can
 * turn a type name found in a level file into a component. The engine's own groups are added first
 * through their helpers, then the slicer body, the data loader, the four level rules, the level
 * objects and their views. It has to run before a level file is read; the level generator calls it
 * on the current registry when it initialises.
 */
#include "level/level_components.h"

#include "base/data_loader.h"
#include "level/hints/hint.h"
#include "level/hints/hint_view.h"
#include "level/level_map_mode1.h"
#include "level/level_map_mode2.h"
#include "level/level_map_mode3.h"
#include "level/level_map_mode4.h"
#include "level/objects/block.h"
#include "level/objects/block_object_builder.h"
#include "level/objects/block_polygon_object_builder.h"
#include "level/objects/collector.h"
#include "level/objects/dead_zone.h"
#include "level/objects/dead_zone_view.h"
#include "level/objects/deliver_zone.h"
#include "level/objects/deliver_zone_view.h"
#include "level/objects/ground.h"
#include "level/objects/light_bulb.h"
#include "level/objects/star.h"
#include "level/objects/star_box.h"
#include "level/objects/star_box_pumpkin.h"
#include "level/objects/star_box_view.h"
#include "level/objects/star_view.h"
#include "level/objects/xmas_candy.h"
#include "localisation/localized_label.h"
#include "platform/physics/physics_components.h"
#include "platform/render/effect_render_components.h"
#include "platform/render/render_components.h"
#include "platform/render/text_components.h"
#include "platform/scene/component_registry.h"
#include "platform/slicer/sliceable_body.h"

void RegisterLevelComponents(ComponentRegistry& registry) {
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterEffectRenderComponents(registry);
    RegisterTextComponents(registry);
    // The string is the key and is independent of the class name: a class may be renamed freely,
    // but a changed string no longer matches level files that hold the old one.
    registry.Register<SliceableBody>("SliceableBody");
    registry.Register<DataLoader>("DataLoader");
    // LevelMap itself is abstract and cannot be created, so a level file picks its rule by naming
    // one of these four.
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
    registry.Register<HintView>("HintView");
    registry.Register<StarView>("StarView");
    registry.Register<StarBoxView>("StarBoxView");
    registry.Register<DeliverZoneView>("DeliverZoneView");
    registry.Register<DeadZoneView>("DeadZoneView");
}
