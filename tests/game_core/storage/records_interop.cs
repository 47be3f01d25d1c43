// The C# side of the save-record interop test: the core save records as the
// game declares them, and the samples of record_samples.h built by the same
// steps. Built with `mcs -out:LanternBrawl.exe`.
//   mono LanternBrawl.exe write DIR   writes every sample and default record
//   mono LanternBrawl.exe check DIR   reads them back and compares
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable] public enum HeroName { ARCHER = 0, ASSASSIN = 1, CYBORG = 2, GUNNER = 3, MAGE = 4, SUMMONER = 5, ZEUS = 6, VAMPIRE = 7, MONK = 8, THOR = 9, SANTA = 10, NULL = 11, NUN = 12 }
[Serializable] public enum ItemState { EQUIPED = 0, UNEQUIP = 1 }
[Serializable] public enum ArtifactType {
  HERO_BASE_DAMAGE, HERO_BASE_HP, HERO_COST_LEVEL_UP, HERO_TIME_REVIVE, HERO_CRIT_DAMAGE, HERO_CRIT_CHANCE,
  HERO_PASSIVE_SKILL_DMG, HERO_ACTIVE_SKILL_DMG, ENEMY_DAMAGE, ENEMY_HP, TIME_BOSS_FIGHT, ENEMY_EFFECT_DURATION,
  GOLD_DROP, MYSTIC_BOX_APPEAR, GOLD_FROM_MYSTIC, GREEN_CRYSTAL_FROM_MYSTIC, WEAPON_BASE_TAP_DAMAGE,
  WEAPON_SKILL_DAMAGE, WEAPON_COST_LEVEL_UP, MERCHANT_COST, MERCHANT_DURATION, MERCHANT_LIMIT,
  HERO_BASE_DAMAGE_BOSS, HERO_ATTACK_SPEED, HERO_ACTIVE_SKILL_COOLDOWN, GOLD_DROP_BOSS, WEAPON_CRIT_DAMAGE,
  WEAPON_CRIT_CHANCE, WEAPON_GOLD_DROP_MYSTERY
}
[Serializable] public enum QuestId { None = 0, PRESTIGE_1 = 1, WATCH_2_VIDEO = 2, HERO_LEVELUP_5_TIME = 3, UPGRADE_ARTIFACT_1_TIME = 4, SPIN_8_TIME = 5, UPGRADE_4_MILESTONE = 6, KILL_5_BOSS = 7 }

[Serializable] public struct BigNumber {
  public double v; public int m;
  public BigNumber(double v, int m) { this.v = v; this.m = m; }
}

public class Hero {}

[Serializable] public abstract class PersistantDataCommon<T, D> {
  public abstract void SetupData(T data);
  public abstract D GetData();
}

[Serializable] public class PersistantLevelData : PersistantDataCommon<PersistantLevelData, int> {
  [Serializable] public struct LevelDataStruct { public int _stage; public BigNumber _gold; public float timeplayed; public int maxStageReached; }
  [Serializable] public struct WeaponStruct { public int _level; public int _skillUsingIndex; }
  public LevelDataStruct levelData;
  public WeaponStruct weaponData;
  public PersistantLevelData() { weaponData._level = 1; }
  public void SetupData(int stage, BigNumber gold, float timeplayed) {
    levelData._gold = gold; levelData._stage = stage; levelData.timeplayed = timeplayed;
    levelData.maxStageReached = Math.Max(levelData.maxStageReached, stage);
  }
  public void SetupData(int stage, BigNumber gold) { levelData._gold = gold; levelData._stage = stage; }
  public override void SetupData(PersistantLevelData data) { levelData._stage = data.levelData._stage; levelData._gold = data.levelData._gold; }
  public override int GetData() { return 0; }
  public void SetWeaponData(int level, int skillIndex) { weaponData._level = level; weaponData._skillUsingIndex = skillIndex; }
}

[Serializable] public class HeroDataStruct {
  public HeroName heroName; public int slotIndex; public int level; public int star;
  public int[] skillTree; public int[] items = new int[] { -1, -1, -1, -1 };
  public int skillPoint; public bool isPrestige; public bool isBuyed = true; public bool isHeroBattle;
  public void Prestige() {
    slotIndex = -1; level = 1;
    skillTree[0] = 1; for (int i = 1; i < skillTree.Length; i++) skillTree[i] = 0;
    isHeroBattle = false; skillPoint = 0; isPrestige = true; isBuyed = false;
  }
}

