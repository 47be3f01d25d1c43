/*
 * Draws the skill tree of the session's hero, spends skill points and plays the lights that go
 * with them. SetupSkillUI copies the hero's levels into skillLevel, and presses, popups and lights
 * work from that copy. A press raises a skill at once when the toggle is on, or opens the detail
 * popup; both ways end in SetDataWhenUpLevelSkill, which writes the levels back and takes the
 * point. The first level of a passive also starts parallel routines for the lights, the icon's
 * fade from grey and a counter that holds back hero changes. Index 0 is the active skill, 1 to 3
 * are the inner passives and 4 to 6 the outer ones.
 */
#include "game/heroes/detail/skill_tree_ui.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/skills/skill_tree.h"
#include "game/core/balance/default_value.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/session/game_session.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/heroes/detail/hero_detail_ui.h"

namespace {
// Counts the unlock animations still running. It sits in the session so that
// HeroDetailUI::ChangeHero can ask through a static call without a control at hand.
struct SkillTreeScreenState {
  int countUpdateSkill = 0;
};

// Seconds until the icon starts to lose its grey, not the length of the light show. With the
// hexagon already lit, an inner unlock takes 1 s of triangles, 0.5 s of circle and 0.5 s of lines,
// so 2.25 s falls in the middle of the border's fill.
constexpr float kInnerUnlock = 2.25f;
constexpr float kOuterUnlock = 1.25f;
constexpr float kFadeTime = 0.5f;
// Added to the unlock time before a hero change is allowed again. It outlasts the 0.5 s fade: an
// inner unlock ends its fade at 2.75 s and releases the counter at 3.05 s.
constexpr float kLineDoneAfter = 0.8f;

void SetFill(const lb::Ref<lb::Image>& img, float amount) {
  if (lb::Image* i = img.TryGet()) i->fillAmount = amount;
}

lb::Tween FillTo(const lb::Ref<lb::Image>& img, float amount, float duration) {
  return lb::UiTween::FillAmount(img.TryGet(), amount, duration);
}

// The tween is tied to the image as its target, while both lambdas share ownership of the
// material, so the material stays alive as long as the tween holds them.
void TweenMaterial(lb::Image* target, const std::shared_ptr<lb::Material>& mat, float to, float duration) {
  if (!target || !mat) return;
  lb::Tween::To<float>(
      lb::Ref<lb::Object>(target), [mat] { return mat->GetFloat("_EffectAmount", 1); },
      [mat](float v) { mat->SetFloat("_EffectAmount", v); }, to, duration);
}
}  // namespace

// ---- Triangles -------------------------------------------------------------------

void TriangleControl::DontShowTriangles() {
  for (auto& t : triangles)
    if (lb::Image* i = t.TryGet()) i->color = DefaultValue::HIDE_COLOR;
}

void TriangleControl::ShowTriangle(int index) {
  // Takes an inner passive's index, 1 to 3. Others are dropped here because Flash uses the index
  // to look up its tables.
  if (index < 1 || index > 3) return;
  StartRoutine(Flash(index));
}

lb::Routine TriangleControl::Flash(int index) {
  // Per inner passive: the pairs lit in turn, the tween and the last wait.
  static constexpr int kPairs[3][3][2] = {{{3, 4}, {2, 5}, {0, 1}}, {{1, 2}, {0, 3}, {4, 5}}, {{0, 5}, {1, 4}, {2, 3}}};
  static constexpr float kTween[3] = {0.4f, 0.5f, 0.5f};
  static constexpr float kLastWait[3] = {2.5f, 3, 3};
  const int p = index - 1;
  // Each step lights two of the six triangles and leaves the earlier pairs lit. For index 1 the
  // pairs 3 and 4, 2 and 5, 0 and 1 start 0.25 s apart, and the full figure holds for 2.5 s before
  // all six fade out over 1 s.
  for (int step = 0; step < 3; ++step) {
    for (int k : kPairs[p][step])
      lb::UiTween::Color(triangles[static_cast<size_t>(k)].TryGet(), lb::Color::White(), kTween[p]);
    co_await WaitForSecondCache::GetWFSCache(step < 2 ? 0.25f : kLastWait[p]);
  }
  for (auto& t : triangles) lb::UiTween::Color(t.TryGet(), DefaultValue::HIDE_COLOR, 1);
}

