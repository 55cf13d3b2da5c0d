// The touch and item-use animations on the fixed clock: when each calls onComplete, what it leaves
// behind, and how it survives scene data that lacks an entry. Times are seconds after the start.
#include <cmath>

#include "engine/data/type_registry.h"
#include "game/animations/cloud_animation.h"
#include "game/animations/item_use_animations.h"
#include "game/rooms/door.h"
#include "game/rooms/supplements_manager.h"
#include "game_scene.h"

namespace gametest {
namespace {

// Half of this is the tolerance of every time check below, so a callback that comes a whole frame
// early or late fails.
constexpr double FRAME = 1.0 / 60;
constexpr double SOUND = 0.5;  // every clip of the animation lasts this long

// An animation object in view 2a with four images, two objects with opacity groups, one more
// group, the item image as the moved transform, a two-point path and two sounds.
struct AnimationRig {
  TouchAnimation* anim = nullptr;
  GameObject* layer = nullptr;
  GameObject* object = nullptr;
  Door* door = nullptr;
};

// The type is looked up by its registered name and cast unchecked, so the name must belong to
// TouchAnimation or a class derived from it. The animation sits on Drawer while its entries are
// siblings under Layer; the key test relies on that when it expects the whole layer to fade.
AnimationRig AddAnimation(GameScene& s, const std::string& type) {
  AnimationRig rig;
  rig.layer = gametest::Add(s.View("2a"), "Layer", {0, 0}, {1080, 1350});
  rig.object = gametest::Add(rig.layer, "Drawer", {0, 0}, {400, 400});
  rig.object->AddComponent<engine::Image>();
  auto created = engine::TypeRegistry::Find(type)->Create();
  rig.anim = static_cast<TouchAnimation*>(rig.object->Attach(std::move(created)));
  for (int i = 0; i < 4; ++i) {
    auto* image = gametest::Add(rig.layer, "Image" + std::to_string(i))->AddComponent<engine::Image>();
    // White with alpha 0: a toggling step such as Simple finds exactly 0 here and fades in, unless
    // a test's tune sets another alpha first.
    image->color = {1, 1, 1, 0};
    rig.anim->images.push_back(image);
  }
  for (int i = 0; i < 2; ++i) {
    GameObject* o = gametest::Add(rig.layer, "Object" + std::to_string(i));
    o->AddComponent<engine::CanvasGroup>()->alpha = 0;
    if (i == 1) o->AddComponent<engine::ParticleSystem>();  // the bath's water
    rig.anim->objects.push_back(o);
  }
  rig.anim->canvasGroups.push_back(gametest::Add(rig.layer, "Group")->AddComponent<engine::CanvasGroup>());
  // The moved transform is that of images[0], so a step that moves it carries this picture along,
  // and the wipe test can read the end position from it.
  rig.anim->transforms.push_back(rig.anim->images[0]->gameObject());
  rig.anim->path = {{0, 0, 0}, {300, 0, 0}};
  rig.anim->pathDuration = 1.0f;
  // Both clips are equally long, so a step that waits for either one adds the same 0.5 s to the
  // expected time.
  rig.anim->audios = {Clip("a0", SOUND), Clip("a1", SOUND)};
  return rig;
}

// A door in view 2a: with a closed picture it swaps pictures, without one it fades in.
Door* AddDoor(GameScene& s, bool closedPicture) {
  GameObject* o = gametest::Add(s.View("2a"), "Door", {0, 300}, {300, 300});
  auto* door = o->AddComponent<Door>();
  // The picture carries both the image and the opacity group. The test of the door that fades in
  // looks up the group through doorImage, so the two must stay on one object.
  GameObject* picture = gametest::Add(o, "Picture", {0, 0}, {300, 300});
  door->doorImage = picture->AddComponent<engine::Image>();
  picture->AddComponent<engine::CanvasGroup>();
  // This starts transparent so that the swap is visible in the test: a door that changed only its
  // own sprite would leave it at alpha 0.
  gametest::Add(picture, "Inside")->AddComponent<engine::Image>()->color = {1, 1, 1, 0};
  door->openSprite = ItemSprite(Item::Name::lid);
  // A null closeSprite is what makes this the fading kind of door. The open sprite is set in both
  // cases, so the closed one alone decides.
  if (closedPicture) door->closeSprite = ItemSprite(Item::Name::bottle);
  door->se = Clip("door", SOUND);
  return door;
}

// Shared by the suites below. Run fills the rig while the scene is authored, so its pointers are
// to be read after Launch, and it leaves the time of each callback in calls.
class TimelineTest : public GameTest {
 protected:
  // Authors the rig, launches, opens view 2a, starts the animation with `start` (the named
  // operation or Play) and steps until it calls back (at most 15 s).
  void Run(const std::string& type, const std::string& start, std::function<void(AnimationRig&, GameScene&)> tune = {},
           std::function<void()> beforeStart = {}) {
    // The lambda owns copies of the type and the tune, so it does not depend on Run's arguments
    // when it is called. The tune comes last and can therefore change or remove anything the rig
    // has just been given.
    Author([this, type, tune](GameScene& s) {
      rig = AddAnimation(s, type);
      if (tune) tune(rig, s);
    });
    Launch();
    Room::instance->Warp("2a");
    Frame();
    if (beforeStart) beforeStart();
    // The players have to exist before the play starts, because the steps that wait for a sound
    // ask ses and not audios. The start time is read after this with no frame in between.
    rig.anim->ReadySE();
    const double t0 = engine::Time::time;
    // It appends instead of overwriting, so a second call shows up as a second entry. The start
    // time is captured by value: a later play that keeps this callback is still measured from the
    // first start.
    rig.anim->onComplete = [this, t0] { calls.push_back(engine::Time::time - t0); };
    // Play is called directly on the object. Any other name is looked up among the operations of
    // TouchAnimation, whatever the rig's type, and must be registered there without arguments.
    if (start == "Play") rig.anim->Play();
    else engine::TypeRegistry::Find("TouchAnimation")->FindMethod(start)->invoke(rig.anim, {});
    started = t0;
    while (calls.empty() && engine::Time::time - t0 < 15) Frame();
  }
  double Elapsed() const { return engine::Time::time - started; }
  float Alpha(int i) const { return rig.anim->images[size_t(i)]->color.a; }