[Serializable] public class PersistantHeroData : PersistantDataCommon<Hero, List<HeroDataStruct>> {
  public List<HeroDataStruct> listHeroData = new List<HeroDataStruct>();
  public override void SetupData(Hero data) {}
  public override List<HeroDataStruct> GetData() { return listHeroData.FindAll(h => h.isBuyed); }
  public void AddHeroToListData(HeroName heroName, int heroSlot, int heroLevel, int heroStar, int[] heroSkillTree, int[] heroIndex, int heroSkillPoints) {
    var kept = listHeroData.Find(h => h.heroName == heroName);
    if (kept != null) { kept.isBuyed = true; return; }
    var n = new HeroDataStruct();
    n.heroName = heroName; n.slotIndex = heroSlot; n.level = heroLevel; n.star = heroStar;
    n.skillTree = heroSkillTree; n.skillPoint = heroSkillPoints;
    listHeroData.Add(n);
  }
}

[Serializable] public class PersistantHeroCardData {
  public Dictionary<HeroName, int> heroCardDic = new Dictionary<HeroName, int>();
  public void AddCard(HeroName heroName, int cardNumber) {
    if (heroCardDic.ContainsKey(heroName)) heroCardDic[heroName] += cardNumber; else heroCardDic.Add(heroName, cardNumber);
  }
  public void DecreaseCard(HeroName heroName, int cardConsume) {
    if (!heroCardDic.ContainsKey(heroName) || heroCardDic[heroName] < cardConsume) return;
    heroCardDic[heroName] -= cardConsume;
  }
}

[Serializable] public class Item {
  public int dataIndex; public int level; public ItemState state;
  public Item(int dataIndex, int level, ItemState state) { this.dataIndex = dataIndex; this.level = level; this.state = state; }
}

[Serializable] public class PersistentInventoryData {
  public Dictionary<int, List<Item>> inventoryDic = new Dictionary<int, List<Item>>();
  public PersistentInventoryData() { for (int i = 0; i < 4; i++) inventoryDic.Add(i, new List<Item>()); }
}

[Serializable] public struct ArtifactDataRuntime {
  public ArtifactType artifactType; public float value;
  public ArtifactDataRuntime(ArtifactType t, float v) { artifactType = t; value = v; }
}

[Serializable] public class ArtifactDataEntity {
  public List<ArtifactDataRuntime> list; public int level;
  public ArtifactDataEntity(List<ArtifactDataRuntime> list, int level) { this.list = list; this.level = level; }
  public void UpgradeAArtifact(ArtifactType type, float val) {
    for (int i = 0; i < list.Count; i++) {
      if (list[i].artifactType == type) { var l = list[i]; l.value += val; list[i] = l; return; }
    }
  }
}

[Serializable] public class PersistantArtifactData : PersistantDataCommon<PersistantArtifactData, List<ArtifactDataEntity>> {
  public List<ArtifactDataEntity> artifactList = new List<ArtifactDataEntity>();
  public override void SetupData(PersistantArtifactData data) { artifactList = data.artifactList; }
  public override List<ArtifactDataEntity> GetData() { return artifactList; }
}

[Serializable] public class PrestigeCoinData {
  public int gem; public BigNumber yellowCrystal; public BigNumber greenCrystal;
}

[Serializable] public class DailyQuestRuntime {
  public QuestId id; public int progress; public int status;
}

[Serializable] public class PersistentUserQuestDataRuntime {
  public DateTime timeCreate;
  public List<DailyQuestRuntime> listDailyQuestRuntime = new List<DailyQuestRuntime>();
}

[Serializable] public enum MileStoneType { NONE = 0, HERO = 1, ENEMIES = 2, WEAPON = 3, GOLD = 4 }
[Serializable] public enum MileShortDescription {
  NONE = 0, HERO_BONUS_100_DAMAGE = 1, HERO_100_HP = 2, HERO_2_SKILL_POIN = 3, ENENY_SLOW_30_SPEED = 4,
  ENEMY_REDUCE_30_HP = 5, AUTOTAP_BONUS_100_BASE_DAMAGE = 6, AUTOTAP_BONUS_2_LEVEL = 7, MONEY_100_FROM_ENEMY = 8,
  MONEY_100_FROM_MYSTERY = 9
}

