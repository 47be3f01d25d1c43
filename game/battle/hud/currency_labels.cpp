/*
 * Writes the wallet's gold, crystal and gem amounts into text labels. Each label refreshes when it
 * is shown, then again on its own currency's change event until it is hidden.
 */
#include "game/battle/hud/currency_labels.h"

#include <string>

#include "engine/tween/tween.h"
#include "game/core/events/event_manager.h"
#include "game/core/wallet/coin_system.h"

namespace {
void Write(lb::Ref<lb::Text>& text, const std::string& value) {
  if (lb::Text* t = text.TryGet()) t->SetText(value);
}
}  // namespace

void CoinLabel::Refresh() {
  if (lb::Ref<CoinSystem> wallet = CoinSystem::Instance()) Write(text, wallet->GetGold().ToStringMain());
}
void CoinLabel::OnShow() {
  // A hidden label hears no events, so it has to catch up with the wallet before it starts
  // listening.
  Refresh();
  listener_ = EventManager::AddListener(GameEvent::CHANGE_GOLD, {this, &CoinLabel::Refresh});
}
// Ends the subscription; the next OnShow makes a new one, so there is one per showing.
void CoinLabel::OnHide() { listener_.Reset(); }

void CrystalLabel::Refresh() {
  if (lb::Ref<CoinSystem> wallet = CoinSystem::Instance()) Write(text, wallet->GetCrystal().ToString());
}
void CrystalLabel::OnShow() {
  Refresh();
  listener_ = EventManager::AddListener(GameEvent::CHANGE_CRYSTAL, {this, &CrystalLabel::Refresh});
}
void CrystalLabel::OnHide() { listener_.Reset(); }

void GemLabel::Refresh() {
  if (lb::Ref<CoinSystem> wallet = CoinSystem::Instance()) Write(text, std::to_string(wallet->GetGem()));
}
void GemLabel::OnShow() {
  Refresh();
  listener_ = EventManager::AddListener(GameEvent::CHANGE_GEM, {this, &GemLabel::Refresh});
}
void GemLabel::OnHide() { listener_.Reset(); }

void GemIcon::Scale() {
  // Jumps to 1.3 at once and shrinks back over 0.3 s, so the pulse is visible from its first
  // frame.
  Owner().SetLocalScale(1.3f);
  lb::Tween::Scale(&Owner(), 1.0f, 0.3f);
}
