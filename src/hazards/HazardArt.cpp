/*
 * Paints the hazard sprites from discs, polygons, lines and rounded boxes given in world units.
 * Each picture function passes a drawing lambda to Pad::Later, which returns a sprite at once
 * while the picture worker runs the lambda on a Pad of its own. The lambdas capture by value,
 * because the function that made them may have returned by then. Inside a lambda the order of
 * calls is the layering, so outlines come first and highlights last. Create gathers one sprite of
 * each kind, while Bar, Claw and Obstacle also serve callers that need a certain size.
 */
#include "hazards/HazardArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/PictureWorker.h"
#include "engine/Raster.h"

namespace {

constexpr float PI = 3.14159265f;

// Draws in world units onto a texture that spans [x0, x0 + w] × [y0, y0 + h] around the picture's pivot.
struct Pad {
    Pad(float x0_, float y0_, float w, float h, const char* name)
        : x0(x0_), y0(y0_), tex(std::make_shared<Texture>(Texels(w), Texels(h), name)) {}
    // Subtracting the corner turns coordinates around the pivot into texels counted from 0. With
    // the spike ball's x0 of -0.56, world x 0 lands at 0.56 × 64 = 35.84, the value Later stores
    // as the pivot.
    Vector2 P(float x, float y) const { return {(x - x0) * HazardArt::PPU, (y - y0) * HazardArt::PPU}; }
    float L(float units) const { return units * HazardArt::PPU; }
    std::vector<Vector2> Ps(const std::vector<Vector2>& units) const {
        std::vector<Vector2> out;
        for (Vector2 u : units) out.push_back(P(u.x, u.y));
        return out;
    }
    void Poly(const std::vector<Vector2>& units, Color c) { Raster::FillPolygon(*tex, Ps(units), c); }
    void Disc(float x, float y, float r, Color c) { Raster::FillCircle(*tex, P(x, y), L(r), c); }
    void Ring(float x, float y, float r, float w, Color c) {
        Raster::StrokeCircle(*tex, P(x, y), L(r), L(w), c);
    }
    void Line(const std::vector<Vector2>& units, float w, Color c) {
        const std::vector<Vector2> pts = Ps(units);
        Raster::StrokePolyline(*tex, pts, L(w), c);
    }
    // The picture `draw` paints on a pad, drawn on the picture worker while the caller goes on: the sprite
    // (size and pivot) is made now, its texels when the worker gets to it.
    template <class Draw>
    static std::shared_ptr<Sprite> Later(float x0, float y0, float w, float h, const char* name, Draw draw) {
        auto s = std::make_shared<Sprite>();
        // The job copies the numbers and `draw`, but `name` only as a pointer, so the text must
        // outlive the job; the callers here pass string literals.
        s->texture = PictureWorker::Later(Texels(w), Texels(h), name, TextureFormat::Rgba32, [=] {
            Pad p(x0, y0, w, h, name);
            draw(p);
            return p.tex;
        });
        // Read from the texture rather than from w and h, because Texels rounds up: 1.12 units are
        // 71.68 and so 72 texels.
        s->rect = {0, 0, static_cast<float>(s->texture->width()), static_cast<float>(s->texture->height())};
        s->pivot = {-x0 * HazardArt::PPU, -y0 * HazardArt::PPU};
        s->pixelsPerUnit = HazardArt::PPU;
        s->name = name;
        return s;
    }
    static int Texels(float units) {
        // The minimum of 2 gives even a zero or negative size a real texture.
        return std::max(2, static_cast<int>(std::ceil(units * HazardArt::PPU)));
    }
    float x0, y0;
    std::shared_ptr<Texture> tex;
};

const Color RIM{0.18f, 0.02f, 0.05f};
const Color BLOOD{0.80f, 0.09f, 0.16f};
const Color BLOOD_HI{1.0f, 0.42f, 0.40f};
const Color EYE{1, 1, 1};
const Color PUPIL{0.05f, 0.02f, 0.02f};

// An angry eye: white ball, dark pupil, a slanted brow cut across its top.
void AngryEye(Pad& p, float x, float y, float r, float browSlant) {
    p.Disc(x, y, r, EYE);
    p.Disc(x + r * 0.2f, y - r * 0.1f, r * 0.5f, PUPIL);
    // browSlant is in eye radii: a positive value raises the left end and lowers the right. The
    // Cocodemon's -0.35 gives 0.55 r on the left and 1.25 r on the right, so its brow drops
    // towards the snout.
    p.Line({{x - r * 1.1f, y + r * (0.9f + browSlant)}, {x + r * 1.1f, y + r * (0.9f - browSlant)}},
           r * 0.45f, RIM);
}

std::shared_ptr<Sprite> SpikeBall() {
    return Pad::Later(-0.56f, -0.56f, 1.12f, 1.12f, "SpikeBall", [=](Pad& p) {
        std::vector<Vector2> star;
        for (int i = 0; i < 20; ++i) {
            // Even points lie at 0.55 and odd ones at 0.36, which makes ten spikes inside the
            // pad's half width of 0.56. The rim disc of 0.38 then covers the inner points, so only
            // the spikes show around the ball.
            const float a = PI * 2 * i / 20, r = i % 2 ? 0.36f : 0.55f;
            star.push_back({std::cos(a) * r, std::sin(a) * r});
        }
        p.Poly(star, Color{0.95f, 0.55f, 0.2f});
        p.Disc(0, 0, 0.38f, RIM);
        p.Disc(0, 0, 0.34f, BLOOD);
        p.Disc(-0.11f, 0.13f, 0.11f, BLOOD_HI);
        AngryEye(p, 0.02f, -0.03f, 0.15f, 0.3f);
    });
}

std::shared_ptr<Sprite> Block() {
    return Pad::Later(-0.42f, -0.42f, 0.84f, 0.84f, "Block", [=](Pad& p) {
        std::vector<Vector2> spikes;
        for (int i = 0; i < 16; ++i) {
            // The extra turn of 11.25 degrees keeps the tips off the axes: they reach at most 0.42
            // × cos 11.25° ≈ 0.41 from the middle, just inside the pad's edge at 0.42.
            const float a = PI * 2 * i / 16 + PI / 16, r = i % 2 ? 0.30f : 0.42f;
            spikes.push_back({std::cos(a) * r, std::sin(a) * r});
        }
        p.Poly(spikes, Color{0.55f, 0.55f, 0.6f});
        // The rectangle is in texels: its corner goes through P, but its sizes through L, since P
        // would add the pad's offset to them.
        Raster::FillRoundedRect(*p.tex,
                                {p.P(-0.28f, -0.28f).x, p.P(-0.28f, -0.28f).y, p.L(0.56f), p.L(0.56f)},
                                p.L(0.08f), Color{0.85f, 0.85f, 0.9f});
    });
}

std::shared_ptr<Sprite> ClueDot() {
    return Pad::Later(-0.13f, -0.13f, 0.26f, 0.26f, "ClueDot", [=](Pad& p) {
        p.Disc(0, 0, 0.11f, Color{1, 0.35f, 0.25f, 0.55f});
        p.Ring(0, 0, 0.09f, 0.03f, Color{0.55f, 0.05f, 0.08f, 0.8f});
    });
}

std::shared_ptr<Sprite> CocodemonBody() {
    // A squat green head with a snout towards -x, an angry eye on top and a row of teeth under the snout.
    return Pad::Later(-0.75f, -0.55f, 1.45f, 1.2f, "CocodemonBody", [=](Pad& p) {
        const Color green{0.22f, 0.62f, 0.25f}, dark{0.07f, 0.25f, 0.09f}, belly{0.62f, 0.82f, 0.35f};
        p.Poly({{-0.72f, -0.05f},
                {-0.55f, 0.3f},
                {0.1f, 0.52f},
                {0.62f, 0.35f},
                {0.68f, -0.2f},
                {0.35f, -0.5f},
                {-0.2f, -0.35f},
                {-0.72f, -0.15f}},
               dark);
        p.Poly({{-0.64f, -0.07f},
                {-0.5f, 0.22f},
                {0.1f, 0.43f},
                {0.55f, 0.3f},
                {0.6f, -0.16f},
                {0.33f, -0.42f},
                {-0.2f, -0.28f},
                {-0.64f, -0.12f}},
               green);
        p.Poly({{0.0f, -0.3f}, {0.35f, -0.4f}, {0.55f, -0.12f}, {0.2f, -0.05f}}, belly);
        for (int i = 0; i < 4; ++i) {
            // Teeth 0.1 wide at steps of 0.14 leave gaps of 0.04.
            const float x = -0.6f + i * 0.14f;
            p.Poly({{x, -0.12f}, {x + 0.1f, -0.12f}, {x + 0.05f, -0.26f}}, EYE);
        }
        AngryEye(p, 0.05f, 0.28f, 0.14f, -0.35f);
        p.Disc(-0.58f, 0.12f, 0.04f, dark);  // nostril
    });
}

std::shared_ptr<Sprite> CocodemonJaw() {
    // The lower jaw, hinged at its right end (the pivot), so a turn opens the mouth.
    return Pad::Later(-0.7f, -0.2f, 0.75f, 0.25f, "CocodemonJaw", [=](Pad& p) {
        const Color dark{0.07f, 0.25f, 0.09f}, green{0.3f, 0.7f, 0.3f};
        // The shapes run from the hinge at the origin towards -x and 0.02 past it, so the joint
        // stays covered as the jaw turns.
        p.Poly({{-0.68f, 0.02f}, {0.02f, 0.02f}, {0.02f, -0.18f}, {-0.55f, -0.14f}}, dark);
        p.Poly({{-0.62f, 0.0f}, {-0.02f, 0.0f}, {-0.02f, -0.13f}, {-0.52f, -0.1f}}, green);
        for (int i = 0; i < 3; ++i) {
            const float x = -0.55f + i * 0.16f;
            p.Poly({{x, 0.0f}, {x + 0.1f, 0.0f}, {x + 0.05f, 0.04f}}, EYE);
        }
    });
}

std::shared_ptr<Sprite> Fireball() {
    return Pad::Later(-0.3f, -0.2f, 0.55f, 0.4f, "Fireball", [=](Pad& p) {
        // A flame streaming towards +x behind a hot core (it flies towards -x).
        p.Poly({{-0.15f, 0.18f}, {0.24f, 0.06f}, {0.16f, 0.0f}, {0.24f, -0.06f}, {-0.15f, -0.18f}},
               Color{0.9f, 0.2f, 0.05f});
        p.Disc(-0.1f, 0, 0.18f, Color{1, 0.45f, 0.05f});
        p.Disc(-0.13f, 0, 0.1f, Color{1, 0.9f, 0.4f});
    });
}

std::shared_ptr<Sprite> OctopusBody() {
    return Pad::Later(-0.8f, -0.7f, 1.6f, 1.55f, "OctopusBody", [=](Pad& p) {
        const Color crimson{0.55f, 0.06f, 0.22f}, hi{0.82f, 0.2f, 0.38f};
        p.Disc(0, 0.1f, 0.72f, RIM);
        p.Disc(0, 0.1f, 0.65f, crimson);
        p.Disc(-0.22f, 0.38f, 0.18f, hi);
        p.Disc(0, 0.02f, 0.36f, EYE);
        p.Disc(0.04f, -0.02f, 0.2f, Color{0.95f, 0.75f, 0.1f});
        p.Disc(0.05f, -0.03f, 0.1f, PUPIL);
        p.Line({{-0.42f, 0.42f}, {0.42f, 0.3f}}, 0.12f, RIM);
    });
}

std::shared_ptr<Sprite> Tentacle() {
    const float len = HazardArt::TENTACLE_LENGTH;
    return Pad::Later(-0.28f, 0, 0.56f, len, "Tentacle", [=](Pad& p) {
        const Color crimson{0.62f, 0.08f, 0.26f}, sucker{0.98f, 0.7f, 0.75f};
        std::vector<Vector2> outline;
        const int n = 12;
        for (int i = 0; i <= n; ++i) {
            const float t = static_cast<float>(i) / n;
            // Half the width shrinks from 0.29 at the base to 0.03 at the tip, while the sine
            // shifts both edges alike, so the arm bends without changing thickness. Going up this
            // edge and down the other gives an outline that does not cross itself.
            outline.push_back({0.26f * (1 - t) + 0.03f + 0.06f * std::sin(t * 6), t * len});
        }
        for (int i = n; i >= 0; --i) {
            const float t = static_cast<float>(i) / n;
            outline.push_back({-0.26f * (1 - t) - 0.03f + 0.06f * std::sin(t * 6), t * len});
        }
        p.Poly(outline, crimson);
        for (int i = 1; i < 9; ++i) {
            const float t = static_cast<float>(i) / 10;
            // The same sine as in the outline keeps the suckers on the middle of the bent arm.
            p.Disc(0.06f * std::sin(t * 6), t * len, 0.07f * (1 - t) + 0.02f, sucker);
        }
    });
}

std::shared_ptr<Sprite> Rocket() {
    const float len = HazardArt::ROCKET_LENGTH;
    // The pad has 0.25 extra at the tail for the flame, so the pivot stays in the middle of the
    // rocket itself: with len = 1.3 the pad spans -0.9 to 0.65.
    return Pad::Later(-len / 2 - 0.25f, -0.32f, len + 0.25f, 0.64f, "Rocket", [=](Pad& p) {
        const Color body{0.78f, 0.8f, 0.85f}, red{0.85f, 0.1f, 0.12f}, dark{0.2f, 0.2f, 0.25f};
        p.Poly({{-len / 2 - 0.25f, 0.0f}, {-len / 2, 0.14f}, {-len / 2, -0.14f}},
               Color{1, 0.6f, 0.1f});  // flame
        p.Poly({{-len / 2, 0.3f}, {-len / 2 + 0.3f, 0.13f}, {-len / 2 + 0.3f, -0.13f}, {-len / 2, -0.3f}},
               red);
        // The body ends at len / 2 - 0.3 and the nose starts at len / 2 - 0.32; the overlap leaves
        // no gap between them.
        Raster::FillRoundedRect(
            *p.tex, {p.P(-len / 2, -0.16f).x, p.P(-len / 2, -0.16f).y, p.L(len - 0.3f), p.L(0.32f)},
            p.L(0.08f), body);
        p.Poly({{len / 2 - 0.32f, 0.16f}, {len / 2, 0.0f}, {len / 2 - 0.32f, -0.16f}}, red);
        p.Disc(0.05f, 0.0f, 0.08f, dark);
    });
}

std::shared_ptr<Sprite> ClawPicture(float length) {
    // A knuckled arm from the wrist at the origin towards +x, ending in a hand with three hooked white nails.
    return Pad::Later(0, -0.5f, length + 0.25f, 1.0f, "Claw", [=](Pad& p) {
        const Color rim{0.95f, 0.45f, 0.5f}, arm{0.42f, 0.1f, 0.22f}, knuckle{0.6f, 0.18f, 0.32f},
            nail{0.97f, 0.95f, 0.9f};
        // The nails reach 0.58 past the hand, so a hand at length - 0.35 ends them at length +
        // 0.23, inside the pad's length + 0.25. Length 1.2 gives a hand at 0.85 and nails up to
        // 1.43. Below length 0.65 the hand stays at 0.3.
        const float hand = std::max(0.3f, length - 0.35f);
        p.Line({{0.1f, 0}, {hand, 0}}, 0.36f, rim);
        p.Line({{0.1f, 0}, {hand, 0}}, 0.28f, arm);
        for (float x = 0.5f; x < hand - 0.2f; x += 0.55f) p.Disc(x, 0, 0.1f, knuckle);
        p.Disc(hand, 0, 0.27f, rim);
        p.Disc(hand, 0, 0.22f, arm);
        for (int i = -1; i <= 1; ++i) {
            const float y = i * 0.2f;
            p.Poly({{hand + 0.05f, y + 0.08f},
                    {hand + 0.42f, y + 0.06f + 0.08f * i},
                    {hand + 0.58f, y - 0.06f + 0.12f * i},
                    {hand + 0.38f, y - 0.02f + 0.06f * i},
                    {hand + 0.05f, y - 0.07f}},
                   nail);
        }
    });
}

std::shared_ptr<Sprite> Hub() {
    return Pad::Later(-0.25f, -0.25f, 0.5f, 0.5f, "Hub", [=](Pad& p) {
        // Wide enough to cover the inner ends of the bars, which start at the rotator's centre.
        p.Disc(0, 0, 0.24f, Color{0.4f, 0.4f, 0.45f});
        p.Disc(0, 0, 0.1f, Color{0.9f, 0.9f, 0.95f});
    });
}

}  // namespace

