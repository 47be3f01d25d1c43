/*
 * Builds the dragon, its projectiles and effects, and the weapon's screen controls in code.
 * Sprites are registered by name first, and the objects then refer to them by those names. The
 * template functions return recipes whose lambdas run later, once per instance, so they hold
 * copies or shared ownership of what they need. The dragon recipe wires the display, timeline and
 * effect into a WeaponManager, whose trigger and band rules the recipes share. Build makes the
 * live objects: the tap receiver, the auto-shoot toggle and the weapon panel.
 */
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
#include "game/battle/art/battle_art.h"
#include "game/battle/art/bullet_art.h"
#include "game/battle/art/dragon_art.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/projectiles/bullet.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"

namespace WeaponSceneBuilder {
namespace {
using namespace ShapeKit;

constexpr const char* kTapSprite = "weapon_tap_ring";
constexpr const char* kLevelUpSprite = "weapon_levelup";
constexpr const char* kEvolveSprite = "weapon_evolve_burst";
constexpr const char* kPadlockSprite = "weapon_padlock";

std::string BulletSprite(int form) { return BulletArt::FireballName(form); }
// Forms count from 0 and the sprite names from 1: form 0 uses "weapon_hit1".
std::string HitSprite(int form) { return "weapon_hit" + std::to_string(form + 1); }

// With null data only the four fixed sprites are registered, which is enough for the pooled
// effects and the panel; the looks of the forms need the dragon data.
void RegisterSprites(const WeaponDataSO* data) {
  const Ink ink{Palette::Ink, kFine};
  // Several builders call this function, so the fixed sprites are registered only when their name
  // is not there yet.
  if (!lb::Sprites::Has(kTapSprite))
    lb::Sprites::Register(Sprite(kTapSprite, {0.5f, 0.5f},
                                 {RingShape({0, 0}, {0.44f, 0.44f}, 0.05f, Palette::White.WithAlpha(0.9f), Ink::None()),
                                  StarShape({0, 0}, 0.2f, 4, 0.35f, Palette::Spark, Ink::None())}));
  if (!lb::Sprites::Has(kLevelUpSprite))
    lb::Sprites::Register(Sprite(kLevelUpSprite, {0.6f, 0.7f},
                                 {Poly({0, 0.05f}, {{-0.25f, 0}, {0, 0.3f}, {0.25f, 0}}, Palette::LevelUp, ink),
                                  Box({0, -0.15f}, {0.2f, 0.3f}, Palette::LevelUp, 0.03f, ink)}));
  if (!lb::Sprites::Has(kEvolveSprite))
    lb::Sprites::Register(Sprite(kEvolveSprite, {1.6f, 1.6f},
                                 {RingShape({0, 0}, {1.5f, 1.5f}, 0.08f, Palette::Gold.WithAlpha(0.8f), Ink::None()),
                                  StarShape({0, 0}, 1.2f, 8, 0.4f, Palette::GoldLight.WithAlpha(0.6f), Ink::None())}));
  if (!lb::Sprites::Has(kPadlockSprite))
    lb::Sprites::Register(Sprite(kPadlockSprite, {0.6f, 0.7f},
                                 {RingShape({0, 0.12f}, {0.34f, 0.4f}, 0.07f, Palette::Steel, ink),
                                  Box({0, -0.1f}, {0.5f, 0.36f}, Palette::Gold, 0.05f, ink)}));
  if (!data) return;
  BulletArt::RegisterAll();
  for (int i = 0; i < WeaponDataSO::kForms; ++i) {
    const DragonForm& f = data->forms[i];
    const float r = f.bulletRadius;
    // Everything scales with the projectile's radius: 0.12 gives a 0.72 square holding a star of
    // 0.6 and a core of 0.24. There is no check for an existing name here, so each call registers
    // the looks of the data it was given.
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
  // The name, sprite, pool and time are captured by value, because the recipe runs long after this
  // call has returned.
  return std::make_shared<lb::Template>(name, [name, sprite, pool, seconds](lb::SceneObject* parent) {
    lb::SceneObject* o = SpriteObject(name, parent, sprite, lb::SortingLayer::Effect, 10);
    auto* back = o->AddComponent<InactiveOnTime>();
    back->timeToInactive = seconds;
    // The effect carries the name of its own pool, which must be the pool its template is listed
    // under.
    back->nameTemplate = pool;
    return o;
  });
}

std::shared_ptr<const lb::SkeletonData> FormSkeleton(const WeaponDataSO& data, int form) {
  // Works without a running engine or an asset service: both are looked up in the forms that may
  // give null.
  lb::Engine* engine = lb::Engine::TryCurrent();
  lb::Assets* assets = engine ? engine->TryService<lb::Assets>() : nullptr;
  // A loaded skeleton asset wins; otherwise the form is built directly, so the display has a
  // skeleton from the start even before the assets are loaded.
  if (assets)
    if (auto sk = assets->Find<lb::SkeletonData>(data.forms[form].skeleton.key)) return sk;
  return DragonArt::Build(form);
}

void PlayClick() {
  if (lb::Ref<SoundManager> s = SoundManager::Instance()) s->PlayOnShot(Sound::BUTTON_CLICK);
}
}  // namespace

lb::TemplatePtr DragonTemplate(std::shared_ptr<const WeaponDataSO> data) {
  // Fails here, when the template is made, rather than later when the first dragon is created from
  // it.
  if (!data) throw std::invalid_argument("the dragon template needs the dragon data");
  RegisterSprites(data.get());
  // The recipe shares ownership of the data, which therefore lives as long as the template does.
  return std::make_shared<lb::Template>(kDragonTemplate, [data](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create("Dragon", parent);
    auto* sorting = root->AddComponent<lb::SortingGroup>();
    sorting->sortingLayer = lb::SortingLayer::Default;
    sorting->sortingOrder = 40;

    lb::SceneObject* mesh = lb::SceneObject::Create("Skeleton", root);
    // The dragon starts in form 0 whatever its level; the weapon's Setup then loads the skeleton
    // of the real band into this same component.
    auto* skel = mesh->AddComponent<lb::SkeletonAnimation>(FormSkeleton(*data, 0));
    mesh->AddComponent<lb::SkeletonRenderer>();
    skel->SetAnimation(0, BattleArt::DRAGON_IDLE, true);

    lb::SceneObject* eff = SpriteObject("EvolutionEff", root, kEvolveSprite, lb::SortingLayer::Effect, 5);
    auto* effEnd = eff->AddComponent<InactiveAfterTime>();
    // The effect switches itself off, so the target is its own object.
    effEnd->_obj = lb::Ref<lb::SceneObject>(eff);
    // Game time runs at 0.025 during the slow motion: this ends it shortly
    // after normal speed is back.
    effEnd->SetupTimeInactive(0.15f);
    // Hidden until SlowmotionEff activates it. From then on the slow motion lasts 4.5 real
    // seconds, about 0.11 s of game time at 0.025, which leaves about 0.04 s of the 0.15 at normal
    // speed.
    eff->SetActive(false);

    auto* timeline = root->AddComponent<lb::Timeline>();
    timeline->AddState("idle", lb::TimelineClip(1.0f, true));
    // The state lasts as long as the attack clip of the form 0 skeleton. It is measured once here
    // and not again when the form changes.
    lb::TimelineClip attack(skel->Duration(BattleArt::DRAGON_ATTACK));
    // The event at time 0 starts the skeleton's clip as soon as the state is entered, and the
    // state then returns to idle by itself.
    attack.Event(0, "attack").Then("idle");
    timeline->AddState("attack", std::move(attack));
    // Uses the same constant that Attack passes to SetTrigger; with different names a shot would
    // play no attack.
    timeline->AddTransition(WeaponManager::kAttackTrigger, "attack");
    timeline->SetEntryState("idle");
    lb::Ref<lb::SkeletonAnimation> skelRef(skel);
    timeline->OnEvent("attack", [skelRef] {
      lb::SkeletonAnimation* s = skelRef.TryGet();
      // The skeleton is swapped during play, so the clip is looked up each time; a form without it
      // keeps its current animation.
      if (!s || !s->FindClip(BattleArt::DRAGON_ATTACK)) return;
      s->SetAnimation(0, BattleArt::DRAGON_ATTACK, false);
      // Idle is queued behind the attack, since the attack does not loop and nothing else would
      // restart the idle animation.
      s->AddAnimation(0, BattleArt::DRAGON_IDLE, true);
    });

    auto* w = root->AddComponent<WeaponManager>();
    // Copies the authored values only. The level and skill come later through Setup, which must
    // run before the dragon has its real damage and form.
    w->ApplyData(*data);
    w->anim = lb::Ref<lb::Timeline>(timeline);
    // The aiming reference and the display reference below name the same component, so the bone
    // that Attack moves belongs to the skeleton that OnSkeletonLoaded put in.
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
  // These effects use only the fixed sprites, so no dragon data is needed.
  RegisterSprites(nullptr);
  return {
      {PoolName::TAP_TAP_EFF, PooledEffect("TapTapEff", kTapSprite, PoolName::TAP_TAP_EFF, 0.3f)},
      {PoolName::WEAPON_LEVELUP_EFF, PooledEffect("WeaponLevelUpEff", kLevelUpSprite, PoolName::WEAPON_LEVELUP_EFF,
          0.6f)},
  };
}

std::vector<PoolNameAndTemplate> BulletTemplates(const WeaponDataSO& data,
    std::function<void(lb::SceneObject&)> dressBullet) {
  // The hit sprites are drawn from this data, so they must be registered before the templates that
  // name them are used.
  RegisterSprites(&data);
  std::vector<PoolNameAndTemplate> out;
  for (int i = 0; i < WeaponDataSO::kForms; ++i) {
    // A copy, because the recipe below outlives the reference to the data.
    const DragonForm form = data.forms[i];
    // Takes the pool from the weapon's own rule, so the name Attack's shot asks for in band i is
    // the one this template is listed under.
    const PoolName pool = WeaponManager::BulletOfBand(i);
    // Relies on the five hit pools following one another in the enum: form 2 takes HIT_WEAPON_1 +
    // 2. Inserting a value between them would give the forms the wrong effects.
    const PoolName hit = static_cast<PoolName>(static_cast<int>(PoolName::HIT_WEAPON_1) + i);
    // One object per form, shared by the projectiles made from its template, so changing it at run
    // time changes all of them.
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
    // Everything is captured by value, including the shared projectile data and the dressing
    // function, since the locals of this loop are gone when the pool makes an instance.
    auto tpl = std::make_shared<lb::Template>(name, [=](lb::SceneObject* parent) {
      lb::SceneObject* o = SpriteObject(name, parent, sprite, lb::SortingLayer::Effect, 20);
      o->tag = "BulletHero";
      auto* coll = o->AddComponent<lb::Collider>();
      // The hit circle uses the same radius that sizes the hit sprite, so a change in the data
      // moves both together.
      coll->SetCircle(form.bulletRadius);
      lb::TrailRenderer* trail = nullptr;
      // Zero width means no trail component at all; the pointer then stays null and _trail is left
      // unset below.
      if (form.trailWidth > 0) {
        trail = o->AddComponent<lb::TrailRenderer>();
        trail->startWidth = form.trailWidth;
        trail->endWidth = 0;
        trail->startColor = form.bulletColor.WithAlpha(0.8f);
        trail->endColor = form.bulletColor.WithAlpha(0);
        trail->sortingLayer = lb::SortingLayer::Effect;
        // One below the projectile's own order of 20, so the trail is drawn behind it.
        trail->orderInLayer = 19;
      }
      auto* b = o->AddComponent<Bullet>();
      b->_bulletOf = Bullet::BulletOf::HERO;
      b->_bulletData = kind;
      b->IsWeaponBullet = true;
      // Names the pool of the hit effect added for the same form below.
      b->_exploseNameEff = hit;
      b->_sprite = lb::Ref<lb::SpriteRenderer>(o->GetComponent<lb::SpriteRenderer>());
      b->_spriteImgs = {sprite};
      if (trail) b->_trail = lb::Ref<lb::TrailRenderer>(trail);
      // Runs last, so the dressing function finds the finished projectile with its collider,
      // sprite and trail. It is optional and an empty one is skipped.
      if (dressBullet) dressBullet(*o);
      return o;
    });
    out.push_back({pool, tpl});
    // Each form adds two entries, the projectile and its hit effect, so five forms give ten.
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
  lb::SceneObject* o = UiKit::Place("ToggleAutoShoot", &canvasParent, {1, 1}, {-130, -240}, {220, 84});
  // This face is the base for both states and takes the presses; the child made below shows the on
  // state.
  lb::Image* back = UiKit::Image(o, UiSprites::ButtonDisabled, {.sliced = true, .raycast = true});
  auto* toggle = o->AddComponent<lb::Toggle>();
  toggle->targetGraphic = lb::Ref<lb::Graphic>(back);
  lb::SceneObject* on = UiKit::Place("On", o, {0.5f, 0.5f}, {0, 0}, {220, 84});
  lb::Image* onImg = UiKit::Image(on, UiSprites::ButtonPrimary, {.sliced = true});
  // Only the "On" child is given as the toggle's graphic, so the back and the label are not part
  // of what marks the state.
  toggle->graphic = lb::Ref<lb::Graphic>(onImg);
  UiKit::Label(o, "Label", "AUTO", {.size = UiKit::TypeSize::Body}, {0.5f, 0.5f}, {0, 0}, {210, 80});
  auto* info = o->AddComponent<GameDamageInfoUI>();
  info->toggleAutoShoot = lb::Ref<lb::Toggle>(toggle);
  // Called after toggleAutoShoot is assigned, because binding needs the toggle.
  info->BindToggle();
  return info;
}

WeaponUI* BuildWeaponPanel(lb::SceneObject& canvasParent) {
  // The padlock icon named below has to be registered, and this panel may be built before any of
  // the templates.
  RegisterSprites(nullptr);
  // The mini bottom panel's area (y 1320..1740 from the top).
  lb::SceneObject* tab = UiKit::Place("WeaponTab", &canvasParent, {0.5f, 0}, {0, 390}, {1080, 420});
  UiKit::Image(tab, UiSprites::Panel, {.sliced = true, .raycast = true});
  auto* ui = tab->AddComponent<WeaponUI>();
  // The button looks are set before the loop below hands its slots to SetupBtnDetail.
  ui->blockBtt = UiSprites::ButtonDisabled;
  ui->usedBtt = UiSprites::ButtonSecondary;
  ui->canUseBtt = UiSprites::ButtonPrimary;
  ui->blockIcon = kPadlockSprite;

  UiKit::Label(tab, "Title", "DRAGON", {.size = UiKit::TypeSize::PanelTitle, .outline = UiKit::Outline::None}, {0.5f,
      1}, {0, -44}, {600, 60});
  lb::SceneObject* preview = UiKit::Place("DragonSkeleton", tab, {0, 0.5f}, {180, -20}, {300, 300});
  // Created without a skeleton; the reference kept in dragonSkeleton lets one be put in later.
  auto* skel = preview->AddComponent<lb::SkeletonAnimation>();
  preview->AddComponent<UiSkeletonGraphic>();
  // Canvas units are about 0.006 world units: scale the figure to the box.
  preview->SetLocalScale(200);
  ui->dragonSkeleton = lb::Ref<lb::SkeletonAnimation>(skel);
  ui->levelText = lb::Ref<lb::Text>(UiKit::Label(tab, "LevelText", "", {.size = UiKit::TypeSize::Body,
      .outline = UiKit::Outline::None}, {0, 1}, {470, -110}, {260, 50}));
  ui->damageText = lb::Ref<lb::Text>(UiKit::Label(tab, "DamageText", "", {.size = UiKit::TypeSize::Body,
      .outline = UiKit::Outline::None}, {0, 1}, {470, -170}, {260, 50}));
  ui->critChanceText = lb::Ref<lb::Text>(UiKit::Label(tab, "CritChanceText", "", {.size = UiKit::TypeSize::Body,
      .outline = UiKit::Outline::None}, {0, 1}, {470, -230}, {260, 50}));
  UiKit::Label(tab, "LevelLabel", "Level",
               {.size = UiKit::TypeSize::Small, .bold = false, .align = lb::TextAnchor::MiddleLeft,
                   .outline = UiKit::Outline::None},
               {0, 1}, {390, -110}, {140, 50});

  // The click handlers keep a reference instead of a raw pointer, so a click after the panel has
  // gone does nothing to it.
  lb::Ref<WeaponUI> uiRef(ui);
  // May be null while the dragon data is not loaded; the panel is still built, with empty unlock
  // labels.
  std::shared_ptr<const WeaponDataSO> data = WeaponDataSO::Find();
  lb::SceneObject* btns = UiKit::Place("Btns", tab, {1, 0}, {-310, 110}, {460, 140});
  for (int i = 0; i < 3; ++i) {
    // The centres lie 150 apart at 80, 230 and 380, and with a width of 136 this leaves a gap of
    // 14 between neighbours.
    lb::SceneObject* b = UiKit::Place("Skill" + std::to_string(i + 1), btns, {0, 0.5f}, {80 + 150.0f * i, 0}, {136,
        120});
    lb::Image* frame = UiKit::Image(b, "", {.sliced = true, .raycast = true});
    auto* button = b->AddComponent<lb::Button>();
    button->targetGraphic = lb::Ref<lb::Graphic>(frame);
    // Skills are numbered from 1 because 0 means none. The handler copies the number, so each
    // button keeps its own.
    const int index = i + 1;
    button->onClick.AddListener([uiRef, index] {
      PlayClick();
      if (WeaponUI* u = uiRef.TryGet()) u->SetupUI(index);
    });
    lb::SceneObject* icon = UiKit::Place("Icon", b, {0.5f, 0.5f}, {0, 8}, {64, 72});
    lb::RawImage* raw = UiKit::Picture(icon, "");
    lb::Text* text = UiKit::Label(b, "Text", "", {.size = UiKit::TypeSize::Small, .outline = UiKit::Outline::None},
        {0.5f, 0.5f}, {0, 0}, {130, 50});
    // The stages are indexed from 0: the button of skill 1 reads entry 0. The text is fixed when
    // the panel is built and is not refreshed here if the data loads later.
    const std::string unlockAt = data ? "Stage " + std::to_string(data->stageOpenSkill[i]) : "";
    lb::Text* unlock = UiKit::Label(b, "UnlockText", unlockAt, {.size = 24, .bold = false,
        .outline = UiKit::Outline::None}, {0.5f, 0}, {0, -24}, {150, 40});
    WeaponUI::WeaponButtonUI& slot = ui->btns[i];
    slot.frameBtt = lb::Ref<lb::Image>(frame);
    slot.iconBtt = lb::Ref<lb::RawImage>(raw);
    slot.text = lb::Ref<lb::Text>(text);
    // The whole label object is kept, not its text component, so the label can be shown or hidden
    // as one.
    slot.unlockText = lb::Ref<lb::SceneObject>(&unlock->Owner());
    // Runs after the four references are filled in, since it works on this slot.
    ui->SetupBtnDetail(slot);
  }

  // Level-up: the mode switch and the buy button.
  lb::Button* modeBtn = UiKit::Button(tab, "BtnMode", UiKit::Look::Secondary, {1, 1}, {-420, -110}, {240, 80});
  lb::SceneObject* modeObj = &modeBtn->Owner();
  lb::Text* modeText = UiKit::Label(modeObj, "Text", "", {.size = UiKit::TypeSize::Small,
      .outline = UiKit::Outline::None}, {0.5f, 0.5f}, {0, 0}, {230, 70});
  UiKit::PriceButtonParts up = UiKit::PriceButton(tab, "BtnLevelUp", DefaultValue::UPGRADE_TEXT, UiKit::Look::Primary,
                                                  {1, 1}, {-160, -110}, {260, 100}, "Title", "Price");
  lb::Button* upBtn = up.button;
  lb::Image* upImg = up.face;
  lb::Text* price = up.price;
  // The level-up logic sits on the buy button's own object and is given the mode label and the
  // panel, which lie outside it.
  auto* levelUp = up.button->Owner().AddComponent<WeaponLevelUpUI>();
  levelUp->button = lb::Ref<lb::Button>(upBtn);
  levelUp->buttonImage = lb::Ref<lb::Image>(upImg);
  levelUp->priceText = lb::Ref<lb::Text>(price);
  levelUp->modeText = lb::Ref<lb::Text>(modeText);
  levelUp->panel = uiRef;
  // Both buttons below go through this one reference, so the mode that is switched and the
  // purchase that is made belong to the same component.
  lb::Ref<WeaponLevelUpUI> upRef(levelUp);
  upBtn->onClick.AddListener([upRef] {
    PlayClick();
    if (WeaponLevelUpUI* u = upRef.TryGet()) u->Press();
  });
  modeBtn->onClick.AddListener([upRef] {
    if (WeaponLevelUpUI* u = upRef.TryGet()) u->NextMode();
  });

  // Hidden only after everything is built and wired; whoever opens the tab has to activate it.
  tab->SetActive(false);
  return ui;
}

Built Build(lb::Scene& scene, lb::SceneObject& battleCanvas, lb::SceneObject& panelParent) {
  (void)scene;
  // Makes only live objects: registering the dragon template and filling the pools are separate
  // steps through the functions above. The results are handed back as references, so a holder can
  // notice when one has been destroyed.
  Built b;
  b.tapTap = lb::Ref<TapTapScript>(BuildTapReceiver(nullptr));
  b.damageInfo = lb::Ref<GameDamageInfoUI>(BuildAutoShootToggle(battleCanvas));
  b.weaponUI = lb::Ref<WeaponUI>(BuildWeaponPanel(panelParent));
  return b;
}

}  // namespace WeaponSceneBuilder
