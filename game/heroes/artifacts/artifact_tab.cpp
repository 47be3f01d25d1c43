/*
 * Draws one card per owned artifact and handles the taps that buy and level them. Cards point into
 * the artifact save record, and after a level-up Setup redraws the card and recomputes its price.
 * A level-up takes the crystals and then calls the manager, while a paid purchase calls the
 * manager first and charges only if an artifact came back. Crystal changes refresh the prices on
 * card and tab. Player prefs remember that the tab has opened, whether the free first artifact is
 * used and that prestige is unlocked.
 */
#include "game/heroes/artifacts/artifact_tab.h"

#include <cmath>

#include "game/core/balance/default_value.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/services/analytics_services.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/artifacts/artifact_manager.h"

namespace {
BigNumber Crystals() {
  auto wallet = CoinSystem::Instance();
  return wallet ? wallet->crystal : BigNumber::ZERO;
}
void Show(const lb::Ref<lb::SceneObject>& o, bool shown) {
  if (lb::SceneObject* s = o.TryGet()) s->SetActive(shown);
}
void SendCrystalSpend(const std::string& source, const BigNumber& value) {
  if (auto analytics = AnalyticsServices::Instance())
    analytics->SendEventInGameCashFlow(source, Currency::CRYSTAL, value.ToInt(), TypeUsed::Spend);
}
}  // namespace

// ---- One card -------------------------------------------------------------------

const std::string& ArtifactIconFrame::Of(ArtifactOf group) const {
  switch (group) {
    case ArtifactOf::HERO: return heroIcon;
    case ArtifactOf::ENEMY: return enemyIcon;
    case ArtifactOf::CURRENCY: return currencyIcon;
    case ArtifactOf::WEAPON: return weaponIcon;
    default: return merchantIcon;
  }
}

// One band per ten levels: 9 gives 0, 10 gives 1, and level 50 gives the last. The clamp keeps the
// result a valid index into the per-band colours and icons.
int ArtifactContainerControl::BandOfLevel(int levelNow) {
  if (levelNow >= ArtifactManager::kMaxLevel) return kBands - 1;
  return std::clamp(levelNow / 10, 0, kBands - 1);
}

// The groups are ranges of the enum's numbers: up to 8, 9 to 12, 13 to 16, 17 to 19, then the
// rest. Adding or moving an ArtifactType in the middle would shift kinds into another icon group.
ArtifactOf ArtifactContainerControl::GroupOf(ArtifactType type) {
  const int k = static_cast<int>(type);
  if (k <= 8) return ArtifactOf::HERO;
  if (k <= 12) return ArtifactOf::ENEMY;
  if (k <= 16) return ArtifactOf::CURRENCY;
  if (k <= 19) return ArtifactOf::WEAPON;
  return ArtifactOf::MERCHANT;
}

std::string ArtifactContainerControl::GetInfoTextFromDB(ArtifactType type) {
  auto manager = ArtifactManager::Instance();
  const ArtifactData* d = manager ? manager->GetArtifactDataByType(type) : nullptr;
  return d ? d->infoText : "NULL";
}

// The sign is display only: the kinds listed lower a cost, a time or an enemy stat, while their
// stored value still grows upward.
std::string ArtifactContainerControl::GetSignValueArtifact(ArtifactType type) {
  switch (type) {
    case ArtifactType::HERO_COST_LEVEL_UP:
    case ArtifactType::HERO_TIME_REVIVE:
    case ArtifactType::ENEMY_DAMAGE:
    case ArtifactType::ENEMY_HP:
    case ArtifactType::WEAPON_COST_LEVEL_UP:
    case ArtifactType::MERCHANT_COST: return "-";
    default: return "+";
  }
}

// Values are fractions except for the two kinds counted in whole units. lround sends halves away
// from zero, so 0.125 becomes 12.5 and is shown as 13%, while a boss time of 5 is shown as 5s.
std::string ArtifactContainerControl::FormatValue(ArtifactType type, float value) {
  auto whole = [](float v) { return std::to_string(static_cast<long long>(std::lround(v))); };
  if (type == ArtifactType::TIME_BOSS_FIGHT) return whole(value) + "s";
  if (type == ArtifactType::MERCHANT_LIMIT) return whole(value) + " times";
  return whole(value * 100.0f) + "%";
}