// ---- Lights ------------------------------------------------------------------------

void SkillTreeEffectUI::OnShow() {
  // A flash cut off by the tab closing leaves no triangle lit.
  if (TriangleControl* t = triangles.TryGet()) t->DontShowTriangles();
  // A spin cut off by hiding would otherwise leave the group tilted and half faded, so angle,
  // alpha and both counters go back to their rest values.
  isRotate = false;
  counter = timer = 0;
  if (lb::CanvasGroup* g = skillGroup.TryGet()) {
    g->Owner().SetLocalRotation(0);
    g->alpha = 1;
  }
}

// Only sets flags; OnFixedUpdate does the turning. A call during a spin can change its direction
// but does not restart the timer, so the spin is not prolonged.
void SkillTreeEffectUI::ChangeHeroEff(int dir) {
  isRotate = true;
  isRight = dir == 1;
}

void SkillTreeEffectUI::OnFixedUpdate() {
  if (!isRotate) return;
  lb::CanvasGroup* g = skillGroup.TryGet();
  if (!g) return;
  // Ends after more than a full turn or after 0.5 s, whichever comes first. The angle is set to
  // exactly 0 so that the summed steps leave no tilt.
  if (counter > 360 || timer >= 0.5f) {
    isRotate = false;
    g->Owner().SetLocalRotation(0);
    counter = timer = 0;
    g->alpha = 1;
    return;
  }
  timer += lb::Time::FixedDeltaTime();
  // Alpha changes per fixed step, not per second, so the fade's speed follows the step length. At
  // 0.02 s a step it drops from 1 to 0.2 in about 0.16 s and rises again after 0.3 s, which keeps
  // the tree dim when HeroDetailUI swaps the hero at 0.2 s.
  if (timer < 0.25f && g->alpha > 0.2f) g->alpha -= 0.1f;
  if (timer > 0.3f && g->alpha < 1) g->alpha = std::min(1.0f, g->alpha + 0.075f);
  g->Owner().SetLocalRotation(g->Owner().LocalRotation() + (isRight ? speedRotate : -speedRotate));
  counter += speedRotate;
}

// Whether the hexagon is lit is read from its alpha, not from a flag, so HIDE_COLOR has to carry
// an alpha of 0. An unbound border counts as not hidden, and callers then skip the lighting.
bool SkillTreeEffectUI::HexHidden() const {
  const lb::Image* hex = hexagonBorder.TryGet();
  return hex && hex->color.a <= 0;
}

void SkillTreeEffectUI::HideHexBorder() {
  if (lb::Image* hex = hexagonBorder.TryGet()) hex->color = DefaultValue::HIDE_COLOR;
}

// Maps a skill to its lights: 1 to 3 have a circle and lines, 4 to 6 a single line, and all six a
// border. Index 5 fills sub_light_skill[1] and lightBorders[4]. Index 0 has nothing to fill and is
// ignored.
void SkillTreeEffectUI::Fill(int index, float amount) {
  if (index < 1 || index > 6) return;
  if (index <= 3) {
    LightSkill& l = light_skill[static_cast<size_t>(index - 1)];
    SetFill(l.circle, amount);
    for (auto& line : l.lights) SetFill(line, amount);
  } else {
    SetFill(sub_light_skill[static_cast<size_t>(index - 4)], amount);
  }
  SetFill(lightBorders[static_cast<size_t>(index - 1)], amount);
}

// Shows the lit state at once, for a skill learned earlier; OpenSkill is the animated way.
// Whichever learned skill comes first also turns the hexagon on.
void SkillTreeEffectUI::SetLightSkill(int index) {
  if (HexHidden())
    if (lb::Image* hex = hexagonBorder.TryGet()) hex->color = lb::Color::White();
  Fill(index, 1);
}

void SkillTreeEffectUI::SetDontShowLightSkill(int index) { Fill(index, 0); }

