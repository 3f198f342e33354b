#pragma once
// Draws procedural pictures into CPU textures: anti-aliased polygons, thick polylines with round joins and
// caps, discs, rings and rounded rectangles. Edge texels get their true coverage as alpha, so a line mask
// drawn here is both what the player sees and what a per-texel collision test reads.
//
// Coordinates are in texels with the origin at the texture's bottom-left corner, y up, the same as
// Texture::GetPixel32: texel (i, j) covers the square [i, i+1] x [j, j+1], its centre is (i + 0.5, j + 0.5).
// Shapes may reach past the texture's edges; what falls outside is dropped. Every call marks the texture
// changed once.
//
//     auto tex = std::make_shared<Texture>(512, 512, "line");
//     Raster::StrokePolyline(*tex, {{256, 0}, {256, 200}, {100, 400}, {100, 512}}, 90, Color::white());
//     Raster::FillCircle(*tex, {256, 256}, 40, Color(1, 0.5f, 0));
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Texture.h"

// How a shape's colour meets what the texture already holds, weighted by the shape's coverage c.
enum class RasterBlend {
    Over,     // paints on top (straight-alpha "source over"): the usual choice
    Replace,  // writes colour and colour.a * c, whatever was there; edges fade to transparent
    Erase,    // cuts the shape out: the texel's alpha is multiplied by 1 - colour.a * c; colour unused
};

class Raster {
  public:
    // A closed polygon (the last point joins the first) filled with the non-zero winding rule; exact area
    // coverage. Fewer than three points draw nothing.
    static void FillPolygon(Texture& texture, std::span<const Vector2> points, Color color,
                            RasterBlend blend = RasterBlend::Over);
    // Several closed contours filled together (non-zero rule): a contour wound the other way cuts a hole.
    static void FillContours(Texture& texture, const std::vector<std::vector<Vector2>>& contours, Color color,
                             RasterBlend blend = RasterBlend::Over);

    // A line of the given full width through the points, with round joins and round caps (closed: the last
    // point joins the first and there are no caps). One point draws a dot of that width. Overlapping parts of
    // the line are covered once, so a translucent colour stays even.
    static void StrokePolyline(Texture& texture, std::span<const Vector2> points, float width, Color color,
                               bool closed = false, RasterBlend blend = RasterBlend::Over);

    static void FillCircle(Texture& texture, Vector2 centre, float radius, Color color,
                           RasterBlend blend = RasterBlend::Over);
    // A ring whose centre line has the given radius, `width` wide.
    static void StrokeCircle(Texture& texture, Vector2 centre, float radius, float width, Color color,
                             RasterBlend blend = RasterBlend::Over);
    // An axis-aligned rectangle (x, y: bottom-left corner) with quarter-circle corners; the radius is
    // limited to half the shorter side. Radius 0 is a plain rectangle with exact edge coverage.
    static void FillRoundedRect(Texture& texture, Rect rect, float cornerRadius, Color color,
                                RasterBlend blend = RasterBlend::Over);

    // Points of a circle as a polygon (counter-clockwise), for shapes built from arcs.
    static std::vector<Vector2> CirclePoints(Vector2 centre, float radius, int segments);
};
