#pragma once
// The store's two tab buttons. Switching tabs is done by the store screen itself; these have no
// behaviour of their own.
#include "engine/Component.h"

class StoreTabController : public Component {
  public:
    void ShowBoostsTab() {}
    void ShowShopTab() {}
};
