/*
 * Draws the quest and achievement rows from the saved records and passes their claim presses to
 * the managers. A daily page reload sorts and saves the record, then hands quest i to row i, so a
 * row may show a different quest after each reload. An achievement row stays with one kind and
 * steps through its three tiers, showing the first unclaimed one. Titles, targets and rewards come
 * from the static tables, progress and status from the records. Both pages show their red dot
 * through a canvas group's alpha.
 */
#include "game/goals/quest_window/quest_pages.h"

#include <algorithm>

#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/goals/archiment_manager.h"
#include "game/goals/goals_common.h"
#include "game/goals/quest_manager.h"

namespace {
void SetActive(const lb::Ref<lb::SceneObject>& o, bool on) {
  if (lb::SceneObject* s = o.TryGet()) s->SetActive(on);
}
void SetText(const lb::Ref<lb::Text>& t, const std::string& value) {
  if (lb::Text* text = t.TryGet()) text->SetText(value);
}
// Progress 3 of 5 fills 0.6 and 7 of 5 is clamped to 1. A target of 0 or less gives a full bar and
// avoids the division.
void SetFill(const lb::Ref<lb::Image>& bar, int progress, int target) {
  if (lb::Image* image = bar.TryGet())
    image->fillAmount = target > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f)
                                   : 1.0f;
}
// The paper's first child: the stamp of a finished quest.
void SetPaperStamp(const lb::Ref<lb::RawImage>& paper, bool on) {
  // A paper without children has no stamp to switch and is left alone.
  if (lb::RawImage* p = paper.TryGet())
    if (lb::SceneObject* stamp = p->Owner().ChildCount() > 0 ? p->Owner().Child(0) : nullptr) stamp->SetActive(on);
}
void ShowClaimChildren(const lb::Ref<lb::Button>& btn) {
  if (lb::Button* b = btn.TryGet())
    for (size_t i = 0; i < b->Owner().ChildCount(); ++i) b->Owner().Child(i)->SetActive(true);
}
// The manager's own table comes first, so rows show the same targets the manager counts against;
// the registered asset serves scenes where the manager has none yet.
const DailyQuestStatic* QuestData() {
  lb::Ref<QuestManager> quests = QuestManager::Instance();
  if (quests && quests->staticDailyQuestData) return quests->staticDailyQuestData.get();
  // The registered asset lives as long as the engine's assets.
  return DailyQuestStatic::Find().get();
}
const ArchimentDataStatic* ArchimentData_() {
  lb::Ref<ArchimentManager> archiments = ArchimentManager::Instance();
  if (archiments && archiments->archimentDataStatic) return archiments->archimentDataStatic.get();
  return ArchimentDataStatic::Find().get();
}
}  // namespace

// ---- Daily quests -------------------------------------------------------------

void DailyQuestComponentControll::SetStaticValue(const DailyQuestRuntime& quest) {
  questId = quest.id;
  const DailyQuestStatic* data = QuestData();
  const DailyQuestData* row = data ? data->GetDailyQuestById(quest.id) : nullptr;
  // On a fresh row questTarget then stays 0, which makes ReLoadQuestInfor try the lookup again
  // next time.
  if (!row) return;
  questReward = BigNumber(row->reward);
  questTarget = row->targetValue;
  SetText(txtTitle, row->title);
  currency = row->currencyReward;
  rewardCurrency = row->RewardSpriteIndex();
  SetText(txtReward, row->RewardText());
}

