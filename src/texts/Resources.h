#pragma once
// Named text resources of the content folder ("texts_en", "tips", "names", ...). A name is looked up as
// <folder>/<name>.json, then <name>.txt, then <name> itself. The folder is found as FindFolder() says unless
// a caller (the app's --content-dir, a test) sets another one.
#include <optional>
#include <string>
#include <string_view>

class Resources {
  public:
    // The variable that names the content folder, overriding where it is looked for.
    static constexpr const char* FOLDER_VARIABLE = "HOLDLINE_CONTENT_DIR";

    static void SetFolder(std::string folder);
    static void ResetFolder();  // back to FindFolder()
    static const std::string& Folder();

    // The first of: the folder HOLDLINE_CONTENT_DIR names; content/ beside the running program (a copied
    // or moved build); ../share/holdline/content from the program's folder (an installed build); the
    // source tree's content/ (a test program in its build tree). None when none of them exists.
    static std::optional<std::string> FindFolder();

    // The whole text of the resource, or none when no file of that name exists or it cannot be read.
    static std::optional<std::string> LoadText(std::string_view name);
    // The file a name resolves to, or none.
    static std::optional<std::string> PathOf(std::string_view name);
};
