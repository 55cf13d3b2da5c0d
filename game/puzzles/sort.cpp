/*
 * Swaps pieces between positions in two taps and keeps the values, the pictures and the saved
 * string in step. LoadSortInput restores a saved arrangement; ChangeSprite then leads to Lift or
 * Drop, and Drop exchanges the values, redraws, saves and checks. firstTouch tells which tap is
 * next, and animEnd_ blocks taps while a piece rises. A picture object belongs to its position:
 * only its sprite changes in a swap.
 */
#include "game/puzzles/sort.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/time/rect_tweens.h"
#include "game/puzzles/answer_action.h"
#include "game/shared/sound_players.h"
#include "game/state/save_data.h"

ESCAPE_REGISTER_COMPONENT(Sort);

const std::string& Sort::SaveKey() const { return gameObject()->name; }

void Sort::RememberRestPositions() {
  // Start and LoadSortInput both come here, and the first call wins. Recording again later could
  // take a lifted picture's place for its rest position.
  if (rest_.size() == images.size()) return;
  rest_.clear();
  for (const auto& image : images) rest_.push_back(image ? image->transform().localPosition() : engine::Vec3{});
}

void Sort::Start() {
  clickSound_ = SoundPlayers::Shared(*this, "click");
  RememberRestPositions();
}

void Sort::LoadSortInput() {
  RememberRestPositions();
  if (SaveData::ContainsKey(SaveKey())) {
    const std::string saved = SaveData::GetString(SaveKey(), "");
    // A sound string has exactly one decimal digit per position, so "0312" fits four positions and
    // "031" does not. Nothing is written to nows until the whole string has passed.
    bool sound = saved.size() == nows.size();
    for (char c : saved) sound = sound && c >= '0' && c <= '9';
    if (sound) {
      for (size_t i = 0; i < nows.size(); ++i) nows[i] = saved[i] - '0';
    } else {
      Report("the arrangement saved under \"" + SaveKey() + "\" (\"" + saved + "\") does not fit its " +
             std::to_string(nows.size()) + " positions; the authored arrangement is kept until the next swap");
    }
  }
  for (size_t i = 0; i < nows.size(); ++i) ShowPiece(i, nows[i]);
}

void Sort::ChangeSprite(int n) {
  if (!animEnd_) return;
  if (!Has("nows", nows.size(), n) || !Has("images", images.size(), n)) return;
  if (firstTouch) Lift(n);
  else Drop(n);
}

void Sort::Lift(int n) {
  // An empty position has nothing to lift; the puzzle stays ready for the next tap.
  if (nows[size_t(n)] == 0) return;
  engine::Image* picture = images[size_t(n)].Get();
  if (!picture) return Report("images[" + std::to_string(n) + "] is not set; the tap is ignored");
  animEnd_ = false;
  temp1_ = nows[size_t(n)];
  // Drop and OnDisable need the origin to know which picture to put back.
  position_ = n;
  SoundPlayers::Play(clickSound_);
  // The tween gets a world position, so (x, y) is first converted from the puzzle's own space.
  const engine::Vec2 at = transform().WorldMatrix().Apply({x, y});
  engine::Ref<Sort> self(this);
  lift_ = engine::RectTweens::Move(picture->transform(), {at.x, at.y, 0}, duration).OnComplete([self] {
    if (Sort* sort = self.Get()) {
      // The second tap becomes a drop only once the lift has finished.
      sort->firstTouch = false;
      sort->animEnd_ = true;
    }
  });
}

// With nows {2, 0, 1}, lifting position 0 and dropping on 1 gives {0, 2, 1}. Dropping on the
// origin reads and writes back the same value, so the arrangement stays as it was.
void Sort::Drop(int n) {
  temp2_ = nows[size_t(n)];
  nows[size_t(n)] = temp1_;
  nows[size_t(position_)] = temp2_;
  firstTouch = true;
  animEnd_ = true;
  ShowPiece(size_t(position_), temp2_);
  ShowPiece(size_t(n), temp1_);
  SoundPlayers::Play(clickSound_);
  // The picture that was moved is the origin's, so that one goes back to rest, now showing the
  // other piece.
  PutBack(size_t(position_));
  SaveArrangement();
  CheckArrangement();
}

void Sort::SaveArrangement() {
  BuildDecimalInput(nows);
  SaveInput(input);
}

void Sort::CheckArrangement() {
  if (AnswerAction* action = AnswerAction::instance.Get()) action->CheckAnswer(*this);
}

int Sort::PieceAt(int n) const { return Has("nows", nows.size(), n) ? nows[size_t(n)] : -1; }

engine::Image* Sort::PlacePiece(int n, int piece) {
  if (!Has("nows", nows.size(), n) || !Has("images", images.size(), n)) return nullptr;
  engine::Image* image = images[size_t(n)].Get();
  if (!image) {
    Report("images[" + std::to_string(n) + "] is not set; nothing is placed there");
    return nullptr;
  }
  // Every check comes before nows changes, so a refused piece leaves the position untouched.
  if (!Has("spriteArray", spriteArray.size(), n) || !Has(("spriteArray[" + std::to_string(n) + "].sprites").c_str(),
                                                         spriteArray[size_t(n)].sprites.size(), piece - 1))
    return nullptr;
  nows[size_t(n)] = piece;
  image->sprite = spriteArray[size_t(n)].sprites[size_t(piece - 1)];
  // The alpha is kept: a position that ShowPiece emptied has alpha 0, so its new piece stays
  // transparent until the caller raises it.
  image->color = engine::Color::White().WithAlpha(image->color.a);
  return image;
}

void Sort::SaveInput(const std::string& arrangement) {
  SaveData::SetString(SaveKey(), arrangement);
  SaveData::Save();
}

void Sort::OnDisable() {
  // A piece on its way up or lifted goes back down; a lift that ended after the view was left
  // would otherwise leave the puzzle holding a piece the player cannot see.
  if (firstTouch && animEnd_) return;
  // The tween must stop before the picture is put back, or it would go on moving it. nows needs no
  // undoing, since lifting does not change it.
  lift_.Kill();
  PutBack(size_t(position_));
  firstTouch = true;
  animEnd_ = true;
}

void Sort::PutBack(size_t n) {
  if (n < images.size() && n < rest_.size())
    if (engine::Image* picture = images[n].Get()) picture->transform().SetLocalPosition(rest_[n]);
}

void Sort::ShowPiece(size_t n, int piece) {
  if (!Has("images", images.size(), static_cast<long long>(n)) || !images[n]) return;
  engine::Image* image = images[n].Get();
  // Empty is handled first because piece - 1 would be -1.
  if (piece == 0) {
    image->sprite = nullptr;
    image->color = {1, 1, 1, 0};
    return;
  }
  if (!Has("spriteArray", spriteArray.size(), static_cast<long long>(n)) ||
      !Has(("spriteArray[" + std::to_string(n) + "].sprites").c_str(), spriteArray[n].sprites.size(), piece - 1))
    return;
  image->sprite = spriteArray[n].sprites[size_t(piece - 1)];
  // Full white also restores the alpha that an empty position had set to 0.
  image->color = engine::Color::White();
}