std::shared_ptr<Sprite> HazardArt::Claw(float length) { return ClawPicture(length); }

std::shared_ptr<Sprite> HazardArt::Bar(float length) {
    // White, so that its colour component decides how it looks; spikes along both sides.
    return Pad::Later(0, -0.22f, length, 0.44f, "Bar", [=](Pad& p) {
        const Color light{1, 1, 1}, shade{0.72f, 0.72f, 0.75f};
        std::vector<Vector2> teeth;
        // Odd steps are spikes: length 2 gives n = 6 and three spikes a side. The minimum of 2
        // leaves a short bar one spike a side and keeps n from being 0 in the divisions below.
        const int n = std::max(2, static_cast<int>(length / 0.3f));
        for (int i = 0; i <= n; ++i) teeth.push_back({length * i / n, i % 2 ? 0.21f : 0.1f});
        for (int i = n; i >= 0; --i) teeth.push_back({length * i / n, i % 2 ? -0.21f : -0.1f});
        p.Poly(teeth, shade);
        Raster::FillRoundedRect(*p.tex, {p.P(0, -0.1f).x, p.P(0, -0.1f).y, p.L(length), p.L(0.2f)},
                                p.L(0.08f), light);
    });
}

std::shared_ptr<Sprite> HazardArt::Obstacle(float width, float height) {
    return Pad::Later(-width / 2, -height / 2, width, height, "Obstacle", [=](Pad& p) {
        // Both rectangles start from the texture's own corner and so need only L, while the
        // stripes use coordinates around the centre. The stripes begin a whole height left of the
        // face because each leans right by 0.6 × height; at 1 × 1 there are six, the first and
        // last running past the sides.
        Raster::FillRoundedRect(*p.tex, {0, 0, p.L(width), p.L(height)}, p.L(0.12f),
                                Color{0.72f, 0.72f, 0.75f});
        Raster::FillRoundedRect(*p.tex, {p.L(0.06f), p.L(0.06f), p.L(width - 0.12f), p.L(height - 0.12f)},
                                p.L(0.08f), Color{1, 1, 1});
        // Warning stripes, darker, across the face.
        for (float s = -height; s < width; s += 0.35f)
            p.Line(
                {{-width / 2 + s, -height / 2 + 0.08f}, {-width / 2 + s + height * 0.6f, height / 2 - 0.08f}},
                0.1f, Color{0.55f, 0.55f, 0.6f});
    });
}

std::shared_ptr<const HazardArt> HazardArt::Create() {
    auto art = std::make_shared<HazardArt>();
    art->spikeBall = SpikeBall();
    art->block = Block();
    art->clueDot = ClueDot();
    art->cocodemonBody = CocodemonBody();
    art->cocodemonJaw = CocodemonJaw();
    art->fireball = Fireball();
    art->octopusBody = OctopusBody();
    art->tentacle = Tentacle();
    art->rocket = Rocket();
    // Claw, bar and obstacle get one fixed size here; HazardBuilder asks the static functions for
    // a tile's own sizes.
    art->claw = HazardArt::Claw(1.2f);
    art->bar = Bar(1.5f);
    art->hub = Hub();
    art->obstacle = Obstacle(1, 1);
    return art;
}
