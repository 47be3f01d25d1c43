/*
 * Turns the spin manager's data and waiting rewards into what the slot popups show. The pay table
 * is built once, while the bags are filled again at each showing. The box settles its content in
 * Init and only then plays Open and FireParticle, which bring up the claim button at their end.
 * The energy reward works the other way round: it holds rewards and a follow-up action until Claim
 * runs at closing. Widgets and managers are reached through references that may be empty, and the
 * helpers below skip a widget that is gone.
 */
#include "game/offers/slot/slot_popups.h"

#include <algorithm>
#include <cctype>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tween.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/wallet/coin_system.h"
#include "game/offers/merchant/booster_icons.h"
#include "game/offers/merchant/merchant_manager.h"
#include "game/offers/slot/spin_manager.h"

namespace {
void SetText(const lb::Ref<lb::Text>& t, const std::string& value) {
  if (lb::Text* text = t.TryGet()) text->SetText(value);
}
void SetSprite(const lb::Ref<lb::Image>& i, const std::string& sprite) {
  if (lb::Image* image = i.TryGet()) image->sprite = sprite;
}
void SetShown(const lb::Ref<lb::SceneObject>& o, bool shown) {
  if (lb::SceneObject* s = o.TryGet()) s->SetActive(shown);
}
void ShowButton(const lb::Ref<lb::Button>& b, bool shown) {
  if (lb::Button* button = b.TryGet()) button->Owner().SetActive(shown);
}
// Points into the live SpinManager, so callers fetch it when needed and do not keep it. Null
// without a manager, which each caller has to test.
const SpinLinks* Links() {
  SpinManager* m = SpinManager::Instance().TryGet();
  return m ? &m->links : nullptr;
}
}  // namespace

// The three sizes of a currency share one picture; the size shows only in the amount. Kinds
// without a case, such as CHESTWOOD, take the default.
std::string SpinRewardIcon(ItemType kind) {
  switch (kind) {
    case ItemType::GOLDSMALL: case ItemType::GOLDNORMAL: case ItemType::GOLDBIG: return UiSprites::IconGold;
    case ItemType::GEMSMALL: case ItemType::GEMNORMAL: case ItemType::GEMBIG: return UiSprites::IconGem;
    case ItemType::CRYSTALSMALL: case ItemType::CRYSTALNORMAL: case ItemType::CRYSTALBIG:
      return UiSprites::IconCrystal;
    case ItemType::ENERGYSMALL: case ItemType::ENERGYNORMAL: case ItemType::ENERGYBIG: return UiSprites::IconEnergy;
    case ItemType::BOOSTER_AUTO_TAP: return BoosterIcons::SpriteOf(MerchantItem::AUTO_TAP);
    case ItemType::BOOSTER_GOLD_BAG: return BoosterIcons::SpriteOf(MerchantItem::GOLD_BAG);
    case ItemType::BOOSTER_SPEED_UP: return BoosterIcons::SpriteOf(MerchantItem::SPEED_UP);
    default: return "";
  }
}

// ---- pay table ----

void ItemWinrateSpin::OnInit(const std::string& icon, BigNumber value1, BigNumber value2, BigNumber value3) {
  SetSprite(rawIcon, icon);
  // The values cross over on purpose: value1 is the prize for one symbol, but the first text
  // stands under the x3 head. Swapping them back would put each prize under the wrong count.
  SetText(txtValue1, value3.ToString());
  SetText(txtValue2, value2.ToString());
  SetText(txtValue3, value1.ToString());
  Owner().SetActive(true);
}

void PopupWinrateSpin::OnCreate() {
  if (lb::Button* b = btnclose.TryGet()) b->onClick.AddListener([this] { CloseFromControl(); });
}

void PopupWinrateSpin::OnStart() { BuildRows(); }

