// A hero's numbers: levels and skill points, stars, worn items and their
// effect table, the Monk's item boost and the saved record.
#include <algorithm>

#include "game/battle/heroes/hero_items.h"
#include "game/core/balance/formulas.h"
#include "game/core/storage/inventory_data.h"
#include "tests/game_battle/heroes/heroes_fixture.h"

namespace heroes_test {
namespace {

// Counts skill-point and level-up events separately, because one level-up may bring several points
// or none.
class PointCounter : public lb::Component {
 public:
  int points = 0, levelUps = 0;
  Subscription pointListener, levelListener;
  void Point() { ++points; }
  void Level() { ++levelUps; }
};

// Call this after the hero's budget is set and before the change under test, so that the counters
// hold only the events of that change.
PointCounter& Listen(Hero& hero) {
  auto* c = hero.Owner().AddComponent<PointCounter>();
  c->pointListener = EventManager::AddListener(GameEvent::ADD_SKILL_POINT_HERO, {c, &PointCounter::Point});
  c->levelListener = EventManager::AddListener(GameEvent::LEVEL_UP_HERO, {c, &PointCounter::Level});
  return *c;
}

// Spends `spent` of the 21 points on the tree and leaves `unspent` with the hero.
void SetBudget(Hero& hero, int spent, int unspent) {
  // Fills the skills in order, at most three points each: 19 spent becomes 3, 3, 3, 3, 3, 3, 1.
  // The parameter spent doubles as the count still to place.
  std::vector<int> levels(7, 0);
  for (int i = 0; i < 7 && spent > 0; ++i) {
    levels[static_cast<size_t>(i)] = std::min(3, spent);
    spent -= levels[static_cast<size_t>(i)];
  }
  // Every slot gets a skill before the levels are applied to the tree.
  for (int i = 0; i < 7; ++i) hero.skillTree->InfoByIndex(i).skill = MakeSkill({1, 2, 3});
  hero.skillTree->SetupSkillTree(levels);
  hero.skillPoint = unspent;
}

TEST_F(HeroTest, LevelUpGrantsPointsForEachTenCrossedWithinTheBudget) {
  struct Case {
    int from, by, spent, unspent;
    int points, events;
  };
  // The grant is the smaller of the tens crossed and the points still missing, 21 - spent -
  // unspent. In the fourth row 8 to 33 crosses three tens, but 21 - 19 - 1 leaves room for one.
  const Case cases[] = {
      {9, 1, 1, 0, 1, 1},    // 9 -> 10
      {10, 1, 1, 0, 0, 0},   // 10 -> 11
      {8, 25, 1, 0, 3, 3},   // 10, 20 and 30
      {8, 25, 19, 1, 1, 1},  // one point missing: only one of the three
      {8, 25, 21, 0, 0, 0},  // a full tree receives nothing
      {5, 40, 18, 0, 3, 3},  // 10, 20, 30 within the 3 missing; 40 is past the budget
  };
  for (const auto& c : cases) {
    Hero& hero = MakeHero();
    SetBudget(hero, c.spent, c.unspent);
    hero.level = c.from;
    PointCounter& counter = Listen(hero);
    hero.UpLevel(c.by);
    EXPECT_EQ(hero.level, c.from + c.by);
    EXPECT_EQ(hero.skillPoint - c.unspent, c.points) << c.from << " +" << c.by << " spent " << c.spent;
    EXPECT_EQ(counter.points, c.events) << c.from << " +" << c.by << " spent " << c.spent;
    // The level-up event is raised once per call, even when the call adds 40 levels.
    EXPECT_EQ(counter.levelUps, 1);
    EXPECT_LE(hero.skillPoint + hero.skillTree->GetSkillPointUsed(), SkillTree::kPointBudget);
    HeroDataStruct* record = RuntimeStorage::persistantHeroData().GetHeroStructBuyName(HeroName::ARCHER);
    EXPECT_EQ(record->level, c.from + c.by) << "the record is saved";
    EXPECT_EQ(record->skillPoint, hero.skillPoint);
    // Drops the finished case's listeners, so events of the next hero reach only its own counter.
    EventManager::Clear();
    lb::Destroy(&hero.Owner());
    // The record is looked up by name and each MakeHero adds another Archer, so the old one has to
    // go.
    RuntimeStorage::persistantHeroData().listHeroData.clear();
    driver->Step();
  }
}

TEST_F(HeroTest, LevelRaisesHpAndDamageByTheFormulas) {
  Hero& hero = MakeHero();
  hero.UpLevel(4);
  BigNumber hp, dps;
  // Level 1 + 4 = 5, with the base HP of 100 and base damage of 10 from MakeData. With no items
  // worn, the origin and base values must be equal.
  Formulas::CalculateHeroInfo(5, hp, BigNumber(100), dps, BigNumber(10), 0);
  EXPECT_EQ(hero.hpOrigin, hp);
  EXPECT_EQ(hero.dpsOrigin, dps);
  EXPECT_EQ(hero.hpBase, hp);
  EXPECT_EQ(hero.dpsBase, dps);
}

TEST_F(HeroTest, SetLevelGrantsAtMostTheMissingPoints) {
  Hero& hero = MakeHero();
  SetBudget(hero, 18, 0);
  // 55 crosses 10, 20, 30, 40 and 50, but 21 - 18 leaves room for 3.
  hero.SetLevel(55);
  EXPECT_EQ(hero.skillPoint, 3) << "five tens, but only three points are missing";
}

TEST_F(HeroTest, StarUpSwapsSkeletonAndStopsAtFive) {
  Hero& hero = MakeHero();
  const BigNumber hpStar0 = hero.hpOrigin;
  // Building the hero has already asked for a skeleton, so the list is emptied to leave only the
  // requests made by the upgrades.
  starsAsked().clear();
  int evolved = 0;
  hero.ActionWhenEvolve = [&evolved] { ++evolved; };
  hero.UpgradeStar();
  EXPECT_EQ(hero.star, 1);
  EXPECT_EQ(starsAsked(), std::vector<int>{1});
  EXPECT_EQ(evolved, 1);
  // The first star multiplies the HP by 30.
  EXPECT_EQ(hero.hpOrigin, hpStar0 * BigNumber(30));
  EXPECT_EQ(RuntimeStorage::persistantHeroData().GetHeroStructBuyName(HeroName::ARCHER)->star, 1);
  hero.star = 5;
  hero.UpgradeStar();
  EXPECT_EQ(hero.star, 5);
  // At the cap the star stays at 5, yet the skeleton for star 5 is still asked for.
  EXPECT_EQ(starsAsked().back(), 5);
  EXPECT_TRUE(hero.anim->HasBone("head")) << "the new skeleton is in place";
}

// Adds a small item catalogue to the battlefield. The installed reader looks into the fixture's
// own map at each call and returns pointers into it, so it is valid only as long as the fixture
// lives.
class ItemFixture : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    // Each entry holds the effect, its five values, a second number (the burn's ratio or the HP
    // threshold) and the slot. The tests below get the first of the five values.
    catalogue[1] = {ItemAffect::MAX_HP, {0.5f, 0.6f, 0.7f, 0.8f, 0.9f}, 0, 0};
    catalogue[2] = {ItemAffect::BURN_EFF, {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}, 0.25f, 1};
    catalogue[3] = {ItemAffect::ATTACK_SPEED, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, 0, 2};
    catalogue[4] = {ItemAffect::ATTACK_SPEED_WHEN_HP_SMALLER, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, 0.6f, 3};
    HeroItemCatalogue::Install([this](int key) -> const ItemEffectData* {
      auto it = catalogue.find(key);
      return it == catalogue.end() ? nullptr : &it->second;
    });
  }
  // Puts an item of that kind into the inventory. The count check comes before the map is indexed
  // because indexing would insert an entry, and the unknown kind would then be known.
  Item& Own(int key) {
    Item item(key);
    // Kinds the catalogue does not know are kept in slot 0, as a save may hold them.
    auto slotOf = [this](int key) { return catalogue.count(key) ? catalogue[key].slotIndex : 0; };
    return *RuntimeStorage::persistantInventoryData().AddEquipmentToDic(&item, slotOf);
  }
  std::map<int, ItemEffectData> catalogue;
};

