#pragma once
// Where interface objects land on the screen (see UiElement for the rules), and the drawing order of a
// canvas: depth first, a parent before its children, siblings by sortingOrder then sibling index. The
// drawing, the hit tests and the text-input box all use this one layout.
#include <functional>
#include <vector>

#include "engine/Affine2.h"
#include "engine/Math.h"
#include "engine/Texture.h"

class Canvas;
class GameObject;
class Scene;

struct UiNode {
    Affine2 toScreen;  // the element's space (origin at its pivot) to screen pixels
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    Color tint = Color::white();  // pressed and disabled buttons tint what lies on them

    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    bool Contains(Vector2 screen) const;
    // The rectangle's bounding box on the screen.
    Rect ScreenBounds() const;
};

class UiLayout {
  public:
    // The canvas on the nearest object at or above `o`, or nullptr.
    static const Canvas* CanvasOf(const GameObject& o);
    static UiNode CanvasNode(const Canvas& canvas);
    static UiNode ChildNode(const UiNode& parent, const GameObject& child, const Canvas& canvas);
    // Any object: through its canvas, or outside one through the main camera from its world transform.
    static UiNode NodeOf(const GameObject& o);

    // The active canvases of a scene in drawing order (sortingOrder, then place in the scene).
    static void Canvases(const Scene& scene, std::vector<const Canvas*>& out);
    // Every active object below the canvas in drawing order, with its layout.
    static void Walk(const Canvas& canvas,
                     const std::function<void(const GameObject&, const UiNode&)>& visit);
};
