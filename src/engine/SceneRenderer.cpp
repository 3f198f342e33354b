/*
 * Build fills the draw list in two passes. Collect gathers the active world objects into items_,
 * which are sorted and drawn through the main camera; the canvases follow and so lie on top.
 * items_ and canvases_ are members, so their storage is reused from frame to frame.
 */
#include "engine/SceneRenderer.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SortingLayers.h"
#include "engine/UiLayout.h"

void SceneRenderer::Collect(const GameObject& o) {
    if (!o.activeInHierarchy()) return;
    // Leaves out the children as well, so graphics below a canvas are not drawn twice.
    if (o.GetComponent<Canvas>()) return;  // drawn in the interface pass
    for (auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* r = dynamic_cast<Renderer*>(c.get()))
            items_.push_back({SortingLayers::ValueOf(r->sortingLayerName), r->sortingOrder,
                              o.transform.position().z, sequence_++, r});
        else if (auto* g = dynamic_cast<Graphic*>(c.get()))
            items_.push_back({SortingLayers::ValueOf(g->sortingLayerName), g->sortingOrder,
                              o.transform.position().z, sequence_++, g});
    }
    for (auto& child : o.children()) Collect(*child);
}

void SceneRenderer::Build(const Scene& scene, DrawList& out) {
    out.Clear();
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Camera* cam = Camera::main();
    out.clearColor = cam ? cam->backgroundColor : Color::black();

    // Without a usable camera only the world is left out; the canvases are still drawn.
    if (cam && cam->isActiveAndEnabled()) {
        items_.clear();
        sequence_ = 0;
        for (auto& root : scene.roots()) Collect(*root);
        // Later items cover earlier ones: at equal layer and order, z 5 is drawn before z 2. The
        // sequence number settles full ties by place in the tree, which std::sort alone would not
        // keep.
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;
            return a.sequence < b.sequence;
        });
        const Affine2 worldToScreen = cam->WorldToScreen();
        for (const Item& item : items_) {
            if (auto* r = dynamic_cast<Renderer*>(item.component)) {
                r->Draw(out, worldToScreen, screen);
            } else if (auto* g = dynamic_cast<Graphic*>(item.component)) {
                g->Draw(out, UiLayout::NodeOf(*g->gameObject()));
            }
        }
    }

    UiLayout::Canvases(scene, canvases_);
    for (const Canvas* canvas : canvases_)
        UiLayout::Walk(*canvas, [&](const GameObject& o, const UiNode& node) {
            for (auto& c : o.components())
                if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled()) g->Draw(out, node);
        });
}