// Returns how long the caller should keep the icon grey, while the light routine itself runs on
// for a little longer. An index without lights starts nothing and returns 0.
float SkillTreeEffectUI::OpenSkill(int index) {
  if (index >= 1 && index <= 3) {
    StartRoutine(ShowLightSkill(index));
    return kInnerUnlock;
  }
  if (index >= 4 && index <= 6) {
    StartRoutine(ShowSubSkill(index));
    return kOuterUnlock;
  }
  return 0;
}

lb::Routine SkillTreeEffectUI::ShowLightSkill(int index) {
  if (TriangleControl* t = triangles.TryGet()) t->ShowTriangle(index);
  co_await WaitForSecondCache::GetWFSCache(1);
  // Runs only when the hexagon is still dark. The 0.2 s fade and the two blinks of 0.1 s make that
  // unlock's lights 0.4 s longer than one that finds it lit.
  if (HexHidden()) {
    lb::Image* hex = hexagonBorder.TryGet();
    lb::UiTween::Color(hex, lb::Color::White(), 0.2f);
    co_await WaitForSecondCache::GetWFSCache(0.2f);
    for (int blink = 0; blink < 2; ++blink) {
      // The ref is resolved again after each wait, because the image may be gone by the time the
      // routine resumes.
      if (lb::Image* h = hexagonBorder.TryGet()) h->color = DefaultValue::HIDE_COLOR;
      co_await WaitForSecondCache::GetWFSCache(0.05f);
      if (lb::Image* h = hexagonBorder.TryGet()) h->color = lb::Color::White();
      co_await WaitForSecondCache::GetWFSCache(0.05f);
    }
  }
  LightSkill& l = light_skill[static_cast<size_t>(index - 1)];
  FillTo(l.circle, 1, 0.5f);
  co_await WaitForSecondCache::GetWFSCache(0.5f);
  for (auto& line : l.lights) FillTo(line, 1, 0.5f);
  co_await WaitForSecondCache::GetWFSCache(0.5f);
  FillTo(lightBorders[static_cast<size_t>(index - 1)], 1, 0.5f);
  co_await WaitForSecondCache::GetWFSCache(0.5f);
  ShowEffect(index);
}

lb::Routine SkillTreeEffectUI::ShowSubSkill(int index) {
  // Fills over the same time that OpenSkill returns, so the border light and the icon's fade start
  // together when the line arrives.
  FillTo(sub_light_skill[static_cast<size_t>(index - 4)], 1, kOuterUnlock);
  co_await WaitForSecondCache::GetWFSCache(kOuterUnlock);
  FillTo(lightBorders[static_cast<size_t>(index - 1)], 1, 0.5f);
  co_await WaitForSecondCache::GetWFSCache(0.5f);
  ShowEffect(index);
}

// Index 0 bursts at the central hexagon and 1 to 6 at that skill's border; a higher index does
// nothing. Callers pass no negative index.
void SkillTreeEffectUI::ShowEffect(int index) {
  if (!eff) return;
  const lb::Image* at = index == 0   ? hexagonBorder.TryGet()
                        : index <= 6 ? lightBorders[static_cast<size_t>(index - 1)].TryGet()
                                     : nullptr;
  if (!at) return;
  lb::SceneObject* burst = eff->Instantiate(&Owner());
  burst->SetPosition(at->Owner().Position());
  burst->SetLocalRotation(0);
}

// ---- The detail popup -----------------------------------------------------------------

