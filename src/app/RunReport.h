#pragma once
// The run's figures beyond the track for the executable's report, each a JSON value: the player (world and
// window position, moving, dead), the wallet, the running power-ups by tag with their time left, and the
// current mission set.
#include <string>

class CollectibleUIController;
class Controller;
class MissionController;

class RunReport {
  public:
    // {"x":0,"y":3.8,"screenX":270,"screenY":702,"isMoving":false,"isDead":false}; screenX and screenY are
    // window pixels from the top-left corner, as input scripts give them. null without a player.
    static std::string PlayerJson(const Controller& controller);
    // {"coins":0,"gems":5}
    static std::string WalletJson();
    // {"SHIELD":2.5,"WINGS":2.5}; {} when none runs or there is no panel.
    static std::string PowerUpsJson(const CollectibleUIController* powerUps);
    // {"set":0,"missions":[{"kind":"COINS","target":30,"oneRun":false,"progress":12,"complete":false},...]};
    // null without missions.
    static std::string MissionsJson(const MissionController* missions);
};
