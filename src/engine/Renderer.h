#pragma once
// Base of everything drawn in the world: a sorting layer and an order inside it, and a material that is
// shared until the renderer asks for its own. The scene renderer sorts renderers by layer, then order, then
// depth (larger z is farther away, drawn first), then their place in the scene, and lets each add its
// triangles to the frame's draw list.
#include <memory>
#include <string>

#include "engine/Affine2.h"
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Material.h"

class Renderer : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // nullptr draws as a plain white material.
    std::shared_ptr<Material> sharedMaterial;

    // This renderer's own material: on the first call a copy of the shared one (or a new one) replaces it,
    // so changing it changes no other renderer.
    Material& material();
    Color materialColor() const { return sharedMaterial ? sharedMaterial->color : Color::white(); }

    // Adds the triangles in screen pixels. `screen` is the visible area for culling.
    virtual void Draw(DrawList& list, const Affine2& worldToScreen, const Rect& screen) = 0;

    // The object's local x-y plane to world x-y: exact for any chain of parents (it maps the unit axes),
    // negative scales included; depth is dropped.
    static Affine2 ObjectToWorld(const Transform& t);

  private:
    bool ownMaterial_ = false;
};

// True when the screen-space bounding box of the points misses the screen.
bool OutsideScreen(const Vector2* points, size_t count, const Rect& screen);