void SkillDetailPopup::SetupSkill(const std::string& skillName, const std::string& icon, const std::string& detailSkill,
                                  BtnType btnType, Action eventBtn) {
  style_ = btnType;
  if (lb::SceneObject* s = skillObj.TryGet()) s->SetActive(true);
  if (lb::Text* t = _skillName.TryGet()) t->SetText(skillName);
  if (lb::Image* i = _skillIcon.TryGet()) i->sprite = icon;
  if (lb::Text* t = _detailSkill.TryGet()) t->SetText(detailSkill);
  lb::Button* b = button.TryGet();
  if (!b) return;
  // The button's old listeners go first; otherwise one press would also run the raise set up for a
  // skill shown earlier.
  b->onClick.RemoveAllListeners();
  // Indexed by the enum's value, so the entries of btnContainers have to stay in the order of
  // BtnType.
  const ButtonContainer& look = btnContainers[static_cast<size_t>(btnType)];
  if (lb::Image* face = borderBtn.TryGet()) face->sprite = look.borderImg;
  if (lb::Text* t = textBtn.TryGet()) {
    t->SetText(btnType == BtnType::CAN_UPGRADE ? DefaultValue::UPGRADE_TEXT : look.textBtn);
    t->color = look.textColor;
  }
  // The other styles drop eventBtn even when one is given. ShowSkillDetailPopup relies on this,
  // since it passes the raise action whatever the style.
  if (btnType == BtnType::CAN_UPGRADE && eventBtn) b->onClick.AddListener(std::move(eventBtn));
  // The button always closes the popup, after the raise when there is one.
  b->onClick.AddListener(static_cast<PopupUIComponent*>(this), &PopupUIComponent::TurnoffPopup);
}

// ---- The tab ----------------------------------------------------------------------------

int& SkillTreeUIControl::countUpdateSkill() {
  return GameSession::Current().Get<SkillTreeScreenState>().countUpdateSkill;
}

void SkillTreeUIControl::OnCreate() { MakeMaterials(); }

// The screen may be filled before its first showing, so either comes first.
void SkillTreeUIControl::MakeMaterials() {
  // The first material doubles as the mark that the set has been built, so a second call changes
  // nothing.
  if (mats[0]) return;
  // mats[0] is the grey shared by all locked icons and stays at full effect. The others are lent
  // out one to a running fade, so fading one icon does not colour the rest.
  mats[0] = std::make_shared<lb::Material>(lb::DrawMode::GreyScale, "SkillGrey");
  mats[0]->SetFloat("_EffectAmount", 1);
  for (size_t i = 1; i < mats.size(); ++i)
    mats[i] = std::make_shared<lb::Material>(lb::DrawMode::GreyScale, "SkillUnlock" + std::to_string(i));
  ResetGrayscaleMat();
}

// Unlocks still running stop with the tab: their fade materials are free
// again (the next set-up gives every icon its look anew).
void SkillTreeUIControl::OnHide() {
  upgrades.fill(false);
  countUpdateSkill() = 0;
  stateMats.fill(true);
}

Hero* SkillTreeUIControl::CurrentHero() const { return HeroDetailUI::heroCurrent().TryGet(); }

// The top is the smaller of kMaxLevel and the skill's number of parameter entries, so a skill with
// fewer entries stops earlier. With no hero, tree or skill it is kMaxLevel.
int SkillTreeUIControl::MaxLevel(int index) const {
  Hero* hero = CurrentHero();
  SkillTree* tree = hero ? hero->skillTree.TryGet() : nullptr;
  const Skill* skill = tree ? tree->GetSkillDataByIndex(index) : nullptr;
  return skill ? std::min(static_cast<int>(skill->GetParams().size()), SkillTree::kMaxLevel) : SkillTree::kMaxLevel;
}