std::string ArtifactContainerControl::GetTextToShow(ArtifactType type, float value) {
  return GetInfoTextFromDB(type) + "  <color=green>" + GetSignValueArtifact(type) + FormatValue(type, value) +
         "</color>";
}

std::string ArtifactContainerControl::GetTextWithNext(ArtifactType type, float value, float next) {
  return GetTextToShow(type, value) + "\u2192<color=green>" + GetSignValueArtifact(type) + FormatValue(type, next) +
         "</color>";
}

lb::Color ArtifactContainerControl::GetColorLightByLevel(int levelNow) {
  const auto& colours = DefaultValue::ARTIFACT_COLORS;
  if (levelNow < ArtifactManager::kMaxLevel) return colours[static_cast<size_t>(std::clamp(levelNow / 10, 0, 4))];
  return colours[4];
}

void ArtifactContainerControl::OnShow() {
  // The listener is held only while the card is shown, so a crystal change made while it was
  // hidden is caught up here first.
  SetupUpgradeBtn();
  crystalListener_ =
      EventManager::AddListener(GameEvent::CHANGE_CRYSTAL, {this, &ArtifactContainerControl::SetupUpgradeBtn});
}

void ArtifactContainerControl::OnHide() { crystalListener_.Reset(); }

void ArtifactContainerControl::Setup(ArtifactDataEntity& artifact) {
  // Only the address is kept, so the entity must stay where it is for as long as the card lives.
  artifactConnect = &artifact;
  Setup();
}

void ArtifactContainerControl::Setup() {
  if (!artifactConnect || artifactConnect->list.empty()) return;
  SetupIcon(artifactConnect->list.front().artifactType, artifactConnect->level);
  SetupInfos(*artifactConnect);
  SetupUpgradeBtn();
}

void ArtifactContainerControl::SetupIcon(ArtifactType type, int levelNow) {
  auto manager = ArtifactManager::Instance();
  const int band = BandOfLevel(levelNow);
  const lb::Color colour = colors[static_cast<size_t>(band)];
  DataArtifactShare* share = manager ? &manager->dataShare : nullptr;
  // Read before the icon is overwritten below; afterwards the old picture would be lost to the
  // cinematic. In band 0 there is no earlier colour, so oldColor keeps its last value.
  if (share && icon) share->oldTexture = icon->texture;
  if (share && band >= 1) share->oldColor = colors[static_cast<size_t>(band - 1)];
  const std::string& picture = artifactTextureIcons[static_cast<size_t>(band)].Of(GroupOf(type));
  if (lb::RawImage* i = icon.TryGet()) i->texture = picture;
  if (lb::Image* g = effectImg.TryGet()) g->color = colour.WithAlpha(g->color.a);
  if (lb::Image* s = shadowImg.TryGet()) s->color = colour.WithAlpha(s->color.a);
  // Cards share this one record, so it describes the last card set up. UpgradeArtifact redraws its
  // card right after the manager call, which makes that the upgraded one.
  if (share) {
    share->newTexture = picture;
    share->level = levelNow;
    share->newColor = colour;
  }
}

void ArtifactContainerControl::SetupInfos(const ArtifactDataEntity& artifact) {
  if (lb::Text* t = level.TryGet()) t->text = "LV." + std::to_string(artifact.level);
  auto manager = ArtifactManager::Instance();
  for (size_t j = 0; j < infos.size(); ++j) {
    lb::Text* label = infos[j].TryGet();
    if (!label) continue;
    const bool shown = j < artifact.list.size();
    label->Owner().SetActive(shown);
    if (!shown) continue;
    const ArtifactDataRuntime& line = artifact.list[j];
    const ArtifactData* d = manager ? manager->GetArtifactDataByType(line.artifactType) : nullptr;
    const float gain = d ? d->upgradeInfo : 0.0f;
    label->text = GetTextWithNext(line.artifactType, line.value, line.value + gain);
  }
}

void ArtifactContainerControl::SetupUpgradeBtn() {
  ButtonControl* button = btnUpgrade.TryGet();
  if (!artifactConnect || !button) return;
  const int levelNow = artifactConnect->level;
  if (levelNow >= ArtifactManager::kMaxLevel) {
    button->SetMaxBtn();
    return;
  }
  // gcReq is also what UpgradeArtifact charges, so the price on the button and the price taken are
  // the same number.
  gcReq = BigNumber(Formulas::CostLevelUpArtifact(levelNow).ToInt());
  button->SetCoinText(gcReq.ToString() + DefaultValue::CRYSTAL_ICON);
  // True at 9, 19, 29, 39 and 49, when the next level is a multiple of ten.
  const bool evolveStep = levelNow % 10 == 9;
  if (Crystals() < gcReq) button->SetNotEnoughCoinBtn(evolveStep);
  else button->SetEnoughBtn(evolveStep);
}

