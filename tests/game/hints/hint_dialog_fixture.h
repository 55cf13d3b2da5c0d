// A hint dialog over the small game scene: four hint buttons (400 x 500, the shape of a view
// scaled down), the tile container, the close button, the confirmation dialog with its unlock
// panels, the answer dialog and the enlarged view, with five-language labels whose English texts
// name their kind ("mystery", "getItem", ...). Tests write the hint table.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/hints/hint_image.h"
#include "game/hints/hint_texts.h"
#include "game/hints/hint_unlock.h"
#include "game_scene.h"

namespace gametest {

// Only the English text is the bare word; the others carry a prefix, so a test can tell which
// language was picked: Words("mystery") reads "ko:mystery" in Korean.
inline LocalText Words(const std::string& en) {
  return LocalText{{"jp:" + en, en, "ko:" + en, "cn:" + en, "tw:" + en}};
}

// Plain pointers into the launched scene, which owns the objects; they hold only until the next
// launch.
struct HintDialogParts {
  GameObject* dialog = nullptr;
  HintImage* image = nullptr;
  HintUnlock* unlock = nullptr;
  GameObject* buttons[4] = {};
};

// Call AuthorHints first, then launch; the accessors below dereference pointers that are null
// until the scene has been built.
class HintTest : public GameTest {
 protected:
  // `table` fills the hint table; it runs on every launch, after the dialog is built.
  void AuthorHints(std::function<void(GameScene&, HintImage&)> table) {
    // `table` is captured by value because the builder runs at launch, after AuthorHints has
    // returned.
    Author([this, table](GameScene& s) {
      HintDialogParts& p = parts_;
      // Drops the pointers of the previous launch before new ones are filled in.
      p = {};
      p.dialog = Add(s.canvas, "HintDialog", {0, 0}, {1080, 1920});
      p.image = p.dialog->AddComponent<HintImage>();
      auto* labels = p.dialog->AddComponent<HintButtonText>();
      labels->mystery = Words("mystery");
      labels->input = Words("input");
      labels->answer = Words("answer");
      auto* up = p.dialog->AddComponent<HintUpText>();
      up->mystery = Words("mystery");
      up->input = Words("input");
      up->answer = Words("answer");
      // Only the enlarged view has words for the two item kinds; on a button both read "mystery".
      up->getItem = Words("getItem");
      up->useItem = Words("useItem");

      GameObject* column = Add(p.dialog, "Buttons", {0, 0}, {840, 1040});
      // Reading order from the top left. With 400 x 500 buttons this leaves gaps of 40 and fills
      // the column exactly: 2 * (220 + 200) = 840, 2 * (270 + 250) = 1040.
      const Vec2 at[4] = {{-220, 270}, {220, 270}, {-220, -270}, {220, -270}};
      for (int j = 0; j < 4; ++j) {
        GameObject* b = Add(column, "Button" + std::to_string(j), at[j], {400, 500});
        b->AddComponent<engine::Image>();
        b->AddComponent<engine::Button>()->onClick.AddListener([ref = engine::Ref<HintImage>(p.image), j] {
          if (ref) ref->OpenDialog(j);
        });
        GameObject* text = Add(b, "Text", {0, 0}, {380, 100});
        // The label lies over the middle of the button and must let taps through to it.
        text->AddComponent<engine::Text>()->raycastTarget = false;
        b->SetActive(false);
        p.buttons[j] = b;
        // Pushed in loop order, so the index here, in button(j) and in OpenDialog(j) is the same.
        p.image->hintButtons.push_back(b);
      }
      p.image->hintImage = Add(p.dialog, "Tiles", {0, 0}, {1080, 1920});
      GameObject* close = Add(p.dialog, "Close", {440, 800}, {120, 120});
      close->AddComponent<engine::Image>();
      p.image->closeButton = close->AddComponent<engine::Button>();
      p.image->hintDialog = p.dialog;
      p.image->hintButtonSE = s.se->Find("selectItem")->GetComponent<engine::AudioSource>();
      GameObject* templ = Add(p.dialog, "ImageTemplate");
      templ->AddComponent<engine::Image>();
      templ->SetActive(false);
      p.image->imageTemplate = templ;
      p.image->itemInputs = s.itemInputs;

      GameObject* confirm = Add(s.canvas, "HintConfirm", {0, 0}, {1080, 1920});
      for (const char* panel : {"Question", "FailedToLoad", "FailedToShow"})
        Add(confirm, panel)->SetActive(std::string(panel) == "Question");
      p.unlock = confirm->AddComponent<HintUnlock>();
      p.unlock->hintDialog = p.dialog;
      p.unlock->dialog = confirm;
      p.unlock->confirm = confirm->Find("Question");
      p.unlock->failedToLoad = confirm->Find("FailedToLoad");
      p.unlock->failedToShow = confirm->Find("FailedToShow");
      confirm->SetActive(false);
      p.image->dialog = confirm;
      GameObject* answer = Add(s.canvas, "AnswerDialog");
      answer->SetActive(false);
      p.image->answerDialog = answer;

      GameObject* upView = Add(s.canvas, "HintUp", {0, 0}, {1080, 1920});
      // The same 4:5 shape as the buttons, so a tile fills it at one scale: 900 / 400 = 1125 / 500
      // = 2.25.
      p.image->hintUpImage = Add(upView, "UpImage", {0, 100}, {900, 1125});
      GameObject* words = Add(upView, "UpText", {0, -700}, {900, 200});
      p.image->hintUpText = words->AddComponent<engine::Text>();
      up->hintUpText = p.image->hintUpText;
      p.image->warpButton = Add(upView, "Warp", {0, -850}, {300, 120});
      upView->SetActive(false);
      p.image->hintUpDialog = upView;

      p.dialog->SetActive(false);
      s.save->hintDialog = p.dialog;
      // Last, so that a test's table finds everything wired and can override it.
      table(s, *p.image);
    });
  }

  HintImage& image() const { return *parts_.image; }
  HintUnlock& unlock() const { return *parts_.unlock; }
  GameObject* button(int j) const { return parts_.buttons[j]; }
  std::string Label(int j) const { return button(j)->Find("Text")->GetComponent<engine::Text>()->text; }
  std::vector<GameObject*> Tiles() const {
    std::vector<GameObject*> out;
    // A destroyed tile stays among the children until a later frame, so it is skipped here.
    for (const auto& tile : image().hintImage->children())
      if (!tile->destroyPending()) out.push_back(tile.get());
    return out;
  }
  // Sets flags 1 to upTo inclusive, none for 0; after SetFlags(4) the lowest unset flag is 5.
  // Needs a launched scene for the SaveManager instance.
  static void SetFlags(int upTo) {
    for (int id = 1; id <= upTo; ++id) SaveManager::instance->SetEnableFlag(id);
  }
  // Confirms hint j with ads removed: it opens at once.
  void Unlock(int j) {
    // OpenDialog comes first because it chooses the hint that ShowReward then reveals. A guarded
    // answer button opens the answer dialog instead.
    image().OpenDialog(j);
    unlock().ShowReward();
  }

 private:
  HintDialogParts parts_;
};

inline HintDetail Detail(HintType::Type type, GameObject* picture) {
  HintDetail d;
  d.hintType = type;
  d.hintImage = picture;
  return d;
}

// The place in the hint table decides the flag: hints[0] is listed while flag 1 is the lowest
// unset one, hints[4] for flag 5.
inline Hint Entry(std::vector<HintDetail> details) {
  Hint h;
  h.hintDetail = std::move(details);
  return h;
}

}  // namespace gametest