void SkillTreeUIControl::SetupSkillUI(const std::vector<std::string>& icons) {
  MakeMaterials();
  countUpdateSkill() = 0;
  Hero* hero = CurrentHero();
  SkillTree* tree = hero ? hero->skillTree.TryGet() : nullptr;
  if (!tree) return;
  const std::vector<int> levels = tree->GetSkillTree();
  // A tree that returns fewer levels than there are slots gives 0 for the rest, so no level of the
  // previous hero is carried over.
  for (int i = 0; i < kSkills; ++i)
    skillLevel[static_cast<size_t>(i)] = i < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(i)] : 0;
  SetSkillpoint(hero->GetSkillPoint());
  for (int i = 0; i < kSkills; ++i) {
    const size_t k = static_cast<size_t>(i);
    if (lb::Image* icon = skillIcons[k].TryGet()) {
      icon->sprite = k < icons.size() ? icons[k] : std::string();
      icon->material = nullptr;
    }
    if (lb::Text* t = textLevelMaxSkills[k].TryGet()) t->SetText("/" + std::to_string(MaxLevel(i)));
    if (lb::Text* t = textLevelSkills[k].TryGet()) t->SetText(std::to_string(skillLevel[k]));
  }
  ResetGrayscaleMat();
  SkillTreeEffectUI* fx = skillTreeEffectUI.TryGet();
  // Put out before the loop, because SetLightSkill turns it on for a learned passive. A hero with
  // none keeps it dark.
  if (fx) fx->HideHexBorder();
  // Starts at 1: the active skill has no lights of its own and keeps its coloured icon even at
  // level 0.
  for (int i = 1; i < kSkills; ++i) {
    lb::Image* icon = skillIcons[static_cast<size_t>(i)].TryGet();
    if (skillLevel[static_cast<size_t>(i)] == 0) {
      if (fx) fx->SetDontShowLightSkill(i);
      if (icon) icon->material = mats[0];
    } else {
      if (fx) fx->SetLightSkill(i);
      if (icon) icon->material = nullptr;
    }
  }
}

void SkillTreeUIControl::ChangeHeroEffect(int dir) {
  if (SkillTreeEffectUI* fx = skillTreeEffectUI.TryGet()) fx->ChangeHeroEff(dir);
}

// Updates the copy that ShowSkillDetailPopup reads for its button style. The hero's own count is
// changed elsewhere, so this has to follow DecreaseSkillPoint.
void SkillTreeUIControl::SetSkillpoint(int point) {
  skillPoint = point;
  if (lb::Text* t = skillPointText.TryGet()) t->SetText(std::to_string(point));
}

void SkillTreeUIControl::PressSkillUIEvent(int index) {
  if (index < 0 || index >= kSkills) return;
  Hero* hero = CurrentHero();
  if (!hero || !hero->skillTree) return;
  const size_t k = static_cast<size_t>(index);
  // The Summoner's sixth passive needs its second at the top.
  if (index == 6 && hero->Kind() == HeroName::SUMMONER && skillLevel[2] < SkillTree::kMaxLevel) {
    ShowSkillDetailPopupSpecal();
    return;
  }
  // With the toggle off or unbound, a press only opens the popup and no point is spent without a
  // second press.
  if (!toggle || !toggle->IsTurnOn) {
    ShowSkillDetailPopup(index);
    return;
  }
  const bool canRaise = skillLevel[k] < MaxLevel(index) && hero->GetSkillPoint() > 0;
  // The active skill has no unlock lights and no inner passive to wait for, so it shows its burst
  // and goes straight to the data step.
  if (index == 0) {
    if (canRaise) {
      if (SkillTreeEffectUI* fx = skillTreeEffectUI.TryGet()) fx->ShowEffect(0);
      SetDataWhenUpLevelSkill(0);
    } else {
      ShowSkillDetailPopup(0);
    }
    return;
  }
  if (canRaise && !NeedsInner(index)) {
    // Passive 4 waits for 1, 5 for 2 and 6 for 3. DrawLightToSkill sets the flag at index - 1 for
    // the inner one, so a press on 5 reads upgrades[1], which passive 2 had set.
    if (index >= 4 && upgrades[static_cast<size_t>(index - 4)]) return;  // the inner one still lights up
    UpLevelSkill(index);
    return;
  }
  ShowSkillDetailPopup(index);
}

void SkillTreeUIControl::UpLevelSkill(int index) {
  if (index < 0 || index >= kSkills) return;
  // Read before the data step raises it: going from 0 to 1 plays the whole unlock, while later
  // levels show only a burst.
  const int level = skillLevel[static_cast<size_t>(index)];
  if (level == 0 && index > 0)
    DrawLightToSkill(index);
  else if (level < MaxLevel(index))
    if (SkillTreeEffectUI* fx = skillTreeEffectUI.TryGet()) fx->ShowEffect(index);
  // The point is spent now and not when the lights end, so closing the tab halfway cuts off only
  // the animation.
  SetDataWhenUpLevelSkill(index);
}

