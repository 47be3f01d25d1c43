// The item catalogue as data (the authored file, what a bad one is refused
// for, the description text) and the random drops into the inventory.
#include <set>
#include <string>

#include "engine/storage/json.h"
#include "tests/game_heroes/equipment/catalogue_fixture.h"

namespace equipment_test {
namespace {

// The valid entry from which the bad ones are made by swapping one field. Its dataIndex is 0
// because a catalogue without key 0 is refused, so a variant fails only for the field that was
// changed.
const char* kGoodKind = R"({"dataIndex": 0, "nameItem": "Blade", "itemAffectType": "ADD_DMG", "slotIndex": 0,
  "icon": "SWORD", "levelInfo": [0.1, 0.2, 0.3, 0.4, 0.5], "infoMore": 0, "description": "Damage +?%"})";

// Runs text held in memory through the parser and Load. A DataError passes straight to the caller,
// which the refusal test relies on.
ItemCatalogue LoadText(const std::string& text) {
  lb::Json json = lb::JsonParse(text, "items.json");
  return ItemCatalogue::Load(lb::DataNode(json, "items.json"));
}

TEST(ItemCatalogueData, TheAuthoredCatalogueGivesEveryItemEffectOnFourSlots) {
  ItemCatalogue c = ItemCatalogue::LoadFile(std::string(LB_SOURCE_DIR) + "/assets/data/items/items.json");
  std::set<ItemAffect> effects;
  std::set<int> slots;
  for (const ItemSO& so : c.itemSOs) {
    effects.insert(so.itemAffectType);
    slots.insert(so.slotIndex);
    ASSERT_EQ(so.levelInfo.size(), 5u) << so.nameItem;
    // The comparison is strict, so two equal neighbouring levels fail as well.
    for (size_t l = 1; l < so.levelInfo.size(); ++l)
      EXPECT_GT(so.levelInfo[l], so.levelInfo[l - 1]) << so.nameItem << ": an upgrade must raise the effect";
    EXPECT_NE(so.description.find('?'), std::string::npos) << so.nameItem << " shows its value";
  }
  // Walks the enum by number, so an effect declared after ITEM_DECREASE_BOSS_DMG is not required
  // here until this bound is moved.
  for (int a = 0; a <= static_cast<int>(ItemAffect::ITEM_DECREASE_BOSS_DMG); ++a)
    EXPECT_TRUE(effects.count(static_cast<ItemAffect>(a))) << "no item of effect " << ToString(static_cast<ItemAffect>(a));
  EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3}));
  ASSERT_NE(c.Find(0), nullptr) << "the tutorial's item";
}

