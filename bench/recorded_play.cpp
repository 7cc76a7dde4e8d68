/*
 * Plays a level by its hint and cuts the play into stretches of 60 frames, each a copy of the
 * physics world plus what was moved from outside the solver in the frames after it. A replay
 * copies that world once more and steps it with Box2D alone, applying the same moves. Pointers are
 * therefore translated twice: from the game's world to the recorded copy, then to the replay's
 * own.
 */
#include "bench/recorded_play.h"

#include <cmath>
#include <optional>
#include <unordered_map>

#include "bench/hint_play.h"
#include "engine/physics/physics_detail.h"
#include "engine/physics/physics_world.h"

namespace bench {

namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kStep = 1.0f / kFramesPerSecond;

EdgeShape EdgeOf(const b2Fixture& f) {
    const auto& e = static_cast<const b2EdgeShape&>(*f.GetShape());
    return {e.m_vertex1, e.m_vertex2, e.m_radius};
}

bool SamePose(const b2Body& b, const BodyPose& p) {
    return b.GetPosition() == p.position && b.GetAngle() == p.angle;
}

/// Records one second's frames against its copy, keeping what static bodies and edges looked like.
class SecondRecorder {
public:
    explicit SecondRecorder(RecordedSecond& second) : second_(second) {
        for (const auto& [from, copy] : second.world.bodies) {
            if (from->GetType() == b2_staticBody) statics_[copy] = {copy->GetPosition(), copy->GetAngle()};
        }
        for (const auto& [from, copy] : second.world.fixtures) {
            if (copy->GetType() == b2Shape::e_edge) edges_[copy] = EdgeOf(*copy);
        }
    }

    // Kinematic bodies are noted every frame, static ones and edges only when they differ from the
    // last noted state. A body or fixture with no counterpart in the copy is left out.
    void Frame(const b2World& world) {
        auto& into = second_.frames.emplace_back();
        for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
            const b2BodyType type = b->GetType();
            if (type == b2_kinematicBody) {
                if (const b2Body* copy = CopyOf(b)) into.kinematic.emplace_back(copy, BodyPose{b->GetPosition(), b->GetAngle()});
            } else if (type == b2_staticBody) {
                const b2Body* copy = CopyOf(b);
                auto was = copy ? statics_.find(copy) : statics_.end();
                if (was != statics_.end() && !SamePose(*b, was->second)) {
                    // Moving the baseline along means a collider placed once gives one entry, not
                    // one per frame.
                    was->second = {b->GetPosition(), b->GetAngle()};
                    into.placed.emplace_back(copy, was->second);
                }
            }
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                if (f->GetType() != b2Shape::e_edge) continue;
                auto copy = second_.world.fixtures.find(f);
                if (copy == second_.world.fixtures.end()) continue;
                // A fixture made after the copy may reuse a gone one's address; only an edge's shape is kept.
                auto was = edges_.find(copy->second);
                if (was == edges_.end() || was->second == EdgeOf(*f)) continue;
                was->second = EdgeOf(*f);
                into.edges.emplace_back(copy->second, was->second);
            }
        }
    }

private:
    const b2Body* CopyOf(const b2Body* b) const {
        auto it = second_.world.bodies.find(b);
        return it == second_.world.bodies.end() ? nullptr : it->second;
    }

    RecordedSecond& second_;
    std::unordered_map<const b2Body*, BodyPose> statics_;
    std::unordered_map<const b2Fixture*, EdgeShape> edges_;
};

}  // namespace

// Each sixtieth frame opens a new stretch with a world copy and is not itself recorded, as the
// copy already holds its result: 150 frames give three stretches with 59, 59 and 29 recorded
// frames. A play that does not win returns an empty vector.
std::vector<RecordedSecond> RecordHintPlay(int number) {
    std::vector<RecordedSecond> seconds;
    std::optional<SecondRecorder> recorder;
    HintPlay play(number);
    for (int frame = 0; play.Frame(); ++frame) {
        const b2World& world = const_cast<engine::PhysicsWorld*>(engine::Physics())->world();
        if (frame % kFramesPerSecond == 0) {
            seconds.push_back({CopyWorld(world), {}});
            // Growing the vector may move the stretches, so the recorder, which holds a reference
            // to one, is bound anew before it is used again.
            recorder.emplace(seconds.back());
            continue;
        }
        recorder->Frame(world);
    }
    recorder.reset();
    if (!play.won()) seconds.clear();
    return seconds;
}

// Copies the recorded world again, so the recording stays unchanged for the next replay, and
// translates the recorded pointers; at() throws if one is not in the new copy.
BareSecond::BareSecond(const RecordedSecond& second) : copy_(CopyWorld(*second.world.world)) {
    frames_.reserve(second.frames.size());
    for (const auto& frame : second.frames) {
        auto& into = frames_.emplace_back();
        for (const auto& [body, pose] : frame.kinematic) into.kinematic.emplace_back(copy_.bodies.at(body), pose);
        for (const auto& [body, pose] : frame.placed) into.placed.emplace_back(copy_.bodies.at(body), pose);
        for (const auto& [fixture, edge] : frame.edges) into.edges.emplace_back(copy_.fixtures.at(fixture), edge);
    }
}

// Returns false, without stepping, once the recorded frames are used up.
bool BareSecond::Step() {
    if (next_ >= frames_.size()) return false;
    const auto& frame = frames_[next_];
    for (const auto& [body, pose] : frame.placed) {
        body->SetTransform(pose.position, pose.angle);
        engine::physics_detail::WakeWhereContactMayChange(*body);
    }
    for (const auto& [body, pose] : frame.kinematic) {
        const b2Vec2 move = pose.position - body->GetPosition();
        const float turn = pose.angle - body->GetAngle();
        // Box2D cuts a body's motion per step at these limits, so a longer move would fall short
        // and is placed directly instead; 0.95 leaves a margin. With the usual 2 m limit, that
        // means moves above 1.9 m.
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
    // Edges change after the step, so the next step is the first to meet the new shape.
    for (const auto& [fixture, edge] : frame.edges) {
        auto& shape = static_cast<b2EdgeShape&>(*fixture->GetShape());
        shape.SetTwoSided(edge.v1, edge.v2);
        shape.m_radius = edge.radius;
        // Setting the same transform refreshes the body's broad-phase boxes.
        b2Body& body = *fixture->GetBody();
        body.SetTransform(body.GetPosition(), body.GetAngle());
        engine::physics_detail::WakeWhereContactMayChange(body);
    }
    ++next_;
    return true;
}

}  // namespace bench