  AnimationRig rig;
  // Seconds from the start to each callback. If this is still empty after Run, the 15 s limit
  // ended the loop, which is why the tests assert the size before they read calls[0].
  std::vector<double> calls;
  double started = 0;
};

struct Row {
  const char* type;
  const char* start;
  double onComplete;
};

// GoogleTest finds this overload by argument-dependent lookup and prints a failing row as, say,
// TouchAnimation.Key instead of as raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.type << "." << row.start; }

class Rows : public TimelineTest, public ::testing::WithParamInterface<Row> {};

// S and E: a 0.5 s sound started at the end of the lead-in (or later) is seen to have ended by the
// fixed step of the frame that follows its last sample: S = lead-in + 0.5 on this clock.
TEST_P(Rows, CallsBackOnceAtItsTime) {
  Run(GetParam().type, GetParam().start);
  ASSERT_EQ(calls.size(), 1u) << "no onComplete within 15 s";
  EXPECT_NEAR(calls[0], GetParam().onComplete, FRAME / 2);
  // Runs on past the first callback so that a late second one would be counted by the next check.
  Seconds(1);
  EXPECT_EQ(calls.size(), 1u);
  // The rig holds every entry the timelines address, so a skipped step would show here as a
  // warning or an error even if the time came out right. Info lines are allowed.
  for (const auto& entry : engine::Log::Entries())
    if (entry.level != engine::Log::Level::Info) ADD_FAILURE() << entry.text;
}

// Rows written as sums contain a wait for a sound: Scoop is 1.0 + 0.5 + 2.5 = 4.0 s, and a change
// of SOUND moves such rows with it. The last argument builds the test names, such as
// TouchAnimation_Key, which must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Library, Rows,
    ::testing::Values(Row{"TouchAnimation", "Set", 1.8}, Row{"TouchAnimation", "Simple", 2.5},
                      Row{"TouchAnimation", "Scoop", 1.0 + SOUND + 2.5},
                      Row{"TouchAnimation", "Cocoa", 1.0 + SOUND + 1.5}, Row{"TouchAnimation", "Carrot", 4.3},
                      Row{"TouchAnimation", "Ax", 3.0 + SOUND + 1.7}, Row{"TouchAnimation", "Wrench", 1.0 + SOUND + 3},
                      Row{"TouchAnimation", "Cheese", 3.0 + SOUND + 1.7}, Row{"TouchAnimation", "MagicHand", 5.9},
                      Row{"TouchAnimation", "Screwdriver", 8.6}, Row{"TouchAnimation", "Cloth", 6.8},
                      Row{"TouchAnimation", "Butterknife", 7.8}, Row{"TouchAnimation", "Scissors", 7.4},
                      Row{"TouchAnimation", "Pazzle", 3.9}, Row{"TouchAnimation", "BathHandle", 11.0},
                      Row{"TouchAnimation", "Mouse", 2.4}, Row{"TouchAnimation", "Katana", 4.6},
                      Row{"TouchAnimation", "Hammer", 3.1}, Row{"TouchAnimation", "Key", 3.0},
                      Row{"TouchAnimation", "Koto", 8.1}, Row{"TouchAnimation", "Chopsticks", 5.3},
                      Row{"TouchAnimation", "Coin", 6.8}, Row{"TouchAnimation", "Hook", 2.5},
                      Row{"TouchAnimation", "Tongs", 3.3}, Row{"TouchAnimation", "Controller", 4.75},
                      Row{"TouchAnimation", "Match", 3.9}, Row{"TouchAnimation", "Fish", 5.1},
                      Row{"TouchAnimation", "Rod", 3.3}, Row{"TouchAnimation", "Sake", 4.8},
                      Row{"UseCoin", "Play", 3.9}, Row{"UseScope", "Play", 3.0}, Row{"UseSetItem", "Play", 1.8},
                      Row{"UseSetItemAndMove", "Play", 4.9}, Row{"UseWipeItem", "Play", 4.5 + 1.0}),
    [](const auto& info) { return std::string(info.param.type) + "_" + info.param.start; });

struct DoorCase {
  const char* name;
  bool closedPicture;
  double onComplete;
};
void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.name; }

