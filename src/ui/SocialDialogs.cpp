/*
 * Builds the challenge dialog and the leaderboard screen, and connects them to the social code.
 * The builders create the elements and hand their pointers to the dialog controllers, which fill
 * them later. BuildLeaderboard also remembers its screen in screenRef, registers it with the local
 * games service and fills the UiServices slots. Those slots and the screen callback look their
 * targets up when called, so they hold no pointers to objects that may have gone.
 */
#include "ui/SocialDialogs.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "social/Leaderboard.h"
#include "social/LocalGamesService.h"
#include "social/LocalInviteLinkService.h"
#include "social/NicknamePanel.h"
#include "social/SocialGaming.h"
#include "social/SocialServices.h"
#include "texts/Texts.h"
#include "ui/ChallengeFirndsDialogController.h"
#include "ui/DialogLook.h"
#include "ui/LeaderboardDialogController.h"
#include "ui/UIController.h"
#include "ui/UiIcons.h"
#include "ui/UiServices.h"

using namespace DialogLook;

namespace {

// A reference rather than a raw pointer, so that Screen() can answer null once the object no
// longer exists.
ObjectRef screenRef;

constexpr float ROW_HEIGHT = 84;
// Rank and score have fixed columns; the name takes what is left of CONTENT_WIDTH.
constexpr float RANK_WIDTH = 120;
constexpr float SCORE_WIDTH = 220;

}  // namespace

ChallengeFirndsDialogController* SocialDialogs::BuildChallengeDialog(Scene& scene, Transform& canvas) {
    Frame frame = BuildFrame(scene, canvas, "challengeDialog", &Texts::ChallengeFriendDialogTitle);
    auto* dialog = frame.root->AddComponent<ChallengeFirndsDialogController>();
    // Closing this dialog leads back to the game-over dialog, so the close action is given
    // explicitly.
    AttachDialog(frame, *dialog, true, [dialog] { dialog->HideAndShowGameOverDialog(); });
    // The title takes two lines in both languages ("Fordere deine Freunde heraus").
    frame.title->fontSize = 60;
    frame.title->size.y = 170;
    Transform& w = *frame.window;
    Text(scene, w, "Description", &Texts::ChallengeFriendsDialogDesc, BODY_SIZE, SECONDARY, 260);

    // The reward, while the first challenge of this launch is still to be sent.
    GameObject* reward = Row(scene, w, "Reward", 96);
    auto* caption = Element<TextLabel>(scene, reward->transform, "RewardCaption", {0, 0.5f}, {0, 0},
                                       {CONTENT_WIDTH - 300, 96});
    caption->text = Texts::ChallengeFriendsDialogReward();
    caption->fontSize = SMALL_SIZE;
    caption->color = SECONDARY;
    caption->alignment = TextAnchor::MiddleLeft;
    Amount coins = AmountTag(scene, reward->transform, "RewardCoins", UiIcons::Coin(), 64, 280, 96);
    // 140 is half the tag's width of 280, so a centred tag ends at the row's right end.
    coins.root->transform.localPosition = {CONTENT_WIDTH / 2 - 140, 0, 0};
    coins.number->text = std::to_string(SocialGaming::REWARD_COINS);
    // Handed over so that the dialog can show or hide the row as a whole.
    dialog->rewardRow = reward;

    Text(scene, w, "ShareInfo", &Texts::ChallengeFrinedsDialogSMInfo, SMALL_SIZE, SECONDARY, 110);
    // Both buttons end in the same Send and differ only in the channel they name.
    PrimaryButton(
        scene, w, *dialog, "CopyLinkButton", &Texts::ChallengeCopyLink,
        [dialog] { dialog->Send(LocalInviteLinkService::CLIPBOARD); }, BLUE);
    PrimaryButton(scene, w, *dialog, "EmailButton", &Texts::ChallengeSendEmail,
                  [dialog] { dialog->Send(LocalInviteLinkService::EMAIL); });
    // Built without a caption: the dialog writes its messages here through statusText.
    dialog->statusText = Text(scene, w, "Status", nullptr, SMALL_SIZE, TEXT, 100);
    return dialog;
}

