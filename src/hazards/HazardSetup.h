#pragma once
// Puts the hazards of content/hazards.json onto the tiles: reads the content (its faults are error lines;
// a missing file leaves every tile without hazards), draws the pictures once and hooks a builder into the
// tile library, so every tile template and every pooled copy carries its hazards.
#include <memory>

class TileLibrary;

struct HazardSetup {
    // Loads the default content file and hooks the builder into `library` (before its templates are used).
    static void Attach(TileLibrary& library);
};
