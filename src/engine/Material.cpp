/*
 * Keeps the float properties in a plain list searched from the front by exact name; setting
 * overwrites a match before it would append, so a name is stored once at most.
 */
#include "engine/Material.h"

bool Material::HasProperty(std::string_view property) const {
    for (auto& [key, value] : floats_)
        if (key == property) return true;
    return false;
}

float Material::GetFloat(std::string_view property) const {
    for (auto& [key, value] : floats_)
        if (key == property) return value;
    return 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
    for (auto& [key, v] : floats_)
        if (key == property) {
            v = value;
            return;
        }
    floats_.emplace_back(std::string(property), value);
}
