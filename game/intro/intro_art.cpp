/*
 * Builds the intro's boss and egg skeletons and its sprites in code, out of flat shapes. Boss()
 * and Egg() follow the same path: declare the bones, hang shapes on them, key the clips by bone
 * name, then build. Each does so on its first call and afterwards returns the same shared,
 * constant data. Bone names tie the three steps together, so renaming a bone means changing its
 * parts and clip tracks too. RegisterSprites is separate and must have run before the sprite names
 * are looked up.
 */
#include "game/intro/intro_art.h"

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "game/battle/projectiles/bullet_templates.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace IntroArt {
namespace {
using namespace ShapeKit;
namespace P = Palette;
using lb::Curve;
using lb::SkeletonDataBuilder;

// A curve given on a key shapes the stretch from that key to the next. kEaseOut starts fast and
// settles; kEaseIn starts slowly and speeds up, as a fall does.
const Curve kEaseOut = Curve::Bezier(0.2f, 0.8f, 0.4f, 1.0f);
const Curve kEaseIn = Curve::Bezier(0.6f, 0.0f, 0.8f, 0.2f);



// Draw order within the boss, higher values in front. The club (7) lies between the crown (6) and
// the front arm (8), so the fist covers its handle.
enum BossOrder : int { kCapeOrder = -6, kArmBack = -5, kLegBack = -4, kLegFront = -3, kTorso = 0, kBelt = 1,
                       kMouth = 2, kHead = 3, kJaw = 4, kFace = 5, kCrown = 6, kArmFront = 8, kClub = 7 };

// Shape coordinates are relative to the bone they hang on, and are drawn as if the boss faced
// right; the mirrored root in Boss() turns the whole figure.
void BossParts(SkeletonDataBuilder& b) {
  const Ink ink{P::Ink, kOutline * 2};
  const Ink fine{P::Ink, kFine * 2};
  auto add = [&b](const char* bone, std::vector<Shape> s, int order, const char* name) {
    b.Part(bone, std::move(s), {.name = name, .order = order});
  };
  add("chest",
      {Graded(Poly({0, 0}, {{-0.55f, 0.75f}, {0.4f, 0.75f}, {0.55f, -0.95f}, {0.1f, -0.82f}, {-0.3f, -1.0f},
                            {-0.72f, -0.86f}},
                   P::OgreCape, ink),
              P::OgreCapeDark)},
      kCapeOrder, "cape");
  // One loop draws both legs. The fourth letter of the bone name picks the look: "legB" gives 'B',
  // so that leg is darkened and drawn one step behind "legF".
  for (const char* leg : {"legB", "legF"}) {
    const bool back = leg[3] == 'B';
    add(leg,
        {Pill({0, -0.42f}, {0.32f, 0.78f}, back ? Darker(P::OgreArmour, 0.3f) : P::OgreArmour, ink),
         Box({0.07f, -0.86f}, {0.46f, 0.18f}, back ? Darker(P::Boot, 0.3f) : P::Boot, 0.07f, ink)},
        back ? kLegBack : kLegFront, back ? "legB" : "legF");
  }
  add("chest",
      {Graded(Box({0, 0.36f}, {1.15f, 0.98f}, P::OgreArmour, 0.3f, ink), P::OgreArmourDark),
       Poly({0.05f, 0.55f}, {{-0.22f, 0.2f}, {0.26f, 0.2f}, {0.18f, -0.18f}, {0.04f, -0.3f}, {-0.12f, -0.18f}},
            P::OgreHideDark, fine),
       Oval({-0.52f, 0.72f}, {0.42f, 0.3f}, P::OgreArmourDark, ink), Oval({0.56f, 0.72f}, {0.42f, 0.3f}, P::OgreArmourDark, ink),
       StarShape({-0.55f, 0.84f}, 0.24f, 3, 0.45f, P::PaleSkin, fine),
       StarShape({0.58f, 0.84f}, 0.24f, 3, 0.45f, P::PaleSkin, fine)},
      kTorso, "torso");
  add("chest",
      {Box({0, -0.02f}, {1.12f, 0.16f}, P::GoldDark, 0.05f, ink), Box({0.04f, -0.02f}, {0.24f, 0.22f}, P::Gold, 0.05f, fine),
       Oval({0.04f, -0.02f}, {0.09f, 0.09f}, P::Warning, Ink::None())},
      kBelt, "belt");
  add("head", {Oval({0.12f, 0.1f}, {0.42f, 0.2f}, P::Ink, Ink::None())}, kMouth, "mouth");
  // The head bone carries several parts instead of one, because the jaw, which has its own bone,
  // has to be drawn between the skull (3) and the face (5).
  add("head",
      {Poly({0, 0}, {{-0.24f, 0.42f}, {-0.5f, 0.86f}, {-0.1f, 0.5f}}, P::PaleSkin, ink),
       Poly({0, 0}, {{0.26f, 0.44f}, {0.5f, 0.88f}, {0.12f, 0.52f}}, P::PaleSkin, ink),
       Graded(Oval({0.02f, 0.26f}, {0.74f, 0.64f}, P::OgreHide, ink), P::OgreHideDark),
       Oval({0.2f, 0.22f}, {0.16f, 0.12f}, P::OgreHideDark, Ink::None())},
      kHead, "head");
  add("jaw",
      {Box({0.02f, -0.04f}, {0.5f, 0.2f}, P::OgreHideDark, 0.07f, ink),
       Poly({0, 0}, {{-0.16f, 0.05f}, {-0.11f, 0.16f}, {-0.06f, 0.05f}}, P::White, fine),
       Poly({0, 0}, {{0.14f, 0.05f}, {0.19f, 0.18f}, {0.24f, 0.05f}}, P::White, fine)},
      kJaw, "jaw");
  add("head",
      {Oval({0.1f, 0.34f}, {0.12f, 0.09f}, P::FlameCore, fine), Oval({0.3f, 0.34f}, {0.11f, 0.09f}, P::FlameCore, fine),
       Rotated(Box({0.09f, 0.43f}, {0.17f, 0.05f}, P::Ink, 0.02f, Ink::None()), -18),
       Rotated(Box({0.31f, 0.43f}, {0.16f, 0.05f}, P::Ink, 0.02f, Ink::None()), 18)},
      kFace, "face");
  // The points are offsets from {0, 0.55}: the band starts at 0.55 on the head bone and the middle
  // spike ends at 0.55 + 0.28 = 0.83.
  add("head",
      {Poly({0, 0.55f}, {{-0.24f, 0}, {-0.26f, 0.22f}, {-0.12f, 0.09f}, {0, 0.28f}, {0.12f, 0.09f}, {0.26f, 0.22f},
                         {0.24f, 0}},
            P::Gold, ink),
       Oval({0, 0.62f}, {0.08f, 0.08f}, P::Gem, fine)},
      kCrown, "crown");
  add("armB",
      {Pill({0, -0.34f}, {0.28f, 0.74f}, Darker(P::OgreHide, 0.3f), ink), Oval({0, -0.74f}, {0.34f, 0.32f}, P::OgreHideDark, ink)},
      kArmBack, "armB");
  // The fist is centred on {0, -0.74}, which is also where Boss() puts the club bone. Move both
  // together, or the club no longer turns in the hand.
  add("armF", {Pill({0, -0.34f}, {0.28f, 0.74f}, P::OgreHide, ink), Oval({0, -0.74f}, {0.36f, 0.34f}, P::OgreHide, ink)},
      kArmFront, "armF");
  // The club is drawn upwards from its bone: the handle runs from -0.06 to 0.74, and the spiked
  // head is centred above it at 0.86.
  add("club",
      {Box({0, 0.34f}, {0.13f, 0.8f}, P::Wood, 0.04f, ink),
       StarShape({0, 0.86f}, 0.72f, 9, 0.62f, P::SteelDark, ink), Oval({0, 0.86f}, {0.44f, 0.5f}, P::Steel, ink)},
      kClub, "club");
}

void BossClips(SkeletonDataBuilder& b) {
  // No tracks at all, so the clip simply holds the rest pose for half a second.
  b.Clip("null", 0.5f);
  // The first and last keys of each track are equal, so the loop closes without a jump.
  b.Clip("idle", 1.2f)
      .Translate("chest", {{0, {0, 0}}, {0.6f, {0, -0.04f}}, {1.2f, {0, 0}}})
      .Rotate("head", {{0, 0}, {0.6f, 3}, {1.2f, 0}})
      .Rotate("armF", {{0, 0}, {0.6f, -5}, {1.2f, 0}})
      .Rotate("armB", {{0, 0}, {0.6f, 5}, {1.2f, 0}});
  // Four laughs: the jaw drops to -0.12 at 0.15, 0.45, 0.75 and 1.05 s, and the chest bobs up at
  // the same moments. Change the two tracks together to keep them in step.
  b.Clip("laugh", kLaughLength)
      .Rotate("head", {{0, 0}, {0.2f, 14}, {1.35f, 14}, {kLaughLength, 0}})
      .Translate("jaw", {{0, {0, 0}}, {0.15f, {0, -0.12f}}, {0.3f, {0, -0.03f}}, {0.45f, {0, -0.12f}},
                         {0.6f, {0, -0.03f}}, {0.75f, {0, -0.12f}}, {0.9f, {0, -0.03f}}, {1.05f, {0, -0.12f}},
                         {1.35f, {0, -0.05f}}, {kLaughLength, {0, 0}}})
      .Translate("chest", {{0, {0, 0}}, {0.15f, {0, 0.05f}}, {0.3f, {0, 0}}, {0.45f, {0, 0.05f}}, {0.6f, {0, 0}},
                           {0.75f, {0, 0.05f}}, {0.9f, {0, 0}}, {1.05f, {0, 0.05f}}, {kLaughLength, {0, 0}}})
      .Rotate("armF", {{0, 0}, {0.3f, 35}, {1.3f, 35}, {kLaughLength, 0}})
      .Rotate("armB", {{0, 0}, {0.3f, -35}, {1.3f, -35}, {kLaughLength, 0}});
  // The arm dips back, rises to 160 degrees by 2.45 s, then swings 98 degrees down to 62 in the
  // 0.15 s before kAttackHit. Club, chest, head, back arm and hips key the same constant, so the
  // whole body lands together when it changes. It has to stay between 2.45 and 2.9, or the arm's
  // keys fall out of time order.
  b.Clip("attack", kAttackLength)
      .Rotate("armF", {{0, 0}, {0.4f, -20}, {2.2f, 150, kEaseOut}, {2.45f, 160, kEaseIn}, {kAttackHit, 62},
                       {2.9f, 62}, {kAttackLength, 0}})
      .Rotate("club", {{0, 0}, {2.2f, 10}, {kAttackHit, -25}, {kAttackLength, 0}})
      .Rotate("chest", {{0, 0}, {2.2f, 9}, {2.45f, 10}, {kAttackHit, -14}, {2.9f, -14}, {kAttackLength, 0}})
      .Rotate("head", {{0, 0}, {2.2f, 10}, {kAttackHit, -8}, {kAttackLength, 0}})
      .Rotate("armB", {{0, 0}, {2.2f, -30}, {kAttackHit, 25}, {kAttackLength, 0}})
      .Translate("hips", {{0, {0, 0}}, {2.2f, {0, 0.06f}}, {kAttackHit, {0, -0.1f}}, {2.9f, {0, -0.1f}},
                          {kAttackLength, {0, 0}}})
      .Translate("jaw", {{0, {0, 0}}, {2.0f, {0, 0}}, {2.4f, {0, -0.13f}}, {2.9f, {0, -0.13f}}, {kAttackLength, {0, 0}}});
}

// The broken edge shared by both shell halves: nine points from x = -0.45 to 0.45 in steps of
// 0.1125. Even points lie at y = 0 and odd ones at 0.12, so both ends sit at 0, close to where the
// shell arcs stop. The flag changes only the direction of travel, which keeps the two edges
// identical.
std::vector<Vec2> ZigZag(bool leftToRight) {
  std::vector<Vec2> z;
  const int n = 8;
  for (int i = 0; i <= n; ++i) {
    float x = -0.45f + 0.9f * static_cast<float>(i) / n;
    z.push_back({x, 0.05f + (i % 2 ? 0.07f : -0.05f)});
  }
  if (!leftToRight) std::vector<Vec2>(z.rbegin(), z.rend()).swap(z);
  return z;
}

void EggParts(SkeletonDataBuilder& b) {
  const Ink ink{P::Ink, 0.03f};
  const Ink fine{P::Ink, 0.018f};
  // The arc runs from the right (6 degrees) over the top to the left (174), so the zigzag must go
  // back left to right to close the outline. The bottom arc ends on the right and takes the
  // reversed edge; with the wrong direction the outline would cross itself.
  std::vector<Vec2> top = Arc({0, 0}, {0.45f, 0.62f}, 6, 174, 24);
  for (Vec2 p : ZigZag(true)) top.push_back(p);
  std::vector<Vec2> bottom = Arc({0, 0}, {0.45f, 0.62f}, 186, 354, 24);
  for (Vec2 p : ZigZag(false)) bottom.push_back(p);
  b.Part("glow",
         {StarShape({0, 0}, 2.1f, 12, 0.5f, P::Gold.WithAlpha(0.55f), Ink::None()),
          Oval({0, 0}, {1.3f, 1.3f}, P::GoldLight.WithAlpha(0.6f), Ink::None())},
         {.name = "glow", .order = -2});
  b.Part("egg",
         {Graded(Poly({0, 0}, bottom, P::EggShell, ink), P::EggShellShade),
          Oval({-0.2f, -0.3f}, {0.17f, 0.13f}, P::Gem, fine), Oval({0.22f, -0.16f}, {0.13f, 0.11f}, P::Energy, fine),
          Oval({0.05f, -0.47f}, {0.1f, 0.08f}, P::Crystal, fine)},
         {.name = "shellBottom", .order = 0});
  b.Part("shellTop",
         {Graded(Poly({0, 0}, top, P::EggShell, ink), Lighter(P::EggShellShade, 0.4f)),
          Oval({0.16f, 0.34f}, {0.15f, 0.12f}, P::Gold, fine), Oval({-0.22f, 0.24f}, {0.11f, 0.1f}, P::Crystal, fine),
          Oval({-0.04f, 0.5f}, {0.09f, 0.07f}, P::Gem, fine), Oval({-0.16f, 0.38f}, {0.1f, 0.16f}, P::White, Ink::None())},
         {.name = "shellTop", .order = 1});
  // Each crack has its own bone, so that the "crack" clip can reveal them at different times.
  b.Part("crackA", {Stroke({{0.04f, 0.58f}, {-0.03f, 0.4f}, {0.08f, 0.27f}, {0.0f, 0.12f}}, 0.035f, P::Ink, Ink::None())},
         {.name = "crackA", .order = 2});
  b.Part("crackB",
         {Stroke({{-0.34f, -0.08f}, {-0.2f, -0.2f}, {-0.27f, -0.33f}, {-0.12f, -0.44f}}, 0.035f, P::Ink, Ink::None())},
         {.name = "crackB", .order = 2});
}

// The cracks and the glow are keyed hidden in every clip before the crack.
void EggClips(SkeletonDataBuilder& b) {
  // Practically invisible rather than exactly zero: the 2.1 unit glow shrinks to 0.0021.
  const Vec2 hidden{0.001f, 0.001f};
  // Scaling the "egg" bone is enough to hide everything, since the glow, the upper shell and the
  // cracks are its children.
  b.Clip("null", 0.2f).Scale("egg", {{0, hidden}, {0.2f, hidden}});
  // The egg falls from 5 units up and lands at 0.2 s, squashes at 0.25, bounces to 0.35, lands at
  // 0.62 and makes one last small hop. EggUIControl times its drop with its own constants (sound
  // at 0.21 s, length 1.0667 s), so retiming this clip means changing them as well.
  b.Clip("down", kEggDownLength)
      .Scale("crackA", {{0, hidden}})
      .Scale("crackB", {{0, hidden}})
      .Scale("glow", {{0, hidden}})
      .Translate("egg", {{0, {0, 5}, kEaseIn}, {0.2f, {0, 0}, kEaseOut}, {0.42f, {0, 0.35f}, kEaseIn}, {0.62f, {0, 0}},
                         {0.76f, {0, 0.1f}}, {0.88f, {0, 0}}, {kEggDownLength, {0, 0}}})
      .Scale("egg", {{0, {0.9f, 1.1f}}, {0.2f, {0.9f, 1.1f}}, {0.25f, {1.2f, 0.8f}}, {0.34f, {0.95f, 1.05f}},
                     {0.62f, {1, 1}}, {0.66f, {1.1f, 0.9f}}, {0.74f, {1, 1}}, {kEggDownLength, {1, 1}}});
  b.Clip("idle", 1.6f)
      .Scale("crackA", {{0, hidden}})
      .Scale("crackB", {{0, hidden}})
      .Scale("glow", {{0, hidden}})
      .Rotate("egg", {{0, 0}, {0.4f, 4}, {1.2f, -4}, {1.6f, 0}})
      .Scale("egg", {{0, {1, 1}}, {0.8f, {1.03f, 0.97f}}, {1.6f, {1, 1}}});
  // Two bursts of shaking, with one crack each. The stepped curve holds a crack hidden and then
  // shows it at full size at once: crackA at 0.4 s as the first burst ends, crackB at 0.9 s in the
  // middle of the second.
  b.Clip("crack", kEggCrackLength)
      .Rotate("egg", {{0, 0}, {0.1f, -8}, {0.2f, 8}, {0.3f, -8}, {0.4f, 0}, {0.7f, 0}, {0.8f, -10}, {0.9f, 10},
                      {1.0f, -10}, {1.1f, 0}, {kEggCrackLength, 0}})
      .Scale("glow", {{0, hidden}})
      .Scale("crackA", {{0, hidden, Curve::Stepped()}, {0.4f, {1, 1}}})
      .Scale("crackB", {{0, hidden, Curve::Stepped()}, {0.9f, {1, 1}}})
      .Scale("egg", {{0, {1, 1}}, {1.2f, {1, 1}}, {1.3f, {1.12f, 0.9f}}, {kEggCrackLength, {1, 1}}});
  // The cracks have no track here and stay at full size, which is both their rest scale and where
  // "crack" leaves them. The upper shell starts already lifted by 0.12, so the egg is open from
  // the first frame.
  b.Clip("idle_fly", kEggIdleFlyLength)
      .Translate("egg", {{0, {0, 0}}, {0.6f, {0, 0.15f}}, {kEggIdleFlyLength, {0, 0}}})
      .Translate("shellTop", {{0, {0, 0.12f}}, {0.6f, {0, 0.18f}}, {kEggIdleFlyLength, {0, 0.12f}}})
      .Rotate("shellTop", {{0, -8}, {0.6f, -12}, {kEggIdleFlyLength, -8}})
      .Scale("glow", {{0, {0.9f, 0.9f}}, {0.6f, {1.1f, 1.1f}}, {kEggIdleFlyLength, {0.9f, 0.9f}}})
      .Rotate("glow", {{0, 0}, {kEggIdleFlyLength, 30}});
}
}  // namespace

