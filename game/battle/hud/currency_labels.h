#pragma once
// Counters of gold, crystal and gems that rewrite themselves on the change
// events while shown, and the gem icon's pulse.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "game/core/events/subscription.h"

class CoinLabel : public lb::Component {
 public:
  lb::Ref<lb::Text> text;
  void Refresh();

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  Subscription listener_;
};

class CrystalLabel : public lb::Component {
 public:
  lb::Ref<lb::Text> text;
  void Refresh();

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  Subscription listener_;
};

class GemLabel : public lb::Component {
 public:
  lb::Ref<lb::Text> text;
  lb::Ref<lb::SceneObject> icon;
  void Refresh();

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  Subscription listener_;
};

class GemIcon : public lb::Component {
 public:
  void Scale();
};