[Serializable] public struct MileStoneRegisterItem {
  public int level; public MileStoneType mileStoneTypeSelected; public MileShortDescription mileShortDescriptionSelected;
  public int state;
}

[Serializable] public class MileStoneRegister {
  public List<MileStoneRegisterItem> MileStoneAdd = new List<MileStoneRegisterItem>();
}

[Serializable] public class MileStoneItemRutime {
  public MileStoneType mileStoneType; public MileShortDescription shortDescription; public int buyedTime; public int value;
  public List<int> levelsUpgraded = new List<int>();
  public MileStoneItemRutime(MileStoneType type, MileShortDescription kind, int buyed, int value) {
    mileStoneType = type; shortDescription = kind; buyedTime = buyed; this.value = value;
  }
}

[Serializable] public class MileStoneRuntime {
  public DateTime time;
  public List<MileStoneItemRutime> mileStoneItemRutimes = new List<MileStoneItemRutime>();
}

[Serializable] public class PersistantOtherData {
  public Dictionary<int, int> bossStageDataDic = new Dictionary<int, int>();
  public int GetData(int stage) { if (!bossStageDataDic.ContainsKey(stage)) bossStageDataDic.Add(stage, 0); return bossStageDataDic[stage]; }
  public void SetData(int stage) { if (bossStageDataDic.ContainsKey(stage)) bossStageDataDic[stage] += 1; else bossStageDataDic.Add(stage, 1); }
}

[Serializable] public enum ItemSpinID { NONE = 0, X_3 = 1, X_10 = 2, X_15 = 3 }
[Serializable] public struct RecoverSpin { public DateTime lastTimeRecoverSpin; public int time; }
[Serializable] public struct ShopSpinDynamicItem {
  public ItemSpinID itemSpinID; public int buyTime;
  public ShopSpinDynamicItem(ItemSpinID id, int n) { itemSpinID = id; buyTime = n; }
}
[Serializable] public class ShopSpinDataRuntime {
  public DateTime timeWatchVideo; public BigNumber energyTotal; public RecoverSpin recoverSpin;
  public List<ShopSpinDynamicItem> shopDataDynamics = new List<ShopSpinDynamicItem>();
}

[Serializable] public enum ChestId { NONE = 0, CHEST_COMMON = 1, CHEST_RARE = 2, CHEST_EPIC = 3 }
[Serializable] public struct ChestRuntimeItem {
  public ChestId chestId; public int timeBuy; public BigNumber total;
  public ChestRuntimeItem(ChestId id, int n) { chestId = id; timeBuy = n; total = new BigNumber(0, 0); }
}
[Serializable] public class ChestRuntime {
  public DateTime time; public List<ChestRuntimeItem> chestRuntimeItems = new List<ChestRuntimeItem>();
}

[Serializable] public enum PackGem { NONE = 0, tinypack = 1, smallpack = 2, mediumpack = 3, ultimatepack = 4, NOADS = 5, starterpack = 6, boosterpack = 7, cardpack = 8, freepack = 9 }
[Serializable] public enum PackGold { NONE = 0, PACK1 = 1, PACK2 = 2, PACK3 = 3, PACK4 = 4 }
[Serializable] public enum SaleOff { NONE = 0, SALEOFF_10 = 1, SALEOFF_30 = 2, SALEOFF_70 = 3 }
[Serializable] public enum Bonus { NONE = 0, BONUS_10 = 1, BONUS_30 = 2, BONUS_70 = 3 }
[Serializable] public class ShopItemRuntime {
  public PackGem packGem; public int buyedTime; public SaleOff saleOff; public Bonus bonus;
  public ShopItemRuntime(PackGem p) { packGem = p; }
}
[Serializable] public class ShopGemDataRuntime {
  public DateTime time; public List<ShopItemRuntime> shopItemRuntimes = new List<ShopItemRuntime>();
}
[Serializable] public struct GoldPackRuntime {
  public PackGold pack; public int buyTime;
  public GoldPackRuntime(PackGold p, int n) { pack = p; buyTime = n; }
}
[Serializable] public class ShopGoldRuntime {
  public DateTime dateTime; public List<GoldPackRuntime> goldPackRuntimes = new List<GoldPackRuntime>();
}