void DailyQuestComponentControll::ReLoadQuestInfor(const DailyQuestRuntime& quest) {
  // The static values are loaded only when the row gets another quest, as sorting can cause, or
  // has no target yet. Other redraws touch just the status and progress parts.
  if (quest.id != questId || questTarget == 0) SetStaticValue(quest);
  lb::Button* claim = btnClaim.TryGet();
  auto setClaimFace = [&](int face) {
    if (!claim) return;
    // The row may have shown a claimed quest before, which hides the button, so it is switched on
    // again here.
    claim->Owner().SetActive(true);
    if (auto* image = claim->Owner().GetComponent<lb::Image>()) image->sprite = spriteButton[static_cast<size_t>(face)];
  };
  auto setPaper = [&](int look) {
    if (lb::RawImage* paper = imgQuestPaper.TryGet()) paper->texture = spriteQuestPaper[static_cast<size_t>(look)];
    SetPaperStamp(imgQuestPaper, look == 0);
  };
  // Cleared for every status first; only the claimed branch turns it back on.
  SetActive(gobQuestDone, false);
  if (quest.status == DailyQuestRuntime::kClaimed) {
    setPaper(0);
    SetActive(gobQuestDone, true);
    if (claim) claim->Owner().SetActive(false);
    SetActive(imageOverlay, true);
  } else if (quest.status == DailyQuestRuntime::kClaimable) {
    SetActive(imageOverlay, false);
    setClaimFace(0);
    setPaper(0);
    ShowClaimChildren(btnClaim);
  } else {
    SetActive(imageOverlay, false);
    setClaimFace(1);
    setPaper(1);
    ShowClaimChildren(btnClaim);
  }
  SetFill(imgProgressing, quest.progress, questTarget);
  SetText(txtProcessing, std::to_string(quest.progress) + "/" + std::to_string(questTarget));
}

void DailyQuestComponentControll::Claim() {
  lb::Ref<QuestManager> quests = QuestManager::Instance();
  // The status is read from the record at the time of the press, not from what the row last drew.
  const DailyQuestRuntime* quest = RuntimeStorage::dailyQuestRuntime().Get(questId);
  if (!quests || !quest || quest->status != DailyQuestRuntime::kClaimable) {
    // ClaimQuest plays the sound itself, so it is played here only when that call is not made.
    // Each press sounds once.
    goals_detail::PlayClaimSound();
    return;
  }
  quests->ClaimQuest(questId, questReward);
}

void QuestTabComponentDefault::ShowTab() {
  Owner().SetActive(true);
  // Starts invisible so that FadeIn can raise the alpha from 0.
  if (lb::CanvasGroup* g = canvasGroup.TryGet()) g->alpha = 0;
  StartRoutine(FadeIn());
}

void QuestTabComponentDefault::HideTab() {
  Owner().SetActive(false);
  if (lb::CanvasGroup* g = canvasGroup.TryGet()) g->alpha = 0;
}

lb::Routine QuestTabComponentDefault::FadeIn() {
  // The group is fetched again on every pass, so the fade ends quietly if it disappears between
  // frames. At 0.1 a frame the page is opaque after about ten frames, so the duration depends on
  // the frame rate.
  while (lb::CanvasGroup* g = canvasGroup.TryGet()) {
    if (g->alpha >= 1) break;
    g->alpha = std::min(1.0f, g->alpha + 0.1f);
    co_await lb::NextFrame();
  }
}

void QuestTabComponentDefault::OnShow() { ReloadAllDailyQuest(); }

void QuestTabComponentDefault::ReloadAllDailyQuest() {
  PersistentUserQuestDataRuntime& record = RuntimeStorage::dailyQuestRuntime();
  // Works on a copy because the record is cleared before the sorted quests are added back.
  std::vector<DailyQuestRuntime> quests;
  for (const DailyQuestRuntime& q : record.listDailyQuestRuntime) quests.push_back(q);
  // The stable sort keeps the order within a status: running A, claimable B, running C becomes B,
  // A, C. Without it, equal quests could swap rows between reloads.
  std::stable_sort(quests.begin(), quests.end(),
                   [](const DailyQuestRuntime& a, const DailyQuestRuntime& b) { return a.status < b.status; });
  record.ClearAllQuest();
  for (const DailyQuestRuntime& q : quests) record.Add(q);
  RuntimeStorage::SaveDataUserQuest();
  for (size_t i = 0; i < DailyQuestsComponent.size(); ++i) {
    DailyQuestComponentControll* row = DailyQuestsComponent[i].TryGet();
    if (!row) continue;
    // Rows beyond the end of the list are hidden: with seven quests and eight rows, the last one
    // goes off.
    row->Owner().SetActive(i < quests.size());
    if (i < quests.size()) row->ReLoadQuestInfor(quests[i]);
  }
  // This only ever turns the dot on; turning it off is left to callers of PushRedDotNoti.
  for (const DailyQuestRuntime& q : quests)
    if (q.status == DailyQuestRuntime::kClaimable) PushRedDotNoti(true);
}