void PopupWinrateSpin::BuildRows() {
  if (built) return;
  lb::SceneObject* parent = rows.TryGet();
  if (!gobItemWinrate || !parent) return;
  // Set only after the template and the parent are known to exist, so a call that came too early
  // can be repeated. From here on a second call adds no duplicate rows.
  built = true;
  // A table set beforehand wins; otherwise the manager's shared one is used.
  if (!spinDataStatic)
    if (SpinManager* m = SpinManager::Instance().TryGet()) spinDataStatic = m->spinDataStatic;
  const SpinLinks* links = Links();
  // The gold rows are worked out from this one reading and keep their numbers afterwards. With a
  // stage gold of 100, NORMAL_GOLD gives 200, 500 and 1000 for one, two and three symbols, and the
  // row reads 1000, 500, 200.
  BigNumber g = links ? links->StageGold() : BigNumber();
  // The loop casts 1 to 10 straight to SpinName, so the enum's numbering decides both which
  // symbols get a row and their order.
  for (int v = 1; v <= 10; ++v) {
    SpinName name = static_cast<SpinName>(v);
    std::string picture = spinDataStatic ? spinDataStatic->GetTexture(name) : "";
    BigNumber one, two, three;
    switch (name) {
      case SpinName::NORMAL_GOLD: one = g * BigNumber(2), two = g * BigNumber(5), three = g * BigNumber(10); break;
      case SpinName::BIG_GOLD: one = g * BigNumber(3), two = g * BigNumber(15), three = g * BigNumber(20); break;
      // Three small golds read like the other rows: growing with the count.
      case SpinName::SMALL_GOLD: one = g, two = g * BigNumber(2), three = g * BigNumber(4); break;
      default:
        if (spinDataStatic) {
          one = spinDataStatic->GetSpinStaticItem(name, 1).reward;
          two = spinDataStatic->GetSpinStaticItem(name, 2).reward;
          three = spinDataStatic->GetSpinStaticItem(name, 3).reward;
        }
    }
    lb::SceneObject* row = gobItemWinrate->Instantiate(parent);
    auto* item = row->GetComponent<ItemWinrateSpin>();
    if (!item) continue;
    if (name == SpinName::SMALL_GOLD) itemGoldSmall = lb::Ref<ItemWinrateSpin>(item);
    if (name == SpinName::NORMAL_GOLD) itemGoldNormal = lb::Ref<ItemWinrateSpin>(item);
    if (name == SpinName::BIG_GOLD) itemGoldBig = lb::Ref<ItemWinrateSpin>(item);
    item->OnInit(picture, one, two, three);
  }
}

// ---- bags ----

void ItemBagUI::OnInit(const std::string& picture, const std::string& priceValue) {
  SetSprite(icon, picture);
  SetText(textValue, priceValue);
  isSetup = true;
}

void BagsPopupUI::OnCreate() {
  if (lb::Button* b = btnClose.TryGet()) b->onClick.AddListener([this] { CloseFromControl(); });
}

void BagsPopupUI::Fill() {
  SpinManager* m = SpinManager::Instance().TryGet();
  if (!m) return;
  struct Kind {
    const ItemRewarded* total;
    ItemType picture;
  };
  // Pointers to the manager's running totals, so each Fill reads the current amounts. The order
  // here is the order of the rows from top to bottom.
  const Kind kinds[] = {{&m->itemRewardedGold, ItemType::GOLDSMALL},
                        {&m->itemRewardedEnergy, ItemType::ENERGYSMALL},
                        {&m->itemRewardedCrystal, ItemType::CRYSTALSMALL},
                        {&m->itemRewardedGem, ItemType::GEMSMALL}};
  // Counts kinds, not rows, and moves on separately from the row loop so that empty totals leave
  // no gap. With gold 0, energy 50, crystal 0 and gems 3, the first row shows energy, the second
  // gems, and the third finds next at 4 and ends the loop.
  size_t next = 0;
  for (const lb::Ref<ItemBagUI>& ref : itemBagUIs) {
    while (next < std::size(kinds) && !(kinds[next].total->v > BigNumber(0))) ++next;
    if (next == std::size(kinds)) break;
    if (ItemBagUI* row = ref.TryGet()) {
      row->itemType = kinds[next].picture;
      row->OnInit(SpinRewardIcon(kinds[next].picture), kinds[next].total->v.ToStringMain());
      row->Owner().SetActive(true);
    }
    // Steps past the kind just handled, even if its row was gone; without this the next row would
    // repeat it.
    ++next;
  }
}

// ---- box ----

void PopupOpenBox::OnCreate() {
  if (lb::Button* b = btnClaim.TryGet()) b->onClick.AddListener([this] { EventClaim(); });
}

std::string PopupOpenBox::RandomBooster() {
  MerchantManager* merchant = MerchantManager::Instance().TryGet();
  // The same r picks the picture and the grant, so what is shown matches what was given. The
  // chains below must stay in step: 0 is auto tap, 1 gold bag, 2 speed up.
  int r = lb::Random::Range(0, 3);
  ItemType picture = r == 0 ? ItemType::BOOSTER_AUTO_TAP : r == 1 ? ItemType::BOOSTER_GOLD_BAG : ItemType::BOOSTER_SPEED_UP;
  if (merchant) {
    // One unit's running time, not taken from the merchant's daily stock.
    if (r == 0) merchant->DoMerchantAutoTap(Currency::NONE, 0, 1, 0);
    if (r == 1) merchant->DoMerchantGoldBag(Currency::NONE, 0, 1, 0);
    if (r == 2) merchant->DoMerchantSpeedUp(Currency::NONE, 0, 1, 0);
  }
  return SpinRewardIcon(picture);
}

