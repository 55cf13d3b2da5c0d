// The entry controls: a checkbox flips on a tap, an input field takes what is typed while focused
// (digits only when it holds a number), a dropdown opens its rows and closes on a choice.
#include <gtest/gtest.h>

#include "engine/core/process_state.h"
#include "engine/platform/input.h"
#include "engine/time/frame_loop.h"
#include "engine/ui/back_key.h"
#include "engine/ui/button.h"
#include "engine/ui/checkbox.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using test::AddBox;
using test::AddCanvas;
using test::AddImage;

// Drives checkboxes, input fields and dropdowns through simulated frames and taps. Type and Press
// queue their input and then run a Frame; the hook on the frame loop hands the queue to Input
// during the step, and layout follows. Tap does not step the loop: it goes straight through the
// event system, so tests call Frame themselves where they want one before checking.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcess();
    Scene::SetActive(&scene);
    canvas = AddCanvas(scene, "Canvas");
    loop.SetHooks({.input = [this] {
      Input::Type(typed);
      // Emptied after delivery, so that the "12" typed in one frame is not typed again in the
      // next.
      typed.clear();
      for (Key key : keys) Input::Press(key);
      // Keys are released in the frame that pressed them, so none stays held into the next one.
      for (Key key : keys) Input::Release(key);
      keys.clear();
    }});
  }
  void TearDown() override {
    // The scene is a member of the fixture, so it must stop being the active one before it is
    // destroyed.
    Scene::SetActive(nullptr);
    ResetProcess();
  }
  void Frame() {
    loop.Step(1.0 / 60);
    LayoutSystem::Run(scene);
  }
  void Type(std::string text) {
    typed = std::move(text);
    Frame();
  }
  void Press(Key key) {
    keys.push_back(key);
    Frame();
  }
  GameObject* Tap(GameObject* o) {
    // Objects may have been added since the last frame; layout runs first so that the tap is aimed
    // at current positions.
    LayoutSystem::Run(scene);
    return events.TapObject(o);
  }

  Scene scene;
  GameObject* canvas = nullptr;
  EventSystem events{&scene};
  FrameLoop loop;
  std::string typed;
  std::vector<Key> keys;
};

TEST_F(ControlsTest, ACheckboxFlipsOnATapAndShowsItsTick) {
  Image* box = AddImage(scene, canvas, "Box", {0, 0}, {200, 200});
  auto* checkbox = box->gameObject()->AddComponent<Checkbox>();
  checkbox->graphic = AddImage(scene, box->gameObject(), "Tick", {0, 0}, {150, 150});
  int changes = 0;
  checkbox->onValueChanged.AddListener([&] { ++changes; });
  Frame();
  EXPECT_FALSE(checkbox->graphic->enabled());
  Tap(box->gameObject());
  EXPECT_TRUE(checkbox->isOn);
  EXPECT_TRUE(checkbox->graphic->enabled());
  checkbox->SetIsOnWithoutNotify(false);  // showing a stored setting fires nothing
  EXPECT_FALSE(checkbox->graphic->enabled());
  checkbox->interactable = false;
  Tap(box->gameObject());
  // The box was already off, so a tap that got through the lock would show here as on.
  EXPECT_FALSE(checkbox->isOn);
  // The first tap is the one counted change; neither the silent set nor the locked tap adds to it.
  EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, AnIntegerFieldKeepsDigitsOnlyAndEndsOnEnter) {
  Image* back = AddImage(scene, canvas, "Field", {0, 0}, {400, 120});
  auto* field = back->gameObject()->AddComponent<InputField>();
  field->contentType = InputField::ContentType::IntegerNumber;
  field->characterLimit = 3;
  field->textComponent = AddBox(scene, back->gameObject(), "Text", {0, 0}, {380, 100})->AddComponent<Text>();
  field->placeholder = AddBox(scene, back->gameObject(), "Hint", {0, 0}, {380, 100})->AddComponent<Text>();
  // Backspace in a field deletes; it must not also go back a view.
  int backs = 0;
  GameObject* close = AddImage(scene, canvas, "Close", {0, 600}, {200, 200})->gameObject();
  close->AddComponent<Button>()->onClick.AddListener([&] { ++backs; });
  // The back key works by clicking a control from this list, so backs counts the times it got
  // through to Close.
  scene.CreateObject("Keys")->AddComponent<BackKey>()->controls = {close};
  int ended = 0;
  field->onEndEdit.AddListener([&] { ++ended; });
  Frame();

  Type("12");  // not focused: ignored
  EXPECT_EQ(field->text, "");
  EXPECT_TRUE(field->placeholder->enabled());
  Tap(back->gameObject());
  EXPECT_TRUE(field->isFocused());
  EXPECT_FALSE(field->placeholder->enabled());
  Type("4a-２2");  // a full-width digit is not a digit here
  EXPECT_EQ(field->text, "42");
  // The caret is part of the shown text only; the stored value stays "42".
  EXPECT_EQ(field->textComponent->text, std::string("42") + InputField::CARET);
  Type("789");
  // The limit of 3 leaves room for one more digit after "42": the 7 goes in, the 8 and 9 are
  // dropped.
  EXPECT_EQ(field->text, "427");
  Press(Key::Backspace);
  EXPECT_EQ(field->text, "42");
  EXPECT_EQ(backs, 0);
  Press(Key::Enter);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(field->textComponent->text, "42");
  Press(Key::Backspace);  // no field focused: the back key works again
  EXPECT_EQ(backs, 1);
  // Text set from code passes the same digit filter as typed text.
  field->SetTextWithoutNotify("x9y");
  EXPECT_EQ(field->text, "9");
}

