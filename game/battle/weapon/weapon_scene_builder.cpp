#include "game/battle/weapon/weapon_scene_builder.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/timeline.h"
#include "engine/physics2d/collider.h"
#include "engine/render/renderers.h"
#include "engine/render/skeleton_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/battle/art/art_kit.h"
#include "game/battle/art/art_palette.h"
#include "game/battle/art/battle_art.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/projectiles/bullet.h"
#include "game/battle/art/bullet_art.h"
#include "game/battle/art/dragon_art.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/ui/ui_sprites.h"

namespace WeaponSceneBuilder {
namespace {
using namespace ArtKit;

constexpr const char* kTapSprite = "weapon_tap_ring";
constexpr const char* kLevelUpSprite = "weapon_levelup";
constexpr const char* kEvolveSprite = "weapon_evolve_burst";
constexpr const char* kPadlockSprite = "weapon_padlock";

std::string BulletSprite(int form) { return BulletArt::FireballName(form); }
std::string HitSprite(int form) { return "weapon_hit" + std::to_string(form + 1); }

void RegisterSprites(const WeaponDataSO* data) {
  const Ink ink{ArtPalette::Ink, kFine};
  if (!lb::Sprites::Has(kTapSprite))
    lb::Sprites::Register(Sprite(kTapSprite, {0.5f, 0.5f},
                                 {RingShape({0, 0}, {0.44f, 0.44f}, 0.05f, ArtPalette::White.WithAlpha(0.9f), Ink::None()),
                                  StarShape({0, 0}, 0.2f, 4, 0.35f, ArtPalette::Spark, Ink::None())}));
  if (!lb::Sprites::Has(kLevelUpSprite))
    lb::Sprites::Register(Sprite(kLevelUpSprite, {0.6f, 0.7f},
                                 {Poly({0, 0.05f}, {{-0.25f, 0}, {0, 0.3f}, {0.25f, 0}}, ArtPalette::LevelUp, ink),
                                  Box({0, -0.15f}, {0.2f, 0.3f}, ArtPalette::LevelUp, 0.03f, ink)}));
  if (!lb::Sprites::Has(kEvolveSprite))
    lb::Sprites::Register(Sprite(kEvolveSprite, {1.6f, 1.6f},
                                 {RingShape({0, 0}, {1.5f, 1.5f}, 0.08f, ArtPalette::Gold.WithAlpha(0.8f), Ink::None()),
                                  StarShape({0, 0}, 1.2f, 8, 0.4f, ArtPalette::GoldLight.WithAlpha(0.6f), Ink::None())}));
  if (!lb::Sprites::Has(kPadlockSprite))
    lb::Sprites::Register(Sprite(kPadlockSprite, {0.6f, 0.7f},
                                 {RingShape({0, 0.12f}, {0.34f, 0.4f}, 0.07f, ArtPalette::Steel, ink),
                                  Box({0, -0.1f}, {0.5f, 0.36f}, ArtPalette::Gold, 0.05f, ink)}));
  if (!data) return;
  BulletArt::RegisterAll();
  for (int i = 0; i < WeaponDataSO::kForms; ++i) {
    const DragonForm& f = data->forms[i];
    const float r = f.bulletRadius;
    lb::Sprites::Register(Sprite(HitSprite(i), {r * 6, r * 6},
                                 {StarShape({0, 0}, r * 5, 7, 0.45f, f.bulletColor.WithAlpha(0.85f), Ink::None()),
                                  Oval({0, 0}, {r * 2, r * 2}, f.bulletCore, Ink::None())}));
  }
}

lb::SceneObject* SpriteObject(const std::string& name, lb::SceneObject* parent, const std::string& sprite,
                              lb::SortingLayer layer, int order) {
  lb::SceneObject* o = lb::SceneObject::Create(name, parent);
  auto* r = o->AddComponent<lb::SpriteRenderer>();
  r->SetSprite(sprite);
  r->sortingLayer = layer;
  r->orderInLayer = order;
  return o;
}

lb::TemplatePtr PooledEffect(const std::string& name, const std::string& sprite, PoolName pool, float seconds) {
  return std::make_shared<lb::Template>(name, [name, sprite, pool, seconds](lb::SceneObject* parent) {
    lb::SceneObject* o = SpriteObject(name, parent, sprite, lb::SortingLayer::Effect, 10);
    auto* back = o->AddComponent<InactiveOnTime>();
    back->timeToInactive = seconds;
    back->nameTemplate = pool;
    return o;
  });
}

std::shared_ptr<const lb::SkeletonData> FormSkeleton(const WeaponDataSO& data, int form) {
  lb::Engine* engine = lb::Engine::TryCurrent();
  lb::Assets* assets = engine ? engine->TryService<lb::Assets>() : nullptr;
  if (assets)
    if (auto sk = assets->Find<lb::SkeletonData>(data.forms[form].skeleton.key)) return sk;
  return DragonArt::Build(form);
}

// Anchored, sized UI object with an optional image.
lb::SceneObject* UiBox(const std::string& name, lb::SceneObject* parent, lb::Vec2 anchor, lb::Vec2 pos, lb::Vec2 size) {
  lb::SceneObject* o = lb::CreateUiObject(name, parent);
  lb::RectOf(*o).Place(anchor, pos, size);
  return o;
}

lb::Text* UiText(const std::string& name, lb::SceneObject* parent, lb::Vec2 anchor, lb::Vec2 pos, lb::Vec2 size,
                 const std::string& value, float fontSize, bool bold) {
  lb::SceneObject* o = UiBox(name, parent, anchor, pos, size);
  auto* t = o->AddComponent<lb::Text>();
  t->text = value;
  t->fontSize = fontSize;
  t->bold = bold;
  t->alignment = lb::TextAnchor::MiddleCenter;
  t->raycastTarget = false;
  return t;
}

void PlayClick() {
  if (lb::Ref<SoundManager> s = SoundManager::Instance()) s->PlayOnShot(Sound::BUTTON_CLICK);
}
}  // namespace

lb::TemplatePtr DragonTemplate(std::shared_ptr<const WeaponDataSO> data) {
  if (!data) throw std::invalid_argument("the dragon template needs the dragon data");
  RegisterSprites(data.get());
  return std::make_shared<lb::Template>(kDragonTemplate, [data](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create("Dragon", parent);
    auto* sorting = root->AddComponent<lb::SortingGroup>();
    sorting->sortingLayer = lb::SortingLayer::Default;
    sorting->sortingOrder = 40;

    lb::SceneObject* mesh = lb::SceneObject::Create("Skeleton", root);
    auto* skel = mesh->AddComponent<lb::SkeletonAnimation>(FormSkeleton(*data, 0));
    mesh->AddComponent<lb::SkeletonRenderer>();
    skel->SetAnimation(0, BattleArt::DRAGON_IDLE, true);

    lb::SceneObject* eff = SpriteObject("EvolutionEff", root, kEvolveSprite, lb::SortingLayer::Effect, 5);
    auto* effEnd = eff->AddComponent<InactiveAfterTime>();
    effEnd->_obj = lb::Ref<lb::SceneObject>(eff);
    // Game time runs at 0.025 during the slow motion: this ends it shortly
    // after normal speed is back.
    effEnd->SetupTimeInactive(0.15f);
    eff->SetActive(false);

    auto* timeline = root->AddComponent<lb::Timeline>();
    timeline->AddState("idle", lb::TimelineClip(1.0f, true));
    lb::TimelineClip attack(skel->Duration(BattleArt::DRAGON_ATTACK));
    attack.Event(0, "attack").Then("idle");
    timeline->AddState("attack", std::move(attack));
    timeline->AddTransition(WeaponManager::kAttackTrigger, "attack");
    timeline->SetEntryState("idle");
    lb::Ref<lb::SkeletonAnimation> skelRef(skel);
    timeline->OnEvent("attack", [skelRef] {
      lb::SkeletonAnimation* s = skelRef.TryGet();
      if (!s || !s->FindClip(BattleArt::DRAGON_ATTACK)) return;
      s->SetAnimation(0, BattleArt::DRAGON_ATTACK, false);
      s->AddAnimation(0, BattleArt::DRAGON_IDLE, true);
    });

    auto* w = root->AddComponent<WeaponManager>();
    w->ApplyData(*data);
    w->anim = lb::Ref<lb::Timeline>(timeline);
    w->animSkeleton = lb::Ref<lb::SkeletonAnimation>(skel);
    w->skeleton = lb::Ref<lb::SkeletonAnimation>(skel);
    w->weaponMesh = lb::Ref<lb::SceneObject>(mesh);
    w->evolutionEff = lb::Ref<lb::SceneObject>(eff);
    return root;
  });
}

void RegisterDragonTemplate(lb::Assets& assets, std::shared_ptr<const WeaponDataSO> data) {
  assets.RegisterTemplate(DragonTemplate(std::move(data)));
}

std::vector<PoolNameAndTemplate> EffectTemplates() {
  RegisterSprites(nullptr);
  return {
      {PoolName::TAP_TAP_EFF, PooledEffect("TapTapEff", kTapSprite, PoolName::TAP_TAP_EFF, 0.3f)},
      {PoolName::WEAPON_LEVELUP_EFF, PooledEffect("WeaponLevelUpEff", kLevelUpSprite, PoolName::WEAPON_LEVELUP_EFF, 0.6f)},
  };
}

std::vector<PoolNameAndTemplate> BulletTemplates(const WeaponDataSO& data, std::function<void(lb::SceneObject&)> dressBullet) {
  RegisterSprites(&data);
  std::vector<PoolNameAndTemplate> out;
  for (int i = 0; i < WeaponDataSO::kForms; ++i) {
    const DragonForm form = data.forms[i];
    const PoolName pool = WeaponManager::BulletOfBand(i);
    const PoolName hit = static_cast<PoolName>(static_cast<int>(PoolName::HIT_WEAPON_1) + i);
    auto kind = std::make_shared<BulletDataAsset>();
    kind->key = "weapon" + std::to_string(i + 1);
    kind->bulletName = pool;
    kind->ballistic = BallisticType::LINE;
    kind->speed = form.bulletSpeed;
    kind->timelife = form.bulletTimelife;
    kind->counterColl = 1;
    kind->rotateByDirect = true;
    const std::string name = "BulletWeapon" + std::to_string(i + 1);
    const std::string sprite = BulletSprite(i);
    auto tpl = std::make_shared<lb::Template>(name, [=](lb::SceneObject* parent) {
      lb::SceneObject* o = SpriteObject(name, parent, sprite, lb::SortingLayer::Effect, 20);
      o->tag = "BulletHero";
      auto* coll = o->AddComponent<lb::Collider>();
      coll->SetCircle(form.bulletRadius);
      lb::TrailRenderer* trail = nullptr;
      if (form.trailWidth > 0) {
        trail = o->AddComponent<lb::TrailRenderer>();
        trail->startWidth = form.trailWidth;
        trail->endWidth = 0;
        trail->startColor = form.bulletColor.WithAlpha(0.8f);
        trail->endColor = form.bulletColor.WithAlpha(0);
        trail->sortingLayer = lb::SortingLayer::Effect;
        trail->orderInLayer = 19;
      }
      auto* b = o->AddComponent<Bullet>();
      b->_bulletOf = Bullet::BulletOf::HERO;
      b->_bulletData = kind;
      b->IsWeaponBullet = true;
      b->_exploseNameEff = hit;
      b->_sprite = lb::Ref<lb::SpriteRenderer>(o->GetComponent<lb::SpriteRenderer>());
      b->_spriteImgs = {sprite};
      if (trail) b->_trail = lb::Ref<lb::TrailRenderer>(trail);
      if (dressBullet) dressBullet(*o);
      return o;
    });
    out.push_back({pool, tpl});
    out.push_back({hit, PooledEffect("HitWeapon" + std::to_string(i + 1), HitSprite(i), hit, 0.3f)});
  }
  return out;
}

TapTapScript* BuildTapReceiver(lb::SceneObject* worldRoot) {
  lb::SceneObject* o = lb::SceneObject::Create("TapTap", worldRoot);
  return o->AddComponent<TapTapScript>();
}

GameDamageInfoUI* BuildAutoShootToggle(lb::SceneObject& canvasParent) {
  // Right edge of the battlefield, just under the top bar.
  lb::SceneObject* o = UiBox("ToggleAutoShoot", &canvasParent, {1, 1}, {-130, -240}, {220, 84});
  auto* back = o->AddComponent<lb::Image>();
  back->sprite = UiSprites::ButtonDisabled;
  auto* toggle = o->AddComponent<lb::Toggle>();
  toggle->targetGraphic = lb::Ref<lb::Graphic>(back);
  lb::SceneObject* on = UiBox("On", o, {0.5f, 0.5f}, {0, 0}, {220, 84});
  auto* onImg = on->AddComponent<lb::Image>();
  onImg->sprite = UiSprites::ButtonPrimary;
  onImg->raycastTarget = false;
  toggle->graphic = lb::Ref<lb::Graphic>(onImg);
  lb::Text* label = UiText("Label", o, {0.5f, 0.5f}, {0, 0}, {210, 80}, "AUTO", 34, true);
  label->outlineColor = UiPalette::TextOutline;
  label->outlineWidth = 3;
  auto* info = o->AddComponent<GameDamageInfoUI>();
  info->toggleAutoShoot = lb::Ref<lb::Toggle>(toggle);
  info->BindToggle();
  return info;
}

WeaponUI* BuildWeaponPanel(lb::SceneObject& canvasParent) {
  RegisterSprites(nullptr);
  // The mini bottom panel's area (y 1320..1740 from the top).
  lb::SceneObject* tab = UiBox("WeaponTab", &canvasParent, {0.5f, 0}, {0, 390}, {1080, 420});
  auto* bg = tab->AddComponent<lb::Image>();
  bg->sprite = UiSprites::Panel;
  bg->type = lb::ImageType::Sliced;
  auto* ui = tab->AddComponent<WeaponUI>();
  ui->blockBtt = UiSprites::ButtonDisabled;
  ui->usedBtt = UiSprites::ButtonSecondary;
  ui->canUseBtt = UiSprites::ButtonPrimary;
  ui->blockIcon = kPadlockSprite;

  UiText("Title", tab, {0.5f, 1}, {0, -44}, {600, 60}, "DRAGON", 44, true);
  lb::SceneObject* preview = UiBox("DragonSkeleton", tab, {0, 0.5f}, {180, -20}, {300, 300});
  auto* skel = preview->AddComponent<lb::SkeletonAnimation>();
  preview->AddComponent<UiSkeletonGraphic>();
  // Canvas units are about 0.006 world units: scale the figure to the box.
  preview->SetLocalScale(200);
  ui->dragonSkeleton = lb::Ref<lb::SkeletonAnimation>(skel);
  ui->levelText = lb::Ref<lb::Text>(UiText("LevelText", tab, {0, 1}, {470, -110}, {260, 50}, "", 34, true));
  ui->damageText = lb::Ref<lb::Text>(UiText("DamageText", tab, {0, 1}, {470, -170}, {260, 50}, "", 34, true));
  ui->critChanceText = lb::Ref<lb::Text>(UiText("CritChanceText", tab, {0, 1}, {470, -230}, {260, 50}, "", 34, true));
  UiText("LevelLabel", tab, {0, 1}, {390, -110}, {140, 50}, "Level", 28, false)->alignment = lb::TextAnchor::MiddleLeft;

  lb::Ref<WeaponUI> uiRef(ui);
  std::shared_ptr<const WeaponDataSO> data = WeaponDataSO::Find();
  lb::SceneObject* btns = UiBox("Btns", tab, {1, 0}, {-310, 110}, {460, 140});
  for (int i = 0; i < 3; ++i) {
    lb::SceneObject* b = UiBox("Skill" + std::to_string(i + 1), btns, {0, 0.5f}, {80 + 150.0f * i, 0}, {136, 120});
    auto* frame = b->AddComponent<lb::Image>();
    auto* button = b->AddComponent<lb::Button>();
    button->targetGraphic = lb::Ref<lb::Graphic>(frame);
    const int index = i + 1;
    button->onClick.AddListener([uiRef, index] {
      PlayClick();
      if (WeaponUI* u = uiRef.TryGet()) u->SetupUI(index);
    });
    lb::SceneObject* icon = UiBox("Icon", b, {0.5f, 0.5f}, {0, 8}, {64, 72});
    auto* raw = icon->AddComponent<lb::RawImage>();
    raw->raycastTarget = false;
    lb::Text* text = UiText("Text", b, {0.5f, 0.5f}, {0, 0}, {130, 50}, "", 28, true);
    const std::string unlockAt = data ? "Stage " + std::to_string(data->stageOpenSkill[i]) : "";
    lb::Text* unlock = UiText("UnlockText", b, {0.5f, 0}, {0, -24}, {150, 40}, unlockAt, 24, false);
    WeaponUI::WeaponButtonUI& slot = ui->btns[i];
    slot.frameBtt = lb::Ref<lb::Image>(frame);
    slot.iconBtt = lb::Ref<lb::RawImage>(raw);
    slot.text = lb::Ref<lb::Text>(text);
    slot.unlockText = lb::Ref<lb::SceneObject>(&unlock->Owner());
    ui->SetupBtnDetail(slot);
  }

  // Level-up: the mode switch and the buy button.
  lb::SceneObject* modeObj = UiBox("BtnMode", tab, {1, 1}, {-420, -110}, {240, 80});
  auto* modeImg = modeObj->AddComponent<lb::Image>();
  modeImg->sprite = UiSprites::ButtonSecondary;
  auto* modeBtn = modeObj->AddComponent<lb::Button>();
  lb::Text* modeText = UiText("Text", modeObj, {0.5f, 0.5f}, {0, 0}, {230, 70}, "", 28, true);
  lb::SceneObject* upObj = UiBox("BtnLevelUp", tab, {1, 1}, {-160, -110}, {260, 100});
  auto* upImg = upObj->AddComponent<lb::Image>();
  upImg->sprite = UiSprites::ButtonPrimary;
  auto* upBtn = upObj->AddComponent<lb::Button>();
  UiText("Title", upObj, {0.5f, 0.5f}, {0, 22}, {250, 44}, DefaultValue::UPGRADE_TEXT, 28, true);
  lb::Text* price = UiText("Price", upObj, {0.5f, 0.5f}, {0, -20}, {250, 44}, "", 28, true);
  auto* levelUp = upObj->AddComponent<WeaponLevelUpUI>();
  levelUp->button = lb::Ref<lb::Button>(upBtn);
  levelUp->buttonImage = lb::Ref<lb::Image>(upImg);
  levelUp->priceText = lb::Ref<lb::Text>(price);
  levelUp->modeText = lb::Ref<lb::Text>(modeText);
  levelUp->panel = uiRef;
  lb::Ref<WeaponLevelUpUI> upRef(levelUp);
  upBtn->onClick.AddListener([upRef] {
    PlayClick();
    if (WeaponLevelUpUI* u = upRef.TryGet()) u->Press();
  });
  modeBtn->onClick.AddListener([upRef] {
    if (WeaponLevelUpUI* u = upRef.TryGet()) u->NextMode();
  });

  tab->SetActive(false);
  return ui;
}

Built Build(lb::Scene& scene, lb::SceneObject& battleCanvas, lb::SceneObject& panelParent) {
  (void)scene;
  Built b;
  b.tapTap = lb::Ref<TapTapScript>(BuildTapReceiver(nullptr));
  b.damageInfo = lb::Ref<GameDamageInfoUI>(BuildAutoShootToggle(battleCanvas));
  b.weaponUI = lb::Ref<WeaponUI>(BuildWeaponPanel(panelParent));
  return b;
}

}  // namespace WeaponSceneBuilder
