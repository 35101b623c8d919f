#pragma once

class ComponentRegistry;

// Makes the physics components known to data files by their class names: Rigidbody2D, BoxCollider2D,
// CircleCollider2D, PolygonCollider2D, EdgeCollider2D, HingeJoint2D.
void RegisterPhysicsComponents(ComponentRegistry& registry);
