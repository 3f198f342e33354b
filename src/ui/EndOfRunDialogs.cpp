/*
 * Assembles the dialogs that follow a run, and the one that announces a friend's challenge, from
 * the DialogLook blocks. Each builder makes a hidden dialog with MakeDialog, adds the window's
 * contents in their order from the top, and stores pointers to the changing parts in the dialog's
 * public fields, through which the controller later writes texts and switches parts on and off.
 * Button operations capture the raw dialog pointer, which suits buttons that live under that
 * dialog's own root. Four builders attach the close cross in a second step, since its operation
 * needs the finished dialog.
 */
#include "ui/EndOfRunDialogs.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "engine/UiElement.h"
#include "ui/ChallengeGameFailedDialogController.h"
#include "ui/ChallengeWonDialogController.h"
#include "ui/ContinueDialogController.h"
#include "ui/DialogLook.h"
#include "ui/NewChallengeInfoDialogController.h"
#include "ui/NextLevelController.h"
#include "ui/RoundedPanel.h"
#include "ui/RunFinishedDialogController.h"
#include "ui/UiIcons.h"
#include "ui/VerticalStack.h"

using namespace DialogLook;

namespace {

// A stacked group of buttons that is switched on and off as one.
GameObject* Group(Scene& scene, Transform& window, const std::string& name) {
    GameObject* group = Row(scene, window, name, 0);
    auto* stack = group->AddComponent<VerticalStack>();
    // The window already has its margin. With none here, buttons in a group keep the same edges as
    // buttons placed straight in the window.
    stack->padding = 0;
    stack->spacing = SPACING;
    return group;
}

// A gem price inside a primary button: caption at the left, number and gem icon at the right.
struct PriceButton {
    Button* button = nullptr;
    Amount amount;
    // Has the place and size of amount.icon, so one of the two has to be switched off whenever the
    // button is visible.
    GameObject* blueGem = nullptr;
};

// Starts from an ordinary primary button and makes room for the price. The button reaches from
// -420 to 420; the caption ends up between -372 and 112, and the price area between 132 and 372.
PriceButton GemPriceButton(Scene& scene, Transform& parent, DialogController& dialog, const std::string& name,
                           Texts::Property caption, std::function<void()> operation, Color color) {
    PriceButton out;
    out.button = PrimaryButton(scene, parent, dialog, name, caption, std::move(operation), color);
    TextLabel* label = CaptionOf(*out.button);
    // The caption gives up 260 of its 744 units, and moving its centre left by half of that keeps
    // its left edge at -372.
    label->size.x = CONTENT_WIDTH - 2 * MARGIN - 260;
    label->alignment = TextAnchor::MiddleLeft;
    label->transform().localPosition.x = -130;
    // PrimaryButton has already fitted the caption to the wider space and may have shrunk it.
    // FitText never enlarges, so size and height go back to their full values first. In the
    // remaining 484 units 14 bold characters fit at size 52 and 18 at size 40.
    label->fontSize = BODY_SIZE;
    label->size.y = BUTTON_HEIGHT;
    FitText(*label, SMALL_SIZE);
    out.amount = AmountTag(scene, out.button->transform(), "Price", UiIcons::Gem(), BODY_SIZE + 8, 240, 110);
    // AmountTag centres its area. Moving both anchor and pivot to the right edge lets the offset
    // below count as the margin from that edge.
    out.amount.root->GetComponent<UiElement>()->anchor = {1, 0.5f};
    out.amount.root->GetComponent<UiElement>()->pivot = {1, 0.5f};
    out.amount.root->transform.localPosition = {-MARGIN, 0, 0};
    // The blue form's gem: the recorded budget of the friend, drawn in the challenge colour.
    auto* blue = Element<Image>(scene, out.amount.root->transform, "BlueGem", {0.5f, 0.5f},
                                {out.amount.icon->transform().localPosition.x, 0}, out.amount.icon->size);
    blue->sprite = UiIcons::Gem();
    blue->color = Color::FromBytes(0x7F, 0xC4, 0xFF);
    blue->raycastTarget = false;
    out.blueGem = blue->gameObject();
    return out;
}

// The caption moves right to clear the play icon: the icon spans -372 to -288 and the caption -264
// to 360. The second fit starts from the size the first one left, which is enough because the
// space has only become narrower.
Button* VideoButton(Scene& scene, Transform& parent, DialogController& dialog, const std::string& name,
                    std::function<void()> operation, Color color) {
    Button* button =
        PrimaryButton(scene, parent, dialog, name, &Texts::ContinueForFree, std::move(operation), color);
    TextLabel* label = CaptionOf(*button);
    label->transform().localPosition.x = 48;
    label->size.x = CONTENT_WIDTH - 2 * MARGIN - 120;
    FitText(*label, SMALL_SIZE);
    auto* play = Element<Image>(scene, button->transform(), "PlayIcon", {0, 0.5f}, {MARGIN, 0}, {84, 84});
    play->sprite = UiIcons::Play();
    play->raycastTarget = false;
    return button;
}

// A label over a bold number, side by side with others in a row.
TextLabel* Figure(Scene& scene, Transform& row, const std::string& name, Texts::Property caption, float x,
                  float width) {
    // The caption hangs from the top of the row and the number stands on its bottom. In a row of
    // 150 the heights 56 and 90 leave 4 units between them. Only the number is returned, as the
    // caption is not written again.
    auto* title = Element<TextLabel>(scene, row, name + "Caption", {0.5f, 1}, {x, 0}, {width, 56});
    title->fontSize = SMALL_SIZE;
    title->color = SECONDARY;
    title->text = caption ? caption() : "";
    auto* number = Element<TextLabel>(scene, row, name, {0.5f, 0}, {x, 0}, {width, 90});
    number->fontSize = 72;
    number->bold = true;
    number->color = TEXT;
    return number;
}

Amount AmountIn(Scene& scene, Transform& row, const std::string& name, std::shared_ptr<Sprite> icon, float x,
                float width = 300) {
    // The tag is built in the middle of the row and then moved sideways, with x counted from the
    // row's centre.
    Amount a = AmountTag(scene, row, name, std::move(icon), 64, width, 96);
    a.root->transform.localPosition = {x, 0, 0};
    return a;
}

}  // namespace

