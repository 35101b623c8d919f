/*
 * Copies a record's template within the template's own scene, under the same parent.
 */
#include "level/objects/object_data.h"

#include "platform/scene/scene.h"

Node* ObjectData::GetObject() const {
    Node* original = objectTemplate.Get();
    return original != nullptr ? &original->scene().Instantiate(*original, original->parent()) : nullptr;
}
