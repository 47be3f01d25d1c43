#pragma once
// What the inventory and item popups ask of screens other helpers own: the
// hero detail screen (its hero, one slot's redraw, its stat labels), the
// shop's chest tab and the analytics wrapper. The scene composition binds
// them; unbound, a call does nothing and no hero is current.
#include <functional>
#include <string>

class Hero;

struct ItemPopupLinks {
  // HeroDetailUI::heroCurrent: the hero whose slots the popups show when
  // they are opened by kind rather than through Open(hero, slot).
  std::function<Hero*()> currentHero;
  // HeroDetailUI::SetupAEquipment: the detail screen redraws one slot.
  std::function<void(int slot)> setupAEquipment;
  // HeroDetailUI::RefreshHeroInfoText: the detail screen's stat labels.
  std::function<void()> refreshHeroInfoText;
  // The shop's chest tab: the shop's bottom panel (index 4) opened through
  // the menu unless it is the panel shown, then TabMenuControl's
  // OpenTabSimpleChest. No shop is built yet.
  std::function<void()> openTabChest;
  // AnalyticsServices::SendEventInGameCashFlow(source, CRYSTAL, value, Spend).
  std::function<void(const std::string& source, int value)> cashFlowCrystalSpend;

  Hero* CurrentHero() const { return currentHero ? currentHero() : nullptr; }
  void SetupAEquipment(int slot) const {
    if (setupAEquipment) setupAEquipment(slot);
  }
  void RefreshHeroInfoText() const {
    if (refreshHeroInfoText) refreshHeroInfoText();
  }
  void OpenTabChest() const {
    if (openTabChest) openTabChest();
  }
  void CashFlowCrystalSpend(const std::string& source, int value) const {
    if (cashFlowCrystalSpend) cashFlowCrystalSpend(source, value);
  }
};
