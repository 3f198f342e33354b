#pragma once
// What the power-up timers need from the run controller: whether the player moves this frame. The run
// controller on the object tagged "GameController" provides it; the timers look it up there.
class PlayerMotion {
  public:
    virtual ~PlayerMotion() = default;
    virtual bool IsPlayerMoving() const = 0;
};