TEST_F(ItemFixture, WornItemsChangeStatsAndPayloads) {
  Hero& hero = MakeHero();
  hero.hpBase = BigNumber(100);
  hero.hpOrigin = BigNumber(100);
  hero.hpCurrent = BigNumber(40);
  hero.EquipItemToHero(Own(1));
  // MAX_HP 0.5 adds 50 to the base of 100. The current HP rises by the same 50, from 40 to 90,
  // rather than in proportion.
  EXPECT_EQ(hero.hpBase, BigNumber(150));
  EXPECT_EQ(hero.hpCurrent, BigNumber(90));
  // The record stores the item's position within its slot's list, not its kind.
  EXPECT_EQ(RuntimeStorage::persistantHeroData().GetHeroStructBuyName(HeroName::ARCHER)->items[0], 0);

  hero.EquipItemToHero(Own(2));
  ASSERT_EQ(hero._effSend.effAttachList->size(), 1u);
  const EffectAttachOnBullet burn = hero._effSend.effAttachList->front();
  EXPECT_EQ(burn._eff, EffectAttach::BURN);
  EXPECT_FLOAT_EQ(burn._ratio, 0.25f);
  EXPECT_FLOAT_EQ(burn._duration, 3);
  EXPECT_FLOAT_EQ(burn._probability, 0.3f);
  // The argument is the slot, and the burn item sits in slot 1.
  hero.UnEqipItem(1);
  EXPECT_TRUE(hero._effSend.IsNull()) << "taking the burn item off takes the payload off the bullets";

  // The HP-threshold speed bonus is read when the speed is recomputed, not when HP drops.
  hero.hpCurrent = hero.hpBase / 2;
  hero.EquipItemToHero(Own(3));
  const float withoutThreshold = hero.speedMiddleware;
  EXPECT_FLOAT_EQ(withoutThreshold, 1.2f);
  // HP is at half, below the 0.6 threshold. Adding the effect recomputes the speed: 1 + 0.2 + 0.3
  // = 1.5.
  hero.AddAEffectToItemDic(ItemAffect::ATTACK_SPEED_WHEN_HP_SMALLER, {0.3f, 0.6f});
  EXPECT_FLOAT_EQ(hero.speedMiddleware, 1.5f);
}