void ArtifactContainerControl::UpgradeArtifact() {
  if (!artifactConnect || artifactConnect->level >= ArtifactManager::kMaxLevel) return;
  auto wallet = CoinSystem::Instance();
  auto manager = ArtifactManager::Instance();
  if (!wallet || !manager || wallet->crystal < gcReq) return;
  // Copied because Setup recomputes gcReq for the next level before the spend is reported. The
  // crystals go first, as the manager expects the price to be taken already.
  const BigNumber price = gcReq;
  wallet->ChangeMoney(Currency::CRYSTAL, BigNumber::ZERO - price);
  manager->UpgradeArtifact(*artifactConnect);
  Setup();
  SendCrystalSpend("upgrade_artifact", price);
}

// ---- The tab ----------------------------------------------------------------------

void ArtifactUITabControl::OnCreate() {
  priceListener_ =
      EventManager::AddListener(GameEvent::CHANGE_CRYSTAL, {this, &ArtifactUITabControl::SetArtifactBtnState});
}

void ArtifactUITabControl::OnStart() {
  Show(gobLockPrestigeBtn, true);
  Show(gobTextPrestige, false);
  if (lb::Button* b = prestigeBtn.TryGet())
    if (lb::Graphic* g = b->targetGraphic.TryGet()) g->raycastTarget = false;
  // Registered before the check, because the check drops the listener once prestige is open; the
  // other way round it would stay on after the unlock.
  stageListener_ = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &ArtifactUITabControl::CheckUnLockPrestige});
  CheckUnLockPrestige();
}

void ArtifactUITabControl::OnShow() {
  // CheckArtifact comes first: it writes the unlock pref without which SetArtifactBtnState returns
  // early, and it sets the plate sprite that the second call may swap when crystals are short.
  CheckArtifact();
  SetArtifactBtnState();
  shownListener_ = EventManager::AddListener(GameEvent::CHANGE_CRYSTAL, {this, &ArtifactUITabControl::CheckArtifact});
}

void ArtifactUITabControl::OnHide() { shownListener_.Reset(); }

void ArtifactUITabControl::SetupFromStorage() {
  for (ArtifactDataEntity& artifact : RuntimeStorage::persistantArtifactData().GetData()) CreateArtifact(artifact);
}

ArtifactContainerControl* ArtifactUITabControl::CreateArtifact(ArtifactDataEntity& artifact) {
  lb::SceneObject* parent = contents.TryGet();
  if (!artifactTemplate || !parent) return nullptr;
  lb::SceneObject* card = artifactTemplate->Instantiate(parent);
  auto* control = card ? card->GetComponent<ArtifactContainerControl>() : nullptr;
  if (control) control->Setup(artifact);
  if (lb::SceneObject* add = addArtifactBtn.TryGet()) add->SetAsLastSibling();
  return control;
}

std::vector<ArtifactContainerControl*> ArtifactUITabControl::Cards() const {
  std::vector<ArtifactContainerControl*> cards;
  if (lb::SceneObject* parent = contents.TryGet())
    for (size_t i = 0; i < parent->ChildCount(); ++i)
      if (auto* c = parent->Child(i)->GetComponent<ArtifactContainerControl>()) cards.push_back(c);
  return cards;
}

bool ArtifactUITabControl::IsFreeNext() const {
  return !StaticVariable::HasPlayerPref(kFirstArtifact) || StaticVariable::GetPlayerPref(kFirstArtifact) == 0;
}

void ArtifactUITabControl::CheckArtifact() {
  // The saved pref keeps the tab open even if the current stage is later below the threshold.
  const bool open = links.StageNow() >= DefaultValue::STAGE_ARTIFACT || StaticVariable::HasPlayerPref(kArtifactUnlock);
  if (!open) {
    Show(warnText, true);
    Show(addArtifactBtn, false);
    return;
  }
  if (!StaticVariable::HasPlayerPref(kArtifactUnlock)) StaticVariable::SavePlayerPref(kArtifactUnlock, 1);
  if (!StaticVariable::HasPlayerPref(kFirstArtifact)) StaticVariable::SavePlayerPref(kFirstArtifact, 0);
  const bool free = IsFreeNext();
  Show(firstText, free);
  Show(unlockText, !free);
  if (lb::Image* plate = artifactTextBtn.TryGet()) {
    plate->sprite = btnSprites[free ? 0 : 1];
    plate->Owner().SetActive(!free);
  }
  if (lb::Text* price = crystalAddText.TryGet()) price->Owner().SetActive(!free);
  Show(warnText, false);
  Show(addArtifactBtn, true);
}

