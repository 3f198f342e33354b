/*
 * Writes the run state and the strip of tiles as JSON text, read from the controller and its
 * gameTiles. Members returns a fragment that the caller must place inside an object, with
 * StripJson's array as its last member. Collectibles and hazards of a tile are written by their
 * own report classes.
 */
#include "app/TrackReport.h"

#include <charconv>
#include <cmath>

#include "app/CollectiblesReport.h"
#include "core/Controller.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "hazards/HazardReport.h"
#include "track/GameTiles.h"
#include "track/TileProp.h"

std::string TrackReport::Number(float value) {
    // JSON has no inf or nan. Here they become 0, so the member stays a number, whereas
    // Report::Number gives null.
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the text ends at result.ptr. 0.1f gives 0.1, not
    // 0.100000001.
    return std::string(buffer, result.ptr);
}

std::string TrackReport::Members(const Controller& gc) {
    return "\"state\":\"" + std::string(UpdateStateName(gc.currentState)) +
           "\",\"distance\":" + Number(gc.GetDistance()) + ",\"speedFactor\":" + Number(gc.GetSpeedFactor()) +
           ",\"strip\":" + StripJson(gc);
}

std::string TrackReport::StripJson(const Controller& gc) {
    std::string out = "[";
    if (gc.gameTiles) {
        bool first = true;
        for (const TileProp* t : gc.gameTiles->tiles()) {
            if (!first) out += ",";
            first = false;
            const std::string tag = t->isAdaptor ? t->adaptorTag : t->gameObject()->tag;
            out += "{\"tag\":\"" + JsonEscape(tag) + "\",\"adaptor\":" + (t->isAdaptor ? "true" : "false");
            out += ",\"y\":" + Number(t->transform().position().y);
            out += ",\"startsAt\":" + Number(t->StartsAtDistance);
            out += ",\"height\":" + Number(t->TileHeight);
            out += ",\"start\":\"" + std::string(PathConnectionName(t->startConnection)) + "\"";
            out += ",\"end\":\"" + std::string(PathConnectionName(t->endConnection)) + "\"";
            // Adaptors have no "collectibles" member at all, so a reader cannot count on it in
            // every entry.
            if (!t->isAdaptor) out += ",\"collectibles\":" + CollectiblesReport::TileJson(*t);
            out += ",\"hazards\":" + HazardReport::Json(*t->gameObject()) + "}";
        }
    }
    return out + "]";
}
