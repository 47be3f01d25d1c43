/*
 * Fills the line-up popup from the roster and handles its presses. HeroManager holds the truth
 * about who is bought and who fights; the buttons, icons and figures keep just enough to draw
 * themselves and to name their hero. Reload redraws all three views from it, on every opening and
 * after a hero is taken out. Adding a hero closes the popups instead, or shows the hero's card
 * when no slot is free.
 */
#include "game/heroes/lineup/line_up_popup.h"

#include <map>
#include <vector>

#include "game/battle/heroes/hero.h"
#include "game/battle/roster/convert_point.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/heroes/select_hero_popup.h"

namespace {
// Must equal the name the builder gives the button.
constexpr const char* kButtonExit = "ButtonExit";

void SetActive(const lb::Ref<lb::SceneObject>& o, bool on) {
  if (lb::SceneObject* obj = o.TryGet(); obj && obj->ActiveSelf() != on) obj->SetActive(on);
}

HeroManager* Roster() { return HeroManager::Instance().TryGet(); }

// The bought kinds in battle with the slot each stands in: its hero's slot
// on the field, or, while its hero is still on its way, the slot reserved
// for it.
std::map<HeroName, int> FightingSlots(HeroManager& roster) {
  std::map<HeroName, int> out;
  // Walks the bought kinds, so each kind in the result has a record and callers may look it up
  // with at().
  for (const auto& [kind, record] : roster.GetAllHeroBuyed()) {
    if (!roster.CheckHeroBattle(kind)) continue;
    // Stays -1 when neither a hero on the field nor a reservation is found; the kind is then left
    // out.
    int slot = -1;
    if (Hero* hero = roster.GetHeroBattleByID(kind)) slot = hero->slotIndex;
    else if (ConvertPoint* points = roster.convert.TryGet())
      for (size_t i = 0; i < points->heroPos.size(); ++i)
        if (points->heroPos[i].heroName == kind) slot = static_cast<int>(i);
    // The range test lets callers index their slot arrays with the result unchecked.
    if (slot >= 0 && slot < LineUpPopup::kSlots) out[kind] = slot;
  }
  return out;
}

std::string IconOf(HeroManager& roster, HeroName kind, int star) {
  // Without data for the kind the icon name is empty.
  std::shared_ptr<const HeroData> data = roster.GetHeroDataFromHDD(kind);
  return data ? data->GetIconName(star) : std::string();
}
}  // namespace

// ---- A waiting hero -------------------------------------------------------------

void HeroBuyedLineUp::Setup(HeroName name, int level, const std::string& icon, int star) {
  heroName = name;
  if (lb::Text* t = tmpLevel.TryGet()) t->SetText("Lv" + std::to_string(level));
  if (lb::RawImage* i = rawIcon.TryGet()) i->texture = icon;
  if (StarSetup* s = starSetup.TryGet()) s->SetupStar(star);
}

void HeroBuyedLineUp::AddToBattle() {
  HeroManager* roster = Roster();
  if (!roster) return;
  ConvertPoint* points = roster->convert.TryGet();
  // Missing points count as no free slot and lead to the card below.
  if (points && points->CheckSlotFree()) {
    roster->MoveHeroToBattle(heroName);
    if (LineUpPopup* p = popup.TryGet()) p->links.HideAllPopups(*this);
    return;
  }
  lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
  if (!popups) return;
  if (auto* card = popups->GetPopup<HeroInfoPopup>(PopupType::HERO_INFO_POPUP)) {
    // The hero and the mode are set before the card is shown, so it doesn't open on the hero it
    // held before.
    card->SetHeroConnect(heroName);
    card->ShowInfoMode();
    popups->ShowPopup<HeroInfoPopup>(PopupType::HERO_INFO_POPUP);
  }
}

// ---- A slot icon ----------------------------------------------------------------

void HeroIconBattleLineUp::FindParts() {
  // Fills only empty references, so it can be called again at little cost. ResetToDefault and
  // Setup call it themselves and so don't depend on OnStart having run.
  if (gobButtonExit.IsEmpty())
    for (size_t i = 0; i < Owner().ChildCount(); ++i)
      if (Owner().Child(i)->Name() == kButtonExit) gobButtonExit = lb::Ref<lb::SceneObject>(Owner().Child(i));
  // Looks exactly two levels up, at the parent of the row that holds the icon; a reference that is
  // already set is kept.
  if (lineUpPopup.IsEmpty())
    if (lb::SceneObject* parent = Owner().Parent())
      if (lb::SceneObject* grand = parent->Parent())
        if (auto* p = grand->GetComponent<LineUpPopup>()) lineUpPopup = lb::Ref<LineUpPopup>(p);
}

void HeroIconBattleLineUp::OnStart() { FindParts(); }

void HeroIconBattleLineUp::ResetToDefault() {
  FindParts();
  // NULL_ marks the slot as empty, and RemoveUserBattle does nothing while it is set.
  heroName = HeroName::NULL_;
  SetActive(gobButtonExit, false);
  if (lb::RawImage* i = rawIcon.TryGet()) i->Owner().SetActive(false);
  if (StarSetup* s = starSetup.TryGet()) s->Owner().SetActive(false);
}