void ArtifactUITabControl::SetArtifactBtnState() {
  if (!StaticVariable::HasPlayerPref(kArtifactUnlock) || IsFreeNext()) return;
  crystalOpen = BigNumber(Formulas::CostAddNewArtifact().ToInt());
  enoughCrystalOpen = Crystals() >= crystalOpen;
  if (lb::Text* price = crystalAddText.TryGet()) {
    price->text = crystalOpen.ToString() + DefaultValue::CRYSTAL_ICON;
    price->color = enoughCrystalOpen ? Palette::Text : Palette::Warning;
  }
  if (lb::Image* plate = artifactTextBtn.TryGet()) plate->sprite = btnSprites[enoughCrystalOpen ? 1 : 2];
}

void ArtifactUITabControl::CheckUnLockPrestige() {
  if (links.StageNow() < DefaultValue::STAGE_UNLOCK_PRESTIGE) return;
  if (!StaticVariable::HasPlayerPref(StaticVariable::PRESTIGE)) StaticVariable::SavePlayerPref(StaticVariable::PRESTIGE, 1);
  Show(gobLockPrestigeBtn, false);
  Show(gobTextPrestige, true);
  if (lb::Button* b = prestigeBtn.TryGet())
    if (lb::Graphic* g = b->targetGraphic.TryGet()) g->raycastTarget = true;
  stageListener_.Reset();
}

void ArtifactUITabControl::UnlockNewArtifact() {
  if (IsFreeNext()) {
    // The free first artifact: the flag is set only once it exists.
    if (Unlock()) StaticVariable::SavePlayerPref(kFirstArtifact, 1);
    // Once the flag is 1 these two calls swap the free offer for a price; if Unlock failed it is
    // still unset or 0 and the offer stays.
    CheckArtifact();
    SetArtifactBtnState();
    return;
  }
  if (!enoughCrystalOpen || isOpening) return;
  auto wallet = CoinSystem::Instance();
  // enoughCrystalOpen was worked out at the last refresh, so the wallet is asked again before
  // anything is bought.
  if (!wallet || wallet->crystal < crystalOpen) return;
  // Blocks another paid tap until the routine clears it after kOpeningBlock, even when Unlock
  // gives nothing.
  isOpening = true;
  lb::Ref<ArtifactUITabControl> self(this);
  RoutineUtils::PlayRoutine([self] {
    if (ArtifactUITabControl* t = self.TryGet()) t->isOpening = false;
  }, kOpeningBlock);
  // Charged only once the artifact exists: with no kind left to give,
  // nothing is taken.
  const BigNumber price = crystalOpen;
  if (!Unlock()) return;
  // The copied price is used because a crystal change makes SetArtifactBtnState rewrite
  // crystalOpen.
  wallet->ChangeMoney(Currency::CRYSTAL, BigNumber::ZERO - price);
  SendCrystalSpend("unlock_artifact", price);
}

// Creates the artifact but takes no payment; that is left to UnlockNewArtifact. The card follows
// after kCardDelay, and the routine holds a plain pointer into the save record, so the entity must
// not move or go away in between.
bool ArtifactUITabControl::Unlock() {
  auto manager = ArtifactManager::Instance();
  ArtifactDataEntity* artifact = manager ? manager->AddAtifact() : nullptr;
  if (!artifact) return false;
  isOpened = true;
  lb::Ref<ArtifactUITabControl> self(this);
  RoutineUtils::PlayRoutine([self, artifact] {
    if (ArtifactUITabControl* t = self.TryGet()) t->CreateArtifact(*artifact);
  }, kCardDelay);
  ArtifactManager::PlayCinematic(EffectUIType::UNLOCK);
  return true;
}

void ArtifactUITabControl::OpenPrestige() {
  if (auto popups = BackgroundPopup::Instance()) popups->ShowPopup(PopupType::PRESTIGE_POPUP);
}