namespace {

// Makes one column of a leaderboard row, with x counted from the row's left end. Wrapping is off
// because a second line would not fit the row's fixed height.
TextLabel* Cell(Scene& scene, Transform& row, const std::string& name, float x, float width, TextAnchor align,
                bool bold) {
    auto* label = Element<TextLabel>(scene, row, name, {0, 0.5f}, {x, 0}, {width, ROW_HEIGHT});
    label->fontSize = BODY_SIZE;
    label->bold = bold;
    label->color = TEXT;
    label->alignment = align;
    label->wrap = false;
    return label;
}

// Puts the nickname label and the input field in the same place of one row, with the edit and done
// buttons below it. The NicknamePanel receives all four objects, and the buttons call its
// StartEditing and FinishEditing.
void BuildNicknamePanel(Scene& scene, Transform& w, LeaderboardDialogController& dialog) {
    Text(scene, w, "NicknameCaption", &Texts::YourNickname, SMALL_SIZE, SECONDARY, 60);
    GameObject* row = Row(scene, w, "NicknameRow", 120);
    // Added before the buttons, whose callbacks capture this pointer.
    auto* panel = row->AddComponent<NicknamePanel>();

    auto* name =
        Element<TextLabel>(scene, row->transform, "nickName", {0.5f, 0.5f}, {0, 0}, {CONTENT_WIDTH, 120});
    name->fontSize = 64;
    name->bold = true;
    name->color = TEXT;
    name->wrap = false;

    auto* field =
        Element<Image>(scene, row->transform, "nickInputField", {0.5f, 0.5f}, {0, 0}, {CONTENT_WIDTH, 120});
    field->sprite = UiIcons::RoundedRect({CONTENT_WIDTH, 120}, 24, Color::FromBytes(0xF0, 0xF2, 0xFA));
    auto* input = field->gameObject()->AddComponent<InputField>();
    // The typed text and the placeholder cover the same area, a MARGIN in from each side of the
    // field.
    auto* typed = Element<TextLabel>(scene, field->transform(), "Typed", {0.5f, 0.5f}, {0, 0},
                                     {CONTENT_WIDTH - 2 * MARGIN, 110});
    typed->fontSize = BODY_SIZE;
    typed->color = Color::FromBytes(0x1E, 0x24, 0x40);
    typed->alignment = TextAnchor::MiddleLeft;
    typed->wrap = false;
    auto* hint = Element<TextLabel>(scene, field->transform(), "Placeholder", {0.5f, 0.5f}, {0, 0},
                                    {CONTENT_WIDTH - 2 * MARGIN, 110});
    hint->text = Texts::NicknamePlaceholder();
    hint->fontSize = SMALL_SIZE;
    hint->color = Color::FromBytes(0x6A, 0x72, 0x90);
    hint->alignment = TextAnchor::MiddleLeft;
    // The input field needs both links: one label to write into and one object to use as its
    // placeholder.
    input->textComponent = typed;
    input->placeholder = hint->gameObject();

    Button* edit = TextButton(scene, w, dialog, "EditNicknameButton", &Texts::NicknameEdit,
                              [panel] { panel->StartEditing(); });
    Button* done = PrimaryButton(scene, w, dialog, "DoneNicknameButton", &Texts::NicknameDone,
                                 [panel] { panel->FinishEditing(); });
    // Wired last, when all four objects exist.
    panel->nickName = name->gameObject();
    panel->nickInputField = field->gameObject();
    panel->editButton = edit->gameObject();
    panel->stopEditingButton = done->gameObject();
}

LeaderboardDialogController* BuildScreen(Scene& scene, Transform& canvas) {
    Frame frame;
    // MakeDialog also fills frame, whose window is the parent of everything built below.
    auto* dialog = MakeDialog<LeaderboardDialogController>(scene, canvas, "leaderboardDialog",
                                                           &Texts::LeaderboardTitle, true, &frame);
    Transform& w = *frame.window;
    // The number of rows is fixed here; the dialog reuses these views for whatever entries it has.
    for (int i = 0; i < LeaderboardDialogController::ROWS; ++i) {
        LeaderboardDialogController::RowView view;
        view.root = Row(scene, w, "Row" + std::to_string(i), ROW_HEIGHT);
        // Centred and wider than the row's content by MARGIN, so it reaches half a MARGIN past
        // each end.
        auto* highlight = Element<Image>(scene, view.root->transform, "Highlight", {0.5f, 0.5f}, {0, 0},
                                         {CONTENT_WIDTH + MARGIN, ROW_HEIGHT});
        highlight->sprite = UiIcons::RoundedRect({CONTENT_WIDTH + MARGIN, ROW_HEIGHT}, 20, PRIMARY);
        view.highlight = highlight;
        view.rank = Cell(scene, view.root->transform, "Rank", 0, RANK_WIDTH, TextAnchor::MiddleLeft, true);
        // The columns meet without gaps: the name starts at 120, where the rank ends, and its
        // width of CONTENT_WIDTH - 340 takes it to CONTENT_WIDTH - 220, where the score starts.
        view.name = Cell(scene, view.root->transform, "Name", RANK_WIDTH,
                         CONTENT_WIDTH - RANK_WIDTH - SCORE_WIDTH, TextAnchor::MiddleLeft, false);
        view.score = Cell(scene, view.root->transform, "Score", CONTENT_WIDTH - SCORE_WIDTH, SCORE_WIDTH,
                          TextAnchor::MiddleRight, true);
        // Added only when complete, in rank order from the top.
        dialog->rows.push_back(view);
    }
    dialog->emptyText = Text(scene, w, "Empty", &Texts::LeaderboardEmpty, BODY_SIZE, SECONDARY, 200);
    BuildNicknamePanel(scene, w, *dialog);
    return dialog;
}

}  // namespace