void PopupOpenBox::Init(BoxType type) {
  isEnable = true;
  boxType = type;
  activeBgClick = false;
  std::string picture, name;
  if (type == BoxType::ITEM) {
    const SpinLinks* links = Links();
    SpinItemCard card = links ? links->RandomItem() : SpinItemCard{};
    picture = card.icon;
    name = card.name;
  } else {
    picture = RandomBooster();
  }
  SetSprite(rawItem, picture);
  // Only an item has a name; for a booster this clears the text left by an earlier box.
  SetText(tmpNumber, name);
  // Stops an opening still in progress, or two sequences would move the same box, lid and spark.
  StopAllRoutines();
  StartRoutine(Open());
}

lb::Routine PopupOpenBox::Open() {
  // Two wobbles of the closed box, then the lid flies off.
  for (int loop = 0; loop < 2; ++loop) {
    if (lb::SceneObject* b = box.TryGet()) {
      lb::Tween::Rotate(b, 8, kIdleLoop / 2).SetEase(lb::Ease::InOutSine);
      // Starting a tween does not hold the routine, so each half of the wobble is waited for with
      // the tween's own length, 0.3 seconds.
      co_await lb::WaitSeconds(kIdleLoop / 2);
      lb::Tween::Rotate(b, 0, kIdleLoop / 2).SetEase(lb::Ease::InOutSine);
    }
    co_await lb::WaitSeconds(kIdleLoop / 2);
  }
  if (lb::SceneObject* l = lid.TryGet()) {
    lb::Tween::LocalMoveY(l, l->LocalPosition().y + 90, 0.3f).SetEase(lb::Ease::OutBack);
    lb::Tween::Rotate(l, -25, 0.3f);
  }
  // The lid's 0.3 second tweens play during the first wait in here, so the lid is already off when
  // the spark starts.
  co_await FireParticle();
}

lb::Routine PopupOpenBox::FireParticle() {
  co_await lb::WaitSeconds(kSparkWait);
  lb::SceneObject* spark = particleMove.TryGet();
  if (spark && !paths.empty()) {
    spark->SetActive(true);
    lb::RectTransform& r = lb::RectOf(*spark);
    r.SetAnchoredPosition(paths.front());
    // The flight time is shared among the legs between points, so adding points does not lengthen
    // it: 3 points make 2 legs of 0.7 seconds. A single point has no leg and would divide by zero,
    // hence the test.
    float leg = paths.size() > 1 ? kSparkFlight / static_cast<float>(paths.size() - 1) : kSparkFlight;
    for (size_t i = 1; i < paths.size(); ++i) {
      lb::UiTween::AnchorPos(&r, paths[i], leg).SetEase(lb::Ease::Linear);
      co_await lb::WaitSeconds(leg);
    }
    if (paths.size() == 1) co_await lb::WaitSeconds(kSparkFlight);
    spark->SetActive(false);
  } else {
    // Without a spark or a path the same time passes, so the content still appears on schedule.
    co_await lb::WaitSeconds(kSparkFlight);
  }
  SetShown(particeExploise, true);
  if (lb::Image* item = rawItem.TryGet()) {
    // The frame is the item's parent and starts inactive, so it has to be switched on as well for
    // the item to be seen.
    if (lb::SceneObject* frame = item->Owner().Parent()) frame->SetActive(true);
    item->Owner().SetActive(true);
  }
  if (lb::Text* t = tmpNumber.TryGet()) t->Owner().SetActive(true);
  activeBgClick = true;
  ShowButton(btnClaim, true);
}

void PopupOpenBox::OnHide() {
  activeBgClick = false;
  if (lb::Image* item = rawItem.TryGet()) {
    item->Owner().SetActive(false);
    if (lb::SceneObject* frame = item->Owner().Parent()) frame->SetActive(false);
  }
  if (lb::Text* t = tmpNumber.TryGet()) t->Owner().SetActive(false);
  SetShown(particeExploise, false);
  if (lb::SceneObject* spark = particleMove.TryGet()) {
    spark->SetActive(false);
    if (!paths.empty()) lb::RectOf(*spark).SetAnchoredPosition(paths.front());
  }
  if (lb::SceneObject* b = box.TryGet()) b->SetLocalRotation(0);
  if (lb::SceneObject* l = lid.TryGet()) {
    // A tween still running would turn the lid again after the reset, so it is killed first.
    lb::Tween::KillTarget(l);
    l->SetLocalRotation(0);
  }
  ShowButton(btnClaim, false);
  isEnable = false;
}

