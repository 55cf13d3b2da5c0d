#include "game/stages/beach_house/use_watermelon.h"

#include <algorithm>

#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "engine/ui/ui_tweens.h"
#include "game/rooms/fade_manager.h"

ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::UseWatermelon, "BeachHouse.UseWatermelon");

namespace BeachHouse {

using engine::UiTweens;

void UseWatermelon::Play() {
  reported_.clear();
  StartCoroutine(UseWatermelonAnim());
}

void UseWatermelon::Missing(const std::string& what) {
  if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
  reported_.push_back(what);
  engine::ReportProblem(*this, what + " is missing; the step is skipped");
}

engine::Image* UseWatermelon::ImageAt(size_t index) {
  engine::Image* image = index < images.size() ? images[index].Get() : nullptr;
  if (!image) Missing("images[" + std::to_string(index) + "]");
  return image;
}

engine::CanvasGroup* UseWatermelon::GroupAt(size_t index) {
  engine::CanvasGroup* group = index < canvasGroups.size() ? canvasGroups[index].Get() : nullptr;
  if (!group) Missing("canvasGroups[" + std::to_string(index) + "]");
  return group;
}

void UseWatermelon::PlaySe(size_t index) {
  engine::AudioSource* player = index < ses.size() ? ses[index].Get() : nullptr;
  if (player) player->Play();
  else Missing("ses[" + std::to_string(index) + "]");
}

engine::Routine UseWatermelon::UseWatermelonAnim() {
  if (engine::AudioSource* sound = useItemSound.Get()) sound->Play();
  co_await engine::Wait(LEAD_IN);
  PlaySe(0);

  engine::Sequence s = engine::Sequence::Create();
  // A missing picture keeps its place in time, so the sounds and the fade still come when they should.
  auto fadeIn = [&](size_t index, float duration, bool join = false) {
    engine::Image* image = ImageAt(index);
    if (!image) {
      if (!join) s.AppendInterval(duration);
      return;
    }
    engine::Tween tween = UiTweens::Fade(*image, 1, duration);
    if (join) s.Join(tween);
    else s.Append(tween);
  };
  auto sound = [&](size_t index) {
    engine::Ref<UseWatermelon> self = this;
    s.AppendCallback([self, index] {
      if (UseWatermelon* anim = self.Get()) anim->PlaySe(index);
    });
  };

  fadeIn(0, 1);
  s.AppendInterval(0.3f);
  fadeIn(1, 1);
  if (engine::CanvasGroup* whole = GroupAt(0)) s.Join(UiTweens::Fade(*whole, 0, 1));
  s.AppendInterval(0.5f);
  sound(1);
  fadeIn(2, 1);
  s.AppendInterval(0.5f);
  sound(4);
  fadeIn(3, 0.8f);
  s.AppendInterval(0.5f);
  fadeIn(4, 1);
  s.AppendInterval(0.5f);
  sound(2);
  fadeIn(5, 0.8f);
  s.AppendInterval(0.5f);
  sound(3);
  fadeIn(6, 1);
  s.AppendInterval(0.5f);
  s.AppendCallback([] { FadeManager::FadeOut(CLEAR_FADE_TIME, CLEAR_SCENE); });
  s.SetLink(gameObject()->handle());
  sequence_ = s;
}

}  // namespace BeachHouse
