/*
 * Reads the dragon's weapon data from a data tree, checking ranges and list lengths on the way,
 * and registers the loaders with the asset service. Register has to run before Find or Get can
 * deliver anything. Load builds the whole object from one root, with ReadForm filling each dragon
 * form.
 */
#include "game/battle/weapon/weapon_data.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "game/battle/art/dragon_art.h"

namespace {
lb::Vec2 ReadVec2(const lb::DataNode& n) {
  std::vector<lb::DataNode> xy = n.AsArray(2, 2);
  return {xy[0].AsFloat(), xy[1].AsFloat()};
}

lb::Color ReadColor(const lb::DataNode& n) {
  std::string hex = n.AsString();
  // The length counts the '#', so "#FFCC00" has 7 characters. The search for foreign characters
  // starts at 1 to skip it.
  bool ok = (hex.size() == 7 || hex.size() == 9) && hex[0] == '#' &&
            hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!ok) n.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got '" + hex + "'");
  return lb::Color::Hex(hex);
}

DragonForm ReadForm(const lb::DataNode& n) {
  DragonForm f;
  f.name = n.String("name");
  lb::DataNode sk = n["skeleton"];
  f.skeleton = SkeletonAssetReference(sk.AsString());
  const std::string prefix = std::string(WeaponDataSO::kSkeletonFolder) + "/";
  // The first test wants the folder at the very start of the key; the second refuses the folder
  // with no name after it.
  if (f.skeleton.key.rfind(prefix, 0) != 0 || f.skeleton.key.size() == prefix.size())
    sk.Fail("expected a skeleton key in \"" + prefix + "\", got '" + f.skeleton.key + "'");
  lb::DataNode bullet = n["bullet"];
  f.bulletColor = ReadColor(bullet["color"]);
  f.bulletCore = ReadColor(bullet["core"]);
  f.bulletRadius = bullet.Float("radius", 0.02f, 1.0f);
  // The trail is the one optional number here; left out, its width is 0.
  f.trailWidth = bullet.FloatOr("trailWidth", 0.0f, 0.0f, 1.0f);
  f.bulletSpeed = bullet.Float("speed", 0.5f, 100.0f);
  f.bulletTimelife = bullet.Float("timelife", 0.1f, 10.0f);
  return f;
}
}  // namespace

WeaponDataSO WeaponDataSO::Load(const lb::DataNode& root) {
  WeaponDataSO d;
  d.boneName = root.String("boneName");
  d.defaultTapPos = ReadVec2(root["defaultTapPos"]);
  d.timeCooldownShootFast = root.Float("timeCooldownShootFast", 0.05f, 10.0f);
  d.timeCooldownAttackAuto = root.Float("timeCooldownAttackAuto", 0.05f, 10.0f);
  d.timecooldownFireSkill = root.Float("timecooldownFireSkill", 0.0f, 600.0f);
  std::vector<lb::DataNode> stages = root.Array("stageOpenSkill", kSkills, kSkills);
  for (int i = 0; i < kSkills; ++i) {
    d.stageOpenSkill[i] = stages[i].AsInt(1);
    // Equal stages are allowed: 10, 10, 20 passes, while 10, 5 fails with "at least 10".
    if (i > 0 && d.stageOpenSkill[i] < d.stageOpenSkill[i - 1])
      stages[i].Fail("the skills open in order: expected at least " + std::to_string(d.stageOpenSkill[i - 1]));
  }
  std::vector<lb::DataNode> forms = root.Array("forms", kForms, kForms);
  for (int i = 0; i < kForms; ++i) d.forms[i] = ReadForm(forms[i]);
  return d;
}

// The file holds just a form number, checked against kForms; the skeleton itself is built in code
// and returned as a copy.
lb::SkeletonData WeaponDataSO::LoadSkeleton(const lb::DataNode& root) {
  int form = root.Int("form", 0, kForms - 1);
  return *DragonArt::Build(form);
}

void WeaponDataSO::Register(lb::Assets& assets) {
  assets.RegisterFile<WeaponDataSO>("WeaponDataSO", kFile, &WeaponDataSO::Load);
  // ReadForm demands this same folder in its skeleton keys, so both use the one constant.
  assets.RegisterFolder<lb::SkeletonData>("DragonSkeleton", kSkeletonFolder, &WeaponDataSO::LoadSkeleton);
}

// Gives null when there is no engine, no asset service or no such asset. Use it where the data may
// be absent; Get throws instead.
std::shared_ptr<const WeaponDataSO> WeaponDataSO::Find() {
  lb::Engine* engine = lb::Engine::TryCurrent();
  lb::Assets* assets = engine ? engine->TryService<lb::Assets>() : nullptr;
  return assets ? assets->Find<WeaponDataSO>(kKey) : nullptr;
}

std::shared_ptr<const WeaponDataSO> WeaponDataSO::Get() {
  auto d = Find();
  if (!d) throw std::out_of_range(std::string("no asset '") + kKey + "' of type WeaponDataSO");
  return d;
}