class UseKeyDoors : public TimelineTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(UseKeyDoors, TheKeyVanishesAndTheDoorOpens) {
  // The door has to be made in the tune, while the scene is being authored. The cast to UseKey
  // holds because this call names that very type.
  Run("UseKey", "Play", [](AnimationRig& r, GameScene& s) {
    r.door = AddDoor(s, GetParam().closedPicture);
    static_cast<UseKey*>(r.anim)->door = r.door;
  });
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0], GetParam().onComplete, FRAME / 2);
  auto& groups = rig.anim->canvasGroups2;
  // The door without a closed picture adds its own group behind the layer's, hence two entries.
  // The swapping door is not faded through a group and leaves one.
  ASSERT_EQ(groups.size(), GetParam().closedPicture ? 1u : 2u);
  EXPECT_EQ(groups[0]->gameObject(), rig.layer);  // every layer of the key animation
  EXPECT_EQ(groups[0]->alpha, 0);
  // Needed for the fading door: its call comes at 5.3 s but its fade runs until 5.8 s, so alpha
  // would not yet be 1 without this wait.
  Seconds(1);
  if (GetParam().closedPicture) {
    EXPECT_EQ(rig.door->doorImage->sprite, rig.door->openSprite);
    EXPECT_EQ(rig.door->doorImage->gameObject()->Find("Inside")->GetComponent<engine::Image>()->color,
              engine::Color::White());
  } else {
    EXPECT_EQ(groups[1], rig.door->doorImage->GetComponent<engine::CanvasGroup>());
    EXPECT_EQ(groups[1]->alpha, 1);  // the free fade 4.8-5.8 outlasts the call
  }
  EXPECT_FALSE(rig.door->open);  // opening it is the touch target's business
}

INSTANTIATE_TEST_SUITE_P(Doors, UseKeyDoors,
                         ::testing::Values(DoorCase{"SwapsToItsOpenPicture", true, 5.8},
                                           DoorCase{"FadesItsPictureIn", false, 5.3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The flags are set before the play starts, and leaves tells whether view 2a is expected to close
// after the callback.
struct MouseCase {
  const char* name;
  std::vector<int> flags;
  double onComplete;
  bool leaves;
};
void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.name; }

class Mice : public TimelineTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(Mice, OnlyTheThirdMouseLeavesTheView) {
  // The flags go in through beforeStart and not through the tune, because they belong to the
  // running game's save state and not to the authored scene. They must be set before the operation
  // starts, as it picks its variant by them.
  Run("TouchAnimation", "Mouse", {}, [] {
    for (int id : GetParam().flags) SaveManager::instance->SetEnableFlag(id);
  });
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0], GetParam().onComplete, FRAME / 2);
  EXPECT_EQ(ViewStack(), (std::vector<std::string>{"2", "2a"}));  // 0.01 s later, not with the call
  Frame();                                                        // the next frame is the first to reach 0.01 s
  if (GetParam().leaves) {
    EXPECT_EQ(ViewStack(), (std::vector<std::string>{"2"}));
    EXPECT_FALSE(rig.anim->objects[0]->activeSelf());
  } else {
    EXPECT_EQ(ViewStack(), (std::vector<std::string>{"2", "2a"}));
    EXPECT_EQ(Alpha(1), 0);
  }
}

