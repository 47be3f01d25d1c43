/*
 * Fills the hero screen from one hero kept in the game session and turns presses on it into hero
 * changes, popups or an evolve. SetupHeroDetail stores the hero first, because the slots, the
 * skill tree and the refresh methods read heroCurrent() instead of taking a hero. Unbound widgets
 * are skipped, so a partly wired screen still runs. ToEvolveScene only starts the cinematic or
 * explains what is short; Evolve checks the price again and pays it. ChangeHero starts a slide and
 * swaps the data shortly after, while the container is away from its rest place.
 */
#include "game/heroes/detail/hero_detail_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/skills/skill_tree.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/formulas.h"
#include "game/core/game_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/services/analytics_services.h"
#include "game/core/session/game_session.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/warning_popups.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/detail/skill_tree_ui.h"

namespace {
// Lives in the session, not in a screen, so one hero is shared by everything that calls
// heroCurrent(). The ref can be empty, so readers go through TryGet.
struct DetailState {
  lb::Ref<Hero> heroCurrent;
};

void SetText(const lb::Ref<lb::Text>& t, const std::string& value) {
  if (lb::Text* text = t.TryGet()) text->SetText(value);
}

// With no wallet the balance counts as zero, so a price above zero reads as too expensive instead
// of failing.
BigNumber Crystal() {
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  return wallet ? wallet->GetCrystal() : BigNumber::ZERO;
}

void PlayOnce(Sound sound) {
  if (lb::Ref<SoundManager> s = SoundManager::Instance()) s->PlayOnShot(sound);
}

// The message's picture is what is missing: the crystal, or this hero's
// card (the shared popup's own icon list has neither at those places).
constexpr int HeroCardPicture = 5;
// Both callers run this after the popup's Setup, so this texture is the last one written. An empty
// name leaves the picture as it was.
void ShowMissing(OopsCommonPopup& oops, const std::string& picture) {
  if (lb::RawImage* icon = oops._rawImageTitle.TryGet(); icon && !picture.empty()) icon->texture = picture;
}

// Opens the popup as well as returning it. The result is null when there is no popup host, so
// callers test it before filling anything in.
OopsCommonPopup* OopsCommon() {
  lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
  return popups ? popups->ShowPopup<OopsCommonPopup>(PopupType::OOPS_COMMON_POPUP) : nullptr;
}
}  // namespace

// A bound loop that answers 0 falls through to the saved stage just as an unbound one does: loop 0
// and saved stage 120 give 120. With no saved level data the answer is 0.
int HeroDetailLinks::StageNow() const {
  if (stageCurrent)
    if (int stage = stageCurrent(); stage > 0) return stage;
  return RuntimeStorage::persistantLevelData() ? RuntimeStorage::persistantLevelData()->GetStage() : 0;
}

// ---- Evolve prices -------------------------------------------------------------

lb::Ref<Hero>& HeroDetailUI::heroCurrent() { return GameSession::Current().Get<DetailState>().heroCurrent; }

// The price is keyed by the star being reached, not the one held: a hero with 2 stars pays
// CrystalEvolve(3). EvolveCards indexes its table by the held star, so callers pass the same
// current star to both.
BigNumber HeroDetailUI::EvolveCrystals(int star) { return Formulas::CrystalEvolve(star + 1); }

// The card need of each star; at the top nothing more is needed (or had).
int HeroDetailUI::EvolveCards(int star) {
  const auto& need = DefaultValue::CardUpgrade;
  // A star outside the table costs 0 cards, which SetupCardData shows as a full bar instead of
  // dividing by zero.
  if (star < 0 || star >= static_cast<int>(need.size())) return 0;
  return need[static_cast<size_t>(star)];
}

// A kind missing from the name table falls back to its number, so the label is still filled.
std::string HeroDetailUI::KindName(HeroName kind) {
  if (kHeroNames.Has(kind)) return std::string(kHeroNames.Name(kind));
  return std::to_string(static_cast<int>(kind));
}

// The data comes through a callback that may run after the display is gone, so the lambda holds a
// ref and resolves it again before touching the figure.
void HeroDetailUI::LoadFigure(const Hero& hero, lb::Ref<lb::SkeletonAnimation> display) {
  hero.GetSkeletonData(hero.GetStar(), [display](std::shared_ptr<const lb::SkeletonData> data) {
    lb::SkeletonAnimation* d = display.TryGet();
    if (!d || !data) return;
    d->SetSkeletonData(std::move(data));
    // A skeleton without an idle clip is still shown; only the animation is left unstarted.
    if (d->FindClip("idle")) d->SetAnimation(0, "idle", true);
  });
}