void SkillTreeUIControl::SetDataWhenUpLevelSkill(int index) {
  Hero* hero = CurrentHero();
  SkillTree* tree = hero ? hero->skillTree.TryGet() : nullptr;
  if (!tree || index < 0 || index >= kSkills) return;
  const size_t k = static_cast<size_t>(index);
  // Never past the budget: a point must be there, and the level below its top.
  if (hero->GetSkillPoint() <= 0 || skillLevel[k] >= MaxLevel(index)) return;
  skillLevel[k] += 1;
  // Written once, when the first point is spent; later raises find the key and leave it alone.
  if (!StaticVariable::HasPlayerPref(SKILL_POINT_PREF)) StaticVariable::SavePlayerPref(SKILL_POINT_PREF, 1);
  // The whole set of levels goes to the tree before the switch below runs, so the upgraded passive
  // finds its new level already stored.
  tree->SetupSkillTree(std::vector<int>(skillLevel.begin(), skillLevel.end()));
  hero->DecreaseSkillPoint();
  if (lb::Text* t = textLevelSkills[k].TryGet()) t->SetText(std::to_string(skillLevel[k]));
  // Reads the hero's count after the decrease, so the label, the skillPoint copy and the badge
  // agree.
  SetSkillpoint(hero->GetSkillPoint());
  if (HeroDetailUI* d = heroDetailUI.TryGet()) d->UpdateSkillPointNoti();
  switch (index) {
    case 1: tree->UsingPassiveSkill1(TypeUsing::UPGRADE); break;
    case 2: tree->UsingPassiveSkill2(TypeUsing::UPGRADE); break;
    case 3: tree->UsingPassiveSkill3(TypeUsing::UPGRADE); break;
    case 4: tree->UsingPassiveSkill4(TypeUsing::UPGRADE); break;
    case 5: tree->UsingPassiveSkill5(TypeUsing::UPGRADE); break;
    case 6: tree->UsingPassiveSkill6(TypeUsing::UPGRADE); break;
    default: break;  // the active skill reads its level when cast
  }
}

void SkillTreeUIControl::DrawLightToSkill(int skillIndex) {
  if (skillIndex < 1 || skillIndex >= kSkills) return;
  // Taken back by WhenDrawLineDone, or cleared by OnHide or SetupSkillUI. A count left above 0
  // would keep HeroDetailUI::ChangeHero refusing.
  countUpdateSkill() += 1;
  // Only inner passives are flagged, as the outer passive behind each has to wait until its fade
  // is over.
  if (skillIndex <= 3) upgrades[static_cast<size_t>(skillIndex - 1)] = true;
  SkillTreeEffectUI* fx = skillTreeEffectUI.TryGet();
  // Without an effect component the same times are used, so the fade and the hold on hero changes
  // keep their length.
  const float delay = fx ? fx->OpenSkill(skillIndex) : (skillIndex <= 3 ? kInnerUnlock : kOuterUnlock);
  StartRoutine(UnlockFade(skillIndex, GetGrayscaleMat(), delay));
  StartRoutine(WhenDrawLineDone(delay + kLineDoneAfter));
}

lb::Routine SkillTreeUIControl::UnlockFade(int skillIndex, int mat, float delay) {
  lb::Image* icon = skillIcons[static_cast<size_t>(skillIndex)].TryGet();
  // A mat of -1 means that no fade material was free: the routine then leaves the icon's material
  // alone but still waits, so the inner flag is cleared on time. Slot 0 maps to mats[1], because
  // mats[0] is the shared grey.
  std::shared_ptr<lb::Material> m = mat >= 0 ? mats[static_cast<size_t>(mat + 1)] : nullptr;
  if (icon && m) {
    m->SetFloat("_EffectAmount", 1);
    icon->material = m;
  }
  co_await WaitForSecondCache::GetWFSCache(delay);
  if (m) TweenMaterial(skillIcons[static_cast<size_t>(skillIndex)].TryGet(), m, 0, kFadeTime);
  co_await WaitForSecondCache::GetWFSCache(kFadeTime);
  if (skillIndex <= 3) upgrades[static_cast<size_t>(skillIndex - 1)] = false;
  // The effect goes back to 1 so that the next unlock starts fully grey. The icon has to let go of
  // the material as well, or it would turn grey again together with the next icon that borrows it.
  if (m) {
    m->SetFloat("_EffectAmount", 1);
    stateMats[static_cast<size_t>(mat)] = true;
    if (lb::Image* i = skillIcons[static_cast<size_t>(skillIndex)].TryGet()) i->material = nullptr;
  }
}