void QuestTabComponentDefault::PushRedDotNoti(bool on) {
  lb::CanvasGroup* dot = gobRedDot.TryGet();
  if (!dot) return;
  // Ignored only while the feature is locked: once unlocked the next push shows it.
  if (on && !StaticVariable::HasPlayerPref(StaticVariable::DAILYQUEST)) return;
  dot->alpha = on ? 1.0f : 0.0f;
}

bool QuestTabComponentDefault::DotShown() const {
  const lb::CanvasGroup* dot = gobRedDot.TryGet();
  return dot && dot->alpha > 0;
}

// ---- Achievements ---------------------------------------------------------------

namespace {
// The order matters: archimentUsers[i] holds the state of kTiers[i], and LoadArchiment takes the
// tiers from lowest to highest.
constexpr ArchimentLevel kTiers[] = {ArchimentLevel::first, ArchimentLevel::second, ArchimentLevel::max};
}

void ArchimentComponentControll::OnStart() { Reload(); }

void ArchimentComponentControll::Reload() {
  const ArchimentUserDataRuntime* record = ArchimentStorage::archimentUserDataRuntime().get();
  if (!record) return;
  // Slot 0 decides the kind once it holds one, otherwise the row's own archimentType does. It is
  // read before the loop, which overwrites slot 0.
  const ArchimentType kind = archimentUsers[0].archimentType != ArchimentType::NONE ? archimentUsers[0].archimentType
                                                                                   : archimentType;
  for (size_t i = 0; i < 3; ++i) archimentUsers[i] = record->GetArchimentById({kind, kTiers[i]});
  archimentType = kind;
  LoadArchiment();
}

void ArchimentComponentControll::LoadArchiment() {
  // The last tier is the fallback, so a fully claimed achievement keeps showing max. With first
  // claimed and second not, shown becomes 1.
  size_t shown = 2;
  if (archimentUsers[0].status != ArchimentUserData::kClaimed) shown = 0;
  else if (archimentUsers[1].status != ArchimentUserData::kClaimed) shown = 1;
  archimentLevel = kTiers[shown];
  UpdateInfo();
}

void ArchimentComponentControll::UpdateInfo() {
  // A hidden row skips the work; ShowTab reloads the rows once the page is active.
  if (!Owner().ActiveInHierarchy()) return;
  const ArchimentDataStatic* data = ArchimentData_();
  const ArchimentData* row = data ? data->GetByType({archimentType, archimentLevel}) : nullptr;
  if (row) {
    SetText(txtTitle, row->title);
    SetText(txtDescription, row->description);
    // The reward is followed by a sprite tag: 50 in GOLD gives "50<sprite=0>", and any other
    // currency uses sprite 3.
    SetText(txtRewardValue, std::to_string(row->rewardValue) + "<sprite=" +
                                std::to_string(row->currencyReward == Currency::GOLD ? 0 : 3) + ">");
    if (lb::RawImage* i = icon.TryGet()) i->texture = row->icon;
    if (lb::RawImage* badge = imgArmorial.TryGet()) badge->texture = row->armorial;
    // Stored before UpdateUI runs, which needs it for the bar and the progress text.
    archimentTarget = row->target;
  }
  UpdateUI();
}