// ---- Lifecycle -------------------------------------------------------------------

void HeroDetailUI::OnCreate() {
  rectTransform = lb::Ref<lb::RectTransform>(&lb::RectOf(Owner()));
  // Read once, before any slide, as the place ChangeHeroEffect returns to. Read at slide time it
  // could pick up a position halfway through an earlier tween, and the container would drift.
  if (lb::RectTransform* top = containerTop.TryGet()) containerRestX_ = top->AnchoredPosition().x;
}

void HeroDetailUI::OnShow() {
  // isItemTab starts false, so this first call gets past the early return in ActiveItemTab. A hero
  // set before the first showing therefore took the skill branch of SetupHeroDetail, and the item
  // tab is filled here. Later showings keep the tab that was last open.
  if (!firstShown_) {
    firstShown_ = true;
    ActiveItemTab();
  }
  // The subscription lasts only while the screen is shown. The direct call after it catches up
  // with equipment changes that happened while it was hidden.
  equipListener_ = EventManager::AddListener(GameEvent::EQUIP_ITEM, {this, &HeroDetailUI::SetItemNoti});
  SetItemNoti();
}

// The lock's timer stops with the screen: a screen closed within the lock
// must not come back with its evolve button dead.
void HeroDetailUI::OnHide() {
  equipListener_.Reset();
  isEvolving = false;
}

// ---- Showing a hero ----------------------------------------------------------------

void HeroDetailUI::SetupHeroDetail(Hero& hero) {
  // Has to come first: EquipmentUI::Setup, SetupSkillTreeUI and the badge handlers below read the
  // session's hero, not this parameter, and would otherwise draw the previous one.
  heroCurrent() = lb::Ref<Hero>(&hero);
  if (StarSetup* s = stars.TryGet()) s->SetupStar(hero.GetStar());
  if (lb::RawImage* icon = heroIcon.TryGet(); icon && hero.heroData)
    icon->texture = hero.heroData->GetIconName(hero.GetStar());
  SetText(heroName, KindName(hero.Kind()));
  SetText(levelIndex, DefaultValue::LEVEL_TEXT_2 + std::to_string(hero.GetLevel()));
  // Only the open tab is filled. The other one is filled when ActiveItemTab or ActiveSkillTab
  // opens it, so it need not be kept current here.
  if (isItemTab) {
    SetupItems();
    SetupCardData();
  } else {
    SetupSkillTreeUI();
    HeroUISetup();
  }
  SetSkillPointNoti();
  // Raised although no item changed: the badge and the slots' dots listen to this event and have
  // to be worked out again for the new hero.
  EventManager::CallEvent(GameEvent::EQUIP_ITEM);
}

// UpdateUIEvolveAndStar writes the price on the button and CheckEvolveReq then picks its look and
// sets canEvolve, so a refresh of the evolve part needs both.
void HeroDetailUI::SetupItems() {
  for (auto& slot : itemInfos)
    if (EquipmentUI* e = slot.TryGet()) e->Setup();
  RefreshHeroInfoText();
  HeroUISetup();
  UpdateUIEvolveAndStar();
  CheckEvolveReq();
}

// Refreshes one slot without redrawing the whole tab; an index outside the four slots is ignored.
void HeroDetailUI::SetupAEquipment(int slotIndex) {
  if (slotIndex < 0 || slotIndex >= static_cast<int>(itemInfos.size())) return;
  if (EquipmentUI* e = itemInfos[static_cast<size_t>(slotIndex)].TryGet()) e->Setup();
}

