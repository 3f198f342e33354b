#pragma once
// The named sorting layers, back to front. "Default" always exists; the scene builder lists the others in
// their order. A name nobody listed is added behind the others (drawn on top) when it is first seen.
#include <string>
#include <string_view>
#include <vector>

class SortingLayers {
  public:
    // Replaces the order; "Default" is inserted at the front when the list leaves it out.
    static void Set(std::vector<std::string> backToFront);
    // Position of the layer in the drawing order (higher is drawn later).
    static int ValueOf(std::string_view name);
    static const std::vector<std::string>& Names() { return names(); }
    static void Reset();

  private:
    static std::vector<std::string>& names();
};
