/*
 * Builds the skeleton, artwork and animation clips of an enemy from a theme, a role and a colour
 * variant, all out of vector shapes in code. Build looks the design up in a table by theme and
 * role; the design function fills in a Joints, calls Rig to turn it into bones, hangs shapes on
 * those bones through the Kit and returns how the kind moves. Build then adds the muzzle bone from
 * the same Joints and lets Clips write the six clips for that motion. Designs draw facing +x and
 * the mirrored root turns them round. Rig has to run after a design sets its joint positions,
 * while the muzzle may still change until the design returns.
 */
#include "game/battle/art/enemy_art.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace EnemyArt {
namespace {
using namespace ShapeKit;
namespace P = Palette;
namespace E = Palette::Enemy;
using BattleArt::PackTheme;
using lb::Curve;
using lb::SkeletonDataBuilder;

// How a kind moves; the clips follow from it.
enum class Motion { Walk, Hop, Fly };

// The rest pose of a kind, with defaults that suit an upright figure; a design overrides what
// differs. Rig copies all but the muzzle fields into bones, so a change to another field after Rig
// has no effect. Positions are relative to the parent bone, angles are in degrees
// counterclockwise, and an arm at 0 hangs straight down: at 85 it points almost level forwards.
// The default muzzle, 0.2 down the front arm, sits at the outer edge of a Biped's hand, whose
// centre is at 0.165 with a radius of about 0.04.
struct Joints {
  Vec2 body{0, 0.18f};  // on the root: the hips, or the middle of a blob
  Vec2 head{0, 0.25f};  // on the body
  Vec2 armF{0.08f, 0.21f}, armB{-0.08f, 0.21f};
  float armFRest = 55, armBRest = -15;
  Vec2 legF{0.05f, 0}, legB{-0.05f, 0};
  Vec2 wingF{-0.02f, 0.05f}, wingB{-0.06f, 0.07f};
  Vec2 tail{-0.12f, 0.0f};
  const char* muzzleBone = "armF";
  Vec2 muzzle{0, -0.2f};
};

// Builds one kind: the design adds its parts through this.
struct Kit {
  // The builder belongs to Build and is only borrowed, so a Kit must not outlive the call that
  // made it.
  SkeletonDataBuilder& b;
  Ink ink;
  // The thinner outline, for small details such as eyes, buckles and rims that the main ink would
  // swamp.
  Ink fine;
  // Already wrapped into 0 to kVariants - 1 by Build.
  int variant;
  // Hangs one group of shapes on a bone. Without a name the part takes the bone's own, so a
  // further part on the same bone is given one of its own, as with "torso" and "stripes" on the
  // body. The shapes are in the bone's space and move with it in the clips.
  void Add(const std::string& bone, std::vector<Shape> shapes, int order, std::string name = {}) {
    b.Part(bone, std::move(shapes), {.name = name.empty() ? bone : std::move(name), .order = order});
  }
  // The kind's look for this variant.
  Color Pick(const Palette::Variants& looks) const { return looks[variant == 1 || variant == 2 ? variant : 0]; }
};

// Drawing order of the parts, higher in front: back limbs lie behind the body, the face lies over
// the head, and the front arm, its weapon and the front wing come last. Designs also use the gaps
// between values, such as kHead - 1 for a hood behind the face or kArmF - 1 for a ring that the
// arm passes over, so renumbering can change the overlap in designs that never name the changed
// entry.
enum Order : int { kBack = -8, kWingB = -7, kArmB = -6, kLegB = -5, kTail = -4, kLegF = -3, kBody = 0, kBodyTop = 1,
                   kHead = 3, kFace = 4, kHat = 5, kArmF = 7, kWeapon = 8, kWingF = 9 };

// Turns the joints into the bones that every kind shares, under a root that carries the mirroring
// and the scale. A design calls it once its joints are set. The scale comes from the design, not
// from the role, so a boss design has to pass kBossScale itself.
void Rig(Kit& k, const Joints& j, float scale) {
  // Mirrored root: the kind faces left, towards the heroes.
  k.b.Root({0, 0}, 0, {-scale, scale});
  // All the bones are made even when a design draws nothing on some of them, because the clips are
  // written per motion and key wings, legs or tail without asking the design. A bone without a
  // part simply moves unseen. The grip undoes the arm's rest angle: with the arm at 85 it is
  // turned by -85, so at rest a staff or bat on it is drawn in upright coordinates, yet it still
  // swings when a clip turns the arm.
  k.b.Bone("body", "root", j.body)
      .Bone("head", "body", j.head)
      .Bone("armF", "body", j.armF, j.armFRest)
      .Bone("armB", "body", j.armB, j.armBRest)
      .Bone("legF", "body", j.legF)
      .Bone("legB", "body", j.legB)
      .Bone("wingF", "body", j.wingF)
      .Bone("wingB", "body", j.wingB)
      .Bone("tail", "body", j.tail)
      // The hand, turned back upright: held weapons are drawn on it.
      .Bone("grip", "armF", {0, -0.165f}, -j.armFRest);
}

// Two eyes looking forward (+x); `angry` adds slanted brows.
std::vector<Shape> Eyes(Vec2 at, float size, Color white, Color pupil, bool angry, Ink fine) {
  // The far eye is a little smaller and sits just over one eye width ahead: for a size of 0.05 its
  // centre is 0.0525 further along +x. Both pupils are shifted forwards inside their whites, by
  // 0.18 and 0.15 of the size, which gives the look its direction. They come after the whites in
  // the list so that they are drawn over them.
  std::vector<Shape> s{Oval(at, {size, size * 1.2f}, white, fine),
                       Oval(at + Vec2{size * 1.05f, 0}, {size * 0.9f, size * 1.1f}, white, fine),
                       Oval(at + Vec2{size * 0.18f, -size * 0.05f}, {size * 0.5f, size * 0.65f}, pupil, Ink::None()),
                       Oval(at + Vec2{size * 1.2f, -size * 0.05f}, {size * 0.45f, size * 0.6f}, pupil, Ink::None())};
  // The brows tilt in opposite directions, -15 and 15 degrees, so their inner ends drop towards
  // each other and form the frown. A brow sits about three quarters of the eye size above the
  // eye's centre, and its own size scales with the eye too.
  if (angry) {
    s.push_back(Rotated(Box(at + Vec2{0, size * 0.75f}, {size * 1.0f, size * 0.22f}, P::Ink, size * 0.1f, Ink::None()), -15));
    s.push_back(Rotated(Box(at + Vec2{size * 1.1f, size * 0.7f}, {size * 0.9f, size * 0.22f}, P::Ink, size * 0.1f, Ink::None()), 15));
  }
  // The shapes come back without a bone or an order; the caller chooses both, normally the head at
  // kFace.
  return s;
}

// Legs, torso and arms of an upright kind (head and dress are the design's).
struct BipedColors {
  // Designs fill this by position, without naming the fields. All six have the same type, so
  // swapping two of them here would still compile and would recolour every upright kind.
  Color torso, torsoDark, arm, hand, legs, feet;
};
// Draws the limbs around the default joints: a foot's lower edge is at -0.1875 below the hip, and
// with the body joint at 0.18 that puts the soles on the ground line. A design that raises the
// body joint or moves the legs has to allow for this itself.
void Biped(Kit& k, const BipedColors& c, Vec2 torso = {0.27f, 0.26f}) {
  // The fourth letter of the bone name tells the back leg from the front one. The back leg gets
  // darker colours and a lower order, which is what separates two legs of the same shape.
  for (const char* leg : {"legB", "legF"}) {
    bool back = leg[3] == 'B';
    k.Add(leg,
          {Pill({0, -0.08f}, {0.085f, 0.18f}, back ? Darker(c.legs, 0.25f) : c.legs, k.ink),
           Box({0.02f, -0.16f}, {0.12f, 0.055f}, back ? Darker(c.feet, 0.2f) : c.feet, 0.025f, k.ink)},
          back ? kLegB : kLegF);
  }
  // The torso starts slightly below the hip joint, so no gap opens when the legs swing. A height
  // of 0.26 puts its centre at 0.12 and its edges at -0.01 and 0.25, and 0.25 is the default
  // height of the head joint. A taller or shorter torso moves the upper edge but not the head.
  k.Add("body", {Graded(Box({0, torso.y / 2 - 0.01f}, torso, c.torso, 0.08f, k.ink), c.torsoDark)}, kBody, "torso");
  // The hands are centred at -0.165, the same point at which Rig places the grip bone. Moving one
  // without the other would part a held weapon from its hand.
  k.Add("armB", {Pill({0, -0.08f}, {0.075f, 0.18f}, Darker(c.arm, 0.3f), k.ink),
                 Oval({0, -0.165f}, {0.075f, 0.075f}, Darker(c.hand, 0.15f), k.ink)},
        kArmB);
  k.Add("armF", {Pill({0, -0.08f}, {0.075f, 0.18f}, c.arm, k.ink), Oval({0, -0.165f}, {0.075f, 0.075f}, c.hand, k.ink)},
        kArmF);
}

// A pair of wings, the back one darker; `points` describe the front wing.
void Wings(Kit& k, std::vector<Vec2> points, Color fill, Color back) {
  // The back wing is built first because the front one then moves the points away; the other way
  // round the back wing would get an empty outline.
  k.Add("wingB", {Poly({0, 0}, points, back, k.ink)}, kWingB);
  k.Add("wingF", {Poly({0, 0}, std::move(points), fill, k.ink)}, kWingF);
}

// A wing outline in the space of its bone: the first point is the hinge and the wing trails
// backwards along -x. The coloured tips of Parrot and Flamingo repeat three of these points,
// (-0.2, 0.26), (-0.26, 0.2) and (-0.3, 0.14), so a change to the outline has to be carried over
// to them.
const std::vector<Vec2> kFeatherWing{{0, 0}, {-0.06f, 0.12f}, {-0.2f, 0.26f}, {-0.26f, 0.2f}, {-0.3f, 0.14f},
                                     {-0.24f, 0.1f}, {-0.26f, 0.04f}, {-0.16f, 0.02f}};
// The ragged wing, also hinged at its first point. Its user hangs it by hand rather than through
// Wings, to get a different drawing order.
const std::vector<Vec2> kBatWing{{0, 0}, {-0.08f, 0.2f}, {-0.28f, 0.24f}, {-0.24f, 0.14f}, {-0.3f, 0.08f},
                                 {-0.2f, 0.06f}, {-0.18f, -0.01f}};

// ---- NORMAL: meadow ----------------------------------------------------------

Motion Mushroom(Kit& k, Joints& j) {
  // The numbers fit together: the stem reaches from -0.18 to 0.12 on the body, so the head joint
  // at 0.12 sets the cap on its upper end, and the feet reach down to -0.22, which is the ground
  // for a body joint at 0.22. Raising one of them alone would open a gap.
  j.body = {0, 0.22f};
  j.head = {0, 0.12f};
  j.muzzleBone = "head";
  j.muzzle = {0.1f, 0.22f};
  Rig(k, j, 1);
  Color cap = k.Pick(E::MushroomCap);
  k.Add("legF", {Oval({0.03f, -0.19f}, {0.12f, 0.06f}, E::MushroomFoot, k.ink)}, kLegF, "footF");
  k.Add("legB", {Oval({-0.02f, -0.19f}, {0.11f, 0.055f}, E::MushroomFootBack, k.ink)}, kLegB, "footB");
  k.Add("body", {Graded(Box({0, -0.03f}, {0.24f, 0.3f}, E::MushroomStem, 0.1f, k.ink), E::MushroomStemShade)}, kBody, "stem");
  k.Add("body", Eyes({0.03f, 0.0f}, 0.05f, P::White, P::Ink, true, k.fine), kFace, "face");
  k.Add("head",
        {Graded(Poly({0, 0}, Arc({0, 0.02f}, {0.27f, 0.28f}, 0, 180, 18), cap, k.ink), Darker(cap, 0.25f)),
         Box({0, 0.02f}, {0.56f, 0.05f}, Darker(cap, 0.3f), 0.025f, k.ink),
         Oval({-0.1f, 0.15f}, {0.09f, 0.07f}, P::White, Ink::None()), Oval({0.1f, 0.2f}, {0.07f, 0.06f}, P::White, Ink::None()),
         Oval({0.01f, 0.25f}, {0.06f, 0.05f}, P::White, Ink::None()), Oval({0.19f, 0.09f}, {0.05f, 0.05f}, P::White, Ink::None())},
        kHat, "cap");
  // The hop clips key only the body and the head, so the feet do not step; they are carried along
  // by the body.
  return Motion::Hop;
}

// Draws both the common slime and the boss. The king is the same blob and the same colour choice
// at boss scale, with a crown added on the head bone so that it nods with the eyes.
Motion Slime(Kit& k, Joints& j, bool king) {
  // The body joint lies on the ground and the blob is drawn upwards from it. Scaling the body
  // therefore squashes it against the floor: at a vertical scale of 0.88 the highest point drops
  // from 0.37 to about 0.33 while the base stays where it is.
  j.body = {0, 0.0f};
  j.head = {0, 0.2f};
  j.muzzleBone = "body";
  j.muzzle = {0.22f, 0.15f};
  Rig(k, j, king ? kBossScale : 1);
  Color c = k.Pick(E::SlimeBody);
  k.Add("body",
        {Graded(Poly({0, 0}, {{-0.3f, 0.0f}, {0.3f, 0.0f}, {0.28f, 0.1f}, {0.2f, 0.26f}, {0.06f, 0.36f}, {-0.08f, 0.37f},
                              {-0.22f, 0.28f}, {-0.3f, 0.12f}},
                     c, k.ink),
                Darker(c, 0.3f)),
         Oval({-0.12f, 0.27f}, {0.1f, 0.06f}, Lighter(c, 0.6f), Ink::None()),
         Oval({0.0f, 0.005f}, {0.58f, 0.04f}, Darker(c, 0.35f), Ink::None())},
        kBody, "blob");
  k.Add("head", Eyes({0.04f, 0.0f}, 0.07f, P::White, P::Ink, false, k.fine), kFace, "eyes");
  k.Add("head", {Poly({0.1f, -0.09f}, Arc({0, 0}, {0.06f, 0.04f}, 180, 360, 8), P::Ink, Ink::None())}, kFace, "mouth");
  if (king) {
    k.Add("head",
          {Poly({0, 0}, {{-0.13f, 0.1f}, {0.15f, 0.1f}, {0.17f, 0.24f}, {0.09f, 0.16f}, {0.01f, 0.27f}, {-0.07f, 0.16f},
                         {-0.15f, 0.24f}},
                P::Gold, k.ink),
           Oval({0.01f, 0.14f}, {0.04f, 0.04f}, P::Warning, k.fine)},
          kHat, "crown");
  }
  return Motion::Hop;
}

Motion Bee(Kit& k, Joints& j) {
  j.body = {0, 0.35f};
  j.head = {0.17f, 0.03f};
  j.wingF = {-0.02f, 0.08f};
  j.wingB = {-0.07f, 0.09f};
  // The muzzle hangs below the abdomen, whose lower edge is at -0.13, so shots leave from
  // underneath the body and not from the face.
  j.muzzleBone = "body";
  j.muzzle = {-0.04f, -0.16f};
  Rig(k, j, 1);
  Color c = k.Pick(E::BeeBody);
  Shape wing = Oval({-0.08f, 0.14f}, {0.14f, 0.26f}, E::BeeWing, k.ink);
  wing.rotation = 25;
  k.Add("wingB", {Rotated(wing, 15)}, kWingB);
  k.Add("wingF", {wing}, kWingF);
  k.Add("body",
        {Poly({-0.2f, -0.02f}, {{0, 0.03f}, {-0.09f, -0.02f}, {0, -0.05f}}, P::Ink, Ink::None()),
         Graded(Oval({-0.03f, 0}, {0.34f, 0.26f}, c, k.ink), Darker(c, 0.2f)),
         Rotated(Box({-0.07f, 0}, {0.045f, 0.25f}, P::Ink, 0.02f, Ink::None()), -10),
         Rotated(Box({0.03f, 0}, {0.045f, 0.26f}, P::Ink, 0.02f, Ink::None()), -10)},
        kBody, "abdomen");
  k.Add("head",
        {Oval({0, 0}, {0.2f, 0.19f}, E::BeeHead, k.ink),
         Stroke({{0.02f, 0.08f}, {0.06f, 0.17f}}, 0.012f, P::Ink, Ink::None()),
         Oval({0.065f, 0.175f}, {0.03f, 0.03f}, P::Ink, Ink::None())},
        kHead);
  k.Add("head", Eyes({0.02f, 0.02f}, 0.05f, P::White, E::BeePupil, true, k.fine), kFace, "eyes");
  return Motion::Fly;
}

// ---- EGYPT: desert ---------------------------------------------------------

Motion Mummy(Kit& k, Joints& j) {
  // Both arms reach forwards, unlike the default where the back arm trails at -15. The muzzle
  // stays at its default, at the end of the front hand.
  j.armFRest = 85;
  j.armBRest = 75;
  Rig(k, j, 1);
  Color wrap = E::MummyWrap, shade = E::MummyWrapShade;
  Color glow = k.Pick(E::MummyGlow);
  Biped(k, {wrap, shade, wrap, wrap, shade, E::MummyFeet});
  std::vector<Shape> bands;
  // Four bandage strips from 0.03 to 0.21 up the torso, tilted by -8 and 8 degrees in turn so that
  // they look wound and not ruled.
  for (int i = 0; i < 4; ++i)
    bands.push_back(Rotated(Box({0, 0.03f + i * 0.06f}, {0.26f, 0.014f}, shade, 0, Ink::None()), i % 2 ? 8 : -8));
  k.Add("body", bands, kBodyTop, "bands");
  k.Add("head",
        {Graded(Box({0.01f, 0.14f}, {0.3f, 0.3f}, wrap, 0.12f, k.ink), shade),
         Rotated(Box({0.01f, 0.23f}, {0.28f, 0.016f}, shade, 0, Ink::None()), 6),
         Rotated(Box({0.01f, 0.06f}, {0.28f, 0.016f}, shade, 0, Ink::None()), -6),
         Box({0.05f, 0.15f}, {0.22f, 0.07f}, E::MummyEyeSlit, 0.03f, Ink::None()),
         Oval({0.03f, 0.15f}, {0.05f, 0.04f}, glow, Ink::None()), Oval({0.11f, 0.15f}, {0.045f, 0.037f}, glow, Ink::None()),
         Poly({0, 0}, {{-0.14f, 0.2f}, {-0.24f, 0.12f}, {-0.22f, 0.2f}}, wrap, k.fine)},
        kHead);
  return Motion::Walk;
}

Motion Scarab(Kit& k, Joints& j) {
  j.body = {0, 0.16f};
  j.head = {0.2f, 0.02f};
  // The legs are set on the underside of the shell. Body at 0.16, joint at -0.04 and a leg that
  // reaches -0.12 add up to 0, so the lowest feet touch the ground.
  j.legF = {0.08f, -0.04f};
  j.legB = {-0.08f, -0.04f};
  j.muzzleBone = "head";
  j.muzzle = {0.12f, 0.02f};
  Rig(k, j, 1);
  Color shell = k.Pick(E::ScarabShell);
  for (const char* leg : {"legB", "legF"}) {
    bool back = leg[3] == 'B';
    Color c = back ? E::ScarabLegBack : E::ScarabLeg;
    k.Add(leg,
          {Stroke({{0, 0}, {0.06f, -0.06f}, {0.1f, -0.11f}}, 0.028f, c, k.ink),
           Stroke({{0, 0}, {-0.06f, -0.06f}, {-0.08f, -0.12f}}, 0.028f, c, k.ink)},
          back ? kLegB : kLegF);
  }
  // The arc runs from -10 to 190 degrees, a little more than a half circle, so the rim of the
  // shell curls slightly under the body.
  k.Add("body",
        {Graded(Poly({0, 0}, Arc({0, -0.02f}, {0.25f, 0.22f}, -10, 190, 18), shell, k.ink), Darker(shell, 0.35f)),
         Stroke({{-0.02f, 0.19f}, {-0.02f, 0.0f}}, 0.014f, P::Gold, Ink::None()),
         Stroke(Arc({0, -0.02f}, {0.2f, 0.17f}, 20, 160, 10), 0.012f, Lighter(shell, 0.4f), Ink::None()),
         Oval({-0.1f, 0.12f}, {0.07f, 0.04f}, Lighter(shell, 0.6f), Ink::None())},
        kBody, "shell");
  k.Add("head",
        {Oval({0, 0}, {0.14f, 0.12f}, E::ScarabHead, k.ink),
         Poly({0.05f, 0.03f}, {{0, 0}, {0.1f, 0.08f}, {0.03f, -0.01f}}, P::Gold, k.fine),
         Oval({0.03f, 0.02f}, {0.035f, 0.035f}, E::ScarabEye, Ink::None())},
        kHead);
  return Motion::Walk;
}

Motion Vulture(Kit& k, Joints& j) {
  j.body = {0, 0.4f};
  j.head = {0.16f, 0.1f};
  j.muzzleBone = "head";
  j.muzzle = {0.12f, -0.02f};
  Rig(k, j, 1);
  Color c = k.Pick(E::VultureBody);
  Wings(k, kFeatherWing, c, Darker(c, 0.35f));
  k.Add("body",
        {Poly({-0.17f, -0.02f}, {{0, 0.04f}, {-0.12f, -0.02f}, {-0.1f, -0.07f}, {0, -0.04f}}, Darker(c, 0.3f), k.ink),
         Graded(Oval({0, 0}, {0.32f, 0.22f}, c, k.ink), Darker(c, 0.3f)),
         Oval({0.1f, 0.07f}, {0.14f, 0.08f}, P::White, k.fine)},
        kBody, "torso");
  k.Add("head",
        {Oval({0, 0}, {0.14f, 0.13f}, E::VultureHead, k.ink),
         Poly({0.06f, -0.01f}, {{0, 0.03f}, {0.09f, -0.01f}, {0.05f, -0.05f}, {0, -0.03f}}, P::Gold, k.fine),
         Oval({0.02f, 0.02f}, {0.035f, 0.035f}, P::Ink, Ink::None())},
        kHead);
  return Motion::Fly;
}

Motion Pharaoh(Kit& k, Joints& j) {
  j.armFRest = 40;
  Rig(k, j, kBossScale);
  Color stripe = k.Pick(E::PharaohStripe);
  Biped(k, {E::PharaohRobe, E::PharaohRobeShade, P::Skin, P::Skin, E::PharaohRobe, P::Gold});
  k.Add("body",
        {Poly({0, 0}, Arc({0, 0.25f}, {0.16f, 0.09f}, 180, 360, 10), P::Gold, k.fine),
         Box({0, 0.04f}, {0.28f, 0.04f}, stripe, 0.01f, k.fine)},
        kBodyTop, "collar");
  // The cloth is drawn in two layers around the face: this one at kHead - 1 shows behind the
  // cheeks, while the later headdress part at kHat covers the forehead.
  k.Add("head",
        {Poly({0, 0}, {{-0.19f, -0.06f}, {-0.18f, 0.22f}, {0.0f, 0.33f}, {0.17f, 0.24f}, {0.2f, 0.12f}, {-0.06f, -0.1f}},
              P::Gold, k.ink)},
        kHead - 1, "nemes");
  k.Add("head", {Oval({0.02f, 0.13f}, {0.3f, 0.28f}, P::Skin, k.ink)}, kHead, "face");
  k.Add("head", Eyes({0.06f, 0.14f}, 0.045f, P::White, P::Ink, true, k.fine), kFace, "eyes");
  std::vector<Shape> nemes{Poly({0, 0}, {{-0.16f, 0.14f}, {-0.12f, 0.27f}, {0.02f, 0.32f}, {0.17f, 0.25f}, {0.13f, 0.2f},
                                          {0.0f, 0.24f}, {-0.08f, 0.16f}},
                                 P::Gold, k.ink)};
  // Three stripes fanned out over the brow: x runs over -0.04, 0.02 and 0.08 while the tilt runs
  // over -20, 0 and 20 degrees.
  for (int i = 0; i < 3; ++i)
    nemes.push_back(Rotated(Box({-0.04f + i * 0.06f, 0.27f}, {0.025f, 0.09f}, stripe, 0, Ink::None()), -20 + i * 20));
  nemes.push_back(Poly({0.02f, 0.31f}, {{-0.02f, 0}, {0.02f, 0}, {0.0f, 0.06f}}, P::Warning, k.fine));
  nemes.push_back(Box({0.1f, -0.02f}, {0.04f, 0.1f}, stripe, 0.015f, k.fine));
  k.Add("head", nemes, kHat, "headdress");
  // A crook staff.
  k.Add("grip",
        {Stroke({{0, -0.2f}, {0, 0.3f}}, 0.03f, P::Gold, k.ink),
         Stroke(Arc({0.05f, 0.3f}, {0.05f, 0.05f}, 180, 0, 8), 0.03f, P::Gold, k.ink),
         Oval({0, 0}, {0.075f, 0.075f}, P::Skin, k.ink)},
        kWeapon, "crook");
  // Set after Rig, which is fine for the muzzle alone: Build reads it when the design has
  // returned. The point (0.1, 0.3) is the free end of the hook.
  j.muzzleBone = "grip";
  j.muzzle = {0.1f, 0.3f};
  return Motion::Walk;
}

// ---- PIRATE: beach -------------------------------------------------------

void PirateFace(Kit& k, Color beard, bool beardFull) {
  // Head artwork shared by the crew member and the boss: the face, frowning eyes and either a
  // pointed beard or a patch of stubble. The headgear is left to the design, which draws it at
  // kHat and so over this.
  k.Add("head", {Oval({0.015f, 0.13f}, {0.3f, 0.29f}, P::Skin, k.ink)}, kHead, "face");
  k.Add("head", Eyes({0.06f, 0.14f}, 0.045f, P::White, P::Ink, true, k.fine), kFace, "eyes");
  if (beardFull)
    k.Add("head", {Poly({0, 0}, {{0.0f, 0.05f}, {0.08f, 0.08f}, {0.17f, 0.06f}, {0.14f, -0.04f}, {0.05f, -0.08f}}, beard, k.ink)}, kFace, "beard");
  else
    k.Add("head", {Box({0.11f, 0.05f}, {0.1f, 0.03f}, beard, 0.015f, Ink::None())}, kFace, "stubble");
}

Motion Pirate(Kit& k, Joints& j) {
  j.armFRest = 85;
  Rig(k, j, 1);
  Color band = k.Pick(E::PirateBandana);
  Biped(k, {P::White, E::PirateShirtShade, E::PirateSleeve, P::Skin, E::PirateTrousers, P::Boot});
  k.Add("body",
        {Box({0, 0.04f}, {0.27f, 0.03f}, E::PirateShirtStripe, 0, Ink::None()), Box({0, 0.11f}, {0.27f, 0.03f}, E::PirateShirtStripe, 0, Ink::None()),
         Box({0, 0.18f}, {0.27f, 0.03f}, E::PirateShirtStripe, 0, Ink::None()), Box({0, 0.005f}, {0.28f, 0.04f}, P::Boot, 0.01f, k.fine)},
        kBodyTop, "stripes");
  PirateFace(k, E::PirateBeard, false);
  k.Add("head",
        {Graded(Poly({0, 0}, Arc({0.015f, 0.17f}, {0.16f, 0.13f}, 0, 180, 12), band, k.ink), Darker(band, 0.2f)),
         Poly({0, 0}, {{-0.14f, 0.2f}, {-0.27f, 0.14f}, {-0.22f, 0.24f}}, band, k.ink),
         Oval({-0.04f, 0.25f}, {0.03f, 0.03f}, P::White, Ink::None()), Oval({0.06f, 0.27f}, {0.025f, 0.025f}, P::White, Ink::None())},
        kHat, "bandana");
  // The pistol hangs on the arm bone and not on the grip, so it continues the line of the arm and
  // aims where the arm points.
  k.Add("armF",
        {Box({0.02f, -0.2f}, {0.06f, 0.05f}, P::Wood, 0.015f, k.ink),
         Box({0.0f, -0.27f}, {0.035f, 0.14f}, E::PiratePistolBarrel, 0.01f, k.ink)},
        kWeapon, "pistol");
  // The end of the barrel: its box is centred at -0.27 and is 0.14 long. With the arm resting at
  // 85 degrees this lies about 0.34 ahead of the shoulder and 0.03 below it, and the mirrored root
  // then puts it on the left.
  j.muzzle = {0, -0.34f};
  return Motion::Walk;
}

Motion Crab(Kit& k, Joints& j) {
  j.body = {0, 0.2f};
  j.head = {0.06f, 0.12f};
  j.armF = {0.16f, 0.05f};
  j.armB = {-0.14f, 0.05f};
  // The claws are drawn upwards from their joints, unlike a hanging arm, so the signs turn round:
  // -30 leans the front claw forwards and 30 leans the back one backwards.
  j.armFRest = -30;
  j.armBRest = 30;
  j.legF = {0.1f, -0.05f};
  j.legB = {-0.1f, -0.05f};
  j.muzzle = {0.02f, 0.2f};
  Rig(k, j, 1);
  Color c = k.Pick(E::CrabShell);
  for (const char* leg : {"legB", "legF"}) {
    bool back = leg[3] == 'B';
    Color lc = back ? Darker(c, 0.35f) : Darker(c, 0.15f);
    // Mirrors the leg strokes, so the front pair bends forwards and the back pair backwards from a
    // single set of numbers.
    float d = back ? -1.0f : 1.0f;
    k.Add(leg,
          {Stroke({{0, 0}, {0.06f * d, -0.06f}, {0.09f * d, -0.15f}}, 0.03f, lc, k.ink),
           Stroke({{-0.04f * d, 0}, {0.0f, -0.08f}, {0.02f * d, -0.15f}}, 0.03f, lc, k.ink)},
          back ? kLegB : kLegF);
  }
  // One claw drawn at the size s, measured from the shoulder. The back claw uses 0.85 to look
  // further away. The notch between the pincers is at 0.18 for the full size, and the muzzle at
  // 0.2 sits just inside it; the muzzle does not follow s.
  auto claw = [&](float s) {
    return std::vector<Shape>{
        Stroke({{0, 0}, {0, 0.12f * s}}, 0.04f * s, c, k.ink),
        Graded(Poly({0, 0.16f * s}, {{-0.06f * s, -0.03f * s}, {0.06f * s, -0.04f * s}, {0.07f * s, 0.06f * s}, {0.02f * s, 0.1f * s},
                                      {0.01f * s, 0.02f * s}, {-0.03f * s, 0.1f * s}, {-0.07f * s, 0.05f * s}},
                     c, k.ink),
               Darker(c, 0.2f))};
  };
  k.Add("armB", claw(0.85f), kArmB, "clawB");
  k.Add("armF", claw(1.0f), kArmF, "clawF");
  k.Add("body",
        {Graded(Oval({0, 0.02f}, {0.42f, 0.24f}, c, k.ink), Darker(c, 0.3f)),
         Oval({-0.08f, 0.08f}, {0.1f, 0.04f}, Lighter(c, 0.5f), Ink::None())},
        kBody, "shell");
  k.Add("head",
        {Stroke({{-0.04f, 0}, {-0.05f, 0.1f}}, 0.02f, Darker(c, 0.2f), k.fine), Stroke({{0.05f, 0}, {0.06f, 0.1f}}, 0.02f, Darker(c, 0.2f), k.fine),
         Oval({-0.05f, 0.12f}, {0.06f, 0.07f}, P::White, k.fine), Oval({0.06f, 0.12f}, {0.06f, 0.07f}, P::White, k.fine),
         Oval({-0.04f, 0.12f}, {0.03f, 0.04f}, P::Ink, Ink::None()), Oval({0.07f, 0.12f}, {0.03f, 0.04f}, P::Ink, Ink::None())},
        kHead, "eyes");
  return Motion::Walk;
}

Motion Parrot(Kit& k, Joints& j) {
  j.body = {0, 0.42f};
  j.head = {0.13f, 0.11f};
  j.muzzleBone = "head";
  j.muzzle = {0.13f, -0.01f};
  Rig(k, j, 1);
  Color c = k.Pick(E::ParrotBody);
  // Head and body are picked with the same variant, so the two palette lists have to be kept in
  // matching order.
  Color headC = k.Pick(E::ParrotHead);
  Wings(k, kFeatherWing, c, Darker(c, 0.35f));
  k.Add("wingF", {Poly({0, 0}, {{-0.2f, 0.26f}, {-0.26f, 0.2f}, {-0.3f, 0.14f}, {-0.22f, 0.17f}}, E::ParrotWing, Ink::None())},
        kWingF, "tips");
  k.Add("body",
        {Poly({-0.13f, -0.05f}, {{0, 0.04f}, {-0.2f, -0.12f}, {-0.16f, -0.15f}, {0.02f, -0.04f}}, E::ParrotWing, k.ink),
         Graded(Oval({0, 0}, {0.28f, 0.2f}, c, k.ink), Darker(c, 0.25f))},
        kBody, "torso");
  k.Add("head",
        {Oval({0, 0}, {0.16f, 0.15f}, headC, k.ink),
         Poly({0.07f, 0.0f}, {{0, 0.04f}, {0.06f, 0.02f}, {0.07f, -0.04f}, {0.02f, -0.05f}, {0, -0.02f}}, P::Gold, k.fine),
         Oval({0.02f, 0.03f}, {0.05f, 0.05f}, P::White, k.fine), Oval({0.03f, 0.03f}, {0.025f, 0.025f}, P::Ink, Ink::None())},
        kHead);
  return Motion::Fly;
}

Motion Captain(Kit& k, Joints& j) {
  j.armFRest = 60;
  Rig(k, j, kBossScale);
  Color coat = k.Pick(E::CaptainCoat);
  Biped(k, {coat, Darker(coat, 0.3f), coat, P::Skin, E::CaptainTrousers, P::Boot});
  k.Add("body",
        {Box({0, 0.005f}, {0.28f, 0.045f}, P::Boot, 0.01f, k.fine), Box({0.04f, 0.005f}, {0.05f, 0.04f}, P::Gold, 0.01f, k.fine),
         Box({0.07f, 0.13f}, {0.02f, 0.22f}, P::Gold, 0, Ink::None())},
        kBodyTop, "belt");
  PirateFace(k, E::CaptainBeard, true);
  // One step above kFace, so that the patch and its strap cover the eyes already drawn by
  // PirateFace.
  k.Add("head", {Box({0.09f, 0.15f}, {0.07f, 0.05f}, P::Ink, 0.02f, Ink::None()),
                 Rotated(Box({0.05f, 0.19f}, {0.3f, 0.012f}, P::Ink, 0, Ink::None()), 20)},
        kFace + 1, "eyepatch");
  k.Add("head",
        {Poly({0, 0}, {{-0.24f, 0.22f}, {0.26f, 0.22f}, {0.2f, 0.3f}, {0.1f, 0.27f}, {0.02f, 0.42f}, {-0.08f, 0.27f},
                       {-0.2f, 0.3f}},
              E::CaptainHat, k.ink),
         Box({0.01f, 0.235f}, {0.44f, 0.025f}, P::Gold, 0.01f, Ink::None()),
         Oval({0.02f, 0.31f}, {0.07f, 0.06f}, P::White, k.fine),
         Oval({0.005f, 0.315f}, {0.018f, 0.02f}, P::Ink, Ink::None()), Oval({0.035f, 0.315f}, {0.018f, 0.02f}, P::Ink, Ink::None())},
        kHat, "tricorn");
  k.Add("armF",
        {Box({0, -0.19f}, {0.1f, 0.025f}, P::Gold, 0.01f, k.fine),
         Poly({0, -0.2f}, {{-0.02f, 0}, {0.02f, 0}, {0.04f, -0.26f}, {0.0f, -0.32f}, {-0.02f, -0.22f}}, P::Steel, k.ink)},
        kWeapon, "cutlass");
  // A little short of the blade's tip, which is at -0.52: the blade starts at -0.2 and its
  // furthest point lies 0.32 below that.
  j.muzzle = {0, -0.45f};
  return Motion::Walk;
}

// ---- CHESS: the board ------------------------------------------------------

// A chess piece: base, body and the design's top, with a face.
void PieceBase(Kit& k, Color c, float width) {
  // Everything across scales with the width, but the heights are fixed and the neck always ends at
  // 0.34. Head joints are chosen to match: the knight's is at 0.34, and the pawn's at 0.42 has a
  // collar that reaches down 0.08 to the same height.
  k.Add("body",
        {Graded(Box({0, 0.03f}, {width, 0.07f}, c, 0.025f, k.ink), Darker(c, 0.3f)),
         Graded(Box({0, 0.09f}, {width * 0.8f, 0.05f}, c, 0.02f, k.ink), Darker(c, 0.2f)),
         Graded(Poly({0, 0}, {{-width * 0.3f, 0.11f}, {width * 0.3f, 0.11f}, {width * 0.2f, 0.34f}, {-width * 0.2f, 0.34f}}, c, k.ink),
                Darker(c, 0.25f))},
        kBody, "piece");
}

Motion Pawn(Kit& k, Joints& j, bool king) {
  j.body = {0, 0};
  j.head = {0, 0.42f};
  j.muzzleBone = "head";
  j.muzzle = {0.12f, 0.02f};
  Rig(k, j, king ? kBossScale : 1);
  // The king has a colour list of its own, so its variants can be changed without touching the
  // pawn's.
  Color c = king ? k.Pick(E::KingPiece)
                 : k.Pick(E::PawnPiece);
  PieceBase(k, c, king ? 0.36f : 0.32f);
  if (king) {
    k.Add("head",
          {Box({0, -0.05f}, {0.22f, 0.05f}, Darker(c, 0.2f), 0.02f, k.ink),
           Graded(Oval({0, 0.05f}, {0.24f, 0.2f}, c, k.ink), Darker(c, 0.2f)),
           Poly({0, 0}, {{-0.12f, 0.12f}, {0.12f, 0.12f}, {0.14f, 0.24f}, {0.07f, 0.17f}, {0.0f, 0.26f}, {-0.07f, 0.17f}, {-0.14f, 0.24f}},
                P::Gold, k.ink),
           Box({0, 0.31f}, {0.03f, 0.1f}, P::Gold, 0.008f, k.fine), Box({0, 0.32f}, {0.08f, 0.03f}, P::Gold, 0.008f, k.fine)},
          kHead);
  } else {
    k.Add("head", {Box({0, -0.06f}, {0.2f, 0.04f}, Darker(c, 0.2f), 0.02f, k.ink),
                   Graded(Oval({0, 0.04f}, {0.22f, 0.21f}, c, k.ink), Darker(c, 0.2f)),
                   Oval({-0.04f, 0.1f}, {0.05f, 0.03f}, Lighter(c, 0.5f), Ink::None())},
          kHead);
  }
  k.Add("head", Eyes({0.02f, 0.04f}, 0.045f, P::White, P::Ink, true, k.fine), kFace, "eyes");
  return Motion::Hop;
}

Motion Knight(Kit& k, Joints& j) {
  j.body = {0, 0};
  j.head = {0.02f, 0.34f};
  j.muzzleBone = "head";
  j.muzzle = {0.2f, 0.08f};
  Rig(k, j, 1);
  Color c = k.Pick(E::KnightPiece);
  PieceBase(k, c, 0.34f);
  k.Add("head",
        {Graded(Poly({0, 0}, {{-0.12f, 0.0f}, {0.1f, 0.0f}, {0.06f, 0.1f}, {0.2f, 0.1f}, {0.22f, 0.17f}, {0.08f, 0.3f},
                              {0.0f, 0.34f}, {-0.03f, 0.29f}, {-0.12f, 0.2f}},
                     c, k.ink),
                Darker(c, 0.25f)),
         Poly({0, 0}, {{-0.12f, 0.2f}, {-0.03f, 0.29f}, {-0.08f, 0.3f}, {-0.16f, 0.2f}, {-0.14f, 0.04f}}, Darker(c, 0.4f), k.ink),
         Oval({0.17f, 0.12f}, {0.025f, 0.02f}, P::Ink, Ink::None())},
        kHead);
  k.Add("head", Eyes({0.05f, 0.2f}, 0.045f, P::White, P::Ink, true, k.fine), kFace, "eyes");
  return Motion::Hop;
}

Motion Bishop(Kit& k, Joints& j) {
  j.body = {0, 0.32f};
  j.head = {0, 0.2f};
  j.wingF = {-0.06f, 0.2f};
  j.wingB = {-0.02f, 0.22f};
  j.muzzleBone = "head";
  j.muzzle = {0.12f, 0.06f};
  Rig(k, j, 1);
  Color c = k.Pick(E::BishopPiece);
  // Both wings behind the piece, so its shape stays whole.
  k.Add("wingB", {Poly({0, 0}, kBatWing, E::BishopWingBack, k.ink)}, kWingB);
  // Wings is not used here because it would draw the front wing at kWingF, across the piece. One
  // step above kWingB keeps it in front of the back wing and still behind the body. That value
  // equals kArmB, which does not matter as this design draws no arms.
  k.Add("wingF", {Poly({0, 0}, kBatWing, E::BishopWing, k.ink)}, kWingB + 1);
  k.Add("body",
        {Graded(Poly({0, 0}, {{-0.13f, 0.0f}, {0.13f, 0.0f}, {0.08f, 0.22f}, {-0.08f, 0.22f}}, c, k.ink), Darker(c, 0.3f)),
         Box({0, 0.0f}, {0.3f, 0.05f}, Darker(c, 0.2f), 0.02f, k.ink)},
        kBody, "piece");
  k.Add("head",
        {Graded(Poly({0, 0}, Arc({0, 0.08f}, {0.12f, 0.16f}, -90, 270, 20), c, k.ink), Darker(c, 0.25f)),
         Rotated(Box({0.04f, 0.15f}, {0.03f, 0.1f}, Darker(c, 0.45f), 0.01f, Ink::None()), -35),
         Oval({0, 0.26f}, {0.06f, 0.06f}, c, k.ink)},
        kHead);
  k.Add("head", Eyes({0.0f, 0.04f}, 0.045f, P::White, P::Warning, true, k.fine), kFace, "eyes");
  return Motion::Fly;
}

// ---- MARVAL: city at night -------------------------------------------------

Motion Robot(Kit& k, Joints& j, bool mech) {
  // Shared by the common robot and the boss. They have the same limbs and chest panel and differ
  // in scale, head, gun and colour list. At 88 degrees the arm is practically level, so the gun
  // drawn along it points straight ahead.
  j.armFRest = 88;
  Rig(k, j, mech ? kBossScale : 1);
  Color c = mech ? k.Pick(E::MechBody)
                 : k.Pick(E::RobotBody);
  Color metal = E::RobotMetal;
  Biped(k, {c, Darker(c, 0.3f), metal, E::RobotHand, metal, Darker(metal, 0.3f)}, {0.3f, 0.27f});
  k.Add("body",
        {Box({0, 0.14f}, {0.14f, 0.09f}, E::RobotPanel, 0.02f, k.fine),
         Oval({-0.03f, 0.14f}, {0.03f, 0.03f}, P::Warning, Ink::None()), Oval({0.03f, 0.14f}, {0.03f, 0.03f}, P::Gold, Ink::None())},
        kBodyTop, "panel");
  if (mech) {
    k.Add("head",
          {Graded(Box({0.02f, 0.1f}, {0.36f, 0.22f}, c, 0.05f, k.ink), Darker(c, 0.3f)),
           Box({0.08f, 0.12f}, {0.22f, 0.12f}, E::MechCockpit, 0.04f, k.ink),
           Oval({0.06f, 0.12f}, {0.09f, 0.09f}, P::Skin, k.fine),
           Oval({0.09f, 0.13f}, {0.02f, 0.025f}, P::Ink, Ink::None()),
           Box({0.13f, 0.15f}, {0.06f, 0.03f}, E::MechCockpitShine, 0.01f, Ink::None())},
          kHead);
    k.Add("armF",
          {Graded(Box({0, -0.22f}, {0.14f, 0.16f}, metal, 0.03f, k.ink), Darker(metal, 0.3f)),
           Box({0, -0.33f}, {0.08f, 0.1f}, E::RobotGunBarrel, 0.015f, k.ink), Oval({0, -0.38f}, {0.06f, 0.03f}, P::Warning, Ink::None())},
          kWeapon, "cannon");
    // Each gun sets its own muzzle just past its glowing tip: -0.4 here for a tip centred at
    // -0.38, and -0.3 for the smaller blaster with its tip at -0.28.
    j.muzzle = {0, -0.4f};
  } else {
    k.Add("head",
          {Stroke({{-0.02f, 0.25f}, {-0.04f, 0.34f}}, 0.014f, metal, k.fine), Oval({-0.04f, 0.35f}, {0.04f, 0.04f}, P::Warning, k.fine),
           Graded(Box({0.01f, 0.13f}, {0.28f, 0.24f}, E::RobotHead, 0.05f, k.ink), E::RobotHeadShade),
           Box({0.06f, 0.14f}, {0.18f, 0.08f}, E::RobotVisor, 0.03f, k.fine),
           Oval({0.03f, 0.14f}, {0.04f, 0.04f}, c, Ink::None()), Oval({0.1f, 0.14f}, {0.04f, 0.04f}, c, Ink::None())},
          kHead);
    k.Add("armF", {Box({0, -0.22f}, {0.07f, 0.12f}, E::RobotGunBarrel, 0.015f, k.ink),
                   Oval({0, -0.28f}, {0.05f, 0.025f}, c, Ink::None())},
          kWeapon, "blaster");
    j.muzzle = {0, -0.3f};
  }
  return Motion::Walk;
}

Motion Thug(Kit& k, Joints& j) {
  // Beyond 90 the hand is above the shoulder and still in front of it, ready to strike. The grip
  // turns back by the same 120 degrees, so the bat can be drawn nearly upright.
  j.armFRest = 120;
  Rig(k, j, 1);
  Color c = k.Pick(E::ThugShirt);
  Biped(k, {c, Darker(c, 0.3f), c, P::Skin, E::ThugTrousers, E::ThugShoes});
  k.Add("head", {Oval({-0.01f, 0.15f}, {0.35f, 0.33f}, Darker(c, 0.15f), k.ink)}, kHead - 1, "hood");
  k.Add("head", {Oval({0.04f, 0.13f}, {0.24f, 0.24f}, P::Skin, k.ink),
                 Box({0.06f, 0.16f}, {0.2f, 0.06f}, P::Ink, 0.03f, Ink::None()),
                 Oval({0.03f, 0.16f}, {0.035f, 0.025f}, P::White, Ink::None()), Oval({0.1f, 0.16f}, {0.035f, 0.025f}, P::White, Ink::None())},
        kHead, "face");
  k.Add("grip",
        {Rotated(Pill({-0.04f, 0.14f}, {0.055f, 0.32f}, P::Wood, k.ink), 20), Oval({0, 0}, {0.075f, 0.075f}, P::Skin, k.ink)},
        kWeapon, "bat");
  j.muzzleBone = "grip";
  // The upper end of the bat: its centre is (-0.04, 0.14) and half its length is 0.16, and tilted
  // by 20 degrees that gives about (-0.095, 0.29). A change to the bat's tilt or length has to be
  // followed here.
  j.muzzle = {-0.09f, 0.29f};
  return Motion::Walk;
}

Motion Drone(Kit& k, Joints& j) {
  j.body = {0, 0.5f};
  j.head = {0.05f, -0.02f};
  // The wing bones carry the rotors, one at each end of the crossbar, so the flapping of the fly
  // clips becomes a quick wobble of the blades.
  j.wingF = {0.17f, 0.08f};
  j.wingB = {-0.17f, 0.08f};
  j.muzzleBone = "body";
  j.muzzle = {0.05f, -0.14f};
  Rig(k, j, 1);
  Color c = k.Pick(E::DroneBody);
  for (const char* w : {"wingB", "wingF"})
    k.Add(w, {Oval({0, 0.03f}, {0.2f, 0.03f}, E::DroneRotor, k.fine),
              Box({0, 0.0f}, {0.03f, 0.05f}, E::DroneMetal, 0.01f, k.fine)},
          w[4] == 'B' ? kWingB : kWingF);
  k.Add("body",
        {Stroke({{-0.17f, 0.08f}, {0.17f, 0.08f}}, 0.025f, E::DroneMetal, k.ink),
         Graded(Box({0, 0}, {0.32f, 0.14f}, c, 0.06f, k.ink), Darker(c, 0.25f)),
         Box({0.05f, -0.09f}, {0.08f, 0.06f}, E::DroneMetal, 0.02f, k.fine)},
        kBody, "hull");
  k.Add("head", {Oval({0.05f, 0}, {0.1f, 0.1f}, E::DroneLens, k.fine), Oval({0.06f, 0}, {0.05f, 0.05f}, P::Warning, Ink::None()),
                 Oval({-0.13f, 0.02f}, {0.03f, 0.03f}, P::Warning, Ink::None())},
        kFace, "eye");
  return Motion::Fly;
}

// ---- PREHISTORIC: volcanic jungle --------------------------------------------

Motion Caveman(Kit& k, Joints& j) {
  j.armFRest = 130;
  Rig(k, j, 1);
  Color fur = k.Pick(E::CavemanFur);
  Biped(k, {fur, Darker(fur, 0.25f), E::CavemanSkin, E::CavemanSkin, E::CavemanSkin, E::CavemanFeet});
  k.Add("body", {Oval({-0.05f, 0.15f}, {0.05f, 0.04f}, E::CavemanFurSpots, Ink::None()), Oval({0.05f, 0.08f}, {0.05f, 0.035f}, E::CavemanFurSpots, Ink::None()),
                 Oval({0.02f, 0.2f}, {0.04f, 0.035f}, E::CavemanFurSpots, Ink::None())},
        kBodyTop, "spots");
  k.Add("head", {Oval({-0.01f, 0.16f}, {0.34f, 0.32f}, E::CavemanHair, k.ink)}, kHead - 1, "hair");
  k.Add("head", {Oval({0.04f, 0.12f}, {0.26f, 0.25f}, E::CavemanSkin, k.ink),
                 Box({0.06f, 0.19f}, {0.2f, 0.04f}, E::CavemanBrow, 0.02f, Ink::None())},
        kHead, "face");
  k.Add("head", Eyes({0.05f, 0.13f}, 0.04f, P::White, P::Ink, false, k.fine), kFace, "eyes");
  k.Add("grip",
        {Rotated(Pill({-0.03f, 0.1f}, {0.08f, 0.26f}, P::Wood, k.ink), 15), Oval({-0.06f, 0.24f}, {0.15f, 0.15f}, P::Wood, k.ink),
         Oval({0, 0}, {0.075f, 0.075f}, E::CavemanSkin, k.ink)},
        kWeapon, "club");
  j.muzzleBone = "grip";
  // Inside the knob of the club, so that a shot seems to leave from its heavy end.
  j.muzzle = {-0.06f, 0.26f};
  return Motion::Walk;
}

// Shared by the small raptor and the boss. The body, legs and tail are the same drawing; the boss
// has another colour list, the boss scale and a larger head.
Motion Raptor(Kit& k, Joints& j, bool rex) {
  j.body = {0, 0.3f};
  j.head = {0.2f, 0.14f};
  j.legF = {0.02f, -0.02f};
  j.legB = {-0.06f, -0.02f};
  j.armF = {0.14f, 0.0f};
  j.armFRest = 60;
  j.tail = {-0.14f, 0.02f};
  j.muzzleBone = "head";
  j.muzzle = {0.2f, -0.02f};
  Rig(k, j, rex ? kBossScale : 1);
  Color c = rex ? k.Pick(E::RexHide)
                : k.Pick(E::RaptorHide);
  Color belly = E::RaptorBelly;
  for (const char* leg : {"legB", "legF"}) {
    bool back = leg[3] == 'B';
    Color lc = back ? Darker(c, 0.35f) : c;
    k.Add(leg,
          {Graded(Oval({0, -0.05f}, {0.13f, 0.17f}, lc, k.ink), Darker(lc, 0.2f)),
           Stroke({{0, -0.1f}, {-0.02f, -0.24f}, {0.06f, -0.28f}}, 0.04f, lc, k.ink)},
          back ? kLegB : kLegF);
  }
  k.Add("tail", {Graded(Poly({0, 0}, {{0.04f, 0.07f}, {-0.3f, 0.08f}, {-0.42f, 0.1f}, {0.04f, -0.07f}}, c, k.ink), Darker(c, 0.3f))}, kTail);
  k.Add("body",
        {Graded(Oval({0, 0.02f}, {0.36f, 0.26f}, c, k.ink), Darker(c, 0.3f)),
         Oval({0.06f, -0.04f}, {0.2f, 0.12f}, belly, Ink::None()),
         Oval({-0.04f, 0.1f}, {0.05f, 0.03f}, Darker(c, 0.3f), Ink::None()), Oval({-0.1f, 0.06f}, {0.05f, 0.03f}, Darker(c, 0.3f), Ink::None())},
        kBody, "torso");
  k.Add("armF", {Stroke({{0, 0}, {0.0f, -0.07f}, {0.04f, -0.09f}}, 0.025f, Darker(c, 0.15f), k.ink)}, kArmF, "claw");
  // Enlarges only the shapes of the head, about the head joint: the snout reaches 0.3 instead of
  // 0.24 before the root's scale is applied. The joint and the muzzle are the same for both sizes,
  // so the muzzle lies deeper in the larger jaw.
  float hs = rex ? 1.25f : 1.0f;
  k.Add("head",
        {Graded(Poly({0, 0}, {{-0.08f * hs, -0.05f * hs}, {-0.06f * hs, 0.08f * hs}, {0.06f * hs, 0.1f * hs}, {0.22f * hs, 0.05f * hs},
                              {0.24f * hs, -0.02f * hs}, {0.05f * hs, -0.04f * hs}, {0.2f * hs, -0.06f * hs}, {0.18f * hs, -0.1f * hs},
                              {0.0f, -0.1f * hs}},
                     c, k.ink),
                Darker(c, 0.25f)),
         Poly({0, 0}, {{0.08f * hs, -0.04f * hs}, {0.1f * hs, -0.065f * hs}, {0.12f * hs, -0.04f * hs}, {0.15f * hs, -0.065f * hs}, {0.17f * hs, -0.04f * hs}},
              P::White, Ink::None()),
         Oval({0.04f * hs, 0.045f * hs}, {0.05f * hs, 0.05f * hs}, E::RaptorEye, k.fine),
         Oval({0.05f * hs, 0.045f * hs}, {0.02f * hs, 0.035f * hs}, P::Ink, Ink::None())},
        kHead);
  return Motion::Walk;
}

Motion Ptero(Kit& k, Joints& j) {
  j.body = {0, 0.45f};
  j.head = {0.14f, 0.08f};
  j.muzzleBone = "head";
  j.muzzle = {0.22f, -0.02f};
  Rig(k, j, 1);
  Color c = k.Pick(E::PteroBody);
  Wings(k, {{0, 0}, {-0.06f, 0.1f}, {-0.18f, 0.3f}, {-0.22f, 0.32f}, {-0.3f, 0.06f}, {-0.12f, -0.02f}}, E::PteroWing,
        E::PteroWingBack);
  // The arm bone along the leading edge repeats the first four points of the wing outline above,
  // so the two have to change together. It hangs on the wing bone and flaps with it.
  k.Add("wingF", {Stroke({{0, 0}, {-0.06f, 0.1f}, {-0.18f, 0.3f}, {-0.22f, 0.32f}}, 0.03f, c, k.fine)}, kWingF, "arm");
  k.Add("body", {Graded(Oval({0, 0}, {0.26f, 0.15f}, c, k.ink), Darker(c, 0.3f))}, kBody, "torso");
  k.Add("head",
        {Poly({0, 0}, {{-0.04f, 0.03f}, {-0.16f, 0.1f}, {-0.02f, 0.07f}}, Darker(c, 0.3f), k.ink),
         Graded(Poly({0, 0}, {{-0.05f, 0.04f}, {0.04f, 0.06f}, {0.26f, -0.01f}, {0.04f, -0.05f}, {-0.05f, -0.04f}}, c, k.ink),
                Darker(c, 0.2f)),
         Oval({0.02f, 0.02f}, {0.035f, 0.035f}, P::Ink, Ink::None())},
        kHead);
  return Motion::Fly;
}

// ---- ALIEN: purple planet ----------------------------------------------------

Motion Grey(Kit& k, Joints& j, bool brain) {
  // Shared by the common alien and the boss. The branches choose the suit, the skin and the head;
  // the body shape and the raygun are common to both, so the muzzle set at the end serves the two
  // of them.
  j.armFRest = 88;
  Rig(k, j, brain ? kBossScale : 1);
  Color c = brain ? k.Pick(E::BrainSkin)
                  : k.Pick(E::GreySkin);
  Color suit = brain ? E::BrainSuit : E::GreySuit;
  Biped(k, {suit, Darker(suit, 0.2f), c, c, suit, Darker(suit, 0.4f)}, {0.24f, 0.24f});
  k.Add("body", {Oval({0.02f, 0.13f}, {0.09f, 0.09f}, E::GreyBadge, k.fine)}, kBodyTop, "badge");
  if (brain) {
    k.Add("head",
          {Oval({0.01f, 0.2f}, {0.46f, 0.44f}, E::BrainDome, k.ink),
           Graded(Oval({0.01f, 0.24f}, {0.36f, 0.3f}, E::BrainMatter, k.ink), E::BrainMatterShade),
           Stroke({{-0.12f, 0.24f}, {-0.05f, 0.3f}, {0.02f, 0.22f}, {0.09f, 0.3f}, {0.14f, 0.24f}}, 0.014f, E::BrainFold, Ink::None()),
           Stroke({{-0.1f, 0.15f}, {-0.02f, 0.19f}, {0.06f, 0.14f}, {0.12f, 0.17f}}, 0.014f, E::BrainFold, Ink::None()),
           Oval({0.04f, 0.06f}, {0.2f, 0.12f}, c, k.ink)},
          kHead);
    k.Add("head", Eyes({0.05f, 0.07f}, 0.04f, E::BrainEye, P::Ink, true, k.fine), kFace, "eyes");
  } else {
    k.Add("head",
          {Graded(Poly({0, 0}, {{-0.1f, 0.0f}, {0.1f, 0.0f}, {0.19f, 0.14f}, {0.16f, 0.28f}, {0.02f, 0.34f}, {-0.14f, 0.28f}, {-0.17f, 0.14f}},
                       c, k.ink),
                  Darker(c, 0.2f)),
           Rotated(Oval({0.05f, 0.15f}, {0.1f, 0.06f}, P::Ink, Ink::None()), -25),
           Rotated(Oval({0.15f, 0.15f}, {0.07f, 0.05f}, P::Ink, Ink::None()), 25),
           Stroke({{-0.02f, 0.32f}, {-0.06f, 0.42f}}, 0.012f, Darker(c, 0.3f), Ink::None()), Oval({-0.065f, 0.43f}, {0.04f, 0.04f}, c, k.fine)},
          kHead);
  }
  k.Add("armF",
        {Box({0.0f, -0.2f}, {0.05f, 0.06f}, E::GreyRaygunGrip, 0.01f, k.fine),
         Oval({0, -0.27f}, {0.07f, 0.1f}, E::GreyRaygun, k.ink), Oval({0, -0.32f}, {0.05f, 0.03f}, E::GreyRaygunTip, Ink::None())},
        kWeapon, "raygun");
  j.muzzle = {0, -0.34f};
  return Motion::Walk;
}

Motion Tentacle(Kit& k, Joints& j) {
  j.body = {0, 0.14f};
  j.head = {0.02f, 0.15f};
  j.legF = {0.06f, -0.04f};
  j.legB = {-0.07f, -0.04f};
  j.muzzleBone = "head";
  j.muzzle = {0.1f, 0.0f};
  Rig(k, j, 1);
  Color c = k.Pick(E::TentacleBody);
  // The tentacles are on the leg bones only to be drawn behind the body in two shades. This kind
  // hops, and the hop clips do not turn the legs.
  for (const char* leg : {"legB", "legF"}) {
    bool back = leg[3] == 'B';
    Color lc = back ? Darker(c, 0.35f) : Darker(c, 0.1f);
    k.Add(leg,
          {Stroke({{0, 0}, {0.04f, -0.08f}, {0.0f, -0.13f}, {0.07f, -0.14f}}, 0.045f, lc, k.ink),
           Stroke({{-0.06f, 0}, {-0.08f, -0.08f}, {-0.03f, -0.13f}, {-0.1f, -0.15f}}, 0.045f, lc, k.ink)},
          back ? kLegB : kLegF);
  }
  k.Add("body", {Graded(Oval({0, 0.1f}, {0.4f, 0.36f}, c, k.ink), Darker(c, 0.3f)),
                 Oval({-0.12f, 0.2f}, {0.06f, 0.04f}, Lighter(c, 0.5f), Ink::None()),
                 Oval({-0.09f, 0.02f}, {0.04f, 0.04f}, Darker(c, 0.35f), Ink::None()), Oval({0.12f, 0.2f}, {0.035f, 0.035f}, Darker(c, 0.35f), Ink::None())},
        kBody, "blob");
  k.Add("head",
        {Oval({0.03f, 0}, {0.18f, 0.18f}, P::White, k.fine), Oval({0.06f, 0}, {0.09f, 0.11f}, E::TentacleIris, Ink::None()),
         Oval({0.07f, 0}, {0.04f, 0.06f}, P::Ink, Ink::None()), Oval({0.04f, 0.04f}, {0.025f, 0.025f}, P::White, Ink::None())},
        kFace, "eye");
  return Motion::Hop;
}

Motion Ufo(Kit& k, Joints& j) {
  j.body = {0, 0.5f};
  j.head = {0, 0.06f};
  j.muzzleBone = "body";
  j.muzzle = {0, -0.08f};
  Rig(k, j, 1);
  Color light = k.Pick(E::UfoLight);
  k.Add("head",
        {Oval({0, 0.02f}, {0.2f, 0.2f}, E::UfoDome, k.ink), Oval({0, -0.01f}, {0.09f, 0.11f}, E::UfoPilot, k.fine),
         Oval({0.02f, 0.0f}, {0.03f, 0.04f}, P::Ink, Ink::None()), Oval({-0.04f, 0.06f}, {0.04f, 0.03f}, P::White, Ink::None())},
        kHead);
  // Four steps above the body, and so above the head at kHead: the hull covers the lower edge of
  // the dome and the pilot seems to sit inside it.
  k.Add("body",
        {Graded(Oval({0, 0}, {0.48f, 0.14f}, E::UfoHull, k.ink), E::UfoHullShade),
         Box({0, -0.005f}, {0.44f, 0.02f}, E::UfoRim, 0.01f, Ink::None()),
         Oval({-0.16f, -0.01f}, {0.04f, 0.04f}, light, k.fine), Oval({-0.05f, -0.03f}, {0.04f, 0.04f}, light, k.fine),
         Oval({0.06f, -0.03f}, {0.04f, 0.04f}, light, k.fine), Oval({0.17f, -0.01f}, {0.04f, 0.04f}, light, k.fine)},
        kBody + 4, "saucer");
  return Motion::Fly;
}

// ---- POOL_PARTY: pool side ---------------------------------------------------

Motion Kid(Kit& k, Joints& j, bool lifeguard) {
  // Shared by the child and the boss. The boss holds no weapon and keeps the default muzzle at its
  // hand; the child's branch moves the muzzle to the end of the water gun.
  j.armFRest = 85;
  Rig(k, j, lifeguard ? kBossScale : 1);
  Color top = lifeguard ? k.Pick(E::LifeguardTop)
                        : k.Pick(E::KidTop);
  Color shorts = lifeguard ? E::LifeguardShorts : E::KidShorts;
  Color skin = E::KidSkin;
  Biped(k, {top, Darker(top, 0.2f), skin, skin, skin, E::KidShoes});
  k.Add("body", {Box({0, 0.02f}, {0.29f, 0.1f}, shorts, 0.03f, k.ink)}, kBodyTop, "shorts");
  k.Add("head", {Oval({0.015f, 0.13f}, {0.3f, 0.29f}, skin, k.ink)}, kHead, "face");
  if (lifeguard) {
    k.Add("body", {Stroke({{-0.08f, 0.25f}, {0.04f, 0.12f}, {0.1f, 0.25f}}, 0.012f, P::Ink, Ink::None()),
                   Oval({0.04f, 0.11f}, {0.05f, 0.04f}, E::LifeguardWhistle, k.fine),
                   Letter({-0.04f, 0.1f}, 0.08f, "+", P::Warning, {P::White, 0.01f})},
          kBodyTop + 1, "whistle");
    k.Add("head", {Box({0.07f, 0.15f}, {0.24f, 0.07f}, P::Ink, 0.03f, Ink::None()),
                   Box({0.1f, 0.165f}, {0.06f, 0.02f}, E::LifeguardShadesGlint, 0.01f, Ink::None()),
                   Poly({0, 0}, {{-0.15f, 0.18f}, {-0.05f, 0.3f}, {0.1f, 0.29f}, {0.17f, 0.22f}, {0.0f, 0.24f}}, E::LifeguardHair, k.ink),
                   Box({0.1f, 0.06f}, {0.07f, 0.015f}, E::LifeguardMouth, 0.007f, Ink::None())},
          kFace, "shades");
  } else {
    k.Add("head", Eyes({0.06f, 0.13f}, 0.045f, P::White, P::Ink, true, k.fine), kFace, "eyes");
    k.Add("head", {RingShape({0.08f, 0.14f}, {0.2f, 0.1f}, 0.022f, E::KidGoggles, k.fine),
                   Poly({0, 0}, {{-0.15f, 0.17f}, {-0.05f, 0.29f}, {0.1f, 0.29f}, {0.17f, 0.22f}, {0.02f, 0.24f}}, E::KidHair, k.ink)},
          kHat, "goggles");
    // At kArmF - 1 the ring lies over the torso and shorts, while the front arm and the gun pass
    // in front of it.
    k.Add("body", {Graded(RingShape({0, 0.05f}, {0.42f, 0.15f}, 0.07f, E::KidFloatie, k.ink), E::KidFloatieShade),
                   Box({-0.14f, 0.05f}, {0.04f, 0.06f}, P::White, 0.01f, Ink::None()), Box({0.14f, 0.05f}, {0.04f, 0.06f}, P::White, 0.01f, Ink::None())},
          kArmF - 1, "floatie");
    k.Add("armF", {Box({0.0f, -0.2f}, {0.08f, 0.07f}, E::KidWatergun, 0.02f, k.ink),
                   Box({0.0f, -0.28f}, {0.035f, 0.12f}, E::KidWatergunNozzle, 0.012f, k.ink),
                   Oval({0.04f, -0.18f}, {0.06f, 0.06f}, E::KidWatergunTank, k.fine)},
          kWeapon, "watergun");
    j.muzzle = {0, -0.34f};
  }
  return Motion::Walk;
}

Motion Duck(Kit& k, Joints& j) {
  j.body = {0, 0.02f};
  j.head = {0.1f, 0.3f};
  j.muzzleBone = "head";
  j.muzzle = {0.2f, -0.02f};
  Rig(k, j, 1);
  Color c = k.Pick(E::DuckBody);
  k.Add("body",
        {Graded(Poly({0, 0}, {{-0.26f, 0.28f}, {-0.2f, 0.12f}, {-0.1f, 0.0f}, {0.16f, 0.0f}, {0.26f, 0.12f}, {0.24f, 0.22f}, {0.0f, 0.26f},
                              {-0.16f, 0.24f}},
                     c, k.ink),
                Darker(c, 0.15f)),
         Poly({0, 0}, {{-0.12f, 0.2f}, {0.06f, 0.18f}, {-0.02f, 0.1f}, {-0.12f, 0.12f}}, Darker(c, 0.12f), k.fine)},
        kBody, "hull");
  k.Add("head",
        {Graded(Oval({0, 0}, {0.26f, 0.24f}, c, k.ink), Darker(c, 0.1f)),
         Poly({0.11f, -0.03f}, {{0, 0.04f}, {0.1f, 0.02f}, {0.11f, -0.02f}, {0, -0.03f}}, E::DuckBeak, k.fine),
         Oval({0.05f, 0.03f}, {0.06f, 0.07f}, P::White, k.fine), Oval({0.065f, 0.025f}, {0.03f, 0.04f}, P::Ink, Ink::None()),
         Rotated(Box({0.04f, 0.085f}, {0.07f, 0.018f}, P::Ink, 0.008f, Ink::None()), -15)},
        kHead);
  return Motion::Hop;
}

Motion Flamingo(Kit& k, Joints& j) {
  j.body = {0, 0.46f};
  j.head = {0.16f, 0.16f};
  j.legF = {-0.02f, -0.06f};
  j.muzzleBone = "head";
  j.muzzle = {0.14f, -0.05f};
  Rig(k, j, 1);
  Color c = k.Pick(E::FlamingoBody);
  Wings(k, kFeatherWing, c, Darker(c, 0.25f));
  k.Add("wingF", {Poly({0, 0}, {{-0.2f, 0.26f}, {-0.26f, 0.2f}, {-0.3f, 0.14f}, {-0.24f, 0.17f}}, P::Ink, Ink::None())}, kWingF, "tips");
  // Both legs are one trailing stroke on the front leg bone; the fly clips leave that bone alone,
  // so they stay stretched out behind the body.
  k.Add("legF", {Stroke({{0, 0}, {-0.14f, -0.1f}, {-0.26f, -0.12f}}, 0.02f, Darker(c, 0.1f), k.fine)}, kLegF, "legs");
  k.Add("body", {Graded(Oval({0, 0}, {0.3f, 0.18f}, c, k.ink), Darker(c, 0.2f))}, kBody, "torso");
  k.Add("head",
        {Stroke({{-0.1f, -0.1f}, {-0.02f, 0.0f}, {0.0f, 0.02f}}, 0.04f, c, k.ink),
         Oval({0.02f, 0.03f}, {0.11f, 0.1f}, c, k.ink),
         Poly({0.07f, 0.02f}, {{0, 0.03f}, {0.06f, 0.0f}, {0.07f, -0.07f}, {0.03f, -0.02f}, {0, -0.02f}}, P::White, k.fine),
         Poly({0.12f, -0.03f}, {{0.01f, -0.01f}, {0.02f, -0.04f}, {-0.01f, 0.0f}}, P::Ink, Ink::None()),
         Oval({0.03f, 0.05f}, {0.025f, 0.025f}, P::Ink, Ink::None())},
        kHead);
  return Motion::Fly;
}

// ---- Clips ------------------------------------------------------------------

const Curve kOut = Curve::Bezier(0.2f, 0.8f, 0.4f, 1.0f);
// Starts slowly and ends fast, for falls and landings; kOut is the reverse, quick at first and
// then settling, for wind-ups and the rise of a jump.
const Curve kIn = Curve::Bezier(0.6f, 0.0f, 0.8f, 0.2f);

void Clips(SkeletonDataBuilder& b, Motion m) {
  using BattleArt::EVENT_SHOOT;
  // The wings beat twice per cycle in IDLE and RUN, and the back wing swings 5 degrees less to
  // each side than the front one, so that the two do not look like one shape.
  if (m == Motion::Fly) {
    b.Clip(BattleArt::IDLE, 0.6f)
        .Rotate("wingF", {{0, 25}, {0.15f, -30}, {0.3f, 25}, {0.45f, -30}, {0.6f, 25}})
        .Rotate("wingB", {{0, 20}, {0.15f, -25}, {0.3f, 20}, {0.45f, -25}, {0.6f, 20}})
        .Translate("body", {{0, {0, 0}}, {0.3f, {0, 0.04f}}, {0.6f, {0, 0}}})
        .Rotate("head", {{0, 0}, {0.3f, 5}, {0.6f, 0}});
    b.Clip(BattleArt::RUN, 0.4f)
        .Rotate("wingF", {{0, 30}, {0.1f, -35}, {0.2f, 30}, {0.3f, -35}, {0.4f, 30}})
        .Rotate("wingB", {{0, 25}, {0.1f, -30}, {0.2f, 25}, {0.3f, -30}, {0.4f, 25}})
        .Rotate("body", {{0, -8}, {0.4f, -8}})
        .Translate("body", {{0, {0, 0}}, {0.2f, {0, 0.03f}}, {0.4f, {0, 0}}});
    // The shoot event is at 0.38, the very time of the lunge's key. The other attack clips of all
    // motions follow this rule, so a strike key and its event must be moved together, or the shot
    // leaves before or after the blow.
    b.Clip(BattleArt::ACTIVE, 0.6f)
        .Rotate("body", {{0, 0}, {0.25f, 15, kOut}, {0.38f, -18}, {0.6f, 0}})
        .Translate("body", {{0, {0, 0}}, {0.25f, {-0.05f, 0.04f}}, {0.38f, {0.06f, -0.03f}}, {0.6f, {0, 0}}})
        .Rotate("wingF", {{0, 25}, {0.25f, 45}, {0.38f, -40}, {0.6f, 25}})
        .Rotate("wingB", {{0, 20}, {0.25f, 40}, {0.38f, -35}, {0.6f, 20}})
        .Event(0.38f, EVENT_SHOOT);
    b.Clip(BattleArt::ACTIVE2, 0.5f)
        .Rotate("body", {{0, 0}, {0.2f, -20}, {0.32f, 10}, {0.5f, 0}})
        .Rotate("wingF", {{0, 25}, {0.2f, -40}, {0.32f, 40}, {0.5f, 25}})
        .Event(0.32f, EVENT_SHOOT);
    b.Clip(BattleArt::SKILL, 0.9f)
        .Translate("body", {{0, {0, 0}}, {0.35f, {-0.08f, 0.15f}, kOut}, {0.5f, {0.1f, -0.05f}}, {0.9f, {0, 0}}})
        .Scale("body", {{0, {1, 1}}, {0.35f, {1.15f, 1.15f}}, {0.5f, {0.95f, 1.05f}}, {0.9f, {1, 1}}})
        .Rotate("wingF", {{0, 25}, {0.12f, -35}, {0.24f, 35}, {0.36f, -35}, {0.5f, 35}, {0.9f, 25}})
        .Rotate("wingB", {{0, 20}, {0.12f, -30}, {0.24f, 30}, {0.36f, -30}, {0.5f, 30}, {0.9f, 20}})
        .Event(0.5f, EVENT_SHOOT);
    // One drop of 0.45 serves all the flyers, whose body joints lie between 0.32 and 0.5 above the
    // ground. They end from 0.13 below the ground line to 0.05 above it, and by then the body has
    // shrunk to a fifth, so the difference hardly shows.
    b.Clip(BattleArt::DEAD, 0.6f)
        .Rotate("body", {{0, 0}, {0.6f, 160, kIn}})
        .Translate("body", {{0, {0, 0}}, {0.15f, {0, 0.05f}}, {0.6f, {-0.1f, -0.45f}, kIn}})
        .Scale("body", {{0, {1, 1}}, {0.45f, {0.9f, 0.9f}}, {0.6f, {0.2f, 0.2f}}})
        .Rotate("wingF", {{0, 0}, {0.6f, 60}})
        .Rotate("wingB", {{0, 0}, {0.6f, 50}});
    return;
  }
  if (m == Motion::Hop) {
    b.Clip(BattleArt::IDLE, 1.0f)
        .Scale("body", {{0, {1, 1}}, {0.5f, {1.05f, 0.95f}}, {1.0f, {1, 1}}})
        .Translate("head", {{0, {0, 0}}, {0.5f, {0, -0.015f}}, {1.0f, {0, 0}}});
    // On the ground until 0.08, highest at 0.3, landed at 0.52 and resting until the end. The
    // squash of 1.12 by 0.88 is held across the seam between two hops and roughly keeps the area,
    // about 0.99 of the full one, so the body looks soft and not shrunken.
    b.Clip(BattleArt::RUN, 0.6f)
        .Translate("body", {{0, {0, 0}}, {0.08f, {0, 0}}, {0.3f, {0, 0.12f}, kOut}, {0.52f, {0, 0}, kIn}, {0.6f, {0, 0}}})
        .Scale("body", {{0, {1.12f, 0.88f}}, {0.12f, {0.92f, 1.1f}}, {0.45f, {1, 1}}, {0.52f, {1.12f, 0.88f}}, {0.6f, {1.12f, 0.88f}}})
        .Rotate("body", {{0, 0}, {0.3f, -6}, {0.52f, 0}});
    b.Clip(BattleArt::ACTIVE, 0.6f)
        .Scale("body", {{0, {1, 1}}, {0.25f, {1.15f, 0.85f}, kOut}, {0.36f, {0.88f, 1.15f}}, {0.6f, {1, 1}}})
        .Translate("body", {{0, {0, 0}}, {0.25f, {-0.03f, 0}}, {0.36f, {0.05f, 0.03f}}, {0.6f, {0, 0}}})
        .Rotate("head", {{0, 0}, {0.25f, 10}, {0.36f, -12}, {0.6f, 0}})
        .Event(0.36f, EVENT_SHOOT);
    b.Clip(BattleArt::ACTIVE2, 0.5f)
        .Scale("body", {{0, {1, 1}}, {0.2f, {0.9f, 1.1f}}, {0.3f, {1.12f, 0.9f}}, {0.5f, {1, 1}}})
        .Rotate("body", {{0, 0}, {0.2f, 8}, {0.3f, -10}, {0.5f, 0}})
        .Event(0.3f, EVENT_SHOOT);
    b.Clip(BattleArt::SKILL, 0.9f)
        .Translate("body", {{0, {0, 0}}, {0.35f, {0, 0.2f}, kOut}, {0.5f, {0.04f, 0.0f}, kIn}, {0.9f, {0, 0}}})
        .Scale("body", {{0, {1.1f, 0.9f}}, {0.35f, {0.9f, 1.15f}}, {0.5f, {1.25f, 0.8f}}, {0.9f, {1, 1}}})
        .Event(0.5f, EVENT_SHOOT);
    // The body flattens to a tenth of its height and spreads to one and a half times its width.
    // The scaling is towards the body joint, which for the slimes, the pawn and the knight is the
    // ground itself. The head goes along as a child of the body.
    b.Clip(BattleArt::DEAD, 0.6f)
        .Scale("body", {{0, {1, 1}}, {0.15f, {0.85f, 1.2f}}, {0.6f, {1.5f, 0.1f}, kIn}})
        .Rotate("head", {{0, 0}, {0.3f, 20}});
    return;
  }
  b.Clip(BattleArt::IDLE, 1.0f)
      .Translate("body", {{0, {0, 0}}, {0.5f, {0, -0.012f}}, {1.0f, {0, 0}}})
      .Rotate("head", {{0, 0}, {0.5f, -4}, {1.0f, 0}})
      .Rotate("armF", {{0, 0}, {0.5f, 5}, {1.0f, 0}})
      .Rotate("armB", {{0, 0}, {0.5f, -5}, {1.0f, 0}})
      .Rotate("tail", {{0, 0}, {0.5f, 6}, {1.0f, 0}});
  // The legs swing in opposite phase, and the body rises twice per cycle, at 0.15 and 0.45, when
  // both legs pass through the vertical. The front arm swings only half as far as the back one,
  // which keeps a held weapon steady.
  b.Clip(BattleArt::RUN, 0.6f)
      .Rotate("legF", {{0, 28}, {0.3f, -28}, {0.6f, 28}})
      .Rotate("legB", {{0, -28}, {0.3f, 28}, {0.6f, -28}})
      .Rotate("armB", {{0, -25}, {0.3f, 25}, {0.6f, -25}})
      .Rotate("armF", {{0, 12}, {0.3f, -12}, {0.6f, 12}})
      .Rotate("tail", {{0, -8}, {0.3f, 8}, {0.6f, -8}})
      .Rotate("body", {{0, -5}, {0.6f, -5}})
      .Translate("body", {{0, {0, 0}}, {0.15f, {0, 0.025f}}, {0.3f, {0, 0}}, {0.45f, {0, 0.025f}}, {0.6f, {0, 0}}});
  // The arm's keys add to its rest angle: a pistol arm at 85 is raised to 155 and comes down to 45
  // when the shot leaves. The crab's claw, drawn upwards and resting at -30, goes back to 40 and
  // is thrust forwards to -70, so the same keys still read as a strike.
  b.Clip(BattleArt::ACTIVE, 0.6f)
      .Rotate("armF", {{0, 0}, {0.22f, 70, kOut}, {0.35f, -40}, {0.6f, 0}})
      .Rotate("body", {{0, 0}, {0.22f, 8}, {0.35f, -10}, {0.6f, 0}})
      .Rotate("head", {{0, 0}, {0.22f, 8}, {0.35f, -8}, {0.6f, 0}})
      .Translate("body", {{0, {0, 0}}, {0.35f, {0.04f, 0}}, {0.6f, {0, 0}}})
      .Event(0.35f, EVENT_SHOOT);
  b.Clip(BattleArt::ACTIVE2, 0.5f)
      .Rotate("armF", {{0, 0}, {0.18f, -30}, {0.3f, 50}, {0.5f, 0}})
      .Rotate("body", {{0, 0}, {0.18f, -6}, {0.3f, 8}, {0.5f, 0}})
      .Event(0.3f, EVENT_SHOOT);
  b.Clip(BattleArt::SKILL, 0.9f)
      .Translate("body", {{0, {0, 0}}, {0.3f, {0, 0.1f}, kOut}, {0.5f, {0.05f, 0}, kIn}, {0.9f, {0, 0}}})
      .Rotate("armF", {{0, 0}, {0.3f, 100}, {0.5f, -50}, {0.9f, 0}})
      .Scale("body", {{0, {1, 1}}, {0.3f, {1.08f, 1.08f}}, {0.5f, {1.1f, 0.92f}}, {0.9f, {1, 1}}})
      .Event(0.5f, EVENT_SHOOT);
  // The figure tips over backwards, away from the side it faces, because a positive turn carries
  // the head towards -x before the root mirrors it.
  b.Clip(BattleArt::DEAD, 0.6f)
      .Rotate("body", {{0, 0}, {0.12f, -8}, {0.5f, 75, kIn}, {0.6f, 80}})
      .Translate("body", {{0, {0, 0}}, {0.5f, {-0.05f, -0.06f}}})
      // Shrinks into the death puff: the enemy goes back to its pool after it.
      .Scale("body", {{0, {1, 1}}, {0.4f, {0.9f, 0.9f}}, {0.6f, {0.3f, 0.3f}, kIn}})
      .Rotate("armF", {{0, 0}, {0.5f, 40}})
      .Rotate("legF", {{0, 0}, {0.5f, 20}});
}

// One entry of the table. The name becomes part of the skeleton's name and is what KindName
// returns. The build function must set up its joints, call Rig exactly once, add its parts and
// return the motion whose clips fit them.
struct Design {
  const char* name;
  Motion (*build)(Kit&, Joints&);
};

// The table stores plain function pointers that take a Kit and a Joints, so a design with an extra
// flag needs a small wrapper for each value of the flag.
Motion SlimeKing(Kit& k, Joints& j) { return Slime(k, j, true); }
Motion PlainSlime(Kit& k, Joints& j) { return Slime(k, j, false); }
Motion PlainPawn(Kit& k, Joints& j) { return Pawn(k, j, false); }
Motion King(Kit& k, Joints& j) { return Pawn(k, j, true); }
Motion PlainRobot(Kit& k, Joints& j) { return Robot(k, j, false); }
Motion Mech(Kit& k, Joints& j) { return Robot(k, j, true); }
Motion PlainRaptor(Kit& k, Joints& j) { return Raptor(k, j, false); }
Motion Rex(Kit& k, Joints& j) { return Raptor(k, j, true); }
Motion PlainGrey(Kit& k, Joints& j) { return Grey(k, j, false); }
Motion Brain(Kit& k, Joints& j) { return Grey(k, j, true); }
Motion PlainKid(Kit& k, Joints& j) { return Kid(k, j, false); }
Motion Lifeguard(Kit& k, Joints& j) { return Kid(k, j, true); }

// Per theme: IDLE, FLY, MOVE, BOSS (the roles' numbers).
using Row = std::array<Design, 4>;
// The rows are built once, on the first call, and live until the program ends, so the returned
// reference stays valid. The position in a row is the role's number: swapping two entries would
// give a kind to the wrong role. The second column holds the flying designs, and the last one
// holds those that rig themselves at boss scale.
const Row& RowOf(PackTheme theme) {
  static const Row normal{{{"mushroom", Mushroom}, {"bee", Bee}, {"slime", PlainSlime}, {"slime_king", SlimeKing}}};
  static const Row egypt{{{"mummy", Mummy}, {"vulture", Vulture}, {"scarab", Scarab}, {"pharaoh", Pharaoh}}};
  static const Row pirate{{{"pirate", Pirate}, {"parrot", Parrot}, {"crab", Crab}, {"captain", Captain}}};
  static const Row chess{{{"pawn", PlainPawn}, {"bishop", Bishop}, {"knight", Knight}, {"king", King}}};
  static const Row marval{{{"robot", PlainRobot}, {"drone", Drone}, {"thug", Thug}, {"mech", Mech}}};
  static const Row prehistoric{{{"caveman", Caveman}, {"ptero", Ptero}, {"raptor", PlainRaptor}, {"rex", Rex}}};
  static const Row alien{{{"grey", PlainGrey}, {"ufo", Ufo}, {"tentacle", Tentacle}, {"brain", Brain}}};
  static const Row pool{{{"water_kid", PlainKid}, {"flamingo", Flamingo}, {"duck", Duck}, {"lifeguard", Lifeguard}}};
  switch (theme) {
    case PackTheme::NORMAL: return normal;
    case PackTheme::EGYPT: return egypt;
    case PackTheme::PIRATE: return pirate;
    case PackTheme::CHESS: return chess;
    case PackTheme::MARVAL: return marval;
    case PackTheme::PREHISTORIC: return prehistoric;
    case PackTheme::ALIEN: return alien;
    case PackTheme::POOL_PARTY: return pool;
  }
  // Reached only by a number cast to a theme that has no case above; it throws instead of falling
  // back to another theme's enemies.
  throw std::invalid_argument("no pack theme " + std::to_string(static_cast<int>(theme)));
}

// The role is checked before it is used as an index, because the array's own indexing does not
// check: a role of -1 would become a huge unsigned number. When role and theme are both invalid,
// the role is the one reported.
const Design& DesignOf(EnemyLook look) {
  int role = static_cast<int>(look.role);
  if (role < 0 || role > 3) throw std::invalid_argument("no enemy role " + std::to_string(role));
  return RowOf(look.theme)[static_cast<size_t>(role)];
}

}  // namespace