public static class Program {
  static object SampleLevel() {
    var d = new PersistantLevelData();
    d.SetupData(37, new BigNumber(12.5, 2), 3600.5f);
    d.SetupData(12, new BigNumber(3, 1));
    d.SetWeaponData(12, 2);
    return d;
  }
  static object SampleHero() {
    var d = new PersistantHeroData();
    d.AddHeroToListData(HeroName.MAGE, 0, 25, 2, new int[] { 1, 2, 0, 3, 1, 0, 0 }, new int[0], 3);
    d.AddHeroToListData(HeroName.ARCHER, 1, 40, 1, new int[] { 1, 0, 0, 0, 0, 0, 0 }, new int[0], 0);
    d.AddHeroToListData(HeroName.NUN, 2, 7, 0, new int[] { 1, 0, 0, 0, 0, 0, 0 }, new int[0], 1);
    d.listHeroData[0].items = new int[] { 0, -1, 2, -1 };
    d.listHeroData[0].isHeroBattle = true;
    d.listHeroData[1].Prestige();
    return d;
  }
  static object SampleHeroCard() {
    var d = new PersistantHeroCardData();
    d.AddCard(HeroName.MAGE, 5); d.AddCard(HeroName.ARCHER, 3); d.AddCard(HeroName.MAGE, 2); d.DecreaseCard(HeroName.ARCHER, 1);
    return d;
  }
  static object SampleInventory() {
    var d = new PersistentInventoryData();
    d.inventoryDic[0].Add(new Item(3, 2, ItemState.EQUIPED));
    d.inventoryDic[0].Add(new Item(4, 0, ItemState.UNEQUIP));
    d.inventoryDic[2].Add(new Item(11, 4, ItemState.EQUIPED));
    return d;
  }
  static object SampleArtifact() {
    var d = new PersistantArtifactData();
    var a = new List<ArtifactDataRuntime>(); a.Add(new ArtifactDataRuntime(ArtifactType.GOLD_DROP, 0.1f)); a.Add(new ArtifactDataRuntime(ArtifactType.ENEMY_HP, 0.05f));
    d.artifactList.Add(new ArtifactDataEntity(a, 10));
    var b = new List<ArtifactDataRuntime>(); b.Add(new ArtifactDataRuntime(ArtifactType.WEAPON_GOLD_DROP_MYSTERY, 0.25f));
    d.artifactList.Add(new ArtifactDataEntity(b, 1));
    d.artifactList[0].UpgradeAArtifact(ArtifactType.ENEMY_HP, 0.5f);
    return d;
  }
  static object SamplePrestigeCoin() {
    var d = new PrestigeCoinData();
    d.greenCrystal = new BigNumber(7.25, 1); d.gem = 450;
    return d;
  }
  static object SampleQuest() {
    var d = new PersistentUserQuestDataRuntime();
    d.timeCreate = new DateTime(2024, 5, 6, 0, 0, 0, DateTimeKind.Local);
    for (int id = 1; id <= 7; id++) {
      var q = new DailyQuestRuntime();
      q.id = (QuestId)id; q.progress = id * 2; q.status = id == 3 ? -1 : id == 5 ? 1 : 0;
      d.listDailyQuestRuntime.Add(q);
    }
    return d;
  }
  static object SampleMileStoneRegister() {
    var d = new MileStoneRegister();
    var kinds = new[] {
      new { t = MileStoneType.HERO, k = MileShortDescription.HERO_BONUS_100_DAMAGE },
      new { t = MileStoneType.GOLD, k = MileShortDescription.MONEY_100_FROM_ENEMY },
      new { t = MileStoneType.ENEMIES, k = MileShortDescription.ENEMY_REDUCE_30_HP } };
    for (int i = 0; i < 3; i++) {
      var e = new MileStoneRegisterItem();
      e.level = 10 + 20 * i; e.mileStoneTypeSelected = kinds[i].t; e.mileShortDescriptionSelected = kinds[i].k;
      d.MileStoneAdd.Add(e);
    }
    return d;
  }
  static object SampleMileStoneRuntime() {
    var d = new MileStoneRuntime();
    d.time = new DateTime(2024, 5, 6, 0, 0, 0, DateTimeKind.Local);
    var a = new MileStoneItemRutime(MileStoneType.HERO, MileShortDescription.HERO_BONUS_100_DAMAGE, 2, 20);
    a.levelsUpgraded.Add(10); a.levelsUpgraded.Add(50);
    d.mileStoneItemRutimes.Add(a);
    var b = new MileStoneItemRutime(MileStoneType.GOLD, MileShortDescription.MONEY_100_FROM_ENEMY, 1, 10);
    b.levelsUpgraded.Add(30);
    d.mileStoneItemRutimes.Add(b);
    return d;
  }
  static object SampleOther() {
    var d = new PersistantOtherData();
    d.GetData(10); d.SetData(20); d.SetData(20); d.GetData(30);
    return d;
  }

