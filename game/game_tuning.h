// The gameplay tuning with its defaults, in one place. The game controller carries these values as
// its scene fields; the character, the level runtime and the screens read them here without
// including the controller.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

/// Where the game camera stands when nothing has moved it (and where a level without a
/// `targetPosition` sends the win popup's glide), world units.
inline constexpr engine::Vec3 kDefaultCameraPosition{0, 0, -10};

struct GameTuning {
    /// Number of levels; the highest level number.
    int32_t maxLevel = 50;
    /// Follow rate of a dragged hand toward its drag point, 1/s.
    float handVelocity = 8;
    /// Base arm limit, world units: the greatest distance between the hands while one is dragged.
    /// Scene data with no meaningful default; the main scene sets it to the character's reach.
    float limitLengthTwoHands = 0;
    /// Seconds of a released hand's glide onto its grab node.
    float timeAutoMoveHand = 0.2f;
    /// Greatest distance from the dragged hand to a highlightable node, world units.
    float focusDistance = 1;
    /// Slack over the arm limit for the other hand's distance to a highlighted node, world units.
    float deltaFocusLimit = 0.2f;
    /// Seconds from the start of a fall to the loss.
    float delayCheckingLose = 1.5f;
    /// Seconds of the grab nodes' fade-out at the end of a game.
    float timeHideNodes = 1;
    /// Seconds from entering the win box to the end of the game.
    float delayAtWinBox = 1;
    /// Seconds the character hangs on two finish nodes before it drops.
    float delayAtNodeFinish = 1.5f;
    /// Seconds of the revive popup's countdown.
    float timeShowRevive = 5;
    /// Seconds before the revive popup can be declined.
    float timeCanCloseRevive = 2.5f;
};

/// The running game controller's tuning, or the defaults when there is none (a level shown by a tool,
/// a screen tested alone).
const GameTuning& CurrentTuning();

/// GameController.GetLimitArmLength() of the running controller, world units; infinite without one,
/// so nothing is out of reach.
float CurrentArmLimit();
