// What the two saw blades share: two end points, a spin that never stops, and a movement that
// pauses by its tween id.
#pragma once

#include <string>

#include "level_elements/traps/trap.h"

class SawBlade : public Trap {
public:
    /// The two ends of the blade's path (their positions are read when the blade is created).
    engine::Handle<engine::Object> pos0, pos1;
    /// The movement's tween id; blades of a kind share the default, so pausing one pauses them all.
    std::string idMove;

    void Fields(engine::FieldVisitor& v) override;
    /// Logs "<kind's pause line><True|False>" and pauses or resumes every tween with `idMove`; the
    /// spin has no id and goes on.
    void Pause(bool value) override;

protected:
    /// The kind's default id and the start of its pause log line.
    SawBlade(const char* defaultId, const char* pauseLine) : idMove(defaultId), pauseLine_(pauseLine) {}
    /// Places the blade on `pos0`, then `false` when an end point is missing (logged).
    bool PlaceAtStart();
    engine::Vec3 End(const engine::Handle<engine::Object>& end) const;
    /// Turns the blade 180 degrees clockwise every `seconds`, forever.
    void StartSpin(float seconds);

private:
    const char* pauseLine_;
};
