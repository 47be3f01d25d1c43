#pragma once
// What the shortcut bar asks of the parts behind its four buttons: the
// merchant's boosters, the slot machine, the shop's confirm popup, the chest
// opening, the free chest's daily videos and the stage loop. Bound by the
// scene composition; an unbound link answers neutrally: stage 0, no booster
// running and today's videos sold out (so no dot is ever offered), no free
// chest left, and the buttons open nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "game/core/wallet/chest_runtime.h"

// The shortcuts, also the index of their button.
enum class Shotcut { AUTO_TAP = 0, GOLD_BAGS = 1, SPIN = 2, CHEST = 3 };

struct ShotcutLinks {
  using Action = std::function<void()>;

  // LevelManager's current stage.
  std::function<int()> stageCurrent;
  // The merchant's booster behind AUTO_TAP or GOLD_BAGS:
  // MerchantManager::CheckBoosterRunning and CheckSoldOutVideo.
  std::function<bool(Shotcut booster)> boosterRunning;
  std::function<bool(Shotcut booster)> soldOutVideo;
  // MerchantManager::RequestPopupBuyMerchantItem: the buy popup of the
  // booster, as the tutorial's gift or the sale.
  std::function<void(Shotcut booster, bool isForTut, bool isOpenForShotcut)> requestPopupBuy;
  // ShopUITabControll::OpenSpin: the slot machine.
  Action openSpin;
  // PopupConfirmBuyShop on the popup stack with its title, text, button
  // caption and the button's action.
  std::function<void(const std::string& title, const std::string& text, const std::string& click, Action confirm)>
      showConfirm;
  // OpenChestPopupNew on the popup stack, then OpenChest: draws the chest's
  // contents and credits them.
  std::function<void(ChestId chestId)> openChest;
  // The free common chest's videos of the day: how many the shortcut may
  // still take today, the seconds before the next one, and one taken.
  std::function<int()> freeChestVideosLeft;
  std::function<int64_t()> freeChestSecondsToWait;
  Action countFreeChestVideo;

  // The calls as the bar makes them.
  int StageCurrent() const { return stageCurrent ? stageCurrent() : 0; }
  bool BoosterRunning(Shotcut booster) const { return boosterRunning && boosterRunning(booster); }
  bool SoldOutVideo(Shotcut booster) const { return !soldOutVideo || soldOutVideo(booster); }
  void RequestPopupBuy(Shotcut booster, bool isForTut) const {
    if (requestPopupBuy) requestPopupBuy(booster, isForTut, true);
  }
  void OpenSpin() const {
    if (openSpin) openSpin();
  }
  void ShowConfirm(const std::string& title, const std::string& text, const std::string& click,
                   Action confirm) const {
    if (showConfirm) showConfirm(title, text, click, std::move(confirm));
  }
  bool CanOpenChest() const { return static_cast<bool>(openChest); }
  void OpenChest(ChestId id) const {
    if (openChest) openChest(id);
  }
  int FreeChestVideosLeft() const { return freeChestVideosLeft ? freeChestVideosLeft() : 0; }
  int64_t FreeChestSecondsToWait() const { return freeChestSecondsToWait ? freeChestSecondsToWait() : 0; }
  void CountFreeChestVideo() const {
    if (countFreeChestVideo) countFreeChestVideo();
  }
};