TEST_F(ItemFixture, SavedItemsOfUnknownKindOrPositionAreSkipped) {
  Hero& hero = MakeHero();
  Own(1);
  // Unknown kinds go to slot 0, so this item takes position 1 there, behind the first.
  Own(99);  // a kind the catalogue does not know
  HeroDataStruct record;
  record.heroName = HeroName::ARCHER;
  record.items = {0, 1, 7, -1};  // slot 0 item 0 fine, slot 1 item 1 does not exist, slot 2 item 7 neither
  RuntimeStorage::persistantInventoryData().GetAllItemBySlotIndex(0);  // the slot lists exist
  // Each number is a position in the slot of the same index, and -1 means nothing worn. Positions
  // 5 and 7 do not exist, so those slots end up empty with a log line and the valid item is still
  // put on.
  hero.AwakeItemFromStorage({0, 5, 7, -1});
  EXPECT_EQ(hero.items, (std::vector<int>{0, -1, -1, -1}));
  EXPECT_NE(hero.itemDatas[0], nullptr);
  EXPECT_TRUE(driver->LogContains("is not in the inventory"));

  hero.AwakeItemFromStorage({1, -1, -1, -1});  // slot 0 position 1 is the unknown kind
  EXPECT_EQ(hero.items[0], -1);
  EXPECT_TRUE(driver->LogContains("unknown kind 99"));
}

