// What a worn item changes: every effect kind with a reader reaches the
// number it changes (hero stats, bullet payloads, cooldowns, damage taken,
// the team's gold shares); the two kinds without a reader change nothing;
// and a kind's entry follows the items actually worn.
#include <cmath>
#include <functional>
#include <string>

#include "game/battle/skillui/skill_ui.h"
#include "game/core/balance/formula_sources.h"
#include "tests/game_heroes/equipment/catalogue_fixture.h"

namespace equipment_test {
namespace {

using A = ItemAffect;

// Measures an item by reading one number from a hero before and after it is put on. A Row
// describes the item, the situation and the number to read; Install turns the rows into one
// catalogue. The static helpers return shares and ratios, so the expected changes do not depend on
// the hero's own stats.
class ItemEffectsTest : public heroes_test::HeroTest {
 public:
  HeroManager& Roster() { return *heroManager; }

  // One kind per effect: its key is the effect's number, its slot that
  // number mod 4, and the chosen level holds `value` while the other levels
  // hold half of it (a read of the wrong level shows).
  struct Row {
    A kind;
    int level;
    // `more` goes into infoMore unchanged. For the conditional effects it is the threshold, such
    // as 0.8 of full HP for ATTACK_SPEED_WHEN_HP_BIGGER.
    float value, more;
    // Runs once per hero, before the first reading; null when the effect needs no special
    // situation.
    std::function<void(ItemEffectsTest&, Hero&)> setup;
    // Called three times on the same hero (before, worn, taken off), so it has to leave the hero
    // in a state where it can run again.
    std::function<double(ItemEffectsTest&, Hero&)> probe;
    double change;  // after minus before
    double tolerance = 1e-4;
  };

  void Install(const std::vector<Row>& rows) {
    std::vector<Kind> kinds;
    for (const Row& r : rows) {
      Kind k{static_cast<int>(r.kind), r.kind, static_cast<int>(r.kind) % 4, {}, r.more};
      // With value 0.6 at level 4 the levels become 0.3, 0.3, 0.3, 0.3, 0.6.
      for (int l = 0; l < 5; ++l) k.levels[static_cast<size_t>(l)] = l == r.level ? r.value : r.value / 2;
      kinds.push_back(k);
    }
    AddEquipmentManager(CatalogueOf(kinds));
  }

  void SetBossWave(bool boss) {
    // The function is kept and called after this method has returned, so the flag is captured by
    // value.
    FormulaSources::Install().isBossWave = [boss] { return boss; };
  }

  // Share of crits among `shots` attacks on `target`.
  static double CritShare(Hero& h, const Entity& target, int shots = 200) {
    int crits = 0;
    // The crit is rolled anew for each shot, so the result is an estimate and needs a wider
    // tolerance than the other probes.
    for (int i = 0; i < shots; ++i) crits += h.DamageRuntimeWhenAttack({}, &target).isCrit ? 1 : 0;
    return static_cast<double>(crits) / shots;
  }
  // A crit's damage over the shot's damage before the crit.
  static double CritFactor(Hero& h, const Entity& target) {
    h.SkillRef(InfoChange::CRIT_CHANCE) = 1;  // every shot crits
    const Hero::DamageRuntime r = h.DamageRuntimeWhenAttack({}, &target);
    // Dividing by dpsCurrent, read after the shot, cancels damage bonuses that are already in it
    // and leaves the crit multiplier alone.
    return (r.damage / h.dpsCurrent).ToDouble();
  }
  static double DamageFactor(Hero& h, const Entity* target) {
    // dpsCurrent depends on the target, so it is refreshed before the division. A null target
    // serves for effects that do not look at the enemy.
    h.RefreshDamageCurrentInfo(target);
    return (h.dpsCurrent / h.dpsOrigin).ToDouble();
  }
  static double Payload(Hero& h, EffectAttach kind) {
    // A missing list and a list without this kind both read as 0, so the probe also works on a
    // hero that wears nothing.
    if (!h._effSend.effAttachList) return 0;
    for (const EffectAttachOnBullet& p : *h._effSend.effAttachList)
      if (p._eff == kind) return p._probability;
    return 0;
  }
  // The share of a 100-damage enemy shot that reaches the hero's HP.
  static double TakenShare(Hero& h) {
    // HP is reset on each call and is far above the shot's damage, so the hero survives. With a
    // reduction of 0.3 the HP ends at 930, and (1000 - 930) / 100 gives 0.7.
    h.hpCurrent = BigNumber(1000);
    lb::SceneObject* shot = lb::SceneObject::Create("EnemyShot");
    shot->tag = "BulletEnemy";
    shot->AddComponent<Bullet>()->_damage = BigNumber(100);
    h.HitByEnemyBullet(*shot);
    return (BigNumber(1000) - h.hpCurrent).ToDouble() / 100;
  }