// Two flags set means that this mouse is the third, and the play takes 5.9 s and leaves. With
// none, one or all three set it stays at 2.4 s, so a test for "at least two" would break the last
// case.
INSTANTIATE_TEST_SUITE_P(Flags40To42, Mice,
                         ::testing::Values(MouseCase{"None", {}, 2.4, false}, MouseCase{"One", {41}, 2.4, false},
                                           MouseCase{"Two", {40, 42}, 5.9, true},
                                           MouseCase{"Three", {40, 41, 42}, 2.4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimelineTest, CheeseSwitchesTheSceneryBackOnBeforeItCalls) {
  std::vector<bool> enabledAtCall;
  // Each image gets a component that depends on flag 3, which gives the animation something to
  // switch off and on again during the play.
  Run("TouchAnimation", "Cheese", [&](AnimationRig& r, GameScene&) {
    for (auto& image : r.anim->images) image->gameObject()->AddComponent<SupplementsManager>()->needFlagIDs = {3};
  });
  // A second play, whose callback looks at the scenery as the touch target's refresh would.
  auto scenery = [&] { return rig.anim->images[0]->gameObject()->GetComponent<SupplementsManager>(); };
  // This replaces the callback stored by Run, so the second play records only the state of the
  // scenery and adds nothing to calls.
  rig.anim->onComplete = [&] { enabledAtCall.push_back(scenery()->enabled()); };
  rig.anim->Cheese();
  EXPECT_FALSE(scenery()->enabled());  // off from t = 0
  // The full length of the play, 3.0 + 0.5 + 1.7 s as in its row above.
  Seconds(5.2);
  // Comparing the whole vector checks two things: the component was already enabled inside the
  // callback, and the callback came exactly once.
  EXPECT_EQ(enabledAtCall, std::vector<bool>{true});
}

// image is the index whose alpha is set to before ahead of the play and must equal after once
// every fade has ended.
struct ToggleCase {
  const char* type;
  const char* start;
  int image;
  float before;
  float after;
};
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.type << "." << c.start << " from " << c.before; }

class Toggles : public TimelineTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggles, FadeByTheExactAlphaTheyFind) {
  Run(GetParam().type, GetParam().start,
      [](AnimationRig& r, GameScene&) { r.anim->images[size_t(GetParam().image)]->color.a = GetParam().before; });
  Seconds(1.5);  // the free fade of the wipe outlasts its call
  EXPECT_EQ(Alpha(GetParam().image), GetParam().after);
}

// The two operations compare with opposite ends. Simple fades in only from exactly 0, so 0.99 goes
// to 0; the wipe fades out only from exactly 1, so 0.99 goes to 1. Changing either comparison to a
// threshold at one half would break one of the 0.99 rows.
INSTANTIATE_TEST_SUITE_P(ExactlyZeroOrOne, Toggles,
                         ::testing::Values(ToggleCase{"TouchAnimation", "Simple", 0, 0.0f, 1.0f},
                                           ToggleCase{"TouchAnimation", "Simple", 0, 0.99f, 0.0f},
                                           ToggleCase{"TouchAnimation", "Simple", 0, 1.0f, 0.0f},
                                           ToggleCase{"UseWipeItem", "Play", 1, 1.0f, 0.0f},
                                           ToggleCase{"UseWipeItem", "Play", 1, 0.99f, 1.0f},
                                           ToggleCase{"UseWipeItem", "Play", 1, 0.0f, 1.0f}),
                         [](const auto& info) {
                           // Test names cannot hold a decimal point, so 0.99 becomes 99. Rounding
                           // is needed because a product slightly below 99 would be cut to 98 by
                           // the conversion alone.
                           return std::string(info.param.type) + "From" +
                                  std::to_string(int(std::lround(info.param.before * 100)));
                         });

TEST_F(TimelineTest, TheWipeMovesAlongThePathAndStopsItsSoundAtItsEnd) {
  Run("UseWipeItem", "Play");
  // The comparison is exact: the object must land on the last point of the path itself and not
  // stop a fraction of a frame short of it.
  EXPECT_EQ(rig.anim->transforms[0]->transform.localPosition(), (engine::Vec3{300, 0, 0}));
  EXPECT_FALSE(rig.anim->ses[0]->isPlaying());
}