namespace EndOfRunDialogs {

// Builds three alternative groups, of which the dialog is to show one: video and gems, gems alone,
// or video alone. They are separate objects because a button has one parent, so the video and gem
// buttons exist twice with the same operations.
ContinueDialogController* BuildContinue(Scene& scene, Transform& canvas) {
    // Filled by MakeDialog through its last argument. The second AttachDialog call and the
    // contents below need its root, window and stack.
    Frame frame;
    auto* dialog = MakeDialog<ContinueDialogController>(scene, canvas, "continueGameDialog",
                                                        &Texts::YouCrashed, false, &frame);
    // The give-up control of a touch screen: the cross does what the back key does.
    AttachDialog(frame, *dialog, true, [dialog] { dialog->ShowGameOverDialog(); });
    Transform& w = *frame.window;

    // The operations are copied into the buttons, so one lambda serves both buttons of its kind.
    auto video = [dialog] { dialog->ContinueWithVideo(); };
    auto gems = [dialog] { dialog->ConinueGameWithGems(); };

    GameObject* both = Group(scene, w, "continueWithRVAndGems");
    Button* v1 = VideoButton(scene, both->transform, *dialog, "ContinueWithVideo", video, GREEN);
    PriceButton g1 = GemPriceButton(scene, both->transform, *dialog, "ContinueWithGemsAndVideo",
                                    &Texts::SpendGems, gems, GREEN);
    GameObject* gemsOnly = Group(scene, w, "continueWithGems");
    PriceButton g2 = GemPriceButton(scene, gemsOnly->transform, *dialog, "ContinueWithGems",
                                    &Texts::SpendGems, gems, GREEN);
    GameObject* videoOnly = Group(scene, w, "continueWithRV");
    Button* v2 = VideoButton(scene, videoOnly->transform, *dialog, "ContinueWithVideoOnly", video, GREEN);
    // Stands outside the groups, so it stays available whichever of them is on. It does the same
    // as the cross.
    TextButton(scene, w, *dialog, "ContinueGiveUp", &Texts::GameOver,
               [dialog] { dialog->ShowGameOverDialog(); });

    dialog->continueWithRVAndGems = both;
    dialog->continueWithGems = gemsOnly;
    dialog->continueWithRV = videoOnly;
    // The numbering crosses over here: the fields with 1 and gemsCountText belong to the group
    // with gems alone, which is g2, while those with 2 and gemsCountVText belong to the combined
    // group, g1. Swapping them would write the price into a hidden button.
    dialog->gemsCountText = g2.amount.number;
    dialog->gemsCountVText = g1.amount.number;
    dialog->gem1Green = g2.amount.icon->gameObject();
    dialog->gem2Green = g1.amount.icon->gameObject();
    dialog->gem1Blue = g2.blueGem;
    dialog->gem2Blue = g1.blueGem;
    // The list holds the panels, not the buttons, because the fill colour of a button sits on its
    // RoundedPanel.
    for (Button* b : {v1, g1.button, g2.button, v2})
        dialog->formButtons.push_back(b->gameObject()->GetComponent<RoundedPanel>());
    // Nothing is offered until the dialog switches a group on.
    for (GameObject* g : {both, gemsOnly, videoOnly}) g->SetActive(false);
    return dialog;
}

// Two controllers share this window: the dialog handles the run's results and its buttons, the
// NextLevelController the score, the level bar and the unlocking. Both sit on the root, and the
// dialog gets a pointer to the other.
RunFinishedDialogController* BuildRunFinished(Scene& scene, Transform& canvas) {
    Frame frame;
    auto* dialog = MakeDialog<RunFinishedDialogController>(scene, canvas, "gameFinished", &Texts::GameOver,
                                                           false, &frame);
    // Closing this dialog means playing again, so its cross plays again, as its back key does.
    AttachDialog(frame, *dialog, true, [dialog] { dialog->PlayAgain(); });
    Transform& w = *frame.window;
    auto* level = frame.root->AddComponent<NextLevelController>();
    dialog->nextLevel = level;

    // The counting score.
    GameObject* scoreRow = Row(scene, w, "ScoreRow", 150);
    level->scoreText = Figure(scene, scoreRow->transform, "scoreText", &Texts::Score, 0, CONTENT_WIDTH);
    // Figure gives its number size 72 and height 90; the final score is meant to stand out, so
    // both are raised here.
    level->scoreText->fontSize = 96;
    level->scoreText->size.y = 110;

    // Multiplier, gems and coins of the run.
    GameObject* stats = Row(scene, w, "StatsRow", 96);
    // Three columns with centres at -280, 0 and 280, a third of the content width apart.
    dialog->multiplierText = Element<TextLabel>(scene, stats->transform, "multiplierText", {0.5f, 0.5f},
                                                {-CONTENT_WIDTH / 3, 0}, {220, 96});
    dialog->multiplierText->fontSize = 64;
    dialog->multiplierText->bold = true;
    dialog->gemsText = AmountIn(scene, stats->transform, "gemsText", UiIcons::Gem(), 0).number;
    dialog->coinsText =
        AmountIn(scene, stats->transform, "coinsText", UiIcons::Coin(), CONTENT_WIDTH / 3).number;

    // The level bar: a dark cover over the filled bar shrinks from the right as the progress grows.
    Text(scene, w, "NextLevelCaption", &Texts::NextLevel, SMALL_SIZE, SECONDARY, 56);
    GameObject* barRow = Row(scene, w, "LevelBar", 56);
    auto* bar = Element<Image>(scene, barRow->transform, "Bar", {0.5f, 0.5f}, {0, 0}, {CONTENT_WIDTH, 48});
    bar->gameObject()->AddComponent<RoundedPanel>()->fill = GREEN;
    bar->gameObject()->GetComponent<RoundedPanel>()->cornerRadius = 24;
    auto* cover =
        Element<Image>(scene, barRow->transform, "coverImage", {0.5f, 0.5f}, {0, 0}, {CONTENT_WIDTH, 48});
    cover->color = Color::FromBytes(0x11, 0x15, 0x2A);
    cover->type = Image::Type::Filled;
    cover->fillMethod = Image::FillMethod::Horizontal;
    cover->fillOrigin = 1;
    // A full cover means no progress. At 0.25, 210 of the 840 units stay dark and 630 show green.
    cover->fillAmount = 1;
    level->coverImage = cover;
    auto* unlocked = Text(scene, w, "levelUnlocked", &Texts::LevelUnlocked, BODY_SIZE, GREEN, 72);
    unlocked->bold = true;
    // Both controllers hold the same object, so switching it through one field changes what the
    // other sees.
    dialog->levelUnlocked = unlocked->gameObject();
    level->finishedSign = dialog->levelUnlocked;

    // The tile kind the next level brings.
    GameObject* previewRow = Row(scene, w, "PreviewRow", 220);
    auto* previewBack =
        Element<Image>(scene, previewRow->transform, "PreviewBack", {0.5f, 0.5f}, {0, 0}, {220, 220});
    previewBack->gameObject()->AddComponent<RoundedPanel>()->fill = Color::FromBytes(0x11, 0x15, 0x2A);
    // A plain image in spite of its name, without a sprite until one is assigned. It is 20 units
    // smaller than its backing, which leaves a border of 10 all round.
    auto* preview =
        Element<Image>(scene, previewRow->transform, "nextLevelCamera", {0.5f, 0.5f}, {0, 0}, {200, 200});
    preview->raycastTarget = false;
    preview->preserveAspect = true;
    dialog->nextLevelCamera = preview;

    // The press goes to the level controller but is still gated by this dialog, so it does nothing
    // once the dialog has closed.
    PriceButton unlock = GemPriceButton(
        scene, w, *dialog, "UnlockNextLevel", &Texts::UnlockLevel, [level] { level->UnlockNextLevel(); },
        PRIMARY);
    // This price has a single form, so the second gem lying on the first is switched off for good.
    unlock.blueGem->SetActive(false);
    // The button, its price and the coming-soon text go to the level controller, not to the
    // dialog.
    level->unlockButton = unlock.button->gameObject();
    level->gemsToUnlock = unlock.amount.number;
    level->commingSoon =
        Text(scene, w, "commingSoon", &Texts::ComingSoon, BODY_SIZE, SECONDARY, 96)->gameObject();

    Button* doubled = PrimaryButton(
        scene, w, *dialog, "doubleRewardButton", &Texts::WatchVideo,
        [dialog] { dialog->PlayDoubleRewardVideo(); }, GREEN);
    // The caption joins two texts, which no single property supplies, so it is written after the
    // button is built. It is longer than the one PrimaryButton fitted and has to be fitted again.
    // Two lines at size 40 need 120 units and still lie within the button's 168.
    CaptionOf(*doubled)->text = Texts::WatchVideo() + " " + Texts::DoubleReward();
    FitText(*CaptionOf(*doubled), SMALL_SIZE);
    dialog->doubleRewardButton = doubled->gameObject();
    Button* challenge = PrimaryButton(
        scene, w, *dialog, "challengeButton", &Texts::ChallengeFriend,
        [dialog] { dialog->ChallengeFriendsButton(); }, BLUE);
    dialog->challengeButton = challenge->gameObject();
    // Both offers start hidden and appear only when something switches them on.
    doubled->gameObject()->SetActive(false);
    challenge->gameObject()->SetActive(false);

    // An icon button is placed from its parent's centre, unlike the stacked elements, so it gets a
    // row of its own as high as its diameter.
    GameObject* playRow = Row(scene, w, "PlayAgainRow", BUTTON_HEIGHT);
    Button* again = IconButton(scene, playRow->transform, dialog, "PlayAgain", UiIcons::Arrow(), PRIMARY,
                               [dialog] { dialog->PlayAgain(); });
    // This is the picture's transform, the first child of the button, and not the button's own.
    // Turning or scaling it leaves the round face and its press area as they are.
    dialog->arrowRT = &again->gameObject()->children().front()->transform;
    return dialog;
}

ChallengeWonDialogController* BuildChallengeWon(Scene& scene, Transform& canvas) {
    Frame frame;
    auto* dialog = MakeDialog<ChallengeWonDialogController>(scene, canvas, "challengeWonDialog",
                                                            &Texts::ChallengeSucceeded, false, &frame);
    // The cross does the same as the new-game button at the bottom, so closing this dialog also
    // leads on to a new game.
    AttachDialog(frame, *dialog, true, [dialog] { dialog->NewGame(); });
    Transform& w = *frame.window;
    // Anchored at the top centre like the other stacked elements, so it can stand in the window
    // without a row around it.
    auto* trophy = Element<Image>(scene, w, "Trophy", {0.5f, 1}, {0, 0}, {160, 160});
    trophy->sprite = UiIcons::Trophy();
    trophy->raycastTarget = false;

    GameObject* scores = Row(scene, w, "Scores", 150);
    // The two figures share the row in halves: centres at -210 and 210, each 420 wide, meeting in
    // the middle.
    dialog->scoreText =
        Figure(scene, scores->transform, "scoreText", &Texts::Score, -CONTENT_WIDTH / 4, CONTENT_WIDTH / 2);
    dialog->friendScoreText = Figure(scene, scores->transform, "friendScoreText", &Texts::ScoreToBeat,
                                     CONTENT_WIDTH / 4, CONTENT_WIDTH / 2);
    // No property is given, so the label stays empty until the dialog writes the difference into
    // it.
    dialog->scoreDiffText = Text(scene, w, "scoreDiffText", nullptr, 64, GREEN, 80);
    dialog->scoreDiffText->bold = true;
    GameObject* coins = Row(scene, w, "Coins", 96);
    dialog->coinsText = AmountIn(scene, coins->transform, "coinsText", UiIcons::Coin(), 0).number;

    Text(scene, w, "PrizeCaption", &Texts::ChallengePrize, SMALL_SIZE, SECONDARY, 56);
    GameObject* coinsReward = Row(scene, w, "coinsReward", 110);
    // The plain and the doubled reward lie on the same spot in the row, and the gems below repeat
    // the arrangement. Only one of each pair may be visible at a time, or the numbers print over
    // each other.
    Amount cn = AmountIn(scene, coinsReward->transform, "coinsRewardN", UiIcons::Coin(), 0, 420);
    Amount cd = AmountIn(scene, coinsReward->transform, "coinsRewardD", UiIcons::Coin(), 0, 420);
    GameObject* gemsReward = Row(scene, w, "gemsReward", 110);
    Amount gn = AmountIn(scene, gemsReward->transform, "gemsRewardN", UiIcons::Gem(), 0, 420);
    Amount gd = AmountIn(scene, gemsReward->transform, "gemsRewardD", UiIcons::Gem(), 0, 420);
    dialog->coinsReward = coinsReward;
    dialog->gemsReward = gemsReward;
    // The roots are for switching a whole amount, number and icon together; the labels further
    // down are for writing its value.
    dialog->coinsRewardN = cn.root;
    dialog->coinsRewardD = cd.root;
    dialog->gemsRewardN = gn.root;
    dialog->gemsRewardD = gd.root;
    dialog->rewardCoinsText = cn.number;
    dialog->rewardCoinsDoubleText = cd.number;
    dialog->rewardGemsText = gn.number;
    dialog->rewardGemsDoubleText = gd.number;

    Button* doubled = PrimaryButton(
        scene, w, *dialog, "challengeWonDoubleRewardButton", &Texts::WatchVideo,
        [dialog] { dialog->PlayDoubleRewardVideo(); }, GREEN);
    // Written after building for the same reason as in BuildRunFinished, and fitted again because
    // the text has changed.
    CaptionOf(*doubled)->text = Texts::WatchVideo() + " " + Texts::DoubleReward();
    FitText(*CaptionOf(*doubled), SMALL_SIZE);
    dialog->doubleRewardButton = doubled->gameObject();
    doubled->gameObject()->SetActive(false);
    Button* newGame = PrimaryButton(scene, w, *dialog, "ChallengeWonNewGame", &Texts::NewGame,
                                    [dialog] { dialog->NewGame(); });
    // Sits 48 units in from the button's left edge. It lets presses through, so the button works
    // under the icon too.
    auto* play = Element<Image>(scene, newGame->transform(), "playIcon", {0, 0.5f}, {MARGIN, 0}, {84, 84});
    play->sprite = UiIcons::Play();
    play->raycastTarget = false;
    // The dialog gets the icon's transform alone, so moving it does not move the button.
    dialog->playIcon = &play->transform();
    return dialog;
}

// Follows the layout of the won dialog without the trophy and the prizes. Here the cross repeats
// the challenge through PlayAgain, as the round button does, while a new game is the secondary
// choice below.
ChallengeGameFailedDialogController* BuildChallengeFailed(Scene& scene, Transform& canvas) {
    Frame frame;
    auto* dialog = MakeDialog<ChallengeGameFailedDialogController>(scene, canvas, "challengeGameFailedDialog",
                                                                   &Texts::ChallengeFailed, false, &frame);
    AttachDialog(frame, *dialog, true, [dialog] { dialog->PlayAgain(); });
    Transform& w = *frame.window;
    GameObject* scores = Row(scene, w, "Scores", 150);
    dialog->scoreText =
        Figure(scene, scores->transform, "scoreText", &Texts::Score, -CONTENT_WIDTH / 4, CONTENT_WIDTH / 2);
    dialog->friendScoreText = Figure(scene, scores->transform, "friendScoreText", &Texts::ScoreToBeat,
                                     CONTENT_WIDTH / 4, CONTENT_WIDTH / 2);
    // Empty until the dialog fills it, as in the won dialog, but in the warning colour because the
    // score fell short.
    dialog->scoreDiffText = Text(scene, w, "scoreDiffText", nullptr, 64, WARNING, 80);
    dialog->scoreDiffText->bold = true;
    GameObject* coins = Row(scene, w, "Coins", 96);
    dialog->coinsText = AmountIn(scene, coins->transform, "coinsText", UiIcons::Coin(), 0).number;
    GameObject* playRow = Row(scene, w, "PlayAgainRow", BUTTON_HEIGHT);
    Button* again = IconButton(scene, playRow->transform, dialog, "ChallengePlayAgain", UiIcons::Arrow(),
                               BLUE, [dialog] { dialog->PlayAgain(); });
    // As in BuildRunFinished, this relies on IconButton creating the picture as the first child.
    dialog->arrowRT = &again->gameObject()->children().front()->transform;
    TextButton(scene, w, *dialog, "ChallengeFailedNewGame", &Texts::NewGame, [dialog] { dialog->NewGame(); });
    return dialog;
}

// The one builder here that takes the standard cross from MakeDialog, because closing needs
// nothing beyond Hide.
NewChallengeInfoDialogController* BuildNewChallengeInfo(Scene& scene, Transform& canvas) {
    Frame frame;
    auto* dialog = MakeDialog<NewChallengeInfoDialogController>(scene, canvas, "newChallengeInfoDialog",
                                                                &Texts::NewChallengeInfoTitle, true, &frame);
    // Two lines of title: "Neue Herausforderung" does not fit one beside the close cross.
    frame.title->fontSize = 60;
    frame.title->size.y = 170;
    Transform& w = *frame.window;
    Text(scene, w, "Description", &Texts::NewChallengeDesc, BODY_SIZE, SECONDARY, 200);
    // The challenger on a line of its own: a name can be up to 20 characters.
    GameObject* who = Row(scene, w, "Challenger", 150);
    dialog->challengerText =
        Figure(scene, who->transform, "challengerText", &Texts::Challenger, 0, CONTENT_WIDTH);
    // 20 bold characters at size 64 are estimated at 819 units, which just fits the content width
    // of 840. A larger size would run past the edges, since wrapping is off.
    dialog->challengerText->fontSize = 64;
    dialog->challengerText->wrap = false;
    GameObject* goal = Row(scene, w, "Challenge", 150);
    // Level and score share the row in halves, centred at -210 and 210.
    dialog->levelText = Figure(scene, goal->transform, "challengeLevelText", &Texts::ChallengeLevel,
                               -CONTENT_WIDTH / 4, CONTENT_WIDTH / 2);
    dialog->scoreText = Figure(scene, goal->transform, "scoreToBeatText", &Texts::ScoreToBeat,
                               CONTENT_WIDTH / 4, CONTENT_WIDTH / 2);
    // The gems the friend spent on continues: this replay's budget for its own.
    GameObject* budget = Row(scene, w, "Budget", 150);
    // The caption is built by hand because Figure makes a number without an icon. Its place,
    // height and colour match Figure's, so the rows look alike.
    auto* caption = Element<TextLabel>(scene, budget->transform, "availableGemsCaption", {0.5f, 1}, {0, 0},
                                       {CONTENT_WIDTH, 56});
    caption->fontSize = SMALL_SIZE;
    caption->color = SECONDARY;
    caption->text = Texts::AvailableBlueGems();
    Amount gems = AmountTag(scene, budget->transform, "availableGemsText", UiIcons::Gem(), 64, 300, 90);
    // Moves the tag down so that its 90 units rest on the bottom of the 150 high row. It then
    // spans -75 to 15, and the caption above starts at 19.
    gems.root->transform.localPosition = {0, -30, 0};
    dialog->availableGemsText = gems.number;
    // Starting the challenge and closing with the cross are the same operation: both call the
    // dialog's Hide.
    PrimaryButton(
        scene, w, *dialog, "StartChallenge", &Texts::StartChallenge, [dialog] { dialog->Hide(); }, BLUE);
    return dialog;
}

}  // namespace EndOfRunDialogs