void HeroDetailUI::RefreshHeroInfoText() {
  Hero* hero = heroCurrent().TryGet();
  if (!hero) return;
  SetText(infoHeroTexts[0], hero->GetHealthBase().ToString());
  SetText(infoHeroTexts[1], hero->dpsBase.ToString());
  // The stat is attacks per second, the inverse of the cooldown times speedMiddleware: a cooldown
  // of 0.8 with a multiplier of 1.2 shows 1.25 * 1.2 = 1.5. Missing hero data counts as a cooldown
  // of 1, and a cooldown of zero or less prints 0.0 instead of dividing.
  const float cooldown = hero->heroData ? hero->heroData->GetTimeAttackCooldown() : 1;
  char speed[32];
  std::snprintf(speed, sizeof speed, "%.1f", cooldown > 0 ? 1.0f / cooldown * hero->speedMiddleware : 0.0f);
  SetText(infoHeroTexts[2], speed);
  // Both effects are fractions, so 0.05 and 0.1 show as 15%. Rounding matters because a float sum
  // may land at 14.99, which a plain cast would cut to 14.
  const float reduction =
      (hero->ItemEff(ItemAffect::ITEM_DECREASE_BOSS_DMG) + hero->ItemEff(ItemAffect::ITEM_DECREASE_ENEMY_NORMAL_DMG)) *
      100;
  SetText(infoHeroTexts[3], std::to_string(static_cast<int>(std::lround(reduction))) + "%");
}

void HeroDetailUI::HeroUISetup() {
  lb::SkeletonAnimation* display = heroUI.TryGet();
  Hero* hero = heroCurrent().TryGet();
  if (!display || !hero) return;
  // Cleared before the load so that the previous hero's figure does not stand under the new name
  // while the data is on its way.
  display->SetSkeletonData(nullptr);
  LoadFigure(*hero, heroUI);
}

void HeroDetailUI::SetupBackground() {
  HeroUISetup();
  UpdateUIEvolveAndStar();
}

void HeroDetailUI::SetupCardData() {
  Hero* hero = heroCurrent().TryGet();
  lb::SceneObject* bar = cardObj.TryGet();
  if (!hero || !bar) return;
  if (hero->GetStar() > 4) {
    bar->SetActive(false);
    return;
  }
  // The screen is reused between heroes, so a bar hidden for one above 4 stars has to be switched
  // on again for the next.
  bar->SetActive(true);
  const int cards = hero->GetCardNumber();
  const int need = EvolveCards(hero->GetStar());
  // The fill stops at full while the text keeps the true count: 12 cards against a need of 10 fill
  // the bar and read 12/10.
  if (lb::Image* fill = cardSlider.TryGet())
    fill->fillAmount = need > 0 ? std::min(1.0f, static_cast<float>(cards) / need) : 1;
  SetText(collectCardText, std::to_string(cards) + "/" + std::to_string(need));
}

void HeroDetailUI::UpdateUIEvolveAndStar() {
  SetupCardData();
  Hero* hero = heroCurrent().TryGet();
  if (!hero) return;
  if (StarSetup* s = stars.TryGet()) s->SetupStar(hero->GetStar());
  // The top star is the only case decided here. canEvolve is cleared but not set, as whether the
  // hero can pay is left to CheckEvolveReq.
  if (hero->GetStar() >= Hero::kMaxStar) {
    canEvolve = false;
    isMaxStar = true;
    if (ButtonControl* b = evolveBtn.TryGet()) b->SetMaxBtn();
    if (lb::SceneObject* m = maxGO.TryGet()) m->SetActive(true);
    return;
  }
  isMaxStar = false;
  if (lb::SceneObject* m = maxGO.TryGet()) m->SetActive(false);
  if (ButtonControl* b = evolveBtn.TryGet())
    b->SetCoinText(EvolveCrystals(hero->GetStar()).ToString() + DefaultValue::CRYSTAL_ICON);
}

// Sets canEvolve, which ToEvolveScene reads without asking the price again, so this has to run
// after a change of hero, star, cards or crystals. Crystals are tested before cards: a hero short
// of both gets the crystal look, in step with the message ToEvolveScene picks.
void HeroDetailUI::CheckEvolveReq() {
  Hero* hero = heroCurrent().TryGet();
  ButtonControl* b = evolveBtn.TryGet();
  if (!hero) return;
  const int star = hero->GetStar();
  canEvolve = false;
  if (star > 4) {
    if (b) b->SetMaxBtn();
  } else if (Crystal() < EvolveCrystals(star)) {
    if (b) b->SetNotEnoughCoinBtn(true);
  } else if (hero->GetCardNumber() < EvolveCards(star)) {
    if (b) {
      b->EvolveSetup(true);
      b->SetNotEnoughReqBtn();
    }
  } else {
    if (b) b->SetEnoughBtn(true);
    canEvolve = true;
  }
}