TEST_F(TimelineTest, AMissingEntryIsReportedOnceAndThePlayStillEndsOnTime) {
  Run("TouchAnimation", "Butterknife", [](AnimationRig& r, GameScene&) {
    r.anim->images.resize(2);  // images[2] and images[3] are missing
    r.anim->objects.clear();   // and objects[0], faded and hidden
  });
  ASSERT_EQ(calls.size(), 1u);
  // 7.8 s is the same time as in the row with the full rig.
  EXPECT_NEAR(calls[0], 7.8, FRAME / 2);  // a skipped fade keeps its place in time
  // Each report names the type, the object's path in the scene and the operation, so a line in the
  // log leads straight to the entry to be filled in.
  const std::string who = "TouchAnimation CanvasGame/Rooms/Wall2/2a/Layer/Drawer: Butterknife: ";
  EXPECT_EQ(LogCount(who + "images[2] is missing; the step is skipped"), 1u);
  EXPECT_EQ(LogCount(who + "images[3] is missing; the step is skipped"), 1u);
  EXPECT_EQ(LogCount(who + "objects[0] is missing; the step is skipped"), 1u);
  // Three missing entries plus the one start-up line make four, so a duplicate or an additional
  // report of any kind fails here.
  EXPECT_EQ(engine::Log::Count(), 4u);  // with the start-up's "データロード"
}

TEST_F(TimelineTest, TheLinterSeesTheSameMissingEntriesWithoutPlaying) {
  Author([this](GameScene& s) {
    rig = AddAnimation(s, "TouchAnimation");
    rig.anim->images.resize(2);
  });
  Launch();
  // Only the group is destroyed and the object stays in the list, which is why the expected line
  // says that it has no CanvasGroup and not that it is missing.
  scene().Destroy(rig.anim->objects[0]->GetComponent<engine::CanvasGroup>());
  Frame();
  // The result is compared in order as well: the entry in objects comes before those in images.
  EXPECT_EQ(
      rig.anim->MissingEntries(*TouchAnimation::Named("Butterknife")),
      (std::vector<std::string>{"objects[0] has no CanvasGroup", "images[2] is missing", "images[3] is missing"}));
  // One of the two clips is removed, so index 1 is past the end. The report counts the clips in
  // audios, since those decide how many players there can be.
  rig.anim->audios.pop_back();
  EXPECT_EQ(rig.anim->MissingEntries(*TouchAnimation::Named("Key")),
            (std::vector<std::string>{"ses[1] is missing (audios holds 1)"}));
}

