/*
 * Works out each interface object's transform to screen pixels, its size, pivot and tint.
 * CanvasNode gives the node at the root, and ChildNode derives a child's node from its parent's.
 * NodeOf repeats that step along the parent chain for one object, while Walk carries it down the
 * tree and visits the objects in drawing order, so both apply the same placement rules. Canvases
 * supplies the sorted list of canvases to walk.
 */
#include "engine/UiLayout.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/UiElement.h"

bool UiNode::Contains(Vector2 screen) const {
    // Testing in the element's own space makes the test fit a turned or scaled element; points on
    // the edges count as inside.
    Vector2 p = toScreen.Inverse() * screen;
    Rect r = LocalRect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

Rect UiNode::ScreenBounds() const {
    Rect r = LocalRect();
    // All four corners are needed, since under rotation any of them may be the extreme: a 100 by
    // 100 square turned by 45 degrees has bounds about 141 wide.
    Vector2 c[4] = {toScreen * Vector2{r.x, r.y}, toScreen * Vector2{r.x + r.width, r.y},
                    toScreen * Vector2{r.x + r.width, r.y + r.height},
                    toScreen * Vector2{r.x, r.y + r.height}};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (Vector2 p : c) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

const Canvas* UiLayout::CanvasOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) return c;
    return nullptr;
}

UiNode UiLayout::CanvasNode(const Canvas& canvas) {
    UiNode n;
    float s = canvas.scaleFactor();
    // Scaling comes first and the shift to the screen's middle second: on a 1920 by 1080 screen
    // with a factor of 2, canvas point (10, 0) lands on (980, 540).
    n.toScreen = Affine2::Translate({static_cast<float>(Screen::width()) * 0.5f,
                                     static_cast<float>(Screen::height()) * 0.5f}) *
                 Affine2::Scale({s, s});
    n.size = canvas.size();
    return n;
}

namespace {

Affine2 LocalMatrix(const Transform& t) {
    // The scaled x and y axes are rotated in 3D and their z dropped, so a turn about the y axis
    // narrows the element.
    Vector3 ex = t.localRotation * Vector3{t.localScale.x, 0, 0};
    Vector3 ey = t.localRotation * Vector3{0, t.localScale.y, 0};
    return {ex.x, ex.y, ey.x, ey.y, t.localPosition.x, t.localPosition.y};
}

void ApplyFeedback(const GameObject& o, UiNode& n) {
    if (auto* b = o.GetComponent<Button>(); b && b->enabled()) {
        float s = b->visualScale();
        // Multiplied on the right, the scale works about the element's pivot; children build on
        // this matrix and tint, so they scale and colour with the button.
        if (s != 1.0f) n.toScreen = n.toScreen * Affine2::Scale({s, s});
        n.tint = n.tint * b->visualTint();
    }
}

}  // namespace

UiNode UiLayout::ChildNode(const UiNode& parent, const GameObject& child, const Canvas& canvas) {
    UiNode n;
    n.tint = parent.tint;
    const Affine2 local = LocalMatrix(child.transform);
    const UiElement* e = child.GetComponent<UiElement>();
    if (!e) {
        n.toScreen = parent.toScreen * local;
        n.size = parent.size;
        n.pivot = parent.pivot;
    } else {
        Vector2 anchorPoint;
        n.size = e->size;
        n.pivot = e->pivot;
        switch (e->fill) {
            case UiFill::None:
                // The anchor measured from the parent's pivot: anchor (1, 1) in a 200 by 100
                // parent with a centred pivot gives (100, 50).
                anchorPoint = {(e->anchor.x - parent.pivot.x) * parent.size.x,
                               (e->anchor.y - parent.pivot.y) * parent.size.y};
                break;
            case UiFill::Parent:
                n.size = parent.size;
                // Using the element's own pivot in place of its anchor makes both rectangles
                // coincide, whatever the two pivots are, before the element's own transform is
                // applied.
                anchorPoint = {(e->pivot.x - parent.pivot.x) * parent.size.x,
                               (e->pivot.y - parent.pivot.y) * parent.size.y};
                break;
            case UiFill::SafeArea: {
                // The safe rectangle is taken in canvas coordinates, which suit a parent whose
                // space is the canvas's own.
                Rect safe = canvas.safeRect();
                n.size = {safe.width, safe.height};
                anchorPoint = {safe.x + e->pivot.x * safe.width, safe.y + e->pivot.y * safe.height};
                break;
            }
        }
        n.toScreen = parent.toScreen * Affine2::Translate(anchorPoint) * local;
    }
    ApplyFeedback(child, n);
    return n;
}

UiNode UiLayout::NodeOf(const GameObject& o) {
    const Canvas* canvas = CanvasOf(o);
    if (!canvas) {
        UiNode n;
        Camera* cam = Camera::main();
        n.toScreen = (cam ? cam->WorldToScreen() : Affine2{}) * Renderer::ObjectToWorld(o.transform);
        if (auto* e = o.GetComponent<UiElement>()) {
            n.size = e->size;
            n.pivot = e->pivot;
        }
        return n;
    }
    if (canvas->gameObject() == &o) return CanvasNode(*canvas);
    // The recursion ends at the canvas object, and a parent exists here because CanvasOf found the
    // canvas higher up.
    return ChildNode(NodeOf(*o.parent()), o, *canvas);
}

namespace {

void CollectCanvases(const GameObject& o, std::vector<const Canvas*>& out) {
    if (!o.activeInHierarchy()) return;
    if (auto* c = o.GetComponent<Canvas>()) {
        if (c->enabled()) out.push_back(c);
        return;  // a canvas inside a canvas belongs to the outer one's drawing; a disabled one hides all
    }
    for (auto& child : o.children()) CollectCanvases(*child, out);
}

int OrderOf(const GameObject& o) {
    auto* e = o.GetComponent<UiElement>();
    return e ? e->sortingOrder : 0;
}

void WalkChildren(const GameObject& o, const UiNode& node, const Canvas& canvas,
                  const std::function<void(const GameObject&, const UiNode&)>& visit) {
    const auto& children = o.children();
    bool ordered = true;
    // When all orders are 0 the children already stand in drawing order, and the walk needs no
    // sorted copy from the heap.
    for (auto& c : children)
        if (OrderOf(*c) != 0) ordered = false;
    auto step = [&](const GameObject& child) {
        if (!child.activeInHierarchy()) return;
        UiNode n = UiLayout::ChildNode(node, child, canvas);
        visit(child, n);
        WalkChildren(child, n, canvas, visit);
    };
    if (ordered) {
        for (auto& c : children) step(*c);
        return;
    }
    std::vector<const GameObject*> sorted;
    sorted.reserve(children.size());
    for (auto& c : children) sorted.push_back(c.get());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GameObject* a, const GameObject* b) { return OrderOf(*a) < OrderOf(*b); });
    for (const GameObject* c : sorted) step(*c);
}

}  // namespace

void UiLayout::Canvases(const Scene& scene, std::vector<const Canvas*>& out) {
    out.clear();
    for (auto& root : scene.roots()) CollectCanvases(*root, out);
    // A stable insertion sort: a scene has a handful of canvases, and std::stable_sort would take a
    // buffer from the heap at every press.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->sortingOrder < out[j - 1]->sortingOrder; --j)
            std::swap(out[j], out[j - 1]);
}

void UiLayout::Walk(const Canvas& canvas,
                    const std::function<void(const GameObject&, const UiNode&)>& visit) {
    // The canvas object itself is not visited, only what lies below it.
    const GameObject& root = *canvas.gameObject();
    WalkChildren(root, CanvasNode(canvas), canvas, visit);
}
