/*
 * Turns a record into a finished node by copying its template and letting the copy's own
 * ObjectBuilder apply the record.
 */
#include "level/objects/object_builder_handler.h"

#include "level/objects/object_builder.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

Node* ObjectBuilderHandler::GetObject(const ObjectData& data) {
    Node* made = data.GetObject();
    if (made == nullptr) {
        Log::Current().Error("Object record has no template to copy");
        return nullptr;
    }
    auto* builder = made->GetComponent<ObjectBuilder>();
    if (builder == nullptr) {
        Log::Current().Error("Object '" + made->name + "' has no builder");
        // The copy is already in the scene, so it must not stay behind unfilled.
        made->scene().Destroy(*made);
        return nullptr;
    }
    builder->Build(data);
    return made;
}
