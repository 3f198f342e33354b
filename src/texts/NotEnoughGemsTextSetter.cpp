/*
 * Fills the dialog's labels from Texts on the first OnEnable; textsSet makes later calls return
 * before touching them.
 */
#include "texts/NotEnoughGemsTextSetter.h"

#include "texts/LabelText.h"
#include "texts/Texts.h"

void NotEnoughGemsTextSetter::OnEnable() {
    if (textsSet) return;
    textsSet = true;
    SetLabelText(titleText, Texts::NotEnoughGemsTitle());
    SetLabelText(infoText, Texts::NotEnoughGemsText());
    SetLabelText(exitButtonText, Texts::Close());
    SetLabelText(openShopButtonText, Texts::OpenStore());
}
