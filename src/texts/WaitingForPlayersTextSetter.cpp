/*
 * Writes the localised waiting text into its label when Awake runs.
 */
#include "texts/WaitingForPlayersTextSetter.h"

#include "texts/LabelText.h"
#include "texts/Texts.h"

void WaitingForPlayersTextSetter::Awake() { SetLabelText(waitingForPlayers, Texts::WaitingForPlayers()); }