lb::Routine SkillTreeUIControl::WhenDrawLineDone(float timer) {
  co_await WaitForSecondCache::GetWFSCache(timer);
  // SetupSkillUI can set the count to 0 while this routine still waits; the clamp keeps the late
  // decrement from taking it below zero.
  countUpdateSkill() = std::max(0, countUpdateSkill() - 1);
}

// Claims a free fade material by clearing its flag, where true means free. The claim ends when
// UnlockFade finishes or the tab is hidden; -1 says that all are in use.
int SkillTreeUIControl::GetGrayscaleMat() {
  for (size_t i = 0; i < stateMats.size(); ++i)
    if (stateMats[i]) {
      stateMats[i] = false;
      return static_cast<int>(i);
    }
  return -1;
}

void SkillTreeUIControl::ResetGrayscaleMat() {
  for (size_t i = 1; i < mats.size(); ++i)
    if (mats[i]) mats[i]->SetFloat("_EffectAmount", 1);
}

// ---- Detail popups --------------------------------------------------------------------------

namespace {
SkillDetailPopup* OpenDetailPopup() {
  lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
  return popups ? popups->ShowPopup<SkillDetailPopup>(PopupType::SKILLDETAIL_POPUP) : nullptr;
}
}  // namespace

void SkillTreeUIControl::ShowSkillDetailPopup(int index) {
  Hero* hero = CurrentHero();
  SkillTree* tree = hero ? hero->skillTree.TryGet() : nullptr;
  if (!tree || index < 0 || index >= kSkills) return;
  // Cleared at each opening and set by the first press on the button, so one opening raises the
  // skill at most once.
  isUpgradeSkill = false;
  SkillDetailPopup* popup = OpenDetailPopup();
  if (!popup) return;
  using B = SkillDetailPopup::BtnType;
  B style = B::CAN_UPGRADE;
  // The top level is tested before the shortage, so a finished skill shows the maximum look even
  // when no points are left.
  if (skillLevel[static_cast<size_t>(index)] >= MaxLevel(index))
    style = B::MAX_UPGRADE;
  else if (skillPoint <= 0 || NeedsInner(index))
    style = B::NOT_ENOUGH_REQ;
  const Skill* skill = tree->GetSkillDataByIndex(index);
  // The popup can outlast this control, so its action holds a ref and does nothing once the
  // control is gone.
  lb::Ref<SkillTreeUIControl> self(this);
  popup->SetupSkill(skill ? skill->GetNameText() : "", skill ? skill->GetIconName() : "",
                    skill ? skill->GetDescription() : "", style, [self, index] {
                      SkillTreeUIControl* s = self.TryGet();
                      if (!s || s->isUpgradeSkill) return;
                      s->isUpgradeSkill = true;
                      s->UpLevelSkill(index);
                    });
}

void SkillTreeUIControl::ShowSkillDetailPopupSpecal() {
  Hero* hero = CurrentHero();
  SkillTree* tree = hero ? hero->skillTree.TryGet() : nullptr;
  // Opened only once a tree is found, so no unfilled popup appears.
  SkillDetailPopup* popup = tree ? OpenDetailPopup() : nullptr;
  if (!popup) return;
  const Skill* skill = tree->GetSkillDataByIndex(6);
  // Given no action and the style for a missing requirement, so the button only closes the popup
  // and no point can be spent from it.
  popup->SetupSkill(skill ? skill->GetNameText() : "", skill ? skill->GetIconName() : "",
                    skill ? skill->GetDescription() : "", SkillDetailPopup::BtnType::NOT_ENOUGH_REQ, nullptr);
}