TEST_F(ItemFixture, MonkBoostIsRevertedExactly) {
  Hero& monk = MakeHero(HeroName::MONK, {-2, 0});
  monk.skillTree->InfoByIndex(2).skill = MakeSkill({0.5f, 0.6f, 0.7f});
  // Level 1 selects the first of the three values, 0.5, so the partner's 0.2 becomes 0.2 x 1.5 =
  // 0.3.
  monk.skillTree->InfoByIndex(2).level = 1;
  Hero& partner = MakeHero(HeroName::ARCHER, {-1, 0});
  partner.AddAEffectToItemDic(ItemAffect::ATTACK_SPEED, {0.2f, 0});
  partner.AddAEffectToItemDic(ItemAffect::BASE_HP, {0.4f, 0});
  const BigNumber hpBefore = partner.hpBase;

  partner.SetLinkWithMonk();
  partner.SetBoosterItemFromPassive2Monk();
  EXPECT_FLOAT_EQ(partner.ItemEff(ItemAffect::ATTACK_SPEED), 0.3f);
  EXPECT_FLOAT_EQ(partner.speedMiddleware, 1.3f);
  // Boosting the boosted value again would give 0.45; the boost has to start from the original
  // each time.
  partner.SetBoosterItemFromPassive2Monk();  // a second boost does not compound
  EXPECT_FLOAT_EQ(partner.ItemEff(ItemAffect::ATTACK_SPEED), 0.3f);

  partner.RemoveLinkWithMonk();
  EXPECT_FLOAT_EQ(partner.ItemEff(ItemAffect::ATTACK_SPEED), 0.2f) << "back to the value before the link";
  EXPECT_FLOAT_EQ(partner.ItemEff(ItemAffect::BASE_HP), 0.4f);
  EXPECT_FLOAT_EQ(partner.speedMiddleware, 1.2f);
  EXPECT_EQ(partner.hpBase, hpBefore);
  EXPECT_FALSE(partner.isLinkWithMonk);
}

TEST_F(HeroTest, MonkTakesItsShareOfALinkedHit) {
  // Stands in for the Monk's tree with a fixed 30 % share and remembers what it is given, so both
  // sides of the split can be checked.
  struct ShareTree : public SkillTree {
    BigNumber taken;
    lb::Routine ActiveSkill() override { co_return; }
    void CalculateTimeCooldown() override {}
    float SharedDamageRatio() const override { return 0.3f; }
    void TakeSharedDamage(const BigNumber& share) override { taken = share; }
  };
  Hero& monk = MakeHero(HeroName::MONK, {-2, 0});
  auto* tree = monk.Owner().AddComponent<ShareTree>();
  // The builder's tree is destroyed while the hero still refers to it; once the reference is
  // replaced, it could no longer be reached this way.
  lb::Destroy(monk.skillTree.TryGet());
  monk.skillTree = lb::Ref<SkillTree>(tree);
  Hero& partner = MakeHero(HeroName::ARCHER, {-1, 0});
  partner.hpCurrent = BigNumber(500);
  partner.SetLinkWithMonk();
  lb::SceneObject* shot = lb::SceneObject::Create("EnemyShot");
  shot->AddComponent<Bullet>()->_damage = BigNumber(100);
  partner.HitByEnemyBullet(*shot);
  // The share is taken off the partner's damage, not added to it: 100 splits into 70 for the
  // partner and 30 for the Monk.
  EXPECT_NEAR(partner.hpCurrent.ToDouble(), 430, 1e-3);
  EXPECT_NEAR(tree->taken.ToDouble(), 30, 1e-3);
}

}  // namespace
}  // namespace heroes_test
