#pragma once
// Finds the DejaVu Sans font files (regular and bold) that the interface text uses: $HOLDLINE_FONT_DIR
// first, then the folders where Linux distributions and other systems install them.
#include <string>
#include <vector>

struct FontFiles {
    std::string regular;
    std::string bold;  // the regular file when there is no bold one
};

class FontFinder {
  public:
    // Empty `regular` when nothing was found; `searched` then lists where it looked.
    static FontFiles Find(std::vector<std::string>* searched = nullptr);
};
