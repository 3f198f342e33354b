#pragma once
// Making tweens. Each call returns a playing tween, owned by the scene's TweenSystem and by the
// handle returned; keep the handle to restart, pause or kill it later, or place the tween into a
// sequence. Start values are taken when the tween first runs (its first tick, or when its sequence
// reaches it), not when it is made.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TweenPath.h"
#include "engine/TweenSequence.h"

namespace Tweens {

// Moves the local position to `to`; the axis variants move one coordinate and leave the others to
// whatever else moves them.
TweenPtr LocalMove(Transform& target, Vector3 to, float duration);
TweenPtr LocalMoveX(Transform& target, float to, float duration);
TweenPtr LocalMoveY(Transform& target, float to, float duration);
TweenPtr LocalMoveZ(Transform& target, float to, float duration);

// Travels in the local x-y plane from the local position where it starts through every waypoint
// (their z is ignored and the object's z and rotation are left alone), at constant speed.
TweenPtr LocalPath(Transform& target, std::vector<Vector3> waypoints, float duration,
                   PathType type = PathType::Linear, int subdivisions = DEFAULT_PATH_SUBDIVISIONS);

// Turns by `degrees` about the object's own `axis`, relative to its rotation where it starts. The
// angle is what is tweened, so 720 turns twice.
TweenPtr LocalRotateBy(Transform& target, float degrees, float duration, Vector3 axis = {0, 0, 1});

TweenPtr ScaleTo(Transform& target, Vector3 to, float duration);
TweenPtr ScaleTo(Transform& target, float to, float duration);

// Any value that has a getter and a setter (a colour, an alpha, a fill amount), tied to `link`.
TweenPtr FloatTo(GameObject& link, std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration);
TweenPtr ColorTo(GameObject& link, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                 float duration);

// An empty sequence tied to `link` (it pauses while `link` is inactive and dies with it). The tweens
// placed in it may move other objects; one whose object is gone just stops changing anything.
std::shared_ptr<TweenSequence> CreateSequence(GameObject& link);

}  // namespace Tweens