std::shared_ptr<const lb::SkeletonData> Boss() {
  static std::shared_ptr<const lb::SkeletonData> data = [] {
    SkeletonDataBuilder b("intro_boss");
    // Mirrored root: the boss faces left, towards the heroes.
    b.Root({0, 0}, 0, {-1, 1});
    // The hips' height puts the soles on the root: a boot is centred at -0.86 and 0.18 high, so it
    // ends at -0.95, and 0.95 - 0.95 = 0. Legs and chest hang on the hips, so moving those moves
    // the entire figure.
    b.Bone("hips", "root", {0, 0.95f})
        .Bone("legF", "hips", {0.2f, 0})
        .Bone("legB", "hips", {-0.2f, 0})
        .Bone("chest", "hips", {0, 0.12f})
        .Bone("head", "chest", {0.05f, 0.86f})
        .Bone("jaw", "head", {0.12f, 0.1f})
        .Bone("armB", "chest", {-0.52f, 0.72f}, -10)
        .Bone("armF", "chest", {0.52f, 0.72f}, 20)
        .Bone("club", "armF", {0, -0.74f}, -20);
    BossParts(b);
    BossClips(b);
    return b.Build();
  }();
  return data;
}

std::shared_ptr<const lb::SkeletonData> Egg() {
  // Initialised once by the language's rule for local statics; callers share one skeleton, which
  // is why it is handed out as const.
  static std::shared_ptr<const lb::SkeletonData> data = [] {
    SkeletonDataBuilder b("intro_egg");
    b.Bone("egg", "root")
        .Bone("glow", "egg", {0, 0.05f})
        .Bone("shellTop", "egg")
        .Bone("crackA", "egg")
        .Bone("crackB", "egg");
    EggParts(b);
    EggClips(b);
    return b.Build();
  }();
  return data;
}

