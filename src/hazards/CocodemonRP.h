#pragma once
// Marks a relocation point of a Cocodemon. It has no behaviour: the brain reads the points' positions.
#include "engine/Component.h"

class CocodemonRP : public Component {};
