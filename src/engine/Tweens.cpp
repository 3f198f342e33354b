/*
 * Builds the tweens that animate a transform or a value reached through callbacks, and hands each
 * to the TweenSystem of its object's scene. The property tweens share one Render: the first call
 * stores the start value through Capture, and that call and later ones write a blend of start and
 * target through Apply. The factory functions at the end pick the class and its arguments, and
 * Register adds the result to the system and returns the same pointer to the caller.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TweenSystem.h"

namespace {

// A tween of one property of its object: captures the start value on its first render, then sets
// the value for each eased fraction. Nothing happens once the object is gone.
class PropertyTween : public Tween {
  protected:
    // A negative duration becomes 0, which Render treats as a jump to the end.
    PropertyTween(GameObject& object, float duration) : Tween(object.Ref(), std::max(0.0f, duration)) {}
    virtual void Capture(GameObject& object) = 0;
    virtual void Apply(GameObject& object, float fraction) = 0;

    void Render(float, float to, bool) override {
        GameObject* object = target();
        if (!object) return;
        // Capturing waits for the first render, so changes made to the object before then count;
        // captured_ is not reset, so a later replay starts from the same value.
        if (!captured_) {
            Capture(*object);
            captured_ = true;
        }
        // With no duration there is nothing to divide by and the fraction is 1, the target itself.
        // Otherwise a `to` of 0.5 in a duration of 2 gives 0.25.
        Apply(*object, duration_ > 0 ? to / duration_ : 1);
    }

  private:
    bool captured_ = false;
};

class MoveTween : public PropertyTween {
  public:
    // `axes` says which coordinates of `to` are moved to.
    MoveTween(Transform& t, Vector3 to, Vector3 axes, float duration)
        : PropertyTween(*t.gameObject(), duration), to_(to), axes_(axes) {}

  protected:
    void Capture(GameObject& o) override { from_ = o.transform.localPosition; }
    void Apply(GameObject& o, float f) override {
        // Unclamped, so an ease that overshoots carries the object past its target: from 0 to 10,
        // a fraction of 1.1 gives 11.
        Vector3 v = Vector3::LerpUnclamped(from_, to_, f);
        Vector3& p = o.transform.localPosition;
        // Only the chosen coordinates are written, into the live position, so an X tween and a Y
        // tween can run on one object together.
        if (axes_.x != 0) p.x = v.x;
        if (axes_.y != 0) p.y = v.y;
        if (axes_.z != 0) p.z = v.z;
    }

  private:
    Vector3 to_, axes_, from_;
};

class PathTween : public PropertyTween {
  public:
    PathTween(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, int subdivisions)
        : PropertyTween(*t.gameObject(), duration),
          waypoints_(std::move(waypoints)),
          type_(type),
          subdivisions_(subdivisions) {}

  protected:
    void Capture(GameObject& o) override {
        // The curve is built here rather than in the constructor because its first point is where
        // the object stands when the tween starts.
        std::vector<Vector2> points{o.transform.localPosition.xy()};
        for (Vector3 w : waypoints_) points.push_back(w.xy());
        curve_ = PathCurve(points, type_, subdivisions_);
    }
    void Apply(GameObject& o, float f) override {
        Vector2 p = curve_.At(f);
        o.transform.localPosition.x = p.x;
        o.transform.localPosition.y = p.y;
    }

  private:
    std::vector<Vector3> waypoints_;
    PathType type_;
    int subdivisions_;
    PathCurve curve_;
};

class RotateTween : public PropertyTween {
  public:
    RotateTween(Transform& t, float degrees, Vector3 axis, float duration)
        : PropertyTween(*t.gameObject(), duration), degrees_(degrees), axis_(axis) {}

  protected:
    void Capture(GameObject& o) override { from_ = o.transform.localRotation; }
    void Apply(GameObject& o, float f) override {
        // The angle is scaled before the quaternion is made: 720 degrees at a fraction of 0.25 is
        // a half turn, where blending two end rotations would lose the full turns. Multiplying on
        // the right turns about the object's own axis.
        o.transform.localRotation = from_ * Quaternion::AngleAxis(degrees_ * f, axis_);
    }

  private:
    float degrees_;
    Vector3 axis_;
    Quaternion from_;
};

class ScaleTween : public PropertyTween {
  public:
    ScaleTween(Transform& t, Vector3 to, float duration)
        : PropertyTween(*t.gameObject(), duration), to_(to) {}

  protected:
    void Capture(GameObject& o) override { from_ = o.transform.localScale; }
    void Apply(GameObject& o, float f) override {
        o.transform.localScale = Vector3::LerpUnclamped(from_, to_, f);
    }

  private:
    Vector3 to_, from_;
};

float Blend(float a, float b, float f) { return a + (b - a) * f; }
Color Blend(Color a, Color b, float f) {
    return {Blend(a.r, b.r, f), Blend(a.g, b.g, f), Blend(a.b, b.b, f), Blend(a.a, b.a, f)};
}

template <class T>
class ValueTween : public PropertyTween {
  public:
    ValueTween(GameObject& link, std::function<T()> getter, std::function<void(T)> setter, T to,
               float duration)
        : PropertyTween(link, duration), getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}

  protected:
    // Without a getter the start equals the target, so the setter receives the target throughout.
    void Capture(GameObject&) override { from_ = getter_ ? getter_() : to_; }
    void Apply(GameObject&, float f) override {
        if (setter_) setter_(Blend(from_, to_, f));
    }

  private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T to_, from_{};
};

// Keeps the concrete type, so CreateSequence can return a TweenSequence while the system holds it
// as a plain Tween.
template <class T>
std::shared_ptr<T> Register(GameObject& object, std::shared_ptr<T> tween) {
    object.scene()->GetSystem<TweenSystem>().Add(tween);
    return tween;
}

}  // namespace

namespace Tweens {

TweenPtr LocalMove(Transform& target, Vector3 to, float duration) {
    return Register(*target.gameObject(),
                    std::make_shared<MoveTween>(target, to, Vector3{1, 1, 1}, duration));
}

TweenPtr LocalMoveX(Transform& target, float to, float duration) {
    // The zeros are placeholders: the axes mask keeps y and z from being written.
    return Register(*target.gameObject(),
                    std::make_shared<MoveTween>(target, Vector3{to, 0, 0}, Vector3{1, 0, 0}, duration));
}

TweenPtr LocalMoveY(Transform& target, float to, float duration) {
    return Register(*target.gameObject(),
                    std::make_shared<MoveTween>(target, Vector3{0, to, 0}, Vector3{0, 1, 0}, duration));
}

TweenPtr LocalMoveZ(Transform& target, float to, float duration) {
    return Register(*target.gameObject(),
                    std::make_shared<MoveTween>(target, Vector3{0, 0, to}, Vector3{0, 0, 1}, duration));
}

TweenPtr LocalPath(Transform& target, std::vector<Vector3> waypoints, float duration, PathType type,
                   int subdivisions) {
    return Register(*target.gameObject(),
                    std::make_shared<PathTween>(target, std::move(waypoints), duration, type, subdivisions));
}

TweenPtr LocalRotateBy(Transform& target, float degrees, float duration, Vector3 axis) {
    return Register(*target.gameObject(), std::make_shared<RotateTween>(target, degrees, axis, duration));
}

TweenPtr ScaleTo(Transform& target, Vector3 to, float duration) {
    return Register(*target.gameObject(), std::make_shared<ScaleTween>(target, to, duration));
}

TweenPtr ScaleTo(Transform& target, float to, float duration) {
    return ScaleTo(target, Vector3{to, to, to}, duration);
}

TweenPtr FloatTo(GameObject& link, std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration) {
    return Register(
        link, std::make_shared<ValueTween<float>>(link, std::move(getter), std::move(setter), to, duration));
}

TweenPtr ColorTo(GameObject& link, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                 float duration) {
    return Register(
        link, std::make_shared<ValueTween<Color>>(link, std::move(getter), std::move(setter), to, duration));
}

std::shared_ptr<TweenSequence> CreateSequence(GameObject& link) {
    // The sequence is registered like any other tween; once it is placed in another, the system
    // drops it from its list at the next tick.
    return Register(link, std::make_shared<TweenSequence>(link.Ref()));
}

}  // namespace Tweens
