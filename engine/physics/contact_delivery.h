// Hands a step's contacts to the components: after the world step, never from inside Box2D.
#pragma once

#include <vector>

#include "engine/physics/contact_pairs.h"

namespace engine {

/// Calls OnTriggerEnter2D / Stay2D / Exit2D and OnCollisionEnter2D / Exit2D on every active component
/// of both colliders' objects, and of the objects of their Rigidbody2Ds where those differ. A contact
/// is skipped from the moment either collider is destroyed or marked for destruction (and, for enter
/// and stay, disabled before this delivery began), so a handler may destroy either side. A pair gets its enter in the step it
/// starts touching, a stay in every later step while it touches, and its exit in the step it parts.
void DeliverContacts(const std::vector<ContactDelivery>& deliveries);

}  // namespace engine
