#pragma once
// Turns a scene into the frame's draw list: first the world through the main camera (renderers and
// interface graphics outside any canvas, sorted by sorting layer, order, depth and place in the scene),
// then every canvas in its drawing order. Objects off the screen are skipped.
#include <cstdint>
#include <vector>

#include "engine/DrawList.h"

class Scene;
class Component;
class Canvas;

class SceneRenderer {
  public:
    void Build(const Scene& scene, DrawList& out);

  private:
    struct Item {
        int layer, order;
        float z;
        std::uint32_t sequence;
        Component* component;
    };
    void Collect(const class GameObject& o);
    std::vector<Item> items_;
    std::vector<const Canvas*> canvases_;
    std::uint32_t sequence_ = 0;
};