// Every row of the tables asks only for what the rig of these tests holds: no row addresses an
// entry beyond four images, two objects with groups, one group, one transform and two sounds.
TEST_F(TimelineTest, TheFullRigSatisfiesEveryTimeline) {
  Author([this](GameScene& s) {
    rig = AddAnimation(s, "TouchAnimation");
    for (const char* type : {"UseCoin", "UseScope", "UseSetItem", "UseSetItemAndMove", "UseWipeItem"}) {
      auto* o = gametest::Add(s.View("2a"), type);
      auto* anim = static_cast<TouchAnimation*>(o->Attach(engine::TypeRegistry::Find(type)->Create()));
      // The five animations share the first rig's entries by pointer. That is enough here because
      // the timelines are only inspected and never played against each other.
      anim->images = rig.anim->images;
      anim->objects = rig.anim->objects;
      anim->canvasGroups = rig.anim->canvasGroups;
      anim->transforms = rig.anim->transforms;
      anim->path = rig.anim->path;
      anim->audios = rig.anim->audios;
    }
  });
  Launch();
// ESCAPE_TOUCH_ANIMATIONS applies this macro to each operation name in its list, and #Name turns
// the name into the string that Named expects. An operation added to that list is therefore
// checked here without an edit to this test.
#define ESCAPE_CHECK_NAMED(Name) \
  EXPECT_EQ(rig.anim->MissingEntries(*TouchAnimation::Named(#Name)), std::vector<std::string>{}) << #Name;
  ESCAPE_TOUCH_ANIMATIONS(ESCAPE_CHECK_NAMED)
#undef ESCAPE_CHECK_NAMED
  for (const char* type : {"UseCoin", "UseScope", "UseSetItem", "UseSetItemAndMove", "UseWipeItem"}) {
    auto* anim = scene().FindByName(type)->GetComponent<TouchAnimation>();
    // An assertion and not an expectation, because the next line dereferences the timeline.
    ASSERT_TRUE(anim->PlayedTimeline()) << type;
    EXPECT_EQ(anim->MissingEntries(*anim->PlayedTimeline()), std::vector<std::string>{}) << type;
  }
  // This one is given no door, and the check looks only at the last line of its report.
  auto* key = static_cast<UseKey*>(rig.layer->AddComponent<UseKey>());
  EXPECT_EQ(key->MissingEntries(*key->PlayedTimeline()).back(), "door is missing");
}

TEST_F(TimelineTest, WithoutItsSoundsTheWaitForASoundEndsAtTheNextFixedStep) {
  Run("TouchAnimation", "Scoop", [](AnimationRig& r, GameScene&) { r.anim->audios.clear(); });
  ASSERT_EQ(calls.size(), 1u);
  // The wait shrinks from the clip's 0.5 s to one frame: 1.0 + 1/60 + 2.5 is about 3.52 s, against
  // 4.0 s with sounds.
  EXPECT_NEAR(calls[0], 1.0 + FRAME + 2.5, FRAME / 2);
  EXPECT_EQ(LogCount("Scoop: ses[0] is missing; the step is skipped"), 1u);
}

TEST_F(TimelineTest, ReadySECreatesThePlayersOnceAndNoneWithoutClips) {
  Run("TouchAnimation", "Key");
  GameObject* holder = scene().FindByName("_SE");
  // Taken after Run has already called ReadySE once, so the count includes this animation's two
  // players and must not grow from here on.
  const size_t players = holder->components().size();
  EXPECT_EQ(rig.anim->ses.size(), 2u);
  EXPECT_EQ(rig.anim->ses[1]->clip, rig.anim->audios[1]);
  EXPECT_FALSE(rig.anim->ses[0]->playOnAwake);
  rig.anim->ReadySE();
  rig.anim->Key();
  EXPECT_EQ(holder->components().size(), players);

  TouchAnimation* silent = s().View("2a")->AddComponent<TouchAnimation>();
  silent->ReadySE();
  EXPECT_TRUE(silent->ses.empty());
  EXPECT_EQ(holder->components().size(), players);
}

TEST_F(TimelineTest, ACallbackStoredOnceIsCalledAgainByALaterPlay) {
  Run("TouchAnimation", "Hook");
  // Started without setting onComplete again: the callback from Run must still be stored after it
  // has been called once.
  rig.anim->Hook();
  Seconds(2.6);
  ASSERT_EQ(calls.size(), 2u);
  // Both times count from the first start, so their difference is the length of the second play.
  // No frame is stepped between the first call and the second start.
  EXPECT_NEAR(calls[1] - calls[0], 2.5, FRAME / 2);  // started right after the first call
  EXPECT_EQ(rig.anim->objects[0]->GetComponent<engine::CanvasGroup>()->alpha, 1);
  EXPECT_EQ(Alpha(0), 0);  // InvisibleAnimImage after each call
}

TEST_F(TimelineTest, TheCloudCallsBackAtOnePointSevenAlsoWhenMuted) {
  Author([](GameScene& s) {
    GameObject* cloud = gametest::Add(s.View("1"), "Cloud", {0, 0}, {300, 300});
    cloud->AddComponent<engine::CanvasGroup>()->alpha = 0;
    // Muting the source must change neither the timing nor the fact that the clip is played, which
    // is why the list of played sounds is still checked below.
    s.se->Find("cloud")->GetComponent<engine::AudioSource>()->mute = true;
    auto* puff = gametest::Add(s.View("1"), "NeedsKey")->AddComponent<CloudAnimation>();
    puff->cloudImage = cloud->GetComponent<engine::CanvasGroup>();
  });
  Launch();
  auto* puff = scene().FindByName("NeedsKey")->GetComponent<CloudAnimation>();
  const double t0 = engine::Time::time;
  puff->Cloud();
  // Set after Cloud has started, so the animation has to look up its callback when it ends and not
  // keep the one it had at the start.
  puff->onComplete = [&] { calls.push_back(engine::Time::time - t0); };
  EXPECT_EQ(Played(), (std::vector<std::string>{"cloud"}));
  Seconds(0.7);
  EXPECT_EQ(puff->cloudImage->alpha, 1);
  // Together with the 0.7 s above this makes 2.2 s, half a second past the expected call, so a
  // repeated one would be counted.
  Seconds(1.5);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0], 1.7, FRAME / 2);
  EXPECT_EQ(puff->cloudImage->alpha, 0);
}

}  // namespace
}  // namespace gametest