// ---- Badges ------------------------------------------------------------------

void HeroDetailUI::SetSkillPointNoti() { UpdateSkillPointNoti(); }

// The badge is hidden through its alpha, so its object stays active and the number is written even
// at 0. SkillTreeUIControl calls this after a point is spent.
void HeroDetailUI::UpdateSkillPointNoti() {
  Hero* hero = heroCurrent().TryGet();
  lb::CanvasGroup* badge = skillPointNoti.TryGet();
  if (!hero || !badge) return;
  const int points = hero->GetSkillPoint();
  badge->alpha = points > 0 ? 1.0f : 0.0f;
  SetText(skillPointNotiText, std::to_string(points));
}

// Serves both as event handler and as direct call. With no hero yet the badge is hidden instead of
// keeping its last state.
void HeroDetailUI::SetItemNoti() {
  Hero* hero = heroCurrent().TryGet();
  if (lb::CanvasGroup* badge = itemNoti.TryGet()) badge->alpha = hero && hero->CanEqiptItem() ? 1.0f : 0.0f;
}

// ---- Tabs ----------------------------------------------------------------------

void HeroDetailUI::ActiveItemTab() {
  // Pressing the tab that is already open does nothing, so there is no refill and no click sound.
  if (isItemTab) return;
  isItemTab = true;
  SetupItems();
  TurnOnItemTab();
}

void HeroDetailUI::ActiveSkillTab() {
  if (!isItemTab) return;
  isItemTab = false;
  // The panel is shown first: the screen's show step sets its own hero.
  TurnOnSkillTab();
  SetupSkillTreeUI();
}

namespace {
void TabLook(const lb::Ref<lb::Image>& img, const lb::Ref<lb::Text>& text, const std::string& face, lb::Color colour) {
  if (lb::Image* i = img.TryGet()) i->sprite = face;
  if (lb::Text* t = text.TryGet()) t->color = colour;
}
}  // namespace

// Changes only looks and panels. The isItemTab flag and the contents belong to ActiveItemTab,
// which is the one to call for a full switch.
void HeroDetailUI::TurnOnItemTab() {
  TabLook(itemTabImg, itemTextTab, btnImgs[1], Palette::White);
  TabLook(skillTabImg, skillTextTab, btnImgs[0], DefaultValue::TEXT_UI_DISABLE_COLOR);
  if (lb::SceneObject* p = skillPanel.TryGet()) p->SetActive(false);
  if (lb::SceneObject* p = itemPanel.TryGet()) p->SetActive(true);
  PlayOnce(Sound::TAB_CLICK);
}

void HeroDetailUI::TurnOnSkillTab() {
  TabLook(skillTabImg, skillTextTab, btnImgs[1], Palette::White);
  TabLook(itemTabImg, itemTextTab, btnImgs[0], DefaultValue::TEXT_UI_DISABLE_COLOR);
  if (lb::SceneObject* p = itemPanel.TryGet()) p->SetActive(false);
  if (lb::SceneObject* p = skillPanel.TryGet()) p->SetActive(true);
  PlayOnce(Sound::TAB_CLICK);
}

void HeroDetailUI::SetupSkillTreeUI() {
  Hero* hero = heroCurrent().TryGet();
  SkillTree* tree = hero ? hero->skillTree.TryGet() : nullptr;
  SkillTreeUIControl* ui = skillTreeUI.TryGet();
  if (!tree || !ui) return;
  std::vector<std::string> icons;
  // One entry goes in for each index, even where the tree has no skill, because SetupSkillUI
  // matches icons to slots by position. Leaving a gap out would shift the later icons.
  for (int i = 0; i < SkillTree::kSkillCount; ++i) {
    const Skill* skill = tree->GetSkillDataByIndex(i);
    icons.push_back(skill ? skill->GetIconName() : std::string());
  }
  skillTextures.clear();
  for (const lb::SpriteDef* icon : tree->GetSkillIcons()) skillTextures.push_back(icon);
  ui->SetupSkillUI(icons);
}

// ---- Changing hero -------------------------------------------------------------------