  static object SampleShopSpin() {
    var d = new ShopSpinDataRuntime();
    d.timeWatchVideo = new DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind.Local);
    d.energyTotal = new BigNumber(7, 0);
    d.recoverSpin.lastTimeRecoverSpin = new DateTime(2024, 5, 1, 11, 30, 0, DateTimeKind.Local);
    d.recoverSpin.time = 2;
    d.shopDataDynamics.Add(new ShopSpinDynamicItem(ItemSpinID.X_3, 2));
    d.shopDataDynamics.Add(new ShopSpinDynamicItem(ItemSpinID.X_10, 0));
    d.shopDataDynamics.Add(new ShopSpinDynamicItem(ItemSpinID.X_15, 1));
    return d;
  }
  static object SampleShopChest() {
    var d = new ChestRuntime();
    d.time = new DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind.Local);
    d.chestRuntimeItems.Add(new ChestRuntimeItem(ChestId.CHEST_COMMON, 0));
    d.chestRuntimeItems.Add(new ChestRuntimeItem(ChestId.CHEST_RARE, 3));
    d.chestRuntimeItems.Add(new ChestRuntimeItem(ChestId.CHEST_EPIC, 0));
    var c = d.chestRuntimeItems[1]; c.total = new BigNumber(2, 0); d.chestRuntimeItems[1] = c;
    return d;
  }
  static object SampleShopGem() {
    var d = new ShopGemDataRuntime();
    d.time = new DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind.Local);
    foreach (var p in new[] { PackGem.freepack, PackGem.tinypack, PackGem.smallpack, PackGem.mediumpack, PackGem.ultimatepack })
      d.shopItemRuntimes.Add(new ShopItemRuntime(p));
    d.shopItemRuntimes[0].buyedTime = 2;
    return d;
  }
  static object SampleShopGold() {
    var d = new ShopGoldRuntime();
    d.dateTime = new DateTime(2024, 5, 2, 8, 15, 0, DateTimeKind.Local);
    d.goldPackRuntimes.Add(new GoldPackRuntime(PackGold.PACK1, 1));
    d.goldPackRuntimes.Add(new GoldPackRuntime(PackGold.PACK2, 0));
    d.goldPackRuntimes.Add(new GoldPackRuntime(PackGold.PACK3, 4));
    d.goldPackRuntimes.Add(new GoldPackRuntime(PackGold.PACK4, 0));
    return d;
  }

  // File name (without .bin) -> the record it holds.
  static Dictionary<string, Func<object>> Records() {
    var r = new Dictionary<string, Func<object>>();
    r["level"] = SampleLevel; r["level.default"] = () => new PersistantLevelData();
    r["hero"] = SampleHero; r["hero.default"] = () => new PersistantHeroData();
    r["herocard"] = SampleHeroCard; r["herocard.default"] = () => new PersistantHeroCardData();
    r["inventory"] = SampleInventory; r["inventory.default"] = () => new PersistentInventoryData();
    r["artifact"] = SampleArtifact; r["artifact.default"] = () => new PersistantArtifactData();
    r["prestigecoin"] = SamplePrestigeCoin; r["prestigecoin.default"] = () => new PrestigeCoinData();
    r["quest"] = SampleQuest; r["quest.default"] = () => new PersistentUserQuestDataRuntime();
    r["other"] = SampleOther; r["other.default"] = () => new PersistantOtherData();
    r["milestoneregister"] = SampleMileStoneRegister; r["milestoneregister.default"] = () => new MileStoneRegister();
    r["milestone"] = SampleMileStoneRuntime; r["milestone.default"] = () => new MileStoneRuntime();
    // The shop's records take the clock when made: samples only.
    r["shopspin"] = SampleShopSpin; r["shopchest"] = SampleShopChest;
    r["shopgem"] = SampleShopGem; r["shopgold"] = SampleShopGold;
    return r;
  }

  static readonly List<string> errors = new List<string>();
  const BindingFlags Fields = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic;

  static object Private(object o, string name) {
    var f = o.GetType().GetField(name, Fields);
    return f == null ? null : f.GetValue(o);
  }

  static void Compare(string path, object want, object got) {
    if (want == null || got == null) {
      if (want != got) errors.Add(path + ": expected " + (want ?? "null") + ", read " + (got ?? "null"));
      return;
    }
    Type t = want.GetType();
    if (t != got.GetType()) { errors.Add(path + ": expected a " + t + ", read a " + got.GetType()); return; }
    if (t.IsPrimitive || t.IsEnum || t == typeof(string)) {
      if (!want.Equals(got)) errors.Add(path + ": expected " + want + ", read " + got);
      return;
    }
    if (t == typeof(DateTime)) {
      var a = (DateTime)want; var b = (DateTime)got;
      if (a.Ticks != b.Ticks || a.Kind != b.Kind) errors.Add(path + ": expected " + a.Ticks + "/" + a.Kind + ", read " + b.Ticks + "/" + b.Kind);
      return;
    }
    if (want is IDictionary) {
      var a = (IDictionary)want; var b = (IDictionary)got;
      Compare(path + ".Count", a.Count, b.Count);
      Compare(path + ".version", Private(want, "_version"), Private(got, "_version"));
      var wb = (int[])Private(want, "_buckets"); var gb = (int[])Private(got, "_buckets");
      Compare(path + ".buckets", wb == null ? 0 : wb.Length, gb == null ? 0 : gb.Length);
      var ea = a.GetEnumerator(); var eb = b.GetEnumerator();
      for (int n = 0; ea.MoveNext() && eb.MoveNext(); n++) {
        Compare(path + "[" + n + "].key", ea.Key, eb.Key);
        Compare(path + "[" + n + "].value", ea.Value, eb.Value);
      }
      return;
    }
    if (want is IList) {
      var a = (IList)want; var b = (IList)got;
      Compare(path + ".Count", a.Count, b.Count);
      var cap = t.GetProperty("Capacity");
      if (cap != null) Compare(path + ".Capacity", cap.GetValue(want, null), cap.GetValue(got, null));
      for (int n = 0; n < Math.Min(a.Count, b.Count); n++) Compare(path + "[" + n + "]", a[n], b[n]);
      return;
    }
    foreach (var f in t.GetFields(Fields)) Compare(path + "." + f.Name, f.GetValue(want), f.GetValue(got));
  }

  public static int Main(string[] args) {
    if (args.Length != 2) { Console.Error.WriteLine("usage: write|check DIR"); return 2; }
    var formatter = new BinaryFormatter();
    foreach (var r in Records()) {
      string file = Path.Combine(args[1], r.Key + ".bin");
      if (args[0] == "write") {
        using (var fs = File.Create(file)) formatter.Serialize(fs, r.Value());
        continue;
      }
      try {
        object read;
        using (var fs = File.OpenRead(file)) read = formatter.Deserialize(fs);
        Compare(r.Key, r.Value(), read);
      } catch (Exception e) {
        errors.Add(r.Key + ": cannot deserialize: " + e.Message);
      }
    }
    if (args[0] == "write") return 0;
    foreach (var e in errors) Console.WriteLine(e);
    Console.WriteLine(errors.Count == 0 ? "all records match" : errors.Count + " mismatches");
    return errors.Count == 0 ? 0 : 1;
  }
}
