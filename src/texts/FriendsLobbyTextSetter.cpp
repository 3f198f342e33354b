/*
 * Fills the title and both invite button labels from Texts when Awake() runs.
 */
#include "texts/FriendsLobbyTextSetter.h"

#include "texts/LabelText.h"
#include "texts/Texts.h"

void FriendsLobbyTextSetter::Awake() {
    SetLabelText(friendsTitle, Texts::AddFriendsTitle());
    SetLabelText(inviteFBFriendsButtonTop, Texts::InviteFBFriendsTop());
    SetLabelText(inviteFBFriendsButtonBottom, Texts::InviteFBFriendsBottom());
}
