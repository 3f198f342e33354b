#pragma once
// Builds the hazards of a tile template from the content: a "HAZARDS" child of the tile holding each monster
// path with its corners, movers and clue dots, each monster with its parts, clips and detectors, each trigger
// area wired to its rocket, and the obstacles. Also registers the named resource "ClueDot".
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "hazards/HazardArt.h"
#include "hazards/HazardContent.h"

class GameObject;
class Kamikaze;
class Scene;
class Transform;

class HazardBuilder {
  public:
    static constexpr const char* GROUP = "HAZARDS";
    static constexpr int ORDER = 10;  // sorting order of the hazards on the "Default" layer

    HazardBuilder(std::shared_ptr<const HazardContent> content, std::shared_ptr<const HazardArt> art);

    const HazardContent& content() const { return *content_; }
    // Adds the tile's hazards under `tile` (switched off while the template is built); nothing for a tile
    // without hazards.
    void Build(Scene& scene, GameObject& tile) const;
    void RegisterClueDot(Scene& scene) const;

  private:
    void Path(Scene& scene, Transform& group, const HazardSpec& h) const;
    void Cocodemon(Scene& scene, Transform& group, const HazardSpec& h) const;
    void Octopus(Scene& scene, Transform& group, const HazardSpec& h) const;
    Kamikaze* Rocket(Scene& scene, Transform& group, const HazardSpec& h) const;
    void Trigger(Scene& scene, Transform& group, const HazardSpec& h, Kamikaze* rocket) const;
    void Claw(Scene& scene, Transform& group, const HazardSpec& h) const;
    void Rotator(Scene& scene, Transform& group, const HazardSpec& h) const;
    void Obstacle(Scene& scene, Transform& group, const HazardSpec& h) const;
    std::shared_ptr<Sprite> Cached(const std::string& key,
                                   const std::function<std::shared_ptr<Sprite>()>& make) const;

    std::shared_ptr<const HazardContent> content_;
    std::shared_ptr<const HazardArt> art_;
    mutable std::map<std::string, std::shared_ptr<Sprite>> sized_;  // bars, claws, obstacles by size
};