  // Set anew for each row and destroyed at its end; the probes must read them through the fixture
  // when they run, not keep a copy.
  Enemy* normal = nullptr;
  Enemy* boss = nullptr;
};

TEST_F(ItemEffectsTest, EveryKindWithAReaderReachesTheNumberItChanges) {
  using T = ItemEffectsTest;
  // The refresh comes first because two of the speed effects depend on the hero's current HP.
  auto speed = [](T&, Hero& h) {
    h.RefreshSpeedHero();
    return static_cast<double>(h.speedMiddleware);
  };
  auto gold = [](T& t, Hero&) { return static_cast<double>(t.Roster().GetAddGoldDrop()); };
  auto bossWave = [](T& t, Hero&) { t.SetBossWave(true); };
  // The expected change is the row's value, negated for effects that reduce something. CRIT_CHANGE
  // differs: the share rises to 1 from a small base share near 0.02, hence 0.98, with 0.06 of room
  // for the random rolls.
  const std::vector<Row> rows = {
      {A::CRIT_CHANGE, 2, 1.0f, 0, nullptr, [](T& t, Hero& h) { return CritShare(h, *t.normal); }, 0.98, 0.06},
      {A::CRIT_DAMAGE_WITH_BOSS, 1, 0.7f, 0, bossWave, [](T& t, Hero& h) { return CritFactor(h, *t.boss); }, 0.7},
      {A::CRIT_DAMAGE, 4, 0.6f, 0, nullptr, [](T& t, Hero& h) { return CritFactor(h, *t.normal); }, 0.6},
      {A::MAX_HP, 0, 0.5f, 0, nullptr, [](T&, Hero& h) { return (h.hpBase / h.hpOrigin).ToDouble(); }, 0.5},
      {A::BASE_HP, 3, 0.4f, 0, nullptr, [](T&, Hero& h) { return (h.hpBase / h.hpOrigin).ToDouble(); }, 0.4},
      {A::ATTACK_SPEED, 1, 0.2f, 0, nullptr, speed, 0.2},
      {A::ATTACK_SPEED_WHEN_HP_SMALLER, 2, 0.3f, 0.5f, [](T&, Hero& h) { h.hpCurrent = h.hpBase * BigNumber(0.3); },
       speed, 0.3},
      {A::ATTACK_SPEED_WHEN_HP_BIGGER, 0, 0.25f, 0.8f, nullptr, speed, 0.25},
      {A::MORE_SHOT, 3, 1.0f, 0, nullptr,
       [](T&, Hero& h) {
         // The item's value of 1.0 makes the extra target certain, so all 50 tries must count; a
         // single miss gives 0.98 and fails the default tolerance.
         int more = 0;
         for (int i = 0; i < 50; ++i) {
           h.AddTargetByItem();
           more += h.targetMore == 2 ? 1 : 0;
         }
         return more / 50.0;
       },
       1.0},
      {A::POISON_EFF, 0, 0.35f, 0.3f, nullptr, [](T&, Hero& h) { return Payload(h, EffectAttach::POISONED); }, 0.35},
      {A::LIGHTNING_EFF, 4, 0.25f, 0.5f, nullptr,
       [](T&, Hero& h) { return Payload(h, EffectAttach::LIGHTING_SHOCK); }, 0.25},
      {A::BURN_EFF, 2, 0.3f, 0.3f, nullptr, [](T&, Hero& h) { return Payload(h, EffectAttach::BURN); }, 0.3},
      {A::ADD_DMG, 1, 0.5f, 0, nullptr, [](T&, Hero& h) { return (h.dpsBase / h.dpsOrigin).ToDouble(); }, 0.5},
      {A::ADD_DMG_WITH_BOSS, 2, 0.4f, 0, nullptr, [](T& t, Hero& h) { return DamageFactor(h, t.boss); }, 0.4},
      {A::ADD_DMG_WITH_ENEMY_HP_BIGGER, 0, 0.3f, 0.5f, nullptr,
       [](T& t, Hero& h) { return DamageFactor(h, t.normal); }, 0.3},
      {A::ADD_DMG_WITH_NORMAL_ENEMY, 3, 0.2f, 0, nullptr, [](T& t, Hero& h) { return DamageFactor(h, t.normal); },
       0.2},
      {A::ADD_DMG_WHEN_LEVEL_BIGGER, 4, 0.6f, 50, [](T&, Hero& h) { h.level = 60; },
       [](T&, Hero& h) { return DamageFactor(h, nullptr); }, 0.6},
      {A::ADD_DMG_WHEN_HP_BOSS_SMALLER, 1, 0.45f, 0.3f,
       [](T& t, Hero&) { t.boss->hpCurrent = t.boss->hpBase * BigNumber(0.2); },
       [](T& t, Hero& h) { return DamageFactor(h, t.boss); }, 0.45},
      {A::ADD_GOLD_FROM_NORMAL_ENEMY, 2, 0.3f, 0, nullptr, gold, 0.3},
      {A::ADD_GOLD_FROM_BOSS, 0, 0.5f, 0, bossWave, gold, 0.5},
      {A::ADD_GOLD_FROM_ALL, 3, 0.15f, 0, nullptr, gold, 0.15},
      {A::DECREASE_TIME_COOLDOWN_ACTIVE_SKILL, 2, 0.25f, 0, nullptr,
       [](T&, Hero& h) {
         // The skill's 10 is the cooldown in seconds that the division at the end refers to: 10
         // without the item, 7.5 with it, so 1 becomes 0.75.
         h.skillTree->InfoByIndex(0).skill = heroes_test::MakeSkill({1, 2, 3}, 10);
         h.skillTree->SetupSkillTree({1, 0, 0, 0, 0, 0, 0});
         lb::SceneObject* button = lb::SceneObject::Create("SkillButton");
         auto* ui = button->AddComponent<SkillUI>();
         ui->heroTarget = lb::Ref<Hero>(&h);
         ui->activedSkill = true;
         ui->UsingSkill();
         const double seconds = ui->timeCooldownSkill;
         lb::Destroy(button);
         // Using the skill leaves the hero busy. Stopping its routines and going back to IDLE lets
         // the next reading start from the same state.
         h.StopAllRoutines();
         h.state = Entity::EntityState::IDLE;
         return seconds / 10;
       },
       -0.25},
      {A::DECREASE_TIME_COOLDOWN_PASSIVE_SKILL, 1, 0.2f, 0, nullptr,
       [](T&, Hero& h) {
         h.skillTree->InfoByIndex(1).skill = heroes_test::MakeSkill({1, 2, 3}, 10);
         h.skillTree->SetupSkillTree({1, 1, 0, 0, 0, 0, 0});
         // The ratio is 1 without the item and 0.8 with it.
         return static_cast<double>(h.skillTree->PassiveRestartTime(1) / h.skillTree->PassiveCooldown(1));
       },
       -0.2},
      {A::DECREASE_REVIVE_HERO_TIME, 4, 0.2f, 0, nullptr,
       [](T&, Hero& h) {
         // The later readings call this on a hero that has already died, so the test relies on the
         // revive timer being set again by each call.
         h.DieAction();
         return static_cast<double>(h.timeDieCurrent / Hero::kReviveSeconds);
       },
       -0.2},
      {A::ITEM_DECREASE_ENEMY_NORMAL_DMG, 0, 0.3f, 0, nullptr, [](T&, Hero& h) { return TakenShare(h); }, -0.3},
      {A::ITEM_DECREASE_BOSS_DMG, 3, 0.4f, 0, bossWave, [](T&, Hero& h) { return TakenShare(h); }, -0.4},
  };
  Install(rows);
  for (const Row& r : rows) {
    // A row before this one may have switched the boss wave on, so it is cleared before the new
    // hero is made.
    SetBossWave(false);
    normal = &MakeEnemy({1.5f, 0});
    boss = &MakeEnemy({2.0f, 0}, true);
    Hero& hero = MakeHero();
    // The condition is met before the first reading, so the difference between the readings comes
    // from the item alone.
    if (r.setup) r.setup(*this, hero);
    const double before = r.probe(*this, hero);
    Item& item = Own(static_cast<int>(r.kind));
    // The level is set before the item goes on, so that the effect is taken from the row's level
    // and not from level 0.
    item.level = r.level;
    hero.EquipItemToHero(item);
    const double after = r.probe(*this, hero);
    EXPECT_NEAR(after - before, r.change, r.tolerance) << ToString(r.kind) << " at level " << r.level << ": "
                                                       << before << " -> " << after;
    // The same slot formula as in Install; the two have to stay in step.
    hero.UnEqipItem(static_cast<int>(r.kind) % 4);
    EXPECT_NEAR(r.probe(*this, hero), before, r.tolerance) << ToString(r.kind) << " taken off";
    lb::Destroy(&hero.Owner());
    // The roster, the saved heroes and the enemy list are emptied by hand, so the next row works
    // with its own hero and enemies only. The inventory keeps the old items, which does no harm as
    // each row has its own kind.
    heroManager->heros.clear();
    RuntimeStorage::persistantHeroData().listHeroData.clear();
    enemyManager->ClearEnemy();
    lb::Destroy(&normal->Owner());
    lb::Destroy(&boss->Owner());
    driver->Step();
  }
}

TEST_F(ItemEffectsTest, TheTwoGoldKindsWithoutAReaderChangeNothing) {
  // Install reads only the kind, level and values of a row, so the setup and probe can be null
  // here.
  Install({{A::ADD_GOLD_FROM_MYSTERY_BOX, 2, 0.5f, 0, nullptr, nullptr, 0},
           {A::ADD_GOLD_WHEN_AFK, 2, 0.5f, 0, nullptr, nullptr, 0}});
  normal = &MakeEnemy({1.5f, 0});
  Hero& hero = MakeHero();
  auto numbers = [&] {
    std::vector<double> n = {hero.hpBase.ToDouble(), hero.dpsBase.ToDouble(), hero.speedMiddleware};
    // The gold share depends on the wave, so it is read for a normal wave and for a boss wave.
    for (bool b : {false, true}) {
      SetBossWave(b);
      n.push_back(heroManager->GetAddGoldDrop());
    }
    n.push_back(hero._effSend.effAttachList ? static_cast<double>(hero._effSend.effAttachList->size()) : 0);
    return n;
  };
  const std::vector<double> before = numbers();
  for (A kind : {A::ADD_GOLD_FROM_MYSTERY_BOX, A::ADD_GOLD_WHEN_AFK}) {
    Item& item = Own(static_cast<int>(kind));
    item.level = 2;
    hero.EquipItemToHero(item);
    // Compared exactly, without a tolerance: these items must not enter the calculations at all.
    EXPECT_EQ(numbers(), before) << ToString(kind);
  }
}

TEST_F(ItemEffectsTest, AKindFollowsTheItemsActuallyWorn) {
  // Two kinds of one effect on two slots; the one put on last holds it.
  AddEquipmentManager(CatalogueOf({{1, A::ADD_DMG, 0, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f}},
                                   {2, A::ADD_DMG, 1, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
                                   {3, A::BURN_EFF, 2, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, 0.3f},
                                   {4, A::BURN_EFF, 3, {0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, 0.3f}}));
  Hero& hero = MakeHero();
  // Each kind has a slot of its own, so a later Own does not append to the list that an earlier
  // reference points into.
  Item& a = Own(1);
  Item& b = Own(2);
  Item& burnA = Own(3);
  Item& burnB = Own(4);
  auto factor = [&] { return (hero.dpsBase / hero.dpsOrigin).ToDouble(); };
  struct Step {
    std::function<void()> act;
    const char* what;
    double damage;  // the base damage factor after the step
  };
  // The steps build on each other, so their order matters. Two items of one kind replace each
  // other and do not add up: with 0.3 and 0.5 worn the factor is 1.5 or 1.3, not 1.8. Neither the
  // larger value nor the higher slot wins, only the item put on last.
  const Step steps[] = {
      {[&] { hero.EquipItemToHero(a); }, "a on", 1.3},
      {[&] { hero.EquipItemToHero(b); }, "b on: the later one holds the kind", 1.5},
      {[&] { hero.UnEqipItem(0); }, "a off: b is still worn", 1.5},
      {[&] { hero.UnEqipItem(1); }, "b off", 1.0},
      {[&] { hero.EquipItemToHero(b); }, "b on", 1.5},
      {[&] { hero.EquipItemToHero(a); }, "a on", 1.3},
      {[&] { hero.UnEqipItem(0); }, "a off: b's value is back", 1.5},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_NEAR(factor(), s.damage, 1e-5) << s.what;
  }
  // The same for a bullet payload: one entry, the worn item's.
  hero.EquipItemToHero(burnA);
  hero.EquipItemToHero(burnB);
  // Taking off the later item must bring back the entry of burnA, with its 0.2, and not leave the
  // list empty.
  hero.UnEqipItem(3);
  ASSERT_EQ(hero._effSend.effAttachList->size(), 1u);
  EXPECT_FLOAT_EQ(hero._effSend.effAttachList->front()._probability, 0.2f) << "burnA is still worn";
  hero.UnEqipItem(2);
  EXPECT_TRUE(hero._effSend.effAttachList->empty());

  // A restart reads the line-up from the save: the higher slot counts as later.
  hero.EquipItemToHero(a);
  hero.EquipItemToHero(b);
  // The index is the slot, the number is the item's position in that slot's list, and -1 means
  // nothing worn. Here a is in slot 0 and b in slot 1, so b counts as later and gives 1.5.
  hero.AwakeItemFromStorage({0, 0, -1, -1});
  EXPECT_NEAR(factor(), 1.5, 1e-5);
  // Only a is restored. If b's effect survived the call, the factor would stay at 1.5.
  hero.AwakeItemFromStorage({0, -1, -1, -1});
  EXPECT_NEAR(factor(), 1.3, 1e-5) << "what was worn before the restore gives nothing any more";
}

TEST_F(ItemEffectsTest, AnUpgradeRaisesTheWornItemsEffectAtOnce) {
  AddEquipmentManager(CatalogueOf({{1, A::MAX_HP, 0, {0.1f, 0.2f, 0.4f, 0.7f, 1.0f}}}));
  Hero& hero = MakeHero();
  Item& item = Own(1);
  hero.EquipItemToHero(item);
  for (int level = 1; level <= 4; ++level) {
    // The item stays on throughout, so the upgrade itself has to refresh the hero. The factor goes
    // 1.2, 1.4, 1.7, 2.0 as the level rises from 1 to 4.
    hero.UpgradeItemLogic(item);
    EXPECT_EQ(item.level, level);
    EXPECT_NEAR((hero.hpBase / hero.hpOrigin).ToDouble(), 1 + EquipmentManager::Find(1)->levelInfo[level], 1e-5);
    EXPECT_EQ(SavedInventory().GetAllItemBySlotIndex(0)[0].level, level) << "saved";
  }
}

}  // namespace
}  // namespace equipment_test
