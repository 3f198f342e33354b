/*
 * Gives a renderer a material it can change alone, reduces its transform to a 2D affine map and
 * tests point sets against the screen for culling.
 */
#include "engine/Renderer.h"

#include <algorithm>

#include "engine/Transform.h"

Material& Renderer::material() {
    if (!ownMaterial_) {
        sharedMaterial =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        ownMaterial_ = true;
    }
    return *sharedMaterial;
}

Affine2 Renderer::ObjectToWorld(const Transform& t) {
    Vector3 o = t.TransformPoint({0, 0, 0});
    // Subtracting the mapped origin removes the translation, leaving the images of the unit axes.
    Vector3 ex = t.TransformPoint({1, 0, 0}) - o;
    Vector3 ey = t.TransformPoint({0, 1, 0}) - o;
    return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

// Needs at least one point; a box that just touches the screen's edge is not outside.
bool OutsideScreen(const Vector2* points, size_t count, const Rect& screen) {
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (size_t i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x), maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y), maxY = std::max(maxY, points[i].y);
    }
    return maxX < screen.x || minX > screen.x + screen.width || maxY < screen.y ||
           minY > screen.y + screen.height;
}