// The first four names must match those registered in RegisterSprites. Heroes without a case of
// their own get the battle's arrow, which is not drawn here.
const char* BulletSprite(HeroName hero) {
  switch (hero) {
    case HeroName::ASSASSIN: return "intro/dagger";
    case HeroName::CYBORG: return "intro/laser";
    case HeroName::GUNNER: return "intro/shell";
    case HeroName::MAGE: return "intro/orb";
    default: return "bullet/arrow0";
  }
}

void RegisterSprites() {
  static bool done = false;
  if (done) return;
  done = true;
  BulletTemplates::RegisterSprites();
  const Ink fine{P::Ink, kFine};
  // Drawn around the centre and pointing along +x. The shapes fill the given width: the tip is at
  // 0.02 + 0.15 = 0.17, half of 0.34.
  lb::Sprites::Register(Sprite("intro/dagger", {0.34f, 0.12f},
                               {Poly({0.02f, 0}, {{-0.12f, -0.035f}, {0.15f, 0}, {-0.12f, 0.035f}}, P::Steel, fine),
                                Box({-0.14f, 0}, {0.05f, 0.1f}, P::AssassinMain, 0.01f, fine),
                                Poly({0.03f, 0}, {{-0.08f, -0.01f}, {0.1f, 0}, {-0.08f, 0.01f}}, P::AssassinAccent,
                                     Ink::None())}));
  lb::Sprites::Register(Sprite("intro/laser", {0.4f, 0.1f},
                               {Pill({0, 0}, {0.38f, 0.08f}, P::CyborgAccent.WithAlpha(0.8f), Ink::None()),
                                Pill({0, 0}, {0.3f, 0.035f}, P::White, Ink::None())}));
  lb::Sprites::Register(Sprite("intro/shell", {0.2f, 0.1f},
                               {Pill({0, 0}, {0.18f, 0.075f}, P::GunnerAccent, fine),
                                Box({-0.05f, 0}, {0.06f, 0.075f}, P::GunnerDark, 0.01f, fine)}));
  lb::Sprites::Register(Sprite("intro/orb", {0.26f, 0.26f},
                               {Oval({0, 0}, {0.24f, 0.24f}, P::MageMain.WithAlpha(0.7f), Ink::None()),
                                Oval({0, 0}, {0.12f, 0.12f}, P::MageAccent, Ink::None())}));
  lb::Sprites::Register(Sprite(kTapRing, {1, 1}, {RingShape({0, 0}, {0.94f, 0.94f}, 0.1f, P::White, Ink::None())}));
  lb::Sprites::Register(Sprite(kTapHand, {0.7f, 1},
                               {Pill({0.08f, 0.22f}, {0.16f, 0.5f}, P::White, {P::Ink, 0.03f}),
                                Box({0, -0.18f}, {0.5f, 0.5f}, P::White, 0.14f, {P::Ink, 0.03f}),
                                Pill({-0.22f, -0.1f}, {0.14f, 0.3f}, P::White, {P::Ink, 0.03f}, -30)}));
  lb::Sprites::Register(Sprite(kEggGlow, {1, 1},
                               {Oval({0, 0}, {1, 1}, P::GoldLight.WithAlpha(0.35f), Ink::None()),
                                Oval({0, 0}, {0.7f, 0.7f}, P::GoldLight.WithAlpha(0.45f), Ink::None()),
                                Oval({0, 0}, {0.4f, 0.4f}, P::White.WithAlpha(0.5f), Ink::None())}));
  lb::Sprites::Register(Sprite(kEggSparkle, {1, 1},
                               {StarShape({0.05f, 0.42f}, 0.22f, 4, 0.3f, P::White, Ink::None()),
                                StarShape({0.32f, 0.3f}, 0.26f, 4, 0.3f, P::GoldLight, Ink::None()),
                                StarShape({-0.32f, 0.22f}, 0.22f, 4, 0.3f, P::Gold, Ink::None()),
                                StarShape({-0.2f, -0.34f}, 0.2f, 4, 0.3f, P::GoldLight, Ink::None()),
                                StarShape({0.3f, -0.28f}, 0.18f, 4, 0.3f, P::White, Ink::None())}));
}

}  // namespace IntroArt
