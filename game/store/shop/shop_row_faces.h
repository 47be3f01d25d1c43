#pragma once
// Small helpers the shop's rows and tab share: showing and hiding faces
// through possibly empty references, texts, the click sound and the gems.
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/wallet/coin_system.h"

namespace ShopFaces {
inline void Show(const lb::Ref<lb::SceneObject>& o, bool on) {
  if (lb::SceneObject* s = o.TryGet()) s->SetActive(on);
}
template <class C>
void Show(const lb::Ref<C>& c, bool on) {
  if (C* x = c.TryGet()) x->Owner().SetActive(on);
}
inline void SetText(const lb::Ref<lb::Text>& t, const std::string& s) {
  if (lb::Text* x = t.TryGet()) x->SetText(s);
}
inline void Play(Sound sound) {
  if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->PlayOnShot(sound, 1);
}
inline int Gems() {
  CoinSystem* w = CoinSystem::Instance().TryGet();
  return w ? w->GetGem() : 0;
}
inline std::string GemPrice(int cost) { return std::to_string(cost) + "<sprite=3>"; }
}  // namespace ShopFaces
