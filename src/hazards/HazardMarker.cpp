/*
 * Locates a hazard by its separate picture if it has one, else by its dots' average, else by its
 * own transform.
 */
#include "hazards/HazardMarker.h"

#include "engine/GameObject.h"

Vector3 HazardMarker::Position() const {
    if (shown) return shown->position();
    if (kind == "clueDots" && transform().childCount() > 0) {
        Vector3 sum;
        for (int i = 0; i < transform().childCount(); ++i) sum += transform().GetChild(i)->position();
        return sum / static_cast<float>(transform().childCount());
    }
    return transform().position();
}
