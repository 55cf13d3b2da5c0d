// The hint dialog on a small game scene: which flag's hints it lists and how they are labelled,
// the answer guard, the reset when the flag is set, the tiles as live copies of their views, the
// enlarged view with its text and warp button, and the unlock panels.
#include "engine/ui/event_trigger.h"
#include "game/hints/hint_hand.h"
#include "game/localization/json_reader.h"
#include "game/rooms/supplements_manager.h"
#include "hint_dialog_fixture.h"

namespace gametest {
namespace {

using Type = HintType::Type;

class HintImageTest : public HintTest {};

// Flags 1-4 set: hints[4] is listed, each kind under its button label.
TEST_F(HintImageTest, TheLowestUnsetFlagChoosesTheListAndItsLabels) {
  AuthorHints([](GameScene& s, HintImage& h) {
    for (int k = 0; k < 4; ++k) h.hints.push_back(Entry({Detail(Type::Input, s.View("1"))}));
    h.hints.push_back(Entry(
        {Detail(Type::GetItem, s.View("1")), Detail(Type::UseItem, s.View("2")), Detail(Type::Input, s.View("3"))}));
  });
  Launch();
  SetFlags(4);
  image().HintButton();
  EXPECT_EQ(HintImage::hintFlag, 5);
  EXPECT_EQ(LogCount("現在のフラグ：4"), 1u);
  EXPECT_TRUE(image().hintDialog->activeSelf());
  const std::vector<std::string> labels = {Label(0), Label(1), Label(2)};
  EXPECT_EQ(labels, (std::vector<std::string>{"mystery", "mystery", "input"}));
  EXPECT_TRUE(button(2)->activeSelf());
  EXPECT_FALSE(button(3)->activeSelf());
  // The close button works from 0.2 s of real time on.
  EXPECT_FALSE(image().closeButton->interactable);
  Frames(11);
  EXPECT_FALSE(image().closeButton->interactable);
  Frames(1);  // 12 steps of 1/60 s
  EXPECT_TRUE(image().closeButton->interactable);
}

TEST_F(HintImageTest, AFlagWithoutAnEntryShowsAnEmptyListAndSaysSoOnce) {
  AuthorHints([](GameScene& s, HintImage& h) { h.hints.push_back(Entry({Detail(Type::Mystery, s.View("1"))})); });
  Launch();
  SetFlags(1);
  image().HintButton();
  image().CloseHintDialog();
  image().HintButton();
  EXPECT_EQ(LogCount("no entry for flag 2"), 1u);
  for (int j = 0; j < 4; ++j) EXPECT_FALSE(button(j)->activeSelf());
  image().AllOpen();
  EXPECT_TRUE(Tiles().empty());
}

// [Mystery, Input, Answer]: the guard sits on the third button until both others are open.
TEST_F(HintImageTest, TheAnswerGuardHoldsTheAnswerBackUntilTheOthersAreOpen) {
  struct Case {
    std::vector<int> opened;
    bool guarded;
  };
  for (const Case& c : {Case{{}, true}, Case{{0}, true}, Case{{0, 1}, false}}) {
    SCOPED_TRACE(testing::Message() << c.opened.size() << " opened");
    AuthorHints([](GameScene& s, HintImage& h) {
      s.game->removeAds = true;
      h.hints.push_back(Entry(
          {Detail(Type::Mystery, s.View("1")), Detail(Type::Input, s.View("2")), Detail(Type::Answer, s.View("3"))}));
    });
    Relaunch();
    HintImage::hintFlag = 1;
    for (int i : c.opened) image().ShowHint(i);
    image().HintButton();
    GameObject* guard = HintImage::answerGuard.Get();
    EXPECT_EQ(guard != nullptr, c.guarded);
    if (guard) {
      EXPECT_EQ(guard->parent(), button(2));
      EXPECT_EQ(guard->GetSiblingIndex(), 0);
      EXPECT_EQ(guard->name, "ANSWER_GUARD");
    }
  }
}

TEST_F(HintImageTest, AGuardedAnswerButtonOpensTheAnswerDialogAndTheLastRevealLiftsTheGuard) {
  AuthorHints([](GameScene& s, HintImage& h) {
    s.game->removeAds = true;
    h.hints.push_back(Entry(
        {Detail(Type::Mystery, s.View("1")), Detail(Type::Input, s.View("2")), Detail(Type::Answer, s.View("3"))}));
  });
  Launch();
  image().HintButton();
  Frames(1);
  Played();
  Tap(button(2));
  EXPECT_EQ(Played(), std::vector<std::string>{"selectItem"});
  EXPECT_TRUE(image().answerDialog->activeSelf());
  EXPECT_FALSE(image().dialog->activeSelf());
  image().answerDialog->SetActive(false);

  Unlock(1);
  EXPECT_TRUE(HintImage::answerGuard) << "two hints still closed";
  EXPECT_FALSE(image().dialog->activeSelf()) << "the reveal closes the confirmation";
  Unlock(0);
  Frames(1);
  EXPECT_FALSE(HintImage::answerGuard);
  Tap(button(2));
  EXPECT_TRUE(image().dialog->activeSelf());
  EXPECT_EQ(image().hintID, 2);
}

TEST_F(HintImageTest, OnlySettingTheShownFlagDiscardsTheTilesEvenWithTheDialogClosed) {
  AuthorHints([](GameScene& s, HintImage& h) {
    s.game->removeAds = true;
    h.hints.push_back(Entry(
        {Detail(Type::Mystery, s.View("1")), Detail(Type::Input, s.View("2")), Detail(Type::Answer, s.View("3"))}));
  });
  Launch();
  image().HintButton();
  Unlock(0);
  image().CloseHintDialog();
  ASSERT_EQ(Tiles().size(), 1u);
  ASSERT_TRUE(HintImage::answerGuard);
  SaveManager::instance->SetEnableFlag(7);
  EXPECT_EQ(Tiles().size(), 1u);
  EXPECT_TRUE(button(0)->activeSelf());
  SaveManager::instance->SetEnableFlag(1);
  EXPECT_TRUE(Tiles().empty());
  EXPECT_FALSE(button(0)->activeSelf());
  EXPECT_FALSE(button(1)->activeSelf());
  EXPECT_FALSE(HintImage::answerGuard);
  Frames(1);
  EXPECT_EQ(image().hintImage->childCount(), 0u);
}

// A room view is scaled by width against the base view; a picture from elsewhere (the item
// close-up's inputs) by height against the inputs, and its tile is "HINT_ITEM".
TEST_F(HintImageTest, ATileIsScaledByItsPicturesPlace) {
  struct Case {
    bool roomView;
    const char* tileName;
    float ratio;
  };
  for (const Case& c : {Case{true, "HintMask", 400.0f / 1080}, Case{false, "HINT_ITEM", 500.0f / 800}}) {
    SCOPED_TRACE(c.tileName);
    AuthorHints([c](GameScene& s, HintImage& h) {
      GameObject* picture = c.roomView ? s.View("2a") : Add(s.itemInputs, "Dials", {0, 0}, {800, 800});
      h.hints.push_back(Entry({Detail(Type::Mystery, picture)}));
    });
    Relaunch();
    HintImage::hintFlag = 1;
    image().ShowHint(0);
    ASSERT_EQ(Tiles().size(), 1u);
    GameObject* tile = Tiles()[0];
    EXPECT_EQ(tile->name, c.tileName);
    EXPECT_NEAR(image().ratio(), c.ratio, 1e-5);
    GameObject* target = tile->GetChild(0);
    EXPECT_NEAR(target->transform.localScale.x, c.ratio, 1e-5);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_EQ(tile->transform.RectSize(), (Vec2{400, 500}));
    EXPECT_TRUE(tile->GetComponent<engine::Mask>());
    const auto mid = [](GameObject* o) {
      auto c = o->transform.WorldCorners();
      return Vec2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    };
    EXPECT_NEAR(mid(tile).x, mid(button(0)).x, 1e-3);
    EXPECT_NEAR(mid(tile).y, mid(button(0)).y, 1e-3);
  }
}

// Texts only lose their taps (a text that is also a touch target stays); touch targets go with
// their children; so a tap anywhere on the tile opens the enlarged view.
TEST_F(HintImageTest, ACopyTakesNoTapsButTheTilesOwn) {
  AuthorHints([this](GameScene& s, HintImage& h) {
    GameObject* view = s.View("2a");
    GameObject* label = Add(view, "Label", {0, 400}, {600, 200});
    label->AddComponent<engine::Text>()->text = "SALE";
    label->AddComponent<TouchManager>();
    TouchManager* drawer = s.AddTarget(view, "Drawer", {0, 0}, {800, 800});
    Add(drawer->gameObject(), "Knob")->AddComponent<engine::Image>();
    h.hints.push_back(Entry({Detail(Type::Mystery, view)}));
  });
  Launch();
  image().HintButton();
  image().ShowHint(0);
  Frames(1);
  GameObject* target = Tiles()[0]->GetChild(0);
  GameObject* label = target->Find("Label");
  ASSERT_TRUE(label);
  EXPECT_FALSE(label->GetComponent<engine::Text>()->raycastTarget);
  EXPECT_TRUE(label->GetComponent<TouchManager>());
  EXPECT_FALSE(target->Find("Drawer"));
  EXPECT_FALSE(target->Find("Drawer/Knob"));
  EXPECT_TRUE(target->GetComponent<engine::Image>()->raycastTarget);
  Tap(target);
  EXPECT_TRUE(image().hintUpDialog->activeSelf());
  EXPECT_TRUE(image().hintUpObj);
}

// The live rooms never show a hand marker; a tile shows the markers its hint names.
TEST_F(HintImageTest, HandsShowOnlyInTheTilesThatNameThem) {
  AuthorHints([](GameScene& s, HintImage& h) {
    GameObject* here = Add(s.View("1"), "HandHere", {100, 100}, {200, 220});
    here->AddComponent<HintHand>();
    Add(s.View("1"), "HandThere", {-100, 100}, {200, 220})->AddComponent<HintHand>();
    HintDetail d = Detail(Type::Input, s.View("1"));
    d.hands.push_back(here);
    h.hints.push_back(Entry({d}));
  });
  Launch();
  Room::instance->UppdateSupplements({s().View("1")->Find("HandHere"), s().View("1")->Find("HandThere")});
  EXPECT_FALSE(s().View("1")->Find("HandHere")->activeSelf());
  image().HintButton();
  image().ShowHint(0);
  GameObject* target = Tiles()[0]->GetChild(0);
  EXPECT_TRUE(target->Find("HandHere")->activeSelf());
  EXPECT_FALSE(target->Find("HandThere")->activeSelf());
  EXPECT_EQ(image().anims.handAnims.size(), 1u);
}

// A tile keeps the scenery of the moment it opened; later flags change only the live view.
TEST_F(HintImageTest, ATileKeepsTheSceneryOfItsMoment) {
  AuthorHints([](GameScene& s, HintImage& h) {
    GameObject* sign = Add(s.View("2a"), "Sign", {0, 0}, {200, 200});
    sign->AddComponent<engine::Image>();
    sign->AddComponent<SupplementsManager>()->needFlagIDs = {7};
    h.hints.push_back(Entry({Detail(Type::Mystery, s.View("2a"))}));
  });
  Launch();
  image().HintButton();
  image().ShowHint(0);
  Frames(1);
  GameObject* copied = Tiles()[0]->GetChild(0)->Find("Sign");
  EXPECT_FALSE(copied->GetComponent<SupplementsManager>());
  EXPECT_EQ(copied->GetComponent<engine::Image>()->color.a, 0);
  SaveManager::instance->SetEnableFlag(7);
  Frames(2);
  EXPECT_EQ(copied->GetComponent<engine::Image>()->color.a, 0);
}

// The enlarged view: the type's text unless the comment has Japanese, then the comment in the
// current language; no warp to the view on screen nor from an item picture.
TEST_F(HintImageTest, TheEnlargedViewsTextAndWarpButton) {
  struct Case {
    const char* name;
    Type type;
    bool roomView;
    const char* view;
    std::string jp;
    const char* text;
    bool warp;
  };
  const Case cases[] = {
      {"type text", Type::GetItem, true, "2a", "", "getItem", true},
      {"comment", Type::UseItem, true, "2a", "棚の上", "look up", true},
      {"view on screen", Type::Mystery, true, "1", "", "mystery", false},
      {"item picture", Type::Input, false, "", "", "input", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AuthorHints([c](GameScene& s, HintImage& h) {
      s.game->language = Language::Name::EN;
      GameObject* picture = c.roomView ? s.View(c.view) : Add(s.itemInputs, "Dials", {0, 0}, {800, 800});
      HintDetail d = Detail(c.type, picture);
      d.comment.jp = c.jp;
      d.comment.en = "look up";
      h.hints.push_back(Entry({d}));
    });
    Relaunch();
    image().HintButton();
    image().ShowHint(0);
    image().UpHint(Tiles()[0], 0);
    EXPECT_EQ(image().hintUpText->text, c.text);
    EXPECT_EQ(image().warpButton->activeSelf(), c.warp);
    // 900 / 400: the copy of the tile fills the enlarged view's width.
    EXPECT_NEAR(image().hintUpObj->parent()->transform.localScale.x, 2.25f, 1e-5);
    image().CloseHintUpDialog();
    EXPECT_FALSE(image().hintUpDialog->activeSelf());
    Frames(1);
    EXPECT_EQ(image().hintUpImage->childCount(), 0u);
  }
}

TEST_F(HintImageTest, WarpGoesToTheViewOfTheEnlargedPicture) {
  AuthorHints([](GameScene& s, HintImage& h) { h.hints.push_back(Entry({Detail(Type::Mystery, s.View("2b"))})); });
  Launch();
  image().HintButton();
  image().ShowHint(0);
  image().UpHint(Tiles()[0], 0);
  image().Warp();
  EXPECT_EQ(ViewStack(), (std::vector<std::string>{"2", "2b"}));
}

TEST_F(HintImageTest, TheUnlockPanels) {
  AuthorHints([](GameScene& s, HintImage& h) { h.hints.push_back(Entry({Detail(Type::Mystery, s.View("2"))})); });
  Launch();
  image().HintButton();
  image().OpenDialog(0);
  unlock().ShowReward();  // the scene has no rewarded placement: nothing is loaded
  EXPECT_FALSE(unlock().confirm->activeSelf());
  EXPECT_TRUE(unlock().failedToLoad->activeSelf());
  EXPECT_TRUE(Tiles().empty());

  unlock().failedToLoad->SetActive(false);
  unlock().confirm->SetActive(true);
  unlock().OnRewardFailedToShow();
  EXPECT_TRUE(unlock().failedToShow->activeSelf());
  EXPECT_TRUE(Tiles().empty());

  unlock().OnRewardEarned();  // what the main-thread queue delivers after a watched ad
  EXPECT_EQ(Tiles().size(), 1u);
  EXPECT_FALSE(image().dialog->activeSelf());
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// The words of the dialog: a kind outside the table leaves a label as it is; the sentence of the
// lowest unset flag comes from the "hint" table in the current language, empty past its end.
TEST_F(HintImageTest, TheDialogsWordsFollowTheKindAndTheLanguage) {
  AuthorHints([](GameScene& s, HintImage&) {
    s.game->language = Language::Name::KO;
    s.managers->AddComponent<JsonReader>();
    Add(s.canvas, "Sentence")->AddComponent<HintDialog>();
  });
  Launch();
  // Set after the reader's first frame, which reads the game's own resource.
  JsonReader::instance->jsonData.hintText = {HintText{{"一", "one", "하나", "一", "壹"}},
                                             HintText{{"二", "two", "둘", "二", "貳"}}};
  engine::Text label;
  label.text = "as authored";
  const auto* words = s().canvas->Find("HintDialog")->GetComponent<HintButtonText>();
  words->ChangeText(&label, static_cast<Type>(7));
  EXPECT_EQ(label.text, "as authored");
  words->ChangeText(&label, Type::UseItem);
  EXPECT_EQ(label.text, "ko:mystery");

  auto* sentence = s().canvas->Find("Sentence")->GetComponent<HintDialog>();
  sentence->hintText = s().canvas->Find("Sentence")->AddComponent<engine::Text>();
  struct Case {
    int flagsSet;
    const char* text;
  };
  for (const Case& c : {Case{0, "하나"}, Case{1, "둘"}, Case{2, ""}}) {
    SetFlags(c.flagsSet);
    sentence->ChangeHintText();
    EXPECT_EQ(sentence->hintText->text, c.text) << c.flagsSet << " flags set";
  }
  EXPECT_EQ(LogCount("no hint sentence for flag 3"), 1u);
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// The authors' switches: openAllHints opens every hint 0.1 s (real time) after the dialog is
// shown, without an ad; while the debug panel is shown each tile names its view.
TEST_F(HintImageTest, OpenAllHintsAndTheDebugPanelsNameLabels) {
  AuthorHints([](GameScene& s, HintImage& h) {
    s.game->openAllHints = true;
    GameObject* panel = Add(s.canvas, "DebugPanel");
    h.debugManager = panel;
    GameObject* label = Add(panel, "BackName", {0, 0}, {300, 80});
    label->AddComponent<engine::Text>();
    label->SetActive(false);
    h.backName = label;
    h.hints.push_back(Entry({Detail(Type::Mystery, s.View("2a")), Detail(Type::Answer, s.View("2b"))}));
  });
  Launch();
  image().HintButton();
  Frames(5);
  EXPECT_TRUE(Tiles().empty());
  Frames(2);
  ASSERT_EQ(Tiles().size(), 2u);
  GameObject* label = Tiles()[1]->GetChild(0)->Find("BackName(Clone)");
  ASSERT_TRUE(label);
  auto* text = label->GetComponent<engine::Text>();
  EXPECT_EQ(text->text, "back_2b");
  EXPECT_EQ(text->fontSize, 70);
  // The lower left corner, 10 units in, in the copy's own (unscaled) units.
  const float ratio = image().ratio();
  EXPECT_NEAR(label->transform.localPosition().x, 150 - 540 + 10, 1e-3);
  EXPECT_NEAR(label->transform.localPosition().y, -250 / ratio + 40 + 10, 1e-2);
}

}  // namespace
}  // namespace gametest
