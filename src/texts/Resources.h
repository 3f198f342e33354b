#pragma once
// Named text resources of the content folder ("texts_en", "tips", "names", ...). A name is looked up as
// <folder>/<name>.json, then <name>.txt, then <name> itself. The folder is HOLDLINE_CONTENT_DIR unless a
// caller (the app, a test) sets another one.
#include <optional>
#include <string>
#include <string_view>

class Resources {
  public:
    static void SetFolder(std::string folder);
    static void ResetFolder();  // back to HOLDLINE_CONTENT_DIR
    static const std::string& Folder();

    // The whole text of the resource, or none when no file of that name exists or it cannot be read.
    static std::optional<std::string> LoadText(std::string_view name);
    // The file a name resolves to, or none.
    static std::optional<std::string> PathOf(std::string_view name);
};
