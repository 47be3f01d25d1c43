/*
 * Builds and drives the two objects that the Cyborg's skills put on the field. The functions at
 * the end make templates that assemble the scene objects, while ArrowLight and BoomControl run
 * them frame by frame after a skill has taken one and called Setup. An arrow moves in a straight
 * line and reacts to contacts. A bomb flies along a lob, lands, strikes once and hands itself
 * back. Both are pooled, so whatever a previous use changed has to be set again before the next
 * one.
 */
#include "game/battle/skills/cyborg_skill_templates.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/effects/effect_attach.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/audio/sound.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/math_extensions.h"
#include "game/core/balance/shared_constants.h"
#include "game/core/ui/kit/palette.h"

namespace {
// Past these an arrow has left the field.
constexpr float kFieldHalfWidth = 5;
constexpr float kFieldTop = 4;
constexpr float kFieldBottom = -3;
// Not a hero bullet: the arrow prices its own hits, so enemies must not ask
// the Cyborg's tree for another.
constexpr const char* kArrowTag = "HeroSkill";

// The sprite is built on the first call and registered by name; later calls find it there, so
// every arrow shares one definition.
const lb::SpriteDef& LightArrowSprite() {
  if (const lb::SpriteDef* s = lb::Sprites::Find("cyborg_light_arrow")) return *s;
  lb::SpriteDef d;
  d.name = "cyborg_light_arrow";
  d.size = {0.5f, 0.14f};
  lb::Shape glow;
  glow.kind = lb::ShapeKind::Capsule;
  glow.size = {0.5f, 0.14f};
  glow.fill = Palette::CyborgAccent;
  glow.fill.a = 0.45f;
  lb::Shape core;
  core.kind = lb::ShapeKind::Capsule;
  core.size = {0.42f, 0.05f};
  core.fill = Palette::CyborgLight;
  lb::Shape tip;
  tip.kind = lb::ShapeKind::Polygon;
  tip.offset = {0.22f, 0};
  tip.points = {{-0.04f, -0.05f}, {0.06f, 0}, {-0.04f, 0.05f}};
  tip.fill = Palette::White;
  d.shapes = {glow, core, tip};
  return lb::Sprites::Register(d);
}

const lb::SpriteDef& BombSprite() {
  if (const lb::SpriteDef* s = lb::Sprites::Find("cyborg_bomb")) return *s;
  lb::SpriteDef d;
  d.name = "cyborg_bomb";
  d.size = {0.32f, 0.32f};
  lb::Shape shell;
  shell.kind = lb::ShapeKind::Ellipse;
  shell.size = {0.28f, 0.28f};
  shell.fill = Palette::CyborgBombShell;
  shell.outline = Palette::Ink;
  shell.outlineWidth = 0.012f;
  lb::Shape band;
  band.kind = lb::ShapeKind::Rect;
  band.size = {0.28f, 0.05f};
  band.fill = Palette::CyborgMain;
  lb::Shape light;
  light.kind = lb::ShapeKind::Ellipse;
  light.offset = {0, 0.1f};
  light.size = {0.07f, 0.07f};
  light.fill = Palette::CyborgAccent;
  d.shapes = {shell, band, light};
  return lb::Sprites::Register(d);
}
}  // namespace

// ---- ArrowLight ----

void ArrowLight::SetDir(lb::Vec2 dir) {
  _dir = dir;
  // atan2 gives radians and the rotation is set in degrees: a direction of (0.966, 0.259) turns
  // the arrow by about 15.
  Owner().SetRotation(std::atan2(dir.y, dir.x) * 180 / 3.14159265f);
}

void ArrowLight::OnUpdate() {
  // The step assumes a direction of length 1; a longer one would make the arrow faster. At speed
  // 7, a frame of 0.02 s moves it 0.14 units.
  const lb::Vec2 p = Owner().Position() + _dir * (_speed * lb::Time::DeltaTime());
  Owner().SetPosition(p);
  if (std::abs(p.x) > kFieldHalfWidth || p.y > kFieldTop || p.y < kFieldBottom) SkillObjects::Release(Owner());
}

// An enemy contact does not release the arrow, which is what lets it pierce; only the floor
// contact, or leaving the field in OnUpdate, ends the flight. The damage is the same for the first
// enemy and the last.
void ArrowLight::OnContactEnter(lb::Collider& other) {
  const std::string& tag = other.Owner().tag;
  if (tag == TagManager::ENEMY) {
    if (auto* e = other.Owner().GetComponent<Enemy>()) e->DamagedAction(_damage, TypyTextDamage::SMALL);
    SkillObjects::Explosion(Owner().Position());
  } else if (tag == TagManager::FLOOR) {
    SkillObjects::Explosion(Owner().Position());
    SkillObjects::Release(Owner());
  }
}

// ---- BoomControl ----

void BoomControl::OnShow() {
  // A reused bomb comes back with its timer run out, its hit spent and its blast showing, so each
  // of these is put back for the new flight.
  timer = 0;
  _isMove = true;
  _canColl = true;
  if (lb::SceneObject* img = _boomImg.TryGet()) img->SetActive(true);
  if (lb::SceneObject* core = _coreBoom.TryGet()) core->SetActive(false);
}

