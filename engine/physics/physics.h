// The 2D physics module: what game code includes.
//
//   runtime.AddSystem(std::make_unique<PhysicsWorld>());
//   auto* rb = obj->AddComponent<Rigidbody2D>();
//   obj->AddComponent<BoxCollider2D>()->SetSize({1, 2});
//   rb->MovePosition({3, 0});   // reached during the next physics step
#pragma once

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/distance_joint2d.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/physics/fixed_joint2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/spring_joint2d.h"
#include "engine/physics/target_joint2d.h"