void HeroDetailUI::ChangeHero(int dir) {
  // While an unlock animation runs, its routines still write to icons that SetupSkillUI would be
  // refilling for another hero, so the change is refused until the counter is back at 0.
  if (SkillTreeUIControl::countUpdateSkill() > 0) return;
  HeroManager* roster = heroManager.TryGet();
  Hero* shown = heroCurrent().TryGet();
  if (!roster || !shown) return;
  // The heroes in battle in roster order, not the record's order of hire.
  const std::vector<Hero*> field = roster->HeroesOnField();
  const int n = static_cast<int>(field.size());
  if (n < 2) return;
  auto at = std::find(field.begin(), field.end(), shown);
  // The session keeps the last hero shown even after it has left the field; it then has no
  // neighbour to step to.
  if (at == field.end()) return;
  int pos = static_cast<int>(at - field.begin());
  // Wraps at both ends. Adding n - 1 avoids a negative remainder: with n = 4 and pos = 0 it gives
  // 3 % 4 = 3, where -1 % 4 would be -1 in C++. Another dir keeps the same position.
  if (dir == 1)
    pos = (pos + 1) % n;
  else if (dir == -1)
    pos = (pos + n - 1) % n;
  if (!isItemTab)
    if (SkillTreeUIControl* ui = skillTreeUI.TryGet()) ui->ChangeHeroEffect(dir);
  ChangeHeroEffect(dir);
  // Handed over as a ref because the hero may be gone when the delay ends; the refill is then
  // skipped.
  StartRoutine(ShowHeroLater(lb::Ref<Hero>(field[static_cast<size_t>(pos)])));
}

lb::Routine HeroDetailUI::ShowHeroLater(lb::Ref<Hero> hero) {
  // The 0.2 s wait ends shortly before the 0.25 s slide out does, so the texts and the figure
  // change while the container is almost out of view.
  co_await WaitForSecondCache::GetWFSCache(kChangeHeroDelay);
  if (Hero* h = hero.TryGet()) SetupHeroDetail(*h);
}

void HeroDetailUI::ChangeHeroEffect(int dir) {
  if (lb::RectTransform* top = containerTop.TryGet()) {
    // With dir 1 and a width of 1080 the container slides to x = -1080, jumps to +1080 and slides
    // back to rest, so the next hero enters from the side opposite to the exit.
    const float width = static_cast<float>(DefaultValue::WIDTH_SCREEN());
    const float rest = containerRestX_;
    // Ends a slide left over from a quick earlier change, so that two tweens do not pull at the
    // same container. The way back aims at the stored rest position, not at wherever that slide
    // stopped.
    lb::Tween::KillTarget(&top->Owner());
    lb::Ref<lb::RectTransform> ref(top);
    lb::UiTween::AnchorPosX(top, -dir * width, kSlideTime).OnComplete([ref, dir, width, rest] {
      lb::RectTransform* r = ref.TryGet();
      if (!r) return;
      r->SetAnchoredPosition({dir * width, r->AnchoredPosition().y});
      lb::UiTween::AnchorPosX(r, rest, kSlideTime);
    });
  }
  if (lb::CanvasGroup* arrows = arrowGroup.TryGet()) {
    // Turned on again only when both fades are over, 0.1 s out and 0.5 s in. The arrows thus take
    // no press for about 0.6 s, well past the 0.2 s at which the hero is swapped.
    arrows->interactable = false;
    lb::Tween::KillTarget(arrows);
    lb::Ref<lb::CanvasGroup> ref(arrows);
    lb::UiTween::Fade(arrows, 0, 0.1f).OnComplete([ref] {
      if (lb::CanvasGroup* g = ref.TryGet())
        lb::UiTween::Fade(g, 1, 0.5f).SetEase(lb::Ease::InBack).OnComplete([ref] {
          if (lb::CanvasGroup* a = ref.TryGet()) a->interactable = true;
        });
    });
  }
}

// ---- Evolving ------------------------------------------------------------------------------

