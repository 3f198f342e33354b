#pragma once
// Picks the character's colour for each run from five, never one of the previous three runs', and passes it
// to the body, the trail and the aura.
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"

class PlayerAuraController;
class SpriteRenderer;
class TrailController;

class PlayerColor : public Component {
  public:
    static constexpr Color orange{1, 0.5f, 0, 1};
    static constexpr Color rosa{1, 0.26f, 0.99f, 1};
    static constexpr Color green{0.4453125f, 0.71875f, 0.3359375f, 1};
    static constexpr Color lightBlue{0.16f, 0.42f, 1, 1};
    static constexpr Color lightRed{1, 0.16f, 0.16f, 1};
    static constexpr std::array<Color, 5> colors{green, lightBlue, orange, rosa, lightRed};
    static constexpr int LAST_COUNT = 3;

    // The character's current colour; the trail and the aura read it. Every new PlayerColor sets it.
    static inline Color color = orange;

    TrailController* trail = nullptr;
    PlayerAuraController* aura = nullptr;
    SpriteRenderer* playerFg = nullptr;  // the body, tinted with the colour

    std::array<int, LAST_COUNT> lc{-1, -1, -1};  // indices of the last three colours chosen
    int llc = 0;                                 // the slot of `lc` written next

    void SetRandomColor();
    void SetColor(Color c);
    bool IsInLast(int index) const;
    void AddToLast(int index);
    void UpdateAuraAndTrail();

  protected:
    void Awake() override;
};
