/*
 * Copies the lobby texts from Texts into their labels on Awake; SetLabelText passes over a label
 * left null.
 */
#include "texts/LobbyTextSetter.h"

#include "texts/LabelText.h"
#include "texts/Texts.h"

void LobbyTextSetter::Awake() {
    SetLabelText(nickname, Texts::Nickname());
    SetLabelText(level, Texts::Level());
    SetLabelText(playerLevel, Texts::PlayerLevel());
    SetLabelText(gameLevel, Texts::GameLevel());
}
