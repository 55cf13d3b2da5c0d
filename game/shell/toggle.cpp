/*
 * Keeps a stored setting, the knob and the background tint in agreement. Start loads the value and
 * shows it through UpdateToggle with no duration; SwitchToggle flips it, stores it and uses the
 * same path with an animation. The effects setting additionally mutes the title's players at once.
 */
#include "game/shell/toggle.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/time/rect_tweens.h"
#include "game/shell/sound_manager.h"
#include "game/state/save_data.h"

ESCAPE_REGISTER_COMPONENT(Toggle);

std::string Toggle::SettingKey() const {
  engine::GameObject* parent = gameObject()->parent();
  return parent ? parent->name : std::string();
}

void Toggle::Start() {
  // The absolute value makes the authored side irrelevant: a knob placed at -40 or 40 gives 40, so
  // on is 40 and off is -40. Read before UpdateToggle moves the knob.
  if (engine::GameObject* knob = handle.Get()) handlePosX = std::fabs(knob->transform.anchoredPosition.x);
  const std::string key = SettingKey();
  Value = SaveData::GetBool(key, onAwake);
  SaveData::SetBool(key, Value);
  UpdateToggle(0);
}

void Toggle::UpdateToggle(float duration) {
  // Jumps a slide still in progress to its end, so that on a quick second tap two animations do
  // not pull at the same knob.
  sequence.Complete();
  sequence = engine::Sequence::Create();
  if (engine::Image* background = backgroundImage.Get()) {
    engine::Ref<engine::Image> target = background;
    sequence.Append(engine::Tween::To<engine::Color>([target] { return target ? target->color : engine::Color{}; },
                                                     [target](engine::Color c) {
                                                       if (target) target->color = c;
                                                     },
                                                     Value ? ON_BG_COLOR : OFF_BG_COLOR, duration)
                        .SetTarget(background->handle()));
  }
  if (engine::GameObject* knob = handle.Get()) {
    engine::Vec2 end = knob->transform.anchoredPosition;
    end.x = Value ? handlePosX : -handlePosX;
    // Joined, so it starts with the tint but takes half as long: 0.18 s of 0.36 s.
    sequence.Join(engine::RectTweens::AnchorPos(knob->transform, end, duration / 2));
  }
  sequence.SetLink(engine::Object::handle());
}

void Toggle::SwitchToggle(std::string settingName) {
  Value = !Value;
  // The key comes from the binding, while Start reads the parent's name. The two must match, or
  // the change is not found at the next start.
  SaveData::SetBool(settingName, Value);
  UpdateToggle(SWITCH_DURATION);
  // Other settings are only stored here.
  if (settingName == SoundManager::SE_KEY) MuteTitleEffects(!Value);
}

void Toggle::MuteTitleEffects(bool mute) {
  // The title's effect players sit below its object "SE"; the toggle's own parent carries the same
  // name, so every object of that name is covered (a toggle holds no players of its own).
  engine::Scene* scene = gameObject()->scene();
  if (!scene) return;
  for (const auto& root : scene->roots())
    root->ForEachInTree([mute](engine::GameObject& object) {
      if (object.name == SoundManager::SE_KEY)
        for (const auto& child : object.children()) SoundManager::MuteAll(child.get(), mute);
    });
}
