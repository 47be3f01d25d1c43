/*
 * Runs a chest opening from the first bounce to the last card and pays out what was won. OpenChest
 * starts a chain: the appear clip, an idle that waits for a tap or runs out, then a coroutine that
 * opens the lid, moves the chest, pays the contents and deals the cards. Clip and tween callbacks
 * drive the chain through flags that the coroutine waits on, and two tap flags decide what a touch
 * means at each stage. A video can add one bonus prize per opening. OnHide puts the shared objects
 * back, also when the popup is cut off midway.
 */
#include "game/store/chest/open_chest_popup.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/scene_object.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tween.h"
#include "game/core/audio/music_manager.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/formulas.h"
#include "game/core/services/analytics_services.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/escape_control.h"
#include "game/core/wallet/coin_system.h"
#include "game/store/rewards/item_reward_static.h"

namespace {
constexpr float kCardGap = 12;
// The builder sizes the card column as two cards plus this gap.
constexpr float kColumnGap = 16;
// One column holds this many cards; more go into two.
constexpr int kSingleColumnCards = 6;
constexpr const char* kGoldName = "GOLD";
constexpr const char* kGoldDescription = "Gold Description";
constexpr const char* kHeroCardDescription = "Hero Card";

// The reverse of IndexOf; any index but 0 and 1 counts as epic.
ChestId KindOf(int index) {
  switch (index) {
    case 0: return ChestId::CHEST_COMMON;
    case 1: return ChestId::CHEST_RARE;
    default: return ChestId::CHEST_EPIC;
  }
}

// A hero without an entry in the name table gives an empty name.
std::string HeroText(HeroName hero) { return kHeroNames.Has(hero) ? std::string(kHeroNames.Name(hero)) : ""; }

// OnShow calls this with 0 and OnHide with 1, so each show needs its hide for music and sounds to
// come back.
void ChangeVolumes(float volume) {
  if (MusicManager* m = MusicManager::Instance().TryGet()) m->ChangeVolume(volume);
  if (SoundManager* s = SoundManager::Instance().TryGet()) s->ChangeVolume(volume);
}

void Click() {
  if (SoundManager* s = SoundManager::Instance().TryGet()) s->PlayOnShot(Sound::BUTTON_CLICK);
}

void VideoEvent(AdsResult result) {
  if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
    a->SendEventVideoAds(OpenChestPopupNew::kPlacement, result);
}

void Show(lb::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

// The result picks the skeleton, the sparkles, the title and the gold factor, so those lists must
// share one order. Any kind but common and rare maps to 2.
int OpenChestPopupNew::IndexOf(ChestId chestId) {
  if (chestId == ChestId::CHEST_COMMON) return 0;
  if (chestId == ChestId::CHEST_RARE) return 1;
  return 2;
}

void OpenChestPopupNew::OnCreate() {
  hideOnBackground = false;
  PopupUIComponent::OnCreate();
}

// ---- Showing and hiding ----------------------------------------------------

void OpenChestPopupNew::OnShow() {
  // Only the close tap ends an opening.
  hideOnBackground = false;
  PopupUIComponent::OnShow();
  // OnHide gives the backdrop its former alpha back.
  BackgroundPopup::OverrideNewValueAlpha(kBackdropAlpha);
  SetTapArea(false);
  isTapToOpenchest = false;
  isTapToClose = false;
  // StartOpening refuses while a routine runs, so the handle of the last opening is dropped here.
  openChestRoutine = {};
  ChangeVolumes(0);
}

void OpenChestPopupNew::ShowPopup() {
  // The popup comes in by fading its background, not by growing. Tweens left from an earlier hide
  // have to go first: a fade-out still running would end by switching the reopened popup off.
  lb::Tween::KillTarget(&Owner());
  Owner().SetLocalScale(1);
  if (lb::CanvasGroup* g = canvasGroup.TryGet()) {
    lb::Tween::KillTarget(g);
    g->alpha = 1;
  }
  if (lb::Image* bg = background.TryGet()) {
    lb::Tween::KillTarget(bg);
    bg->color.a = 0;
    lb::UiTween::Fade(bg, 1, kFade);
  }
}

void OpenChestPopupNew::HidePopup() {
  // The object stays active while it fades, and OnHide does its clean-up only once the object is
  // switched off at the end. The tutorial step at the bottom does not wait for the fade.
  MarkClosing();
  lb::Ref<lb::SceneObject> object(&Owner());
  auto off = [object] {
    if (lb::SceneObject* o = object.TryGet()) o->SetActive(false);
  };
  if (lb::Image* bg = background.TryGet()) {
    lb::UiTween::Fade(bg, 0, kFade).OnComplete(off);
    // The chest and the cards go with the background rather than vanish.
    if (lb::CanvasGroup* g = canvasGroup.TryGet()) lb::UiTween::Fade(g, 0, kFade);
  } else {
    // With no background there is no fade to wait for, so the popup goes off at once.
    off();
  }
  links.CompleteFollowStep();
}

void OpenChestPopupNew::OnHide() {
  PopupUIComponent::OnHide();
  // Switched off in the middle of an opening (the scene ends): the back key
  // must not stay off for the rest of the game.
  if (holdsBackKey_) EscapeControl::CanEscape() = true;
  holdsBackKey_ = false;
  BackgroundPopup::RestoreValueAlpha();
  // ChestDisplay indexes its array unchecked, so an index outside 0 to 2 must not reach it.
  if (chestIndexSelected >= 0 && chestIndexSelected < 3) {
    if (lb::SceneObject* display = ChestDisplay(chestIndexSelected)) {
      lb::Tween::KillTarget(display);
      display->SetActive(false);
      // The next opening of the same chest plays its appear clip from the rest position and scale,
      // not from where this one ended.
      lb::RectOf(*display).SetAnchoredPosition(kRestPosition);
      display->SetLocalScale(kRestScale);
    }
  }
  for (lb::Ref<lb::SceneObject>& card : gobItemChestReward)
    if (lb::SceneObject* o = card.TryGet()) {
      // Cards() counts only active cards that are not being destroyed, so a discarded card drops
      // out of the layout at once. The list also holds the card of a bonus.
      o->SetActive(false);
      lb::Destroy(o);
    }
  gobItemChestReward.clear();
  if (lb::Text* hint = txtbTap.TryGet()) {
    lb::Tween::KillTarget(hint);
    hint->color.a = 0;
  }
  for (const lb::Ref<UiParticleSystem>& sparkles : parStarChest)
    if (UiParticleSystem* p = sparkles.TryGet()) p->Stop(true);
  // The bonus button and the dialog both go back to hidden and transparent, whether or not the
  // bonus was taken.
  for (const lb::Ref<lb::CanvasGroup>* group : {&canvasGroupItemBonus, &canvasGroupDialogItemBonus})
    if (lb::CanvasGroup* g = group->TryGet()) {
      lb::Tween::KillTarget(g);
      g->alpha = 0;
      g->Owner().SetActive(false);
    }
  if (lb::Image* light = imageBackgroundChest.TryGet()) {
    lb::Tween::KillTarget(light);
    light->color.a = 0;
    // Its halo and stars twinkle by themselves: off with it.
    light->Owner().SetActive(false);
  }
  ChangeVolumes(1);
}

// ---- The opening ------------------------------------------------------------

void OpenChestPopupNew::OpenChest(ChestId chestId) {
  // The back key is off from here until the closing tap. holdsBackKey_ records that this popup
  // switched it off, so OnHide gives it back only if the tap has not already done so.
  EscapeControl::CanEscape() = false;
  holdsBackKey_ = true;
  openChestRoutine = {};
  // Must be set before OpenAnim and ChestDisplay, which both work on the selected chest.
  chestIndexSelected = IndexOf(chestId);
  isChestOpen = false;
  bonusTaken_ = false;
  bonusShown_ = false;
  openFinished_ = false;
  moveFinished_ = false;
  if (lb::Text* t = tmeshTitle.TryGet()) t->text = kTitles[static_cast<size_t>(chestIndexSelected)];
  if (lb::SceneObject* display = ChestDisplay(chestIndexSelected)) display->SetActive(true);
  lb::Ref<OpenChestPopupNew> self(this);
  // Taps count only after the chest has landed. Then the idle loops; if nobody taps within
  // kIdleLoopsBeforeOpening loops, the chest opens by itself.
  OpenAnim(SkeletonAnimState::APPEAR, animAppear, false, 1, [self] {
    OpenChestPopupNew* p = self.TryGet();
    if (!p) return;
    p->SetTapArea(true);
    p->isTapToOpenchest = true;
    p->isTapToClose = false;
    p->OpenAnim(SkeletonAnimState::IDLE, p->animIdleStartle, true, kIdleLoopsBeforeOpening, [self] {
      if (OpenChestPopupNew* q = self.TryGet()) q->StartOpening();
    });
  });
}

// Plays a clip on the selected chest and runs the callback once, when the clip has completed
// loopTarget times. The skeleton and the clip must exist, since otherwise the call returns without
// playing or calling back. An empty callback just starts the clip.
void OpenChestPopupNew::OpenAnim(SkeletonAnimState, const std::string& anim, bool loop, int loopTarget,
                                 std::function<void()> actionCallBack) {
  lb::SkeletonAnimation* skeleton = chest[static_cast<size_t>(chestIndexSelected)].TryGet();
  if (!skeleton || !skeleton->FindClip(anim)) return;
  lb::TrackEntry& entry = skeleton->SetAnimation(0, anim, loop);
  if (!actionCallBack) return;
  lb::Ref<lb::SkeletonAnimation> ref(skeleton);
  // Counted apart from the callback: the entry may call a copy of it.
  auto completed = std::make_shared<int>(0);
  entry.onComplete = [ref, anim, loopTarget, action = std::move(actionCallBack), completed](lb::TrackEntry&) {
    // Tested for equality so that a looped clip acts only once: with a target of 3, loops 1 and 2
    // return here, loop 3 acts, and loop 4 and later return again.
    if (++*completed != loopTarget) return;
    lb::SkeletonAnimation* s = ref.TryGet();
    const lb::TrackEntry* current = s ? s->Current(0) : nullptr;
    // Acts only if the same clip is still on the track. After a tap the open clip has taken over,
    // and a late completion of the idle must not start anything.
    if (current && current->Name() == anim) action();
  };
}

void OpenChestPopupNew::StartOpening() {
  // Both the tap and the end of the idle loops lead here; the first one opens the chest and the
  // other finds it open.
  if (isChestOpen || openChestRoutine.IsRunning()) return;
  openChestRoutine = StartRoutine(OpenChestRoutine());
}

lb::Routine OpenChestPopupNew::OpenChestRoutine() {
  if (isChestOpen) co_return;
  isChestOpen = true;
  PlaySpecial(Sound::CHEST_OPEN_FIRST, 0.1f);
  // Cleared before the clip starts, so the wait below cannot pass on a value left from before.
  openFinished_ = false;
  OpenAnim(SkeletonAnimState::OPEN, animOpen, false, 1, [this] { openFinished_ = true; });
  co_await lb::NextFrame();
  std::function<bool()> opened = [this] { return openFinished_; };
  co_await lb::WaitUntil(opened);
  // Keeps the open chest moving during the slide and while the cards are dealt; ShowItems changes
  // to the calmer clip at the end.
  OpenAnim(SkeletonAnimState::IDLE_OPEN, animIdleOpen, true, 1, {});
  moveFinished_ = false;
  if (lb::SceneObject* display = ChestDisplay(chestIndexSelected)) {
    // Scale and move take the same time, so the end of the move alone is enough to report that
    // both are done.
    lb::Tween::Scale(display, kOpenScale, kMoveTime);
    lb::Ref<OpenChestPopupNew> self(this);
    lb::UiTween::AnchorPos(&lb::RectOf(*display), kOpenPosition, kMoveTime).OnComplete([self] {
      if (OpenChestPopupNew* p = self.TryGet()) p->moveFinished_ = true;
    });
  } else {
    // Without a display no tween would ever set the flag, and the wait below would not end.
    moveFinished_ = true;
  }
  std::function<bool()> moved = [this] { return moveFinished_; };
  co_await lb::WaitUntil(moved);
  ShowLight();
  // DrawContents runs to its end before the first card is dealt, so the gold is already in the
  // wallet and the link draws are done while the cards still appear.
  StartRoutine(ShowItems(DrawContents(chestIndexSelected)));
}

void OpenChestPopupNew::ShowLight() {
  lb::Image* light = imageBackgroundChest.TryGet();
  if (!light) return;
  light->Owner().SetActive(true);
  lb::UiTween::Fade(light, 1, kFade);
}

// ---- Contents ---------------------------------------------------------------

RewardChestDisplay OpenChestPopupNew::GoldDisplay(float factor) {
  // This also pays: the amount goes into the wallet here, and the card shows that same amount.
  // Call it once per prize and never just to read a value.
  BigNumber amount = Formulas::GetRewardGold(factor).gold;
  if (CoinSystem* wallet = CoinSystem::Instance().TryGet()) wallet->ChangeMoney(Currency::GOLD, amount);
  std::shared_ptr<const ItemRewardStatic> icons = ItemRewardStatic::Current();
  return RewardChestDisplay(kGoldName, kGoldDescription, 0, icons->GetTextureItemBorder(ItemType::GOLDNORMAL),
                            amount.ToStringMain(), 0, 0);
}

std::vector<RewardChestDisplay> OpenChestPopupNew::DrawContents(int index) {
  const ChestId kind = KindOf(index);
  std::vector<RewardChestDisplay> displays;
  // Gold comes first, then equipment, then hero cards. CreateItem puts each new card on top, so on
  // screen the order is reversed and the gold ends at the bottom.
  displays.push_back(GoldDisplay(kGoldFactor[static_cast<size_t>(index)]));
  for (const ChestItemDraw& d : links.RandomItemsByChest(kind))
    displays.emplace_back(d.name, d.description, 0, d.icon, std::to_string(d.number), 1, 1);
  for (const ChestCardDraw& d : links.RandomCardsFromChest(kind))
    displays.emplace_back(HeroText(d.hero), kHeroCardDescription, 2, d.icon, std::to_string(d.number), 2, 0);
  return displays;
}

lb::Routine OpenChestPopupNew::ShowItems(std::vector<RewardChestDisplay> displays) {
  // Sparkles start together with the first card.
  if (UiParticleSystem* sparkles = parStarChest[static_cast<size_t>(chestIndexSelected)].TryGet()) sparkles->Play();
  if (lb::CanvasGroup* column = canvasGroupItems.TryGet()) {
    column->Owner().SetActive(true);
    lb::Tween::KillTarget(column);
    column->alpha = 0;
    lb::UiTween::Fade(column, 1, kFade);
  }
  gobItemChestReward.clear();
  for (const RewardChestDisplay& display : displays) {
    CreateItem(display);
    // The pause follows every card, the last one too, so the bonus button and the hint come one
    // interval after it.
    co_await lb::WaitSeconds(kCardInterval);
  }
  if (lb::CanvasGroup* bonus = canvasGroupItemBonus.TryGet()) {
    bonus->Owner().SetActive(true);
    Fade(canvasGroupItemBonus, 1, kFade);
  }
  if (lb::Text* hint = txtbTap.TryGet()) {
    hint->Owner().SetActive(true);
    lb::UiTween::Fade(hint, 1, kFade);
  }
  // Only now can a tap close the popup, when all cards are out. The two flags swap, so the same
  // tap area changes from opening to closing.
  SetTapArea(true);
  isTapToOpenchest = false;
  isTapToClose = true;
  OpenAnim(SkeletonAnimState::IDLE_CLOSE, animIdleClose, true, 1, {});
}

void OpenChestPopupNew::CreateItem(const RewardChestDisplay& display) {
  lb::SceneObject* templateObject = item.TryGet();
  if (!templateObject || !itemTemplate) return;
  // The new card goes beside the inactive template, which makes it a child of the grid that
  // LayoutItems arranges.
  lb::SceneObject* card = itemTemplate->Instantiate(templateObject->Parent());
  // Has to be active before LayoutItems, because Cards() skips inactive children.
  card->SetActive(true);
  if (auto* detail = card->GetComponent<CardChestDetail>())
    detail->SetUI(display.name, display.description, display.itemType, display.icon, display.value);
  gobItemChestReward.emplace_back(card);
  // The layout follows sibling order, so the newest card takes the first place and the others move
  // down by one.
  card->SetAsFirstSibling();
  LayoutItems();
  PlaySpecial(Sound::CHEST_OPEN_SECOND);
}

std::vector<CardChestDetail*> OpenChestPopupNew::Cards() const {
  // Read from the grid's children rather than from gobItemChestReward, because that list keeps the
  // order of creation while the layout needs the order on screen.
  std::vector<CardChestDetail*> cards;
  const lb::SceneObject* templateObject = item.TryGet();
  if (!templateObject || !templateObject->Parent()) return cards;
  const lb::SceneObject* column = templateObject->Parent();
  for (size_t i = 0; i < column->ChildCount(); ++i) {
    lb::SceneObject* child = column->Child(i);
    if (child != templateObject && child->ActiveSelf() && !child->IsDestroying())
      if (auto* c = child->GetComponent<CardChestDetail>()) cards.push_back(c);
  }
  return cards;
}

// Cards in sibling order, one column or two, shrunk together when their rows
// are taller than the column's area.
void OpenChestPopupNew::LayoutItems() {
  std::vector<CardChestDetail*> cards = Cards();
  if (cards.empty()) return;
  const int n = static_cast<int>(cards.size());
  const int columns = n <= kSingleColumnCards ? 1 : 2;
  // Rounded up: 6 cards make 6 rows in one column, 7 cards make (7 + 1) / 2 = 4 rows in two.
  const int rows = (n + columns - 1) / columns;
  const lb::Vec2 cell = CardChestDetail::kSize;
  const float height = static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * kCardGap;
  // Only ever shrinks: rows 1175 high in an area of 940 give 940 / 1175 = 0.8, and rows that fit
  // keep scale 1. A height of 0 or less turns the shrinking off.
  const float scale = itemsHeight > 0 && height > itemsHeight ? itemsHeight / height : 1;
  if (lb::SceneObject* grid = cards.front()->Owner().Parent()) grid->SetLocalScale(scale);
  for (int i = 0; i < n; ++i) {
    const int row = i / columns, col = i % columns;
    // Two columns sit half a card and half a gap to either side of the centre. Cards fill row by
    // row, so card 0 is left, card 1 right and card 2 left in the next row.
    const float x = columns == 1 ? 0 : (col == 0 ? -1.0f : 1.0f) * (cell.x + kColumnGap) / 2;
    // Measured down from the top of the grid to the middle of the card, so the first row lies half
    // a card below the edge.
    const float y = -(static_cast<float>(row) * (cell.y + kCardGap) + cell.y / 2);
    lb::RectOf(cards[static_cast<size_t>(i)]->Owner()).SetAnchoredPosition({x, y});
  }
}

// ---- Taps --------------------------------------------------------------------

void OpenChestPopupNew::EventChestTap() {
  // While the chest waits, a tap opens it and the tap area goes off, to return when the cards are
  // dealt.
  if (isTapToOpenchest) {
    Click();
    SetTapArea(false);
    StartOpening();
    return;
  }
  // Neither flag set means there is nothing for a tap to do.
  if (!isTapToClose) return;
  // The back key is given back at the tap itself, not at the end of the fade; clearing the flag
  // keeps OnHide from doing it again.
  EscapeControl::CanEscape() = true;
  holdsBackKey_ = false;
  Click();
  SetTapArea(false);
  isChestOpen = false;
  isTapToClose = false;
  TurnoffPopup();
  // The cards get a fade of their own, and their column is switched off after it, ready for the
  // next opening to bring it in from alpha 0.
  Fade(canvasGroupItems, 0, 0.3f, true);
}

void OpenChestPopupNew::SetTapArea(bool on) { Show(buttonTapchest.TryGet(), on); }

// ---- The video bonus ---------------------------------------------------------

bool OpenChestPopupNew::BonusOffered() const {
  // The offer stands only while the button is really on screen and the prize of this opening has
  // not been won.
  const lb::CanvasGroup* g = canvasGroupItemBonus.TryGet();
  return g && g->Owner().ActiveInHierarchy() && !bonusTaken_;
}

void OpenChestPopupNew::EventGetBonusItem() {
  // Once per opening: a press after the win gets nothing more.
  if (bonusTaken_) return;
  if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
    a->SendEventOfferBox(kPlacement, OfferType::RewardVideo, OfferResult::Accepted);
  // The press is reported and heard even when there is no video service to show anything.
  PlaySpecial(Sound::BUTTON_CLICK);
  VideoAdsServices* video = VideoAdsServices::Instance().TryGet();
  if (!video) return;
  lb::Ref<OpenChestPopupNew> self(this);
  video->CallshowVideo(
      kPlacement,
      [self] {
        OpenChestPopupNew* p = self.TryGet();
        if (!p) return;
        // Tested again because two presses can both start before a video completes; the second
        // completion must not give a second prize.
        if (p->bonusTaken_) return;
        p->bonusTaken_ = true;
        if (lb::CanvasGroup* g = p->canvasGroupItemBonus.TryGet()) {
          lb::Tween::KillTarget(g);
          g->alpha = 0;
          g->Owner().SetActive(false);
        }
        if (lb::SceneObject* display = p->ChestDisplay(p->chestIndexSelected))
          lb::UiTween::AnchorPosY(&lb::RectOf(*display), kBonusHeight, kFade);
        // Drawing also grants the prize, so it is the player's before the dialog is tapped. It is
        // kept in a member because EventTapBonusItem later makes a card from it.
        p->rewardChestBonus = p->DrawBonus(p->chestIndexSelected);
        p->ShowingBonusItem(p->rewardChestBonus);
        VideoEvent(AdsResult::Completed);
      },
      [] { VideoEvent(AdsResult::Error); });
}

RewardChestDisplay OpenChestPopupNew::OneRandomItem() {
  std::optional<ChestItemDraw> d = links.RandomAItem();
  // When nothing could be drawn, an empty display is returned in place of a prize.
  if (!d) return {};
  return RewardChestDisplay(d->name, d->description, 0, d->icon, "1", 1, 1);
}

RewardChestDisplay OpenChestPopupNew::OneRandomCard() {
  std::optional<ChestCardDraw> d = links.RandomOneCard();
  if (!d || d->hero == HeroName::NULL_) return {};
  PersistantHeroCardData& cards = RuntimeStorage::persistantHeroCardData();
  // Unlike the draws for the chest's contents, RandomOneCard only picks a hero, so the card is
  // added and saved here.
  cards.AddCard(d->hero, 1);
  cards.SavingData();
  return RewardChestDisplay(HeroText(d->hero), kHeroCardDescription, 0, d->icon, "1", 2, 0);
}

RewardChestDisplay OpenChestPopupNew::DrawBonus(int index) {
  // A common chest always gives an item. The others pick at random between an item and their
  // second prize: gold for the rare chest, with the rare factor again, and a hero card for the
  // epic one.
  if (index == 0) return OneRandomItem();
  const bool item = lb::Random::Range(0, 2) == 1;
  if (item) return OneRandomItem();
  if (index == 1) return GoldDisplay(kGoldFactor[1]);
  return OneRandomCard();
}

void OpenChestPopupNew::ShowingBonusItem(const RewardChestDisplay& display) {
  lb::CanvasGroup* dialog = canvasGroupDialogItemBonus.TryGet();
  if (!dialog) return;
  dialog->Owner().SetActive(true);
  if (lb::Text* total = tmeshItemBonusTotal.TryGet()) total->text = "";
  if (lb::RawImage* icon = rImageIconItemBonus.TryGet()) icon->texture = display.icon;
  lb::Text* name = tmeshItemBonusName.TryGet();
  lb::Image* bg = rImageBgItemBonus.TryGet();
  // Type 0 shows the bare name without a frame. Types 1 and 2 add the number, as in "Name x1", and
  // use the item or the hero frame.
  if (display.itemType == 0) {
    if (name) name->text = display.name;
    if (bg) bg->SetEnabled(false);
  } else {
    if (name && (display.itemType == 1 || display.itemType == 2)) name->text = display.name + " x" + display.value;
    if (bg) {
      if (display.itemType == 1) bg->sprite = ttureBgItembonus[0];
      if (display.itemType == 2) bg->sprite = ttureBgItembonus[1];
      // The frame may still be off from an earlier prize of type 0.
      bg->SetEnabled(true);
    }
  }
  lb::Tween::KillTarget(dialog);
  lb::UiTween::Fade(dialog, 1, kFade);
}

void OpenChestPopupNew::EventTapBonusItem() {
  lb::CanvasGroup* dialog = canvasGroupDialogItemBonus.TryGet();
  if (!dialog || bonusShown_) return;
  // Set before the fade starts, so a second tap during the fade cannot add the same card twice.
  bonusShown_ = true;
  lb::Ref<OpenChestPopupNew> self(this);
  lb::UiTween::Fade(dialog, 0, kFade).OnComplete([self] {
    OpenChestPopupNew* p = self.TryGet();
    if (!p) return;
    p->PlaySpecial(Sound::CHEST_OPEN_SECOND);
    if (lb::CanvasGroup* d = p->canvasGroupDialogItemBonus.TryGet()) d->Owner().SetActive(false);
    // Shown only once the dialog is gone. The card joins the others at the top and the layout is
    // redone, so a seventh card turns one column into two.
    p->CreateItem(p->rewardChestBonus);
  });
}

// ---- Helpers -------------------------------------------------------------------

lb::SceneObject* OpenChestPopupNew::ChestDisplay(int index) const {
  // Returns the holder above the skeleton, so that position, scale and visibility apply to the
  // chest and its sparkles together. The index must be 0, 1 or 2.
  lb::SkeletonAnimation* skeleton = chest[static_cast<size_t>(index)].TryGet();
  return skeleton ? skeleton->Owner().Parent() : nullptr;
}

void OpenChestPopupNew::Fade(const lb::Ref<lb::CanvasGroup>& group, float alpha, float time, bool deactivateAfter) {
  lb::CanvasGroup* g = group.TryGet();
  if (!g) return;
  // An older fade on the same group would keep writing its alpha against the new one.
  lb::Tween::KillTarget(g);
  lb::Tween t = lb::UiTween::Fade(g, alpha, time);
  if (!deactivateAfter) return;
  // The callback keeps a reference to the object, which may be gone by the time the fade ends.
  lb::Ref<lb::SceneObject> object(&g->Owner());
  t.OnComplete([object] {
    if (lb::SceneObject* o = object.TryGet()) o->SetActive(false);
  });
}

void OpenChestPopupNew::PlaySpecial(Sound sound, float after) {
  SoundManager* s = SoundManager::Instance().TryGet();
  if (!s) return;
  // On the manager, so a sound asked for just before the popup closes still
  // plays.
  s->StartRoutine(s->PlayOnShotSpecial(sound, 1, after, 1));
}