// ---- reward of an energy pack ----

void RewardShopSpinPopup::OnCreate() {
  if (lb::Button* b = btnClose.TryGet()) b->onClick.AddListener([this] { CloseFromControl(); });
  if (lb::Button* b = btnOK.TryGet()) b->onClick.AddListener([this] { CloseFromControl(); });
}

std::string RewardShopSpinPopup::ItemToString(BigNumber value, ItemType itemType) {
  std::string name(kItemTypeNames.Name(itemType));
  // The character goes in as unsigned char because tolower is undefined for negative values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string text = value.ToStringMain();
  // The icon is found by a word inside the kind's name, so all sizes match one test: a name with
  // "energy" in it gets sprite 1 after the amount. Kinds that match none show the bare number.
  if (name.find("gem") != std::string::npos) return text + "<sprite=3>";
  if (name.find("gold") != std::string::npos) return text + "<sprite=0>";
  if (name.find("energy") != std::string::npos) return text + "<sprite=1>";
  return text;
}

void RewardShopSpinPopup::OnInitSingle(const std::string& title, const ItemRewarded& itemRewarded,
                                       std::function<void()> action) {
  SetShown(rawardsingle, true);
  SetText(tmeshTitle, title);
  SetSprite(iconSingle, SpinRewardIcon(itemRewarded.itemType));
  const SpinLinks* links = Links();
  SetText(tmeshDesSingle, links ? links->ShortDescription(itemRewarded.itemType) : "");
  SetText(tmeshNumberSingle, ItemToString(itemRewarded.v, itemRewarded.itemType));
  // Only stores the reward; the wallet changes when the popup closes. Anything left from before is
  // paid inside this call, before the new reward takes its place.
  Eventclaim({itemRewarded}, std::move(action));
  StopAllRoutines();
  StartRoutine(Show());
}

void RewardShopSpinPopup::Eventclaim(std::vector<ItemRewarded> itemRewardeds, std::function<void()> action) {
  // A reward still waiting from an earlier opening is not lost.
  Claim();
  pending_ = std::move(itemRewardeds);
  action_ = std::move(action);
}

void RewardShopSpinPopup::Queue(const ItemRewarded& itemRewarded, std::function<void()> action) {
  pending_.push_back(itemRewarded);
  if (!action) return;
  // Chains the new action behind the waiting one, so after two calls the first action still runs
  // first. A call without an action has already returned and leaves the waiting one untouched.
  std::function<void()> before = std::move(action_);
  action_ = [before = std::move(before), action = std::move(action)] {
    if (before) before();
    action();
  };
}

void RewardShopSpinPopup::Claim() {
  // Both members are emptied before anything is paid. A second Claim then finds nothing to pay
  // twice, and a reward queued by the action itself is kept for the next closing.
  std::vector<ItemRewarded> rewards = std::move(pending_);
  std::function<void()> action = std::move(action_);
  pending_.clear();
  // A moved-from std::function may still hold a target, so it is cleared by hand; HasPending
  // relies on this.
  action_ = nullptr;
  CoinSystem* wallet = CoinSystem::Instance().TryGet();
  for (const ItemRewarded& r : rewards) {
    if (!wallet) break;
    // The range tests below depend on the numeric order of ItemType: up to 2 is gold, 3 to 5 gems,
    // 9 to 11 energy. Inserting or reordering kinds would credit the wrong currency.
    int kind = static_cast<int>(r.itemType);
    if (kind <= 2) wallet->ChangeMoney(Currency::GOLD, r.v);
    else if (kind <= 5) wallet->ChangeMoney(Currency::GEM, r.v.ToInt());
    else if (kind >= 9 && kind <= 11) wallet->ChangeMoney(Currency::ENERGY, r.v);
    else if (r.itemType == ItemType::CHESTWOOD) wallet->ChangeMoney(Currency::CHESTWOOD, r.v);
    else if (r.itemType == ItemType::CHESTIRON) wallet->ChangeMoney(Currency::CHESTIRON, r.v);
    else if (r.itemType == ItemType::CHESTGOLD) wallet->ChangeMoney(Currency::CHESTGOLD, r.v);
  }
  // Runs after the wallet has changed, so the action sees the new balance.
  if (action) action();
}

lb::Routine RewardShopSpinPopup::Show() {
  co_await lb::WaitSeconds(0.1f);
  ShowButton(btnOK, true);
}