void HeroIconBattleLineUp::Setup(HeroName name, const std::string& icon, int star) {
  FindParts();
  heroName = name;
  if (lb::RawImage* i = rawIcon.TryGet()) {
    i->texture = icon;
    i->Owner().SetActive(true);
  }
  if (StarSetup* s = starSetup.TryGet()) {
    s->Owner().SetActive(true);
    s->SetupStar(star);
  }
  SetActive(gobButtonExit, true);
}

void HeroIconBattleLineUp::RemoveUserBattle() {
  HeroManager* roster = Roster();
  if (!roster || heroName == HeroName::NULL_) return;
  // The roster changes first, because Reload draws from it. Reload also resets this icon, so
  // heroName may differ afterwards.
  roster->RemoveHeroFromBattle(heroName);
  FindParts();
  if (LineUpPopup* p = lineUpPopup.TryGet()) p->Reload();
}

// ---- A figure -------------------------------------------------------------------

void HeroSkeletonLineUp::Setup(bool active) {
  if (Owner().ActiveSelf() != active) Owner().SetActive(active);
}

void HeroSkeletonLineUp::Setup(const std::string& texture) {
  if (lb::RawImage* i = rawIcon.TryGet()) i->texture = texture;
}

// ---- The popup ------------------------------------------------------------------

void LineUpPopup::OnShow() {
  // Runs on each showing, so changes made to the roster while the popup was hidden are picked up.
  PopupUIComponent::OnShow();
  Reload();
}

void LineUpPopup::Reload() {
  // Each step reads the roster for itself and none relies on another's result.
  SetupUIHeroAvailble();
  SetupUIHeroBattle();
  SetupUIIconHeroBattle();
}

void LineUpPopup::SetupUIHeroAvailble() {
  lb::SceneObject* list = heroBuyList.TryGet();
  if (!list) return;
  for (size_t i = 0; i < list->ChildCount(); ++i) {
    lb::SceneObject* c = list->Child(i);
    // Children of an earlier reload in the same frame may still be here, already marked for
    // destruction.
    if (c->IsDestroying()) continue;
    // Off at once: destruction waits for the frame's end.
    c->SetActive(false);
    lb::Destroy(c);
  }
  HeroManager* roster = Roster();
  if (!roster || !heroBuyed) return;
  const auto& bought = roster->GetAllHeroBuyed();
  // Goes through heroNames and not the map of bought heroes, so the buttons follow the roster's
  // own order.
  for (HeroName kind : roster->heroNames) {
    auto it = bought.find(kind);
    // Passes over kinds not bought and kinds already in battle, which have an icon and a figure
    // instead.
    if (it == bought.end() || roster->CheckHeroBattle(kind)) continue;
    const HeroDataStruct& record = *it->second;
    auto* item = heroBuyed->Instantiate(list)->GetComponent<HeroBuyedLineUp>();
    if (!item) continue;
    item->popup = lb::Ref<LineUpPopup>(this);
    item->Setup(kind, record.level, IconOf(*roster, kind, record.star), record.star);
    // The template starts switched off, so the button appears only once it is filled.
    item->Owner().SetActive(true);
  }
}

void LineUpPopup::SetupUIHeroBattle() {
  // All figures go off first, even without a roster; a slot whose hero has left would otherwise
  // keep its old figure.
  for (const auto& figure : heroSkeletonLineUps)
    if (HeroSkeletonLineUp* f = figure.TryGet()) f->Setup(false);
  HeroManager* roster = Roster();
  if (!roster) return;
  for (const auto& [kind, slot] : FightingSlots(*roster)) {
    HeroSkeletonLineUp* f = heroSkeletonLineUps[static_cast<size_t>(slot)].TryGet();
    if (!f) continue;
    // The texture is set before the figure is switched on, so it never appears with the last
    // hero's picture.
    f->Setup(IconOf(*roster, kind, roster->GetAllHeroBuyed().at(kind)->star));
    f->Setup(true);
  }
}

void LineUpPopup::SetupUIIconHeroBattle() {
  // Clears every slot first, then fills the taken ones: with heroes in slots 0 and 3, the others
  // stay at their number alone.
  for (const auto& icon : heroIconBattleLineUps)
    if (HeroIconBattleLineUp* i = icon.TryGet()) i->ResetToDefault();
  HeroManager* roster = Roster();
  if (!roster) return;
  for (const auto& [kind, slot] : FightingSlots(*roster)) {
    HeroIconBattleLineUp* i = heroIconBattleLineUps[static_cast<size_t>(slot)].TryGet();
    if (!i) continue;
    const int star = roster->GetAllHeroBuyed().at(kind)->star;
    i->Setup(kind, IconOf(*roster, kind, star), star);
  }
}

std::vector<HeroBuyedLineUp*> LineUpPopup::Waiting() const {
  std::vector<HeroBuyedLineUp*> out;
  if (lb::SceneObject* list = heroBuyList.TryGet())
    for (size_t i = 0; i < list->ChildCount(); ++i)
      if (lb::SceneObject* c = list->Child(i); c->ActiveSelf() && !c->IsDestroying())
        if (auto* w = c->GetComponent<HeroBuyedLineUp>()) out.push_back(w);
  return out;
}