TEST(ItemCatalogueData, ABadCatalogueIsRefusedNamingTheField) {
  struct Case {
    std::string items;
    std::string problem;  // a fragment of the error
  };
  // Replaces the text between the field's colon and the next comma or closing brace. The value of
  // levelInfo has commas of its own, so there the search for the end starts at its closing
  // bracket. The field must be present in kGoodKind: otherwise the searches return npos and the
  // last substr throws.
  auto with = [](const std::string& field, const std::string& value) {
    std::string k = kGoodKind;
    const size_t at = k.find("\"" + field + "\"");
    const size_t colon = k.find(':', at);
    const size_t end = k.find_first_of(",}", field == "levelInfo" ? k.find(']', colon) : colon);
    return k.substr(0, colon + 1) + " " + value + k.substr(end);
  };
  // Correct as an entry, but with key 3. Alone it is refused because no item has key 0; next to
  // kGoodKind it loads.
  const std::string second = with("dataIndex", "3");
  const Case cases[] = {
      {with("levelInfo", "[0.1, 0.2, 0.3, 0.4]"), "levelInfo"},
      {with("slotIndex", "4"), "slotIndex"},
      {with("itemAffectType", "\"SKILL_DECREASE_ENEMY_NORMA_DMG\""), "set by a skill"},
      {with("itemAffectType", "\"FLY\""), "unknown value 'FLY'"},
      {with("icon", "\"TEAPOT\""), "icon"},
      {std::string(kGoodKind) + ", " + kGoodKind, "duplicate id '0'"},
      {second, "tutorial"},
  };
  for (const Case& c : cases) {
    try {
      // The failure line below is reached only when Load returns normally; an exception of another
      // type than DataError is not caught here and fails the test too.
      LoadText("{\"items\": [" + c.items + "]}");
      ADD_FAILURE() << "accepted: " << c.items;
    } catch (const lb::DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
  // The counterpart to the refusals: two entries with different keys, one of them 0, load without
  // error, which also shows that the text built by the lambda is well formed.
  EXPECT_NO_THROW(LoadText(std::string("{\"items\": [") + kGoodKind + ", " + second + "]}"));
}

TEST(ItemCatalogueData, TheDescriptionShowsTheLevelValueInPercent) {
  struct Case {
    std::array<float, 5> levels;
    int level;
    std::string description, text;
  };
  // The level indexes levelInfo from 0, so level 4 reads the fifth value, and 1.5 becomes 150 in
  // place of both marks. A fraction of a percent is kept (0.005 gives 0.5), while 0.05 gives a
  // plain 5.
  const Case cases[] = {
      {{0.05f, 0.1f, 0.2f, 0.3f, 0.4f}, 0, "Damage +?%", "Damage +5%"},
      {{0.005f, 0.1f, 0.2f, 0.3f, 0.4f}, 0, "Damage +?%", "Damage +0.5%"},
      {{0.1f, 0.2f, 0.3f, 0.4f, 1.5f}, 4, "? and ?", "150 and 150"},  // the fifth entry at the last level
      {{0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 2, "No value here", "No value here"},
  };
  for (const Case& c : cases) {
    ItemSO so;
    so.levelInfo.assign(c.levels.begin(), c.levels.end());
    so.description = c.description;
    EXPECT_EQ(so.GetDescriptionByLevel(c.level), c.text);
  }
}

class DropTest : public heroes_test::HeroTest {};

TEST_F(DropTest, AChestRollsItsCountIntoTheInventoryAndSavesIt) {
  EquipmentManager& m = AddEquipmentManager(CatalogueOf({{0, ItemAffect::ADD_DMG, 0, {1, 2, 3, 4, 5}},
                                                         {1, ItemAffect::MAX_HP, 1, {1, 2, 3, 4, 5}},
                                                         {2, ItemAffect::CRIT_CHANGE, 2, {1, 2, 3, 4, 5}}}));
  struct Case {
    ChestId chest;
    size_t items;
  };
  // The rolls are random, so the checks cover counts, slots and item state, not which kinds came
  // out. NONE is the empty case: no lines and no new items.
  const Case cases[] = {{ChestId::CHEST_COMMON, 1}, {ChestId::CHEST_RARE, 2}, {ChestId::CHEST_EPIC, 5},
                        {ChestId::NONE, 0}};
  for (const Case& c : cases) {
    const size_t before = InventorySize();
    std::vector<ItemOpenChestData> list = m.RandomItemByChest(c.chest);
    size_t listed = 0;
    // Repeated kinds share a line, so the counts are summed: five epic rolls over three kinds give
    // at most three lines.
    for (const ItemOpenChestData& e : list) listed += static_cast<size_t>(e.count);
    EXPECT_EQ(listed, c.items) << static_cast<int>(c.chest);
    EXPECT_EQ(InventorySize(), before + c.items);
    EXPECT_EQ(SizeOf(SavedInventory()), InventorySize()) << "the inventory is saved";
    for (const auto& [slot, items] : RuntimeStorage::persistantInventoryData().inventoryDic)
      for (const Item& item : items) {
        EXPECT_EQ(EquipmentManager::Find(item.dataIndex)->slotIndex, slot) << "every item in its kind's slot";
        EXPECT_EQ(item.level, 0);
        EXPECT_EQ(item.state, ItemState::UNEQUIP);
      }
  }
}

TEST_F(DropTest, RolledKindsStackInOrderOfFirstAppearance) {
  EquipmentManager& m = AddEquipmentManager(CatalogueOf({{0, ItemAffect::ADD_DMG, 0, {1, 2, 3, 4, 5}},
                                                         {1, ItemAffect::MAX_HP, 1, {1, 2, 3, 4, 5}},
                                                         {2, ItemAffect::CRIT_CHANGE, 2, {1, 2, 3, 4, 5}}}));
  const ItemSO* a = m.GetDataItemSOByIndex(2);
  const ItemSO* b = m.GetDataItemSOByIndex(0);
  const ItemSO* c = m.GetDataItemSOByIndex(1);
  std::vector<ItemOpenChestData> list;
  // The keys come in the order 2, 0, 2, 1, 2, which is neither the catalogue's order nor sorted,
  // so only stacking by first appearance gives the expected list.
  for (const ItemSO* so : {a, b, a, c, a}) EquipmentManager::AddItemToListChest(list, so);
  EXPECT_EQ(list, (std::vector<ItemOpenChestData>{{a, 3}, {b, 1}, {c, 1}}));
  EquipmentManager::AddItemToListChest(list, nullptr);
  EXPECT_EQ(list.size(), 3u) << "a failed roll adds no line";

}

TEST_F(DropTest, TheTutorialChestYieldsOneTutorialItemThenChestsRollAgain) {
  // Key 0 is not first in the catalogue: the tutorial item is found by key.
  EquipmentManager& m = AddEquipmentManager(CatalogueOf({{7, ItemAffect::ADD_DMG, 0, {1, 2, 3, 4, 5}},
                                                         {0, ItemAffect::MAX_HP, 1, {1, 2, 3, 4, 5}},
                                                         {3, ItemAffect::CRIT_CHANGE, 2, {1, 2, 3, 4, 5}}}));
  m.SetItemSpecialForTut();
  EXPECT_EQ(m.RandomAItem()->dataIndex, 0) << "a single roll while the flag is set";
  EXPECT_TRUE(m.isItemForTut) << "single rolls leave it set";
  const size_t before = InventorySize();
  // An epic chest otherwise gives five items, so a single one shows that the flag overrides the
  // count too. Opening the chest also clears the flag, unlike the single roll above.
  std::vector<ItemOpenChestData> tut = m.RandomItemByChest(ChestId::CHEST_EPIC);
  ASSERT_EQ(tut.size(), 1u);
  EXPECT_EQ(tut[0].item->dataIndex, 0);
  EXPECT_EQ(tut[0].count, 1);
  EXPECT_EQ(InventorySize(), before + 1);
  EXPECT_FALSE(m.isItemForTut);
  m.RandomItemByChest(ChestId::CHEST_EPIC);
  // One tutorial item plus five rolled ones since the count was taken.
  EXPECT_EQ(InventorySize(), before + 6) << "the next chest rolls its five";
}

TEST_F(DropTest, SavedItemsTheCatalogueCannotPlaceAreSkippedWithALogLine) {
  // Saved before the catalogue changed: an unknown kind, and a kind that now
  // fits another slot.
  auto& inv = RuntimeStorage::persistantInventoryData();
  Item unknown(99), moved(1), fine(0);
  // The lambda names slot 0 for any key, so the three items land there at positions 0, 1 and 2,
  // the positions the log lines quote.
  inv.AddEquipmentToDic(&unknown, [](int) { return 0; });
  inv.AddEquipmentToDic(&moved, [](int) { return 0; });
  inv.AddEquipmentToDic(&fine, [](int) { return 0; });
  // Created only after the inventory is filled, because the saved items are sorted into the
  // heroes' slots while the manager starts.
  AddEquipmentManager(CatalogueOf({{0, ItemAffect::ADD_DMG, 0, {1, 2, 3, 4, 5}},
                                   {1, ItemAffect::MAX_HP, 1, {1, 2, 3, 4, 5}}}));
  EXPECT_TRUE(driver->LogContains("item 0 of slot 0 is of unknown kind 99; skipped"));
  EXPECT_TRUE(driver->LogContains("item 1 of slot 0 is of kind 1, which fits another slot; skipped"));
  ASSERT_EQ(Hero::slotsCanEquip()[0].size(), 1u) << "only the item that fits is offered";
  // Compares addresses: the offered entry must point at the inventory's own element, not at a copy
  // or at the local `fine`.
  EXPECT_EQ(Hero::slotsCanEquip()[0][0], &inv.GetAllItemBySlotIndex(0)[2]);
  EXPECT_EQ(inv.GetAllItemBySlotIndex(0).size(), 3u) << "kept, so later positions stay valid";
}

}  // namespace
}  // namespace equipment_test