void HeroDetailUI::ToEvolveScene() {
  if (isEvolving) return;
  // The lock and its timer start before the early returns, so a press that only opens a message
  // also holds the button for kEvolveLock, 2 seconds.
  isEvolving = true;
  StartRoutine(UnlockEvolve());
  Hero* hero = heroCurrent().TryGet();
  if (!hero) return;
  const int star = hero->GetStar();
  // Nothing is paid here. This only asks for the cinematic, which calls Evolve back through
  // EvolveLinks.
  if (canEvolve) {
    if (lb::Ref<GameManager> gm = GameManager::Instance()) gm->ChangeState(GameState::EFFECT_UI, EffectPopup::EVOLVE);
    return;
  }
  if (star >= Hero::kMaxStar) return;
  // canEvolve says only that something was short, so the wallet and the cards are read again to
  // choose the message.
  if (Crystal() < EvolveCrystals(star))
    ShowCrystalMessage();
  else if (hero->GetCardNumber() < EvolveCards(star))
    ShowCardMessage();
}

lb::Routine HeroDetailUI::UnlockEvolve() {
  co_await WaitForSecondCache::GetWFSCache(kEvolveLock);
  isEvolving = false;
}

void HeroDetailUI::ShowCrystalMessage() {
  OopsCommonPopup* oops = OopsCommon();
  if (!oops) return;
  // The stage needed is 250 before the first prestige and 200 after it. At stage 230 a player who
  // has prestiged gets the action, while one who has not gets an empty action and the text naming
  // stage 250.
  const int unlock = StaticVariable::GetPlayerPref(StaticVariable::PRESTIGE_COUNT) < 1 ? 250 : 200;
  OopsCommonPopup::Action action;
  if (links.StageNow() >= unlock) {
    // The action captures a copy of the links and not the screen, so pressing it does not depend
    // on this component still being there.
    HeroDetailLinks l = links;
    action = [l] { l.OpenPrestige(); };
  }
  oops->Setup("Oops!", "You do not have enough ", "Get crystals", 1,
              "You need reach stage " + std::to_string(unlock) + " to unlock prestige", std::move(action));
  ShowMissing(*oops, UiSprites::IconCrystal);
}

void HeroDetailUI::ShowCardMessage() {
  OopsCommonPopup* oops = OopsCommon();
  if (!oops) return;
  OopsCommonPopup::Action action;
  // Whether the shop is open is read from the presence of a saved key, not from the stage number
  // that the text mentions.
  if (StaticVariable::HasPlayerPref(StaticVariable::SHOTCUT_SHOP)) {
    HeroDetailLinks l = links;
    action = [l] { l.OpenShop(); };
  }
  oops->Setup("Oops!", "You don't have enough", "Get Card", 0, "You need reach stage 101 to unlock Shop",
              std::move(action));
  Hero* hero = heroCurrent().TryGet();
  if (hero && hero->heroData) ShowMissing(*oops, hero->heroData->GetIconName(HeroCardPicture));
}

void HeroDetailUI::Evolve() {
  Hero* hero = heroCurrent().TryGet();
  if (!hero) return;
  const int star = hero->GetStar();
  if (star >= Hero::kMaxStar) return;
  // Both prices are taken before the star goes up. Read afterwards they would be those of the next
  // step: from 2 stars the cost is EvolveCrystals(2), not EvolveCrystals(3).
  const BigNumber cost = EvolveCrystals(star);
  const int cards = EvolveCards(star);
  // Checked again here because this may run well after the button press, when canEvolve can be out
  // of date.
  if (Crystal() < cost || hero->GetCardNumber() < cards) return;
  // The hero record is written first and the wallet's last: a process
  // killed in between keeps the crystals rather than losing them.
  hero->UpgradeStar();
  RuntimeStorage::persistantHeroCardData().DecreaseCardAndSaving(hero->Kind(), cards);
  // ChangeMoney takes a signed change, so spending is passed as zero minus the cost.
  if (lb::Ref<CoinSystem> wallet = CoinSystem::Instance())
    wallet->ChangeMoney(Currency::CRYSTAL, BigNumber::ZERO - cost);
  if (StarSetup* s = stars.TryGet()) s->SetupStar(hero->GetStar());
  // Has to follow the payment, as it compares the new star's price with the balance that is left.
  CheckEvolveReq();
  HeroUISetup();
  UpdateUIEvolveAndStar();
  RefreshHeroInfoText();
  if (lb::RawImage* icon = heroIcon.TryGet(); icon && hero->heroData)
    icon->texture = hero->heroData->GetIconName(hero->GetStar());
  if (lb::Ref<AnalyticsServices> a = AnalyticsServices::Instance())
    a->SendEventInGameCashFlow("evolve_hero", Currency::CRYSTAL, cost.ToInt(), TypeUsed::Spend);
}

