#include "bench/recorded_play.h"

#include <cmath>

#include "bench/hint_play.h"
#include "engine/physics/physics_world.h"

namespace bench {

namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kStep = 1.0f / kFramesPerSecond;

}  // namespace

std::vector<RecordedSecond> RecordHintPlay(int number) {
    std::vector<RecordedSecond> seconds;
    HintPlay play(number);
    for (int frame = 0; play.Frame(); ++frame) {
        const b2World& world = const_cast<engine::PhysicsWorld*>(engine::Physics())->world();
        if (frame % kFramesPerSecond == 0) {
            seconds.push_back({CopyWorld(world), {}});
            continue;
        }
        RecordedSecond& second = seconds.back();
        auto& poses = second.poses.emplace_back();
        for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
            if (b->GetType() != b2_kinematicBody) continue;
            if (auto it = second.world.bodies.find(b); it != second.world.bodies.end()) {
                poses.emplace_back(it->second, BodyPose{b->GetPosition(), b->GetAngle()});
            }
        }
    }
    if (!play.won()) seconds.clear();
    return seconds;
}

BareSecond::BareSecond(const RecordedSecond& second) : copy_(CopyWorld(*second.world.world)) {
    poses_.reserve(second.poses.size());
    for (const auto& frame : second.poses) {
        auto& into = poses_.emplace_back();
        for (const auto& [body, pose] : frame) into.emplace_back(copy_.bodies.at(body), pose);
    }
}

bool BareSecond::Step() {
    if (next_ >= poses_.size()) return false;
    for (const auto& [body, pose] : poses_[next_]) {
        const b2Vec2 move = pose.position - body->GetPosition();
        const float turn = pose.angle - body->GetAngle();
        if (move.Length() > 0.95f * b2_maxTranslation || std::fabs(turn) > 0.95f * b2_maxRotation) {
            body->SetTransform(pose.position, pose.angle);
            body->SetLinearVelocity(b2Vec2_zero);
            body->SetAngularVelocity(0);
        } else {
            body->SetLinearVelocity((1.0f / kStep) * move);
            body->SetAngularVelocity(turn / kStep);
        }
    }
    const engine::PhysicsWorldDef def;
    copy_.world->Step(kStep, def.velocityIterations, def.positionIterations);
    ++next_;
    return true;
}

}  // namespace bench
