#pragma once
// The scene templates of the pooled collectibles, one per tag of the pickup table plus "PROG_CHAR": a
// picture drawn by code and its pickup detector; letters carry their letter component with both looks and
// the detector on their first child. Each template object carries its tag as engine tag.
#include <string>
#include <vector>

class Scene;

class CollectibleTemplates {
  public:
    static constexpr const char* LAYER = "Default";  // above the line, below the player

    // Every tag with a template, the pool's own first.
    static const std::vector<std::string>& AllTags();
    // Registers the templates; tags the scene already has a template for are kept.
    static void Register(Scene& scene);
};