// The enemy list is passed as a function, not as a list, so the bomb sees who is alive at the
// blast and not at the throw. Call it after the bomb has been placed, since the lob starts from
// the current position.
void BoomControl::Setup(BigNumber damage, lb::Vec2 target, float effDuration, float effRatio, float stunBoss,
                        float stunDuration, EnemySource enemies) {
  ASkill::Setup(damage);
  _targetPos = target;
  _effDuration = effDuration;
  _effRatio = effRatio;
  _stunBoss = stunBoss;
  _stunDuration = stunDuration;
  enemies_ = std::move(enemies);
  // Taken from the pool before its target was known: the flight starts here.
  lob_.Start(Owner().Position(), _targetPos, _heightBezier);
}

void BoomControl::Land() {
  _isMove = false;
  if (lb::SceneObject* core = _coreBoom.TryGet()) core->SetActive(true);
  BattleFx::PlaySound(Sound::IMPACT, 1);
}

// Runs in two phases. While _isMove is set only the lob advances; after landing the timer starts
// from 0 and decides when the blast hits and when the bomb goes.
void BoomControl::OnUpdate() {
  if (_isMove) {
    if (lob_.Step(Owner(), _speed)) Land();
    return;
  }
  timer += lb::Time::DeltaTime();
  if (timer >= kShellSeconds)
    if (lb::SceneObject* img = _boomImg.TryGet()) img->SetActive(false);
  // With the default times the hit is due 0.1 s after landing. It stands before the release check,
  // so even one long frame that jumps past _timeDestroy still gets its hit in.
  if (timer >= _timeStartColl && _canColl) CollWithEnemy();
  if (timer >= _timeDestroy) SkillObjects::Release(Owner());
}

// Strikes once per flight, in one of two ways. With a stun chance in a boss wave, the first live
// enemy is taken as the boss and is hit at any distance; otherwise each enemy within _rangeColl is
// slowed and hit.
void BoomControl::CollWithEnemy() {
  // The loop below walks this local copy, so enemies that die from the damage cannot disturb it by
  // leaving the live list.
  const std::vector<Enemy*> enemies = enemies_ ? enemies_() : std::vector<Enemy*>{};
  if (enemies.empty()) return;  // tried again next frame
  if (_stunBoss > 0 && FormulaSources::IsBossWave()) {
    Enemy* boss = enemies.front();
    // Only the stun depends on the roll; the damage that follows is dealt either way.
    if (MathExtensions::RandomProbability(_stunBoss)) boss->CreateAEffect(BigNumber(0), EffectAttach::STUN, {_stunDuration});
    boss->DamagedAction(_damage, TypyTextDamage::SMALL);
  } else {
    const lb::Vec2 at = Owner().Position();
    for (Enemy* e : enemies) {
      // Distance is measured to the enemy's position, not its outline: with a range of 1.2, one at
      // exactly 1.2 is hit and one at 1.3 is spared.
      if (lb::Vec2::Distance(e->Owner().Position(), at) > _rangeColl) continue;
      e->CreateAEffect(BigNumber(0), EffectAttach::SLOW, {_effRatio, _effDuration});
      e->DamagedAction(_damage, TypyTextDamage::SMALL);
    }
  }
  // Reached even when nobody stood in range, so a miss uses up the hit; only an empty enemy list
  // leaves it open for another try.
  _canColl = false;
}

namespace CyborgSkillTemplates {

lb::TemplatePtr LightArrow() {
  return std::make_shared<const lb::Template>(kLightArrow, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kLightArrow, parent);
    root->tag = kArrowTag;
    // The collider is a little smaller than the 0.5 by 0.14 sprite, so the outer glow alone does
    // not touch anything.
    root->AddComponent<lb::Collider>()->SetBox({0.4f, 0.08f});
    SkillObjects::Draw(root, LightArrowSprite(), 6);
    root->AddComponent<ArrowLight>();
    return root;
  });
}

lb::TemplatePtr Bomb() {
  return std::make_shared<const lb::Template>(kBomb, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kBomb, parent);
    lb::SceneObject* img = lb::SceneObject::Create("Shell", root);
    SkillObjects::Draw(img, BombSprite(), 6);
    // The blast is 2.4 wide, which matches the default hit range of 1.2 to each side. The ring
    // hangs under it, so BoomControl needs a reference to the blast only.
    lb::SceneObject* core = lb::SceneObject::Create("Blast", root);
    SkillObjects::Draw(core, SkillObjects::Flat("cyborg_bomb_blast", lb::ShapeKind::Ellipse, {2.4f, 1.2f},
                                                Palette::CyborgBlast, 0.5f), 5);
    lb::SceneObject* ring = lb::SceneObject::Create("Ring", core);
    SkillObjects::Draw(ring, SkillObjects::Flat("cyborg_bomb_ring", lb::ShapeKind::Ring, {2.6f, 1.3f},
                                                Palette::CyborgLight, 0.8f), 6);
    core->SetActive(false);
    auto* bomb = root->AddComponent<BoomControl>();
    // OnShow and Land switch these two parts through the references; if they were left unset, both
    // would skip the switch without an error.
    bomb->_boomImg = lb::Ref<lb::SceneObject>(img);
    bomb->_coreBoom = lb::Ref<lb::SceneObject>(core);
    return root;
  });
}

void Register(lb::Assets& assets) {
  assets.RegisterTemplate(LightArrow());
  assets.RegisterTemplate(Bomb());
}

}  // namespace CyborgSkillTemplates