// Reads the saved record rather than the archimentUsers copy, so a progress change can be drawn
// without a Reload. Without a record the tier is drawn with zero progress and status 0.
void ArchimentComponentControll::UpdateUI() {
  const ArchimentUserDataRuntime* record = ArchimentStorage::archimentUserDataRuntime().get();
  const ArchimentUserData state = record ? record->GetArchimentById({archimentType, archimentLevel})
                                         : ArchimentUserData{archimentType, archimentLevel, 0, 0};
  SetFill(imgProgress, state.progress, archimentTarget);
  SetText(txtProgress, std::to_string(state.progress) + "/" + std::to_string(archimentTarget));
  lb::Button* claim = btnClaim.TryGet();
  if (state.status == ArchimentUserData::kClaimed) {
    SetActive(imgTickRewarded, true);
    if (claim) claim->Owner().SetActive(false);
    SetActive(imageOverlay, true);
    // The button is hidden by now, so its picture, size and children need no update.
    return;
  }
  SetActive(imgTickRewarded, false);
  SetActive(imageOverlay, false);
  if (!claim) return;
  const bool claimable = state.status == ArchimentUserData::kClaimable;
  claim->Owner().SetActive(true);
  if (auto* image = claim->Owner().GetComponent<lb::Image>()) image->sprite = spriteClaim[claimable ? 0 : 1];
  lb::RectOf(claim->Owner()).SetSizeDelta(btnClaimNormalSize);
  // Unlike the daily rows, which accept a press while running and answer with the sound, this
  // button is made pressable only when there is something to claim.
  claim->interactable = claimable;
  ShowClaimChildren(btnClaim);
}

void ArchimentComponentControll::Claim() {
  lb::Ref<ArchimentManager> archiments = ArchimentManager::Instance();
  if (!archiments) return;
  // The key is taken before LoadArchiment, which can move archimentLevel on to the next tier.
  const ArchimentTypeAndLevel key{archimentType, archimentLevel};
  const ArchimentUserData state = archiments->ClaimArchiment(key);
  // A returned state of type NONE is not copied, so the row keeps what it had. A claimed state
  // goes into the slot of the shown tier, and LoadArchiment then steps on: claiming first brings
  // up second.
  for (size_t i = 0; i < 3; ++i)
    if (kTiers[i] == archimentLevel && state.archimentType != ArchimentType::NONE) archimentUsers[i] = state;
  LoadArchiment();
}

void ArchimentTabComponentDefault::ShowTab() {
  // Must come before the reloads: UpdateInfo returns early on rows that are not active in the
  // hierarchy.
  Owner().SetActive(true);
  if (lb::CanvasGroup* g = canvasContainer.TryGet()) g->alpha = 1;
  // Reports that arrived while the page was hidden are drawn now.
  for (auto& r : archimentComponentControlls)
    if (ArchimentComponentControll* row = r.TryGet()) row->Reload();
}

void ArchimentTabComponentDefault::HideTab() {
  Owner().SetActive(false);
  if (lb::CanvasGroup* g = canvasContainer.TryGet()) g->alpha = 0;
}

void ArchimentTabComponentDefault::PushDotRedNoti(bool on) {
  lb::CanvasGroup* dot = imageRedDot.TryGet();
  if (!dot) return;
  // Only turning the dot on needs the stored key; turning it off works at any time.
  if (on && !StaticVariable::HasPlayerPref(StaticVariable::ARCHIMENT)) return;
  dot->alpha = on ? 1.0f : 0.0f;
}

void ArchimentTabComponentDefault::UpdateArchimentChangeToUI(ArchimentType type) {
  // UpdateUI redraws the tier already on show; a change of tier goes through LoadArchiment
  // instead.
  for (auto& r : archimentComponentControlls)
    if (ArchimentComponentControll* row = r.TryGet(); row && row->archimentType == type) row->UpdateUI();
}

bool ArchimentTabComponentDefault::DotShown() const {
  const lb::CanvasGroup* dot = imageRedDot.TryGet();
  return dot && dot->alpha > 0;
}