// Returns a pointer to a string literal, so the caller neither frees nor copies it. The variant
// plays no part, and an unknown role or theme throws just as it does in Build.
const char* KindName(EnemyLook look) { return DesignOf(look).name; }

// Makes a new skeleton on every call; nothing is kept here. An unknown role or theme throws before
// any drawing starts.
std::shared_ptr<const lb::SkeletonData> Build(EnemyLook look) {
  const Design& d = DesignOf(look);
  // The remainder keeps the sign of a negative number, so kVariants is added and the remainder
  // taken again. With three variants, -1 gives -1, then 2, and stays 2; 4 gives 1, then 4, then 1.
  // Since the wrapped number is also used in the name below, equal looks get equal names.
  int variant = ((look.variant % kVariants) + kVariants) % kVariants;
  // Decides the outline widths only. The size comes from the scale the design passes to Rig, so a
  // design put in the boss column without kBossScale would be small with a heavy outline.
  bool boss = look.role == EnemyRole::BOSS;
  SkeletonDataBuilder b(std::string("enemy_") + BattleArt::ThemeKey(look.theme) + "_" + d.name + "_" + std::to_string(variant));
  // A boss is drawn at twice the size by its root; its outline grows by more
  // than that, so it reads heavier than a normal kind.
  Kit k{b, {P::Ink, boss ? 0.03f : kOutline}, {P::Ink, boss ? 0.008f : kFine}, variant};
  // Starts from the defaults for each build, so nothing one design changes can leak into the next.
  Joints j;
  Motion m = d.build(k, j);
  // The muzzle bone comes last: designs may move it while dressing.
  b.Bone("weaponPos", j.muzzleBone, j.muzzle);
  // The clips depend on the motion alone and not on the design, so a change made for one kind here
  // alters all the kinds that move the same way.
  Clips(b, m);
  return b.Build();
}

}  // namespace EnemyArt
