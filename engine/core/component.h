// Component: behaviour attached to a GameObject. The scene calls the lifecycle hooks; components never
// call them on each other.
//
// Lifecycle, the semantics the game relies on:
//  - Awake once, when the object is first active in the hierarchy (an object loaded inactive wakes
//    when it is first shown); OnEnable right after Awake and on every later activation.
//  - Start once, before the component's first Update. At scene load every Awake and OnEnable runs,
//    in document order, before any Start.
//  - Update every frame while the component is enabled and its object active in the hierarchy.
//  - OnDisable on every deactivation and before destruction; OnDestroy last.
// A component's routines belong to it: they stop when it is disabled or destroyed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class RectTransform;
class Scene;
class Routine;
struct RoutineId;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return owner_; }
  RectTransform& transform() const;
  Scene* scene() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and its object active in the hierarchy: the state in which Update runs.
  bool isActiveAndEnabled() const;

  // The registered type name ("Image", "BeachHouse.ShellAnimation"); "?" for unregistered types.
  const std::string& TypeName() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // The base has no serialised fields; derived types call Component::Fields(v) or not at all.
  template <class V>
  void Fields(V&) {}

  // Runs the routine until its first wait right away, then on the scheduler's passes. The routine
  // stops when this component is disabled or destroyed.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions do nothing but tell the scene that this type has no pass of its own, so it is
  // left out of the lists the frame walks. An override must therefore never call them.
  virtual void Update();
  virtual void FixedUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;

  void RunAwakeAndEnable();  // called when the owner becomes active in the hierarchy
  void RunDisable(bool objectHidden);
  void RunStart();

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  bool noUpdate_ = false;       // reached Component::Update: nothing to run each frame
  bool noFixedUpdate_ = false;  // reached Component::FixedUpdate
};

}  // namespace engine