namespace SocialDialogs {

LeaderboardDialogController* BuildLeaderboard(Scene& scene, Transform& canvas) {
    LeaderboardDialogController* screen = BuildScreen(scene, canvas);
    screenRef = screen->gameObject()->Ref();

    // Only LocalGamesService has the showScreen slot; with another service the cast gives null and
    // nothing is registered.
    if (auto* games = dynamic_cast<LocalGamesService*>(&SocialServices::games()))
        games->showScreen = [] {
            // Asks Screen() at each call, so a request after the screen has gone does nothing.
            if (LeaderboardDialogController* open = Screen()) open->Show();
        };
    FillServices();
    return screen;
}

// The lambdas capture nothing and test SocialGaming::sg at each call, so the slots can be filled
// before it exists. While it is null, both questions are answered with false and the button does
// nothing.
void FillServices() {
    UiServices& services = UiServices::Get();
    // The score argument is not used: PostNewScore receives only the callback, moved on to it.
    services.postScore = [](int, std::function<void(bool)> done) {
        Leaderboard::PostNewScore(std::move(done));
    };
    services.isGreatGame = [] {
        return SocialGaming::sg && SocialGaming::sg->ShouldShowGreatGameChallengeDialog();
    };
    services.shouldOfferChallenge = [] {
        return SocialGaming::sg && SocialGaming::sg->ShouldShowChallengeButton();
    };
    services.challengeFriendButton = [] {
        if (SocialGaming::sg) SocialGaming::sg->ChallengeFriendButton();
    };
}

LeaderboardDialogController* Screen() {
    GameObject* o = screenRef.get();
    return o ? o->GetComponent<LeaderboardDialogController>() : nullptr;
}

}  // namespace SocialDialogs
