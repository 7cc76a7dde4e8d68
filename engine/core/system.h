// An engine module that takes part in the frame (input, physics, tweens, audio, rendering).
#pragma once

namespace engine {

class Object;

/// Each hook runs at its place in Runtime::Frame; the defaults do nothing.
class System {
public:
    virtual ~System() = default;
    /// Step 1: turn platform events into input state.
    virtual void BeginFrame() {}
    /// Step 2, once per physics step, after the components' FixedUpdate.
    virtual void PhysicsStep(float dt) { (void)dt; }
    /// Step 4, after the routines: tweens and the like.
    virtual void AfterUpdate() {}
    /// Step 7.
    virtual void Render() {}
    /// Every frame, even while unfocused, after everything else (dispatch of outside callbacks).
    virtual void EndFrame() {}
};

}  // namespace engine