// ---- One equipment slot ----------------------------------------------------------------------

void EquipmentUI::OnCreate() { slotIndex = Owner().SiblingIndex(); }

void EquipmentUI::OnShow() {
  equipListener_ = EventManager::AddListener(GameEvent::EQUIP_ITEM, {this, &EquipmentUI::SetNoti});
}

void EquipmentUI::OnHide() { equipListener_.Reset(); }

// slotIndex is the object's place among its siblings, so reordering the slot objects changes which
// worn item each one shows. With no hero or an index out of range the slot is drawn as empty.
void EquipmentUI::Setup() {
  Hero* hero = HeroDetailUI::heroCurrent().TryGet();
  const Item* worn = nullptr;
  if (hero && slotIndex >= 0 && slotIndex < Hero::kItemSlots)
    worn = hero->GetItemData()[static_cast<size_t>(slotIndex)];
  // PressEvent branches on this flag without looking at the hero again, so Setup has to run after
  // an item is put on or taken off.
  isAttached = worn != nullptr;
  auto borderAt = [this](int i) {
    return i >= 0 && i < static_cast<int>(borderImgs.size()) ? borderImgs[static_cast<size_t>(i)] : std::string();
  };
  // An empty slot uses border 0 and a worn item its level + 1, so a level 0 item gets border 1.
  // The clamp gives a level above kMaxLevel the last border, and borderAt turns an index past the
  // list into an empty name.
  if (lb::Image* b = border.TryGet()) b->sprite = borderAt(worn ? std::clamp(worn->level, 0, Item::kMaxLevel) + 1 : 0);
  if (lb::RawImage* i = icon.TryGet()) {
    i->Owner().SetActive(isAttached);
    HeroDetailUI* d = detail.TryGet();
    if (worn && d) d->links.ItemIcon(i->Owner(), *worn);
  }
  SetNoti();
}

// The dot needs both an empty slot and at least one item that could fill it. A worn item keeps it
// hidden even when others would fit.
void EquipmentUI::SetNoti() {
  lb::CanvasGroup* dot = notiCanvas.TryGet();
  if (!dot) return;
  Hero* hero = HeroDetailUI::heroCurrent().TryGet();
  bool show = false;
  if (hero && slotIndex >= 0 && slotIndex < Hero::kItemSlots && !hero->GetItemData()[static_cast<size_t>(slotIndex)])
    show = !Hero::slotsCanEquip()[static_cast<size_t>(slotIndex)].empty();
  dot->alpha = show ? 1.0f : 0.0f;
}

void EquipmentUI::PressEvent() {
  HeroDetailUI* d = detail.TryGet();
  if (!d || slotIndex < 0 || slotIndex >= Hero::kItemSlots) return;
  if (isAttached) {
    d->links.OpenItemPopup(slotIndex);
    return;
  }
  // An empty slot opens the inventory either way; the list of fitting items only picks the mode.
  const bool none = Hero::slotsCanEquip()[static_cast<size_t>(slotIndex)].empty();
  d->links.OpenInventory(none ? InventoryOpenMode::DONT_HAVE_ITEM_AND_DONT_USE : InventoryOpenMode::DONT_USE_ITEM,
                         slotIndex);
}

// ---- The swipe -------------------------------------------------------------------------------

void ChangeHeroDetail::OnStart() {
  // A screen bound beforehand is kept; otherwise the one on the same object is used.
  if (heroDetailUI.IsEmpty())
    if (auto* d = GetComponent<HeroDetailUI>()) heroDetailUI = lb::Ref<HeroDetailUI>(d);
}

// Measures from the press point, not from where the drag was recognised, so the whole travel
// counts towards distanceDrag.
void ChangeHeroDetail::OnBeginDrag(lb::PointerEventData& e) { xStartDrag = e.pressPosition.x; }

void ChangeHeroDetail::OnEndDrag(lb::PointerEventData& e) {
  // With the default threshold of 75, a drag from x = 400 to 300 gives -100 and steps to the next
  // hero, while one from 400 to 450 is ignored.
  const float distance = e.position.x - xStartDrag;
  if (std::fabs(distance) < distanceDrag) return;
  if (HeroDetailUI* d = heroDetailUI.TryGet()) d->ChangeHero(distance > 0 ? -1 : 1);
}
