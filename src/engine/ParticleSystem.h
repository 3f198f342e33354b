#pragma once
// A particle emitter and its renderer in one component. Particles start at the emitter (within
// `shapeRadius`), fly along its local `direction` (spread by up to ±`spreadAngle`/2 degrees) at
// `startSpeed`, feel `gravity` (world units per second squared), and live `startLifetime` seconds while
// their colour fades towards `endColor` (a multiplier) and their size towards `endSize` × `startSize`.
// In world space (the default) a particle stays where it was emitted when the emitter moves.
//
// The random choices come from the emitter's own generator, seeded from the shared Random when the
// component is created: runs with the same seed look the same, and particles never shift the game's
// random sequence.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Texture.h"

class ParticleSystem : public Renderer {
  public:
    struct Particle {
        Vector2 position;  // world units (local to the emitter when not in world space)
        Vector2 velocity;
        float age = 0, lifetime = 1, size = 0.1f;
        Color color;
    };

    // Emission and start values. Changing a start value affects particles emitted afterwards.
    float emissionRate = 0;  // particles per second while playing
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.2f;
    Color startColor = Color::white();
    Vector2 direction{0, 1};
    float spreadAngle = 0;
    float shapeRadius = 0;
    Vector2 gravity{0, 0};
    Color endColor{1, 1, 1, 0};
    float endSize = 1;
    bool worldSpace = true;
    bool playOnAwake = true;
    int maxParticles = 500;
    // nullptr: a soft round dot.
    std::shared_ptr<Sprite> sprite;

    // With playOnAwake the emitter starts playing before its first frame, unless Play or Stop came first.
    void Play() { playing_ = told_ = true; }
    // Stops emitting; live particles finish their lives.
    void Stop() {
        playing_ = false;
        told_ = true;
    }
    bool isPlaying() const { return playing_; }
    void Emit(int count);
    // Removes every live particle at once.
    void Clear() { particles_.clear(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances by dt seconds; Update calls it with the frame time.
    void Simulate(float dt);
    void Draw(DrawList& list, const Affine2& worldToScreen, const Rect& screen) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    float NextFloat();  // in [0, 1)
    std::uint64_t rng_ = 0;
    std::vector<Particle> particles_;
    float emitDebt_ = 0;
    bool playing_ = false;
    bool told_ = false;
};
