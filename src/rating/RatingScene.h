#pragma once
// The rating prompt's part of the game: what runs once when the program starts (the stored values checked,
// the launch counted, the real-time clock brought up to date) and the manager with its dialog in the scene.
class RatingManager;
class Scene;
class Transform;

class RatingScene {
  public:
    // Once per start of the program, before the manager is built (nothing before it reads the clock).
    static void StartOfProgram();
    // The dialog (switched off) under the interface canvas and the manager, which counts the finished runs
    // the interface reports.
    static RatingManager* Build(Scene& scene, Transform& canvas);
};