TEST_F(ControlsTest, AStandardFieldRemovesWholeCharacters) {
  auto* field = AddImage(scene, canvas, "Field", {0, 0}, {400, 120})->gameObject()->AddComponent<InputField>();
  Frame();
  field->Focus();
  // The first character takes three bytes in UTF-8 and the "a" one, yet two Backspaces must empty
  // the field. The line break is not stored.
  Type("海a\n");
  EXPECT_EQ(field->text, "海a");
  Press(Key::Backspace);
  Press(Key::Backspace);
  EXPECT_EQ(field->text, "");
}

TEST_F(ControlsTest, ADropdownOpensOneRowPerOptionAndClosesOnAChoice) {
  Image* caption = AddImage(scene, canvas, "Items", {0, 600}, {500, 120});
  auto* dropdown = caption->gameObject()->AddComponent<Dropdown>();
  dropdown->captionText = AddBox(scene, caption->gameObject(), "Label", {0, 0}, {480, 100})->AddComponent<Text>();
  GameObject* list = AddBox(scene, canvas, "List", {0, 0}, {500, 600});
  list->SetActive(false);
  dropdown->list = list;
  GameObject* row = AddImage(scene, canvas, "Row", {0, 0}, {500, 120})->gameObject();
  row->AddComponent<Button>();
  AddBox(scene, row, "Text", {0, 0}, {480, 100})->AddComponent<Text>();
  // The template lies beside the list, not in it, and is hidden, so the list's children are the
  // generated rows alone.
  row->SetActive(false);
  dropdown->itemTemplate = row;
  int changes = 0;
  dropdown->onValueChanged.AddListener([&] { ++changes; });
  dropdown->AddOptions({"key", "shell", "towel"});
  Frame();
  EXPECT_EQ(dropdown->captionText->text, "key");

  Tap(caption->gameObject());
  ASSERT_TRUE(dropdown->isOpen());
  ASSERT_EQ(list->children().size(), 3u);
  // Rows are numbered from 0, so "Option 2" is the third one, and choosing it sets value to 2.
  GameObject* towel = list->Find("Option 2");
  ASSERT_TRUE(towel);
  EXPECT_EQ(towel->GetComponentInChildren<Text>()->text, "towel");
  Tap(towel);
  Frame();
  EXPECT_FALSE(dropdown->isOpen());
  EXPECT_FALSE(list->activeSelf());
  EXPECT_EQ(dropdown->value, 2);
  EXPECT_EQ(dropdown->captionText->text, "towel");
  EXPECT_EQ(changes, 1);

  Tap(caption->gameObject());
  Tap(caption->gameObject());  // a second tap closes without a choice
  Frame();
  EXPECT_FALSE(dropdown->isOpen());
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(list->children().empty());
}

}  // namespace
}  // namespace engine
