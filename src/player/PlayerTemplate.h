#pragma once
// The "Player" template: the character with its controller and colour, face, eye, dead picture, aura ring
// and particle trail, all wired together. The run controller instantiates it by name.
class GameObject;
class Scene;

class PlayerTemplate {
  public:
    static constexpr const char* SORTING_LAYER = "player";
    // Drawing order inside the layer, back to front (the trail's order is TrailController's).
    static constexpr int AURA_ORDER = 0, BODY_ORDER = 2, FACE_ORDER = 3, EYE_ORDER = 4, IRIS_ORDER = 5,
                         DEAD_ORDER = 6;

    // Registers the builder under the name "Player".
    static void Register(Scene& scene);
    // Builds one player tree (switched on, so its components have woken) and returns its root.
    static GameObject* Build(Scene& scene);
};
