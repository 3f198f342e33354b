/*
 * Simulates short-lived particles and draws them as textured squares. Each frame Update passes the
 * frame time to Simulate, which moves and ages the live particles, removes the dead and then emits
 * new ones; Draw reads the same list and changes nothing in it. The worldSpace flag decides both
 * how Emit stores positions and which transform Draw applies, so the two must agree.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Raster.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

// Made on first use and shared by the emitters without a sprite: a faint disc first, then a
// smaller solid one on top.
const std::shared_ptr<Sprite>& DefaultDot() {
    static const std::shared_ptr<Sprite> dot = [] {
        auto t = std::make_shared<Texture>(32, 32, "particle dot");
        Raster::FillCircle(*t, {16, 16}, 15, Color(1, 1, 1, 0.45f));
        Raster::FillCircle(*t, {16, 16}, 10, Color::white());
        return Sprite::Create(t, {0.5f, 0.5f}, 32);
    }();
    return dot;
}

}  // namespace

void ParticleSystem::Awake() {
    rng_ = Random::NextUInt64();
    particles_.reserve(64);
}

void ParticleSystem::Start() {
    // An earlier Play or Stop has set told_, and that choice wins over playOnAwake.
    if (playOnAwake && !told_) playing_ = true;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

float ParticleSystem::NextFloat() {
    // splitmix64: small, fast and plenty for looks.
    std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // Keeps the top 24 bits, as many as a float holds exactly, so the result never rounds up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ULL << 24);
}

// Adds up to count particles, fewer once maxParticles are alive. Works whether or not the emitter
// is playing, but needs a game object for its transform.
void ParticleSystem::Emit(int count) {
    if (!gameObject()) return;
    const Affine2 toWorld = ObjectToWorld(transform());
    Vector2 dir = direction.Normalized();
    if (worldSpace) dir = toWorld.Direction(dir).Normalized();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // A spreadAngle of 60 gives angles from -30 up to 30 degrees.
        float angle = (NextFloat() - 0.5f) * spreadAngle * Mathf::Deg2Rad;
        float cs = std::cos(angle), sn = std::sin(angle);
        Vector2 d{dir.x * cs - dir.y * sn, dir.x * sn + dir.y * cs};
        // The square root spreads the starts evenly over the disc; without it they would crowd the
        // centre.
        float r = shapeRadius * std::sqrt(NextFloat()), a = NextFloat() * 2 * Mathf::PI;
        Vector2 offset{r * std::cos(a), r * std::sin(a)};
        p.position = worldSpace ? toWorld * Vector2{0, 0} + offset : offset;
        p.velocity = d * startSpeed;
        // Never 0, because Draw divides the age by it.
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    // Done before emitting, so the dead free their places under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (playing_ && emissionRate > 0) {
        // Carries the fraction of a particle to the next step: at 10 per second and steps of 0.25,
        // 2.5 emits 2 and keeps 0.5, then 3.0 emits 3.
        emitDebt_ += emissionRate * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
}

void ParticleSystem::Draw(DrawList& list, const Affine2& worldToScreen, const Rect& screen) {
    if (particles_.empty()) return;
    const Sprite& s = sprite && sprite->texture ? *sprite : *DefaultDot();
    const std::shared_ptr<const Texture> tex = s.texture;
    const Affine2 m = worldSpace ? worldToScreen : worldToScreen * ObjectToWorld(transform());
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const Vector2 uv[4] = {{s.rect.x / tw, s.rect.y / th},
                           {(s.rect.x + s.rect.width) / tw, s.rect.y / th},
                           {(s.rect.x + s.rect.width) / tw, (s.rect.y + s.rect.height) / th},
                           {s.rect.x / tw, (s.rect.y + s.rect.height) / th}};
    // Only the vertical scale sizes the squares, and they stay upright on the screen however the
    // emitter is turned.
    const float pxPerUnit = m.ScaleY();
    const Color base = materialColor();
    for (const Particle& p : particles_) {
        float t = p.age / p.lifetime;
        Color c = Color::Lerp(p.color, p.color * endColor, t) * base;
        Color32 col = Color32::From(c);
        if (col.a == 0) continue;
        // With size 0.2, endSize 3 and t = 0.5, half the side is 0.5 * 0.2 * 2 = 0.2 units before
        // scaling to pixels.
        float half = 0.5f * p.size * Mathf::LerpUnclamped(1.0f, endSize, t) * pxPerUnit;
        Vector2 centre = m * p.position;
        const Vector2 q[4] = {{centre.x - half, centre.y - half},
                              {centre.x + half, centre.y - half},
                              {centre.x + half, centre.y + half},
                              {centre.x - half, centre.y + half}};
        if (OutsideScreen(q, 4, screen)) continue;
        list.AddQuad(tex, q, uv, col);
    }
}
