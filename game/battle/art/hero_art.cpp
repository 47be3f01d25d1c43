/*
 * Builds each hero as a procedural skeleton: a Look chooses colours, rest angles and attack style,
 * drawing helpers turn it into bones and coloured parts, and animation clips are added before the
 * builder is finished. Rig carries the builder and the Look through those helpers, which run in a
 * fixed order: bones, common body, chest emblem, then the hero's own outfit. Heroes face right,
 * and a positive angle swings a hanging limb forward. Clip keys are offsets from the rest pose, so
 * one set of clips serves arms that rest at different angles. Outfits and clips meet only through
 * bone names, so renaming a bone means changing both.
 */
#include "game/battle/art/hero_art.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/art/battle_art.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace HeroArt {
namespace {
using namespace ShapeKit;
namespace P = Palette;
namespace H = Palette::Hero;
using lb::Curve;
using lb::FloatKey;
using lb::PartOptions;
using lb::SkeletonDataBuilder;
using lb::Vec2Key;

// How the front arm delivers the attack; the clips follow from it.
enum class Attack { Bow, Slash, Gun, Cast, Throw, Smash };

// All that tells one hero from another before the outfit is drawn. LookOf fills it with designated
// initializers, which must follow the declaration order here, so moving a field breaks those
// initializers. Fields a hero leaves out keep the defaults below.
struct Look {
  // These three have no default here, so every case in LookOf names them. dark usually shades a
  // Graded main, and accent marks trims.
  Color main, dark, accent;
  Color legs = P::Boot;
  Color boots = P::HeroBoots;
  Color skin = P::Skin;
  const char* letter = "";  // empty: the kind draws its own emblem
  Color badge = P::Gold;
  Attack attack = Attack::Cast;
  float frontArm = 25;  // rest rotation, degrees (90 points forward)
  // Negative values let the arm hang slightly behind the body; Archer's 80 brings it forward
  // beside the bow arm.
  float backArm = -10;
  bool robe = false;    // a long robe hides the legs
};

// Looks are returned by value and depend on the hero alone, so repeated calls agree. A new hero
// needs a case here, in Dress and in HeroKey; without one here, Figure throws before it creates a
// builder.
Look LookOf(HeroName hero) {
  switch (hero) {
    case HeroName::ARCHER:
      // Both arms reach forward, 90 for the one with the bow and 80 for the one at the string.
      return {.main = P::ArcherMain, .dark = P::ArcherDark, .accent = P::ArcherAccent, .legs = P::ArcherLegs,
              .letter = "A", .badge = P::ArcherAccent, .attack = Attack::Bow, .frontArm = 90, .backArm = 80};
    case HeroName::ASSASSIN:
      // No letter is given, so Emblem draws nothing and the outfit adds its own chest badge. Monk
      // and Nun work the same way.
      return {.main = P::AssassinMain, .dark = P::AssassinDark, .accent = P::AssassinAccent,
              .legs = P::AssassinLegs, .boots = P::AssassinBoots, .badge = P::AssassinAccent,
              .attack = Attack::Slash, .frontArm = 55, .backArm = 35};
    case HeroName::CYBORG:
      return {.main = P::CyborgMain, .dark = P::CyborgDark, .accent = P::CyborgAccent, .legs = P::CyborgLegs,
              .boots = P::CyborgBoots, .letter = "C", .badge = P::CyborgAccent, .attack = Attack::Gun,
              .frontArm = 90, .backArm = -5};
    case HeroName::GUNNER:
      return {.main = P::GunnerMain, .dark = P::GunnerDark, .accent = P::GunnerAccent, .legs = P::GunnerLegs,
              .letter = "G", .badge = P::GunnerAccent, .attack = Attack::Gun, .frontArm = 80, .backArm = 70};
    case HeroName::MAGE:
      return {.main = P::MageMain, .dark = P::MageDark, .accent = P::MageAccent, .letter = "M",
              .badge = P::MageAccent, .attack = Attack::Cast, .frontArm = 30, .backArm = -10, .robe = true};
    case HeroName::SUMMONER:
      return {.main = P::SummonerMain, .dark = P::SummonerDark, .accent = P::SummonerAccent,
              .letter = "\xCE\xA9", .badge = P::SummonerAccent, .attack = Attack::Cast, .frontArm = 70,
              .backArm = -15, .robe = true};
    case HeroName::ZEUS:
      return {.main = P::ZeusMain, .dark = P::ZeusDark, .accent = P::ZeusAccent, .legs = P::ZeusLegs,
              .boots = P::ZeusBoots, .letter = "Z", .badge = P::ZeusAccent, .attack = Attack::Throw,
              .frontArm = 60, .backArm = -10, .robe = true};
    case HeroName::VAMPIRE:
      // dark takes the cape colour here, while the darkest tone goes to the badge and is used
      // directly by the outfit's hair and collar.
      return {.main = P::VampireMain, .dark = P::VampireCape, .accent = P::VampireAccent,
              .legs = P::VampireLegs, .boots = P::VampireBoots, .skin = P::PaleSkin, .letter = "V",
              .badge = P::VampireDark, .attack = Attack::Cast, .frontArm = 60, .backArm = -10};
    case HeroName::MONK:
      return {.main = P::MonkMain, .dark = P::MonkDark, .accent = P::MonkAccent, .legs = P::MonkDark,
              .boots = P::MonkBoots, .badge = P::MonkAccent, .attack = Attack::Smash, .frontArm = 35,
              .backArm = 20};
    case HeroName::THOR:
      return {.main = P::ThorMain, .dark = P::ThorDark, .accent = P::ThorAccent, .legs = P::ThorLegs,
              .boots = P::ThorBoots, .letter = "T", .badge = P::Steel, .attack = Attack::Throw,
              .frontArm = 30, .backArm = -10};
    case HeroName::SANTA:
      return {.main = P::SantaMain, .dark = P::SantaDark, .accent = P::SantaAccent, .legs = P::SantaDark,
              .boots = P::SantaBoots, .letter = "S", .badge = P::SantaAccent, .attack = Attack::Throw,
              .frontArm = 40, .backArm = 60};
    case HeroName::NUN:
      return {.main = P::NunMain, .dark = P::NunRobe, .accent = P::NunAccent, .legs = P::NunDark,
              .boots = P::NunBoots, .badge = P::NunDark, .attack = Attack::Cast, .frontArm = 35,
              .backArm = -10, .robe = true};
    default: break;
  }
  // Reached by values without a case, including any integer cast to HeroName by the int overload
  // of Build. The number goes into the message because such a value has no name.
  throw std::invalid_argument("no hero kind " + std::to_string(static_cast<int>(hero)));
}

// Shared context of the drawing helpers. It refers to the builder instead of owning it, so it must
// not outlive the builder; Figure keeps both on its stack and uses the Rig only until it returns.
struct Rig {
  SkeletonDataBuilder& b;
  Look look;
  Ink ink;   // the figure's outline (brightens with stars)
  Ink fine;  // details: always ink
  void Add(const std::string& bone, std::vector<Shape> shapes, int order, std::string name = {}) {
    // A part without a name takes its bone's name. Bones that carry several parts, such as the
    // head with skin, face and hat, pass names to tell them apart. Both the bone and the order
    // matter: the bone moves the part, the order alone decides what it covers.
    b.Part(bone, std::move(shapes), {.name = name.empty() ? bone : std::move(name), .order = order});
  }
};

// Orders: back to front.
enum Order : int {
  // Some outfits use neighbours of these values: kEmblem - 1 equals kRobe (1), kEmblem + 1 equals
  // kHeadBack (3) and kHat + 1 equals kFrontArm (7). Inserting or renumbering an entry therefore
  // shifts belts, sashes, scarves, collars and the visor too.
  kCape = -10, kBackArm = -6, kBackHand = -5, kBackLeg = -4, kFrontLeg = -3, kTorso = 0, kRobe = 1,
  kEmblem = 2, kHeadBack = 3, kHead = 4, kFace = 5, kHat = 6, kFrontArm = 7, kWeapon = 8, kFist = 9, kFloat = 10,
};

// Lays down the bones all heroes share, parents before children. Outfits later hang weaponPos and
// a few extras on them, so this has to run before any part is added.
void Bones(Rig& r) {
  const Look& k = r.look;
  // The hip's height matches the leg length: the boots are centred at -0.172 and 0.06 tall, so
  // their soles lie at -0.202 below the hip, or about 0 at the root. Changing one without the
  // other lifts the hero or sinks it into the ground. handB and weapon undo their arm's rest
  // rotation, so Archer's weapon has 90 - 90 = 0 and the bow can be drawn upright in plain
  // coordinates. When a clip turns the arm, the weapon turns with it.
  r.b.Bone("hip", "root", {0, 0.2f})
      .Bone("legB", "hip", {-0.05f, 0})
      .Bone("legF", "hip", {0.05f, 0})
      .Bone("body4", "hip", {0, 0})
      .Bone("cape", "body4", {-0.08f, 0.27f})
      .Bone("head", "body4", {0, 0.28f})
      .Bone("armB", "body4", {-0.085f, 0.235f}, k.backArm)
      .Bone("armF", "body4", {0.075f, 0.235f}, k.frontArm)
      .Bone("handB", "armB", {0, -0.17f}, -k.backArm)
      .Bone("weapon", "armF", {0, -0.17f}, -k.frontArm)
      .Bone("aim", "root", {2.0f, 0.55f});
}

// Draws the parts common to all heroes. Outfits come later and cover them through higher orders
// instead of replacing them, so the plain skin head and dark eyes exist even under a helmet or
// mask.
void Body(Rig& r) {
  const Look& k = r.look;
  for (const char* leg : {"legB", "legF"}) {
    // The fourth character separates "legB" from "legF". The back leg gets darker colours and a
    // lower order, so it reads as further away when the legs cross in the run clip.
    bool back = leg[3] == 'B';
    Color c = back ? Darker(k.legs, 0.25f) : k.legs;
    r.Add(leg,
          {Pill({0, -0.085f}, {0.09f, 0.19f}, c, r.ink),
           Box({0.022f, -0.172f}, {0.125f, 0.06f}, back ? Darker(k.boots, 0.2f) : k.boots, 0.028f, r.ink)},
          back ? kBackLeg : kFrontLeg);
  }
  // The box spans -0.015 to 0.285 above the hip, so it overlaps the tops of the legs and reaches
  // the head bone at 0.28, leaving no gap when those joints turn.
  r.Add("body4", {Graded(Box({0, 0.135f}, {0.28f, 0.3f}, k.main, 0.085f, r.ink), k.dark)}, kTorso, "torso");
  if (k.robe) {
    // A robe flaring from the waist to the ankles, over the legs.
    r.Add("body4",
          {Graded(Poly({0, 0}, {{-0.14f, 0.12f}, {0.14f, 0.12f}, {0.19f, -0.17f}, {-0.19f, -0.17f}}, k.main, r.ink),
                  k.dark),
           Box({0, -0.155f}, {0.36f, 0.035f}, k.accent, 0.015f, r.fine)},
          kRobe, "robe");
  }
  // Arms: the back one darker, drawn behind the body.
  r.Add("armB",
        {Pill({0, -0.08f}, {0.075f, 0.18f}, Darker(k.main, 0.3f), r.ink),
         Oval({0, -0.165f}, {0.075f, 0.075f}, Darker(k.skin, 0.12f), r.ink)},
        kBackArm);
  // Same shape as the back arm, but at kFrontArm it covers the torso, head and hat. The hand ends
  // at the weapon bone, 0.17 down the arm; outfits that grip something draw a Fist there over the
  // weapon.
  r.Add("armF", {Graded(Pill({0, -0.08f}, {0.075f, 0.18f}, k.main, r.ink), k.dark),
                 Oval({0, -0.165f}, {0.075f, 0.075f}, k.skin, r.ink)},
        kFrontArm);
  // Head and face (eyes on the near side: the figure looks right).
  r.Add("head", {Oval({0.015f, 0.14f}, {0.33f, 0.31f}, k.skin, r.ink)}, kHead);
  // The white glints come after the dark eyes because later shapes in a list lie over earlier
  // ones. Outfits with coloured eyes place them at nearly the same spots in a kHat part, which
  // draws above kFace.
  r.Add("head",
        {Oval({0.085f, 0.15f}, {0.034f, 0.052f}, P::Eye, Ink::None()),
         Oval({0.148f, 0.15f}, {0.03f, 0.05f}, P::Eye, Ink::None()),
         Oval({0.09f, 0.165f}, {0.012f, 0.016f}, P::White, Ink::None()),
         Oval({0.152f, 0.165f}, {0.011f, 0.015f}, P::White, Ink::None())},
        kFace, "face");
}

// Puts the hero's letter on a round chest badge. It runs before Dress, and heroes with an empty
// letter skip it and add their own part called "emblem" or none at all.
void Emblem(Rig& r) {
  const Look& k = r.look;
  if (!*k.letter) return;
  r.Add("body4",
        {Oval({0.035f, 0.12f}, {0.15f, 0.15f}, k.badge, r.fine),
         Letter({0.035f, 0.12f}, 0.105f, k.letter, P::White, {P::Ink, 0.012f})},
        kEmblem, "emblem");
}

// A cape hanging from the shoulders, behind everything.
void Cape(Rig& r, Color outside, Color inside, float length) {
  // The smaller lining is listed second so that it lies over the outer cloth and leaves a rim
  // visible. The part hangs on the cape bone, which every figure has, but StandardClips moves that
  // bone only for the heroes listed in hasCape; a new cape wearer must be added there as well.
  r.Add("cape",
        {Poly({0, 0}, {{-0.02f, 0.03f}, {0.12f, 0.02f}, {0.06f, -length}, {-0.16f, -length + 0.03f}}, outside, r.ink),
         Poly({0, 0}, {{0.0f, 0.0f}, {0.09f, 0.0f}, {0.05f, -length + 0.05f}, {-0.1f, -length + 0.07f}}, inside,
              Ink::None())},
        kCape);
}

// A hand closed over the grip, drawn over the weapon.
void Fist(Rig& r, const char* bone = "weapon") {
  // The bone name goes into the part name, so Assassin's two fists become "weapon_fist" and
  // "handB_fist" instead of sharing one name.
  r.Add(bone, {Oval({0, 0}, {0.078f, 0.078f}, r.look.skin, r.ink)}, kFist, std::string(bone) + "_fist");
}

// Hood, quiver and bow. The hood is split into a piece behind the head and a brim above the face,
// since one part has one order and could not do both.
void Archer(Rig& r) {
  const Look& k = r.look;
  // Hood: a back piece behind the head, a pointed tail and a brim over the brow.
  r.Add("head",
        {Poly({0, 0}, {{-0.17f, 0.02f}, {-0.34f, -0.04f}, {-0.2f, 0.16f}}, k.dark, r.ink),
         Oval({-0.005f, 0.16f}, {0.37f, 0.35f}, k.main, r.ink)},
        kHeadBack, "hood");
  r.Add("head",
        {Poly({0, 0}, {{-0.16f, 0.2f}, {-0.06f, 0.31f}, {0.07f, 0.33f}, {0.19f, 0.24f}, {0.18f, 0.2f}, {0.05f, 0.23f},
                       {-0.06f, 0.2f}},
              k.main, r.ink),
         Poly({0, 0}, {{0.02f, 0.3f}, {0.12f, 0.38f}, {0.1f, 0.29f}}, k.accent, r.fine)},
        kHat, "brim");
  // Quiver with fletching on the back.
  r.Add("body4",
        {Rotated(Box({-0.14f, 0.2f}, {0.08f, 0.22f}, P::Wood, 0.02f, r.ink), -25),
         StarShape({-0.19f, 0.33f}, 0.07f, 3, 0.4f, P::White, r.fine),
         StarShape({-0.15f, 0.34f}, 0.06f, 3, 0.4f, H::ArcherFletching, r.fine)},
        kCape, "quiver");
  // Bow held upright in the forward hand, string at the back, arrow nocked.
  auto bow = Arc({-0.08f, 0}, {0.11f, 0.26f}, -72, 72, 16);
  // The string joins the two ends of the bow's arc through a point at x = -0.07, so it follows if
  // the arc's angles or radii change. String and shaft have no outline, which keeps such thin
  // strokes from turning into solid ink.
  r.Add("weapon",
        {Stroke({bow.front(), {-0.07f, 0}, bow.back()}, 0.01f, P::White, Ink::None()),
         Stroke(bow, 0.032f, P::Wood, r.ink), Stroke({{-0.12f, 0}, {0.12f, 0}}, 0.014f, P::WoodDark, Ink::None()),
         Poly({0.12f, 0}, {{0, 0.025f}, {0.05f, 0}, {0, -0.025f}}, P::Steel, r.fine)},
        kWeapon, "bow");
  // Shots start at the arrow tip: the arrowhead's origin at 0.12 plus its length of 0.05 gives
  // 0.17. As a child of weapon, the bone follows each arm swing and scale of the clips.
  r.b.Bone("weaponPos", "weapon", {0.17f, 0});
  Fist(r);
}

// Draws one short blade pointing along +x from the grip. Comparing with a std::string checks the
// text of the name and not the pointer; the front hand's blade then gets kWeapon, and any other
// bone gets kBackHand, behind the torso.
void Blade(Rig& r, const char* bone, const std::string& name) {
  r.Add(bone,
        {Box({-0.01f, 0}, {0.05f, 0.03f}, P::WoodDark, 0.01f, r.fine),
         Box({0.025f, 0}, {0.018f, 0.075f}, P::SteelDark, 0.006f, r.fine),
         Poly({0.03f, 0}, {{0, 0.022f}, {0.14f, 0.01f}, {0.2f, 0.0f}, {0.14f, -0.012f}, {0, -0.02f}}, P::Steel,
              r.ink)},
        bone == std::string("weapon") ? kWeapon : kBackHand, name);
}

// Adds hood, mask, belt and a blade in each hand. The accent-coloured eyes belong to the mask
// part, because kHat lies above the face and they must show on top of it.
void Assassin(Rig& r) {
  const Look& k = r.look;
  // Hood with a scarf over the lower face; only violet eyes show.
  r.Add("head", {Oval({-0.005f, 0.16f}, {0.37f, 0.35f}, k.dark, r.ink)}, kHeadBack, "hood");
  r.Add("head",
        {Poly({0, 0}, {{-0.17f, 0.19f}, {-0.05f, 0.32f}, {0.09f, 0.33f}, {0.2f, 0.22f}, {0.14f, 0.2f}, {0.02f, 0.24f}},
              k.main, r.ink),
         Box({0.03f, 0.075f}, {0.33f, 0.1f}, k.dark, 0.04f, r.ink),
         Poly({0, 0}, {{-0.15f, 0.08f}, {-0.32f, 0.0f}, {-0.3f, 0.1f}}, k.dark, r.ink),
         Oval({0.085f, 0.155f}, {0.04f, 0.026f}, k.accent, Ink::None()),
         Oval({0.148f, 0.155f}, {0.036f, 0.024f}, k.accent, Ink::None())},
        kHat, "mask");
  // Crossed blades on the chest for an emblem.
  r.Add("body4",
        {Oval({0.035f, 0.15f}, {0.15f, 0.15f}, k.accent, r.fine),
         Rotated(Box({0.035f, 0.15f}, {0.022f, 0.12f}, P::White, 0.008f, r.fine), 40),
         Rotated(Box({0.035f, 0.15f}, {0.022f, 0.12f}, P::White, 0.008f, r.fine), -40)},
        kEmblem, "emblem");
  // The belt shares the emblem's order but not its place: it is centred at 0.03 and 0.04 tall, so
  // it ends at 0.05, well under the badge at 0.15.
  r.Add("body4", {Box({0, 0.03f}, {0.29f, 0.04f}, k.accent, 0.015f, r.fine)}, kEmblem, "belt");
  Blade(r, "weapon", "blade");
  Blade(r, "handB", "blade2");
  Fist(r);
  Fist(r, "handB");
  // Only the front blade gets a shot origin, just short of its tip at 0.03 + 0.2 = 0.23.
  r.b.Bone("weaponPos", "weapon", {0.22f, 0});
}

// Covers the head with a helmet and turns the front hand into a cannon. No Fist is drawn, because
// nothing is being gripped.
void Cyborg(Rig& r) {
  const Look& k = r.look;
  // Helmet over the head, a glowing visor across the eyes, an antenna.
  r.Add("head",
        {Graded(Box({0.01f, 0.17f}, {0.35f, 0.3f}, P::Steel, 0.12f, r.ink), P::SteelDark),
         Box({-0.13f, 0.15f}, {0.07f, 0.12f}, k.dark, 0.03f, r.fine),
         Stroke({{-0.08f, 0.31f}, {-0.1f, 0.4f}}, 0.014f, P::SteelDark, r.fine),
         Oval({-0.1f, 0.41f}, {0.04f, 0.04f}, H::CyborgHelmetLight, r.fine)},
        kHat, "helmet");
  // Needs an order above kHat, otherwise the helmet, which spans the eyes, could hide it. The
  // glowing strip is listed after its darker frame for the same reason.
  r.Add("head",
        {Box({0.08f, 0.17f}, {0.22f, 0.075f}, H::CyborgVisor, 0.035f, r.ink),
         Box({0.1f, 0.17f}, {0.16f, 0.035f}, k.accent, 0.017f, Ink::None())},
        kHat + 1, "visor");
  r.Add("body4",
        {Box({0, 0.2f}, {0.2f, 0.05f}, k.dark, 0.02f, r.fine),
         Oval({-0.12f, 0.23f}, {0.13f, 0.1f}, P::Steel, r.ink)},
        kEmblem, "plates");
  // Arm cannon: the forward arm ends in a barrel with a glowing muzzle.
  r.Add("weapon",
        {Graded(Box({0.07f, 0}, {0.2f, 0.1f}, P::Steel, 0.035f, r.ink), P::SteelDark),
         Box({0.18f, 0}, {0.05f, 0.075f}, k.dark, 0.015f, r.ink),
         Oval({0.21f, 0}, {0.03f, 0.055f}, k.accent, Ink::None()),
         Box({0.06f, 0.0f}, {0.1f, 0.02f}, k.accent, 0.01f, Ink::None())},
        kWeapon, "cannon");
  // Just in front of the glowing muzzle, whose oval is centred at 0.21 and 0.03 wide, so it ends
  // at 0.225.
  r.b.Bone("weaponPos", "weapon", {0.23f, 0});
}

// Adds hat, goggles, scarf and rifle. The hat's accent band follows the crown and brim in the list
// so that it covers the seam between them.
void Gunner(Rig& r) {
  const Look& k = r.look;
  // Wide-brimmed hat with goggles, a scarf.
  r.Add("head",
        {Box({0.01f, 0.27f}, {0.44f, 0.05f}, H::GunnerHatDark, 0.025f, r.ink),
         Graded(Box({-0.005f, 0.33f}, {0.26f, 0.13f}, H::GunnerHat, 0.05f, r.ink), H::GunnerHatDark),
         Box({0.0f, 0.29f}, {0.27f, 0.03f}, k.accent, 0.01f, Ink::None()),
         RingShape({0.08f, 0.21f}, {0.085f, 0.07f}, 0.018f, P::SteelDark, r.fine),
         Oval({0.08f, 0.21f}, {0.05f, 0.035f}, H::GunnerGoggleGlass, Ink::None())},
        kHat, "hat");
  // One step above kEmblem, so the scarf covers the top of the badge yet stays under the head,
  // which is at kHead.
  r.Add("body4", {Box({0.01f, 0.27f}, {0.3f, 0.06f}, k.accent, 0.03f, r.ink)}, kEmblem + 1, "scarf");
  // Long rifle held at chest height, barrel far forward.
  r.Add("weapon",
        {Poly({0, 0}, {{-0.13f, -0.02f}, {-0.05f, 0.015f}, {-0.03f, -0.035f}, {-0.13f, -0.06f}}, P::Wood, r.ink),
         Box({0.0f, 0.01f}, {0.15f, 0.06f}, H::GunnerRifleBody, 0.015f, r.ink),
         Box({0.2f, 0.02f}, {0.32f, 0.026f}, H::GunnerRifleBarrel, 0.01f, r.ink),
         Box({0.35f, 0.02f}, {0.03f, 0.04f}, H::GunnerRifleFitting, 0.008f, r.fine),
         Box({0.02f, 0.055f}, {0.08f, 0.025f}, H::GunnerRifleFitting, 0.008f, r.fine)},
        kWeapon, "rifle");
  // The barrel is centred at 0.2 and 0.32 long, so it ends at 0.36, and its front fitting at
  // 0.365. The shot starts slightly beyond, at the barrel's height of 0.02. Lengthening the barrel
  // means moving this too.
  r.b.Bone("weaponPos", "weapon", {0.38f, 0.02f});
  Fist(r);
}

// Draws a staff with a glowing orb, where top is the end of the shaft above the grip. Everything
// on the upper end is placed from top, so the setting, orb and shot origin stay together when the
// length changes.
void Staff(Rig& r, Color orb, Color glow, float top, Color wood) {
  r.Add("weapon",
        {Stroke({{0, -0.22f}, {0, top}}, 0.03f, wood, r.ink), Oval({0, top + 0.05f}, {0.13f, 0.13f}, glow, Ink::None()),
         Poly({0, top}, {{-0.045f, 0.0f}, {0.045f, 0.0f}, {0.03f, 0.05f}, {-0.03f, 0.05f}}, P::Gold, r.fine),
         Oval({0, top + 0.05f}, {0.085f, 0.085f}, orb, r.ink),
         Oval({-0.015f, top + 0.065f}, {0.025f, 0.025f}, P::White, Ink::None())},
        kWeapon, "staff");
  // The centre of the orb: with Mage's top of 0.3 it lies at 0.35 above the hand.
  r.b.Bone("weaponPos", "weapon", {0, top + 0.05f});
  Fist(r);
}

// Hat and staff; the robe comes from Body through Look::robe. The hat's last points lean to
// negative x, which is backwards for a hero who faces right.
void Mage(Rig& r) {
  const Look& k = r.look;
  // Tall pointed hat, bent back, with a gold band and star.
  r.Add("head",
        {Box({0.01f, 0.26f}, {0.42f, 0.05f}, k.dark, 0.025f, r.ink),
         Graded(Poly({0, 0}, {{-0.14f, 0.27f}, {0.15f, 0.27f}, {0.05f, 0.41f}, {-0.13f, 0.5f}, {-0.05f, 0.39f}},
                     k.main, r.ink),
                k.dark),
         Box({0.005f, 0.29f}, {0.27f, 0.035f}, k.accent, 0.012f, r.fine),
         StarShape({0.0f, 0.35f}, 0.065f, 5, 0.45f, k.accent, r.fine)},
        kHat, "hat");
  // The orb colour comes first and the glow second, while Staff draws them the other way round,
  // with the larger glow behind the orb.
  Staff(r, H::MageStaffGem, H::MageStaffGlow, 0.3f, P::Wood);
}

// Adds hood, hand light and two floating souls. This is the one outfit that creates the bones
// weapon2 and soul2, and StandardClips animates them for this hero.
void Summoner(Rig& r) {
  const Look& k = r.look;
  r.Add("head",
        {Poly({0, 0}, {{-0.17f, 0.03f}, {-0.3f, -0.06f}, {-0.2f, 0.15f}}, k.dark, r.ink),
         Oval({-0.005f, 0.16f}, {0.37f, 0.35f}, k.main, r.ink)},
        kHeadBack, "hood");
  r.Add("head",
        {Poly({0, 0}, {{-0.16f, 0.2f}, {-0.04f, 0.32f}, {0.08f, 0.33f}, {0.19f, 0.23f}, {0.05f, 0.23f}}, k.main, r.ink),
         Box({0.02f, 0.255f}, {0.28f, 0.025f}, k.accent, 0.012f, Ink::None())},
        kHat, "brim");
  // A soul-lantern glow in the raised hand.
  r.Add("weapon",
        {Oval({0.03f, 0.02f}, {0.12f, 0.12f}, H::SummonerLanternGlow, Ink::None()),
         Oval({0.03f, 0.02f}, {0.06f, 0.06f}, k.accent, r.fine)},
        kWeapon, "glow");
  r.b.Bone("weaponPos", "weapon", {0.03f, 0.02f});
  Fist(r);
  // Floating souls around the summoner; "weapon2" is the one the pet fires from.
  auto soul = [&](const char* bone, Vec2 at, float s) {
    // Souls hang from the root and not from the body, so the hop, lean and breathing of the hero
    // leave them in place. They move through their own tracks, or with the root when it falls in
    // the death clip.
    r.b.Bone(bone, "root", at);
    r.Add(bone,
          {Poly({0, 0}, {{-0.05f * s, 0.0f}, {0.05f * s, 0.0f}, {0.0f, -0.13f * s}, {-0.04f * s, -0.09f * s}},
                P::SoulWisp, r.fine),
           Oval({0, 0}, {0.11f * s, 0.11f * s}, P::SoulFace, r.ink),
           Oval({0.02f * s, 0.01f * s}, {0.022f * s, 0.032f * s}, k.dark, Ink::None()),
           Oval({-0.02f * s, 0.01f * s}, {0.02f * s, 0.03f * s}, k.dark, Ink::None())},
          kFloat);
  };
  // The last argument scales every offset and size of a soul, so the second one at 0.8 has a head
  // 0.088 wide instead of 0.11. The position is not scaled.
  soul("weapon2", {0.22f, 0.78f}, 1.0f);
  soul("soul2", {-0.24f, 0.66f}, 0.8f);
}

// White hair goes behind the head and the beard in front of the face, as two parts with different
// orders. BuildZeusFigure uses the same outfit, so changes here show in both Zeus skeletons.
void Zeus(Rig& r) {
  const Look& k = r.look;
  // White hair and a long beard, a gold laurel.
  r.Add("head", {Oval({-0.03f, 0.17f}, {0.36f, 0.34f}, P::White, r.ink)}, kHeadBack, "hair");
  r.Add("head",
        {Oval({0.1f, 0.03f}, {0.2f, 0.17f}, P::White, r.ink), Oval({0.13f, 0.09f}, {0.08f, 0.03f}, P::White, r.fine),
         Stroke(Arc({0.0f, 0.16f}, {0.17f, 0.15f}, 20, 160, 10), 0.035f, k.accent, r.fine),
         StarShape({0.12f, 0.3f}, 0.05f, 4, 0.4f, k.accent, Ink::None())},
        kHat, "beard");
  // kEmblem - 1 keeps the sash under the letter badge. That value equals kRobe, so the sash has
  // the same order as this hero's robe and is added after it.
  r.Add("body4",
        {Poly({0, 0}, {{-0.14f, 0.28f}, {-0.06f, 0.28f}, {0.12f, 0.0f}, {0.04f, 0.0f}}, k.accent, r.fine),
         Box({0, 0.02f}, {0.29f, 0.04f}, k.accent, 0.015f, r.fine)},
        kEmblem - 1, "sash");
  // A lightning bolt raised in the hand.
  r.Add("weapon",
        {Poly({0, 0}, {{-0.02f, -0.06f}, {0.05f, 0.09f}, {0.0f, 0.09f}, {0.06f, 0.24f}, {-0.04f, 0.06f},
                       {0.01f, 0.06f}, {-0.05f, -0.06f}},
              P::Gold, r.ink)},
        kWeapon, "bolt");
  // The upper tip of the bolt, the same point as in the polygon above. Move both together.
  r.b.Bone("weaponPos", "weapon", {0.06f, 0.24f});
  Fist(r);
}

// Adds cape, hair, red eyes, collar and a blood orb. The hand stays open under the orb, so there
// is no Fist.
void Vampire(Rig& r) {
  const Look& k = r.look;
  Cape(r, P::VampireDark, k.main, 0.44f);
  // Slicked black hair with a widow's peak; red eyes, a high collar.
  r.Add("head",
        {Poly({0, 0}, {{-0.17f, 0.1f}, {-0.16f, 0.24f}, {-0.04f, 0.31f}, {0.1f, 0.3f}, {0.18f, 0.22f}, {0.1f, 0.22f},
                       {0.06f, 0.18f}, {0.02f, 0.23f}, {-0.08f, 0.2f}, {-0.1f, 0.1f}},
              P::VampireDark, r.ink),
         Oval({0.085f, 0.15f}, {0.036f, 0.03f}, k.accent, Ink::None()),
         Oval({0.148f, 0.15f}, {0.032f, 0.028f}, k.accent, Ink::None()),
         Poly({0, 0}, {{0.12f, 0.05f}, {0.135f, 0.05f}, {0.128f, 0.025f}}, P::White, Ink::None())},
        kHat, "hair");
  // Above the badge but under the head, so the collar's points rise behind the face.
  r.Add("body4",
        {Poly({0, 0}, {{-0.15f, 0.26f}, {-0.2f, 0.4f}, {-0.05f, 0.3f}}, P::VampireDark, r.ink),
         Poly({0, 0}, {{0.13f, 0.26f}, {0.18f, 0.38f}, {0.05f, 0.3f}}, P::VampireDark, r.ink),
         Poly({0, 0}, {{-0.03f, 0.28f}, {0.07f, 0.28f}, {0.02f, 0.18f}}, P::White, r.fine)},
        kEmblem + 1, "collar");
  // A blood orb over the open hand.
  r.Add("weapon",
        {Oval({0.05f, 0.04f}, {0.13f, 0.13f}, H::VampireOrbGlow, Ink::None()),
         Oval({0.05f, 0.04f}, {0.075f, 0.075f}, H::VampireOrb, r.ink),
         Oval({0.035f, 0.055f}, {0.02f, 0.02f}, H::VampireOrbShine, Ink::None())},
        kWeapon, "orb");
  r.b.Bone("weaponPos", "weapon", {0.05f, 0.04f});
}

// The head stays bare, so the kHat part holds just the shine and the brow. The emblem is built
// from beads and a gold ring because this hero has no letter.
void Monk(Rig& r) {
  const Look& k = r.look;
  // Bald head with a shine; a sash across the robe, prayer beads.
  r.Add("head",
        {Oval({-0.04f, 0.24f}, {0.07f, 0.04f}, H::MonkHeadShine, Ink::None()),
         Poly({0, 0}, {{0.05f, 0.2f}, {0.17f, 0.2f}, {0.16f, 0.215f}, {0.06f, 0.22f}}, H::MonkBrow,
              Ink::None())},
        kHat, "shine");
  r.Add("body4",
        {Poly({0, 0}, {{-0.14f, 0.24f}, {-0.07f, 0.28f}, {0.14f, 0.05f}, {0.14f, -0.01f}}, k.accent, r.fine),
         Box({0, 0.03f}, {0.29f, 0.04f}, k.accent, 0.015f, r.fine)},
        kEmblem - 1, "sash");
  std::vector<Shape> beads;
  // Angles from 200 to 340 degrees trace the lower half of the circle, so the beads hang below the
  // neck at 0.27. Each point of the arc becomes the centre of one bead.
  for (Vec2 p : Arc({0.02f, 0.27f}, {0.1f, 0.1f}, 200, 340, 6)) beads.push_back(Oval(p, {0.035f, 0.035f}, P::WoodDark, r.fine));
  beads.push_back(RingShape({0.035f, 0.13f}, {0.1f, 0.1f}, 0.025f, P::Gold, r.fine));
  beads.push_back(Oval({0.035f, 0.13f}, {0.03f, 0.03f}, P::Gold, r.fine));
  r.Add("body4", beads, kEmblem, "emblem");
  // A long staff with gold caps, held across the body.
  r.Add("weapon",
        {Stroke({{-0.04f, -0.22f}, {0.07f, 0.36f}}, 0.032f, P::Wood, r.ink),
         Rotated(Box({0.073f, 0.37f}, {0.045f, 0.06f}, P::Gold, 0.012f, r.fine), -10),
         Rotated(Box({-0.042f, -0.23f}, {0.045f, 0.06f}, P::Gold, 0.012f, r.fine), -10)},
        kWeapon, "staff");
  // At the upper gold cap, a little past the end of the leaning shaft at {0.07, 0.36}.
  r.b.Bone("weaponPos", "weapon", {0.075f, 0.38f});
  Fist(r);
}

// Adds cape, hair, beard, winged helmet, belt and hammer. The whole hammer is on the weapon bone,
// which lets the attack clip hide it by scaling that bone to zero.
void Thor(Rig& r) {
  const Look& k = r.look;
  Cape(r, k.accent, Darker(k.accent, 0.3f), 0.42f);
  Color blond = H::ThorHair;
  r.Add("head",
        {Poly({0, 0}, {{0.0f, 0.1f}, {0.19f, 0.1f}, {0.15f, -0.02f}, {0.06f, -0.07f}, {-0.02f, 0.02f}}, blond, r.ink),
         Poly({0, 0}, {{-0.17f, 0.16f}, {-0.2f, -0.02f}, {-0.1f, 0.05f}}, blond, r.ink),
         Graded(Box({0.01f, 0.26f}, {0.36f, 0.13f}, P::Steel, 0.06f, r.ink), P::SteelDark),
         Poly({0, 0}, {{-0.1f, 0.27f}, {-0.26f, 0.42f}, {-0.2f, 0.3f}, {-0.28f, 0.33f}, {-0.14f, 0.22f}}, P::White,
              r.ink),
         Poly({0, 0}, {{0.08f, 0.3f}, {0.02f, 0.45f}, {0.05f, 0.33f}, {-0.02f, 0.38f}, {0.03f, 0.27f}}, P::White,
              r.ink)},
        kHat, "helmet");
  r.Add("body4", {Box({0, 0.03f}, {0.29f, 0.045f}, P::WoodDark, 0.015f, r.fine),
                  Oval({-0.1f, 0.24f}, {0.08f, 0.08f}, P::Steel, r.fine),
                  Oval({0.12f, 0.24f}, {0.07f, 0.07f}, P::Steel, r.fine)},
        kEmblem - 1, "belt");
  // The hammer: a short handle and a heavy head.
  r.Add("weapon",
        {Stroke({{0, 0.05f}, {0, -0.19f}}, 0.035f, P::Wood, r.ink),
         Graded(Box({0, -0.22f}, {0.2f, 0.11f}, P::Steel, 0.02f, r.ink), P::SteelDark),
         Box({0, -0.22f}, {0.04f, 0.11f}, H::ThorHammerBand, 0.0f, Ink::None())},
        kWeapon, "hammer");
  // The hammer hangs below the grip, so its shot origin is at the head's centre, 0.22 under the
  // hand, and swings forward as the arm rises.
  r.b.Bone("weaponPos", "weapon", {0, -0.22f});
  Fist(r);
}

// Adds sack, coat trim, beard, hat and candy cane. The sack uses kCape, which puts it behind both
// the body and the back arm.
void Santa(Rig& r) {
  const Look& k = r.look;
  // The sack over the back shoulder; gifts come out of its mouth.
  r.Add("body4",
        {Graded(Oval({-0.16f, 0.2f}, {0.24f, 0.3f}, H::SantaSack, r.ink), H::SantaSackDark),
         Box({-0.13f, 0.35f}, {0.08f, 0.04f}, H::SantaSackDark, 0.015f, r.fine)},
        kCape, "sack");
  // A second origin above the sack's mouth, whose box is centred at 0.35 and 0.04 tall and so ends
  // at 0.37. It belongs to the body, so arm swings do not move it.
  r.b.Bone("weaponPos1", "body4", {-0.13f, 0.39f});
  r.Add("body4",
        {Box({0, -0.005f}, {0.3f, 0.06f}, P::White, 0.03f, r.ink), Box({0, 0.06f}, {0.29f, 0.04f}, P::Boot, 0.01f, r.fine),
         Box({0.04f, 0.06f}, {0.06f, 0.05f}, P::Gold, 0.01f, r.fine), Box({0.035f, 0.19f}, {0.04f, 0.2f}, P::White, 0.02f, Ink::None())},
        kEmblem - 1, "trim");
  // Beard, hat with a white brim and a pompom hanging back.
  r.Add("head",
        {Poly({0, 0}, {{-0.02f, 0.12f}, {0.19f, 0.12f}, {0.16f, -0.02f}, {0.06f, -0.1f}, {-0.05f, 0.0f}}, P::White,
              r.ink),
         Oval({0.13f, 0.125f}, {0.07f, 0.035f}, P::White, r.fine),
         Graded(Poly({0, 0}, {{-0.15f, 0.25f}, {0.17f, 0.25f}, {0.02f, 0.42f}, {-0.2f, 0.36f}}, k.main, r.ink), k.dark),
         Box({0.01f, 0.255f}, {0.38f, 0.07f}, P::White, 0.035f, r.ink), Oval({-0.22f, 0.34f}, {0.08f, 0.08f}, P::White, r.ink)},
        kHat, "hat");
  // A striped candy cane in the hand.
  r.Add("weapon",
        {Stroke({{0.0f, -0.12f}, {0.0f, 0.16f}}, 0.03f, P::White, r.ink),
         Stroke(Arc({0.045f, 0.16f}, {0.045f, 0.045f}, 180, 0, 8), 0.03f, P::White, r.ink),
         Stroke({{-0.015f, -0.08f}, {0.015f, -0.05f}}, 0.012f, k.main, Ink::None()),
         Stroke({{-0.015f, 0.0f}, {0.015f, 0.03f}}, 0.012f, k.main, Ink::None()),
         Stroke({{-0.015f, 0.08f}, {0.015f, 0.11f}}, 0.012f, k.main, Ink::None())},
        kWeapon, "cane");
  // The free end of the hook. The arc is centred at x = 0.045 with radius 0.045 and runs from 180
  // to 0 degrees, so it starts on the shaft at x = 0 and ends at x = 0.09.
  r.b.Bone("weaponPos", "weapon", {0.09f, 0.16f});
  Fist(r);
}

// The veil is split into a back piece behind the head and a front piece over the brow. The halo is
// part of the front piece on the head bone, so it tilts along with the head.
void Nun(Rig& r) {
  const Look& k = r.look;
  // Indigo veil with a white coif; a gold halo floats above.
  r.Add("head",
        {Poly({0, 0}, {{-0.19f, -0.08f}, {-0.2f, 0.2f}, {-0.08f, 0.32f}, {0.08f, 0.32f}, {0.18f, 0.22f}, {0.05f, -0.06f}},
              k.accent, r.ink)},
        kHeadBack, "veil");
  r.Add("head",
        {Poly({0, 0}, {{-0.18f, 0.2f}, {-0.1f, 0.31f}, {0.06f, 0.34f}, {0.19f, 0.26f}, {0.2f, 0.2f}, {-0.05f, 0.22f}},
              k.accent, r.ink),
         Box({0.04f, 0.22f}, {0.3f, 0.05f}, P::White, 0.02f, r.fine),
         RingShape({0.02f, 0.38f}, {0.28f, 0.09f}, 0.032f, P::Gold, r.fine)},
        kHat, "coif");
  r.Add("body4",
        {Box({0.02f, 0.12f}, {0.13f, 0.28f}, P::NunDark, 0.03f, r.fine),
         Box({0.035f, 0.17f}, {0.03f, 0.11f}, P::Gold, 0.006f, r.fine), Box({0.035f, 0.19f}, {0.08f, 0.03f}, P::Gold, 0.006f, r.fine)},
        kEmblem, "emblem");
  // A cross staff: the shots leave from the cross.
  r.Add("weapon",
        {Stroke({{0, -0.2f}, {0, 0.3f}}, 0.028f, P::Gold, r.ink),
         Oval({0, 0.3f}, {0.14f, 0.14f}, H::NunCrossGlow, Ink::None()),
         Box({0, 0.32f}, {0.035f, 0.13f}, P::Gold, 0.008f, r.ink), Box({0, 0.34f}, {0.1f, 0.035f}, P::Gold, 0.008f, r.ink)},
        kWeapon, "cross");
  // At the crossbar, not the top of the staff: the upright runs on to 0.32 + 0.065 = 0.385.
  r.b.Bone("weaponPos", "weapon", {0, 0.34f});
  Fist(r);
}

// ---- Clips -----------------------------------------------------------------

const Curve kEaseOut = Curve::Bezier(0.2f, 0.8f, 0.4f, 1.0f);
// Starts slowly and ends fast, the opposite of kEaseOut. It is used for drops: the landing of the
// skill hop and the fall in the death clip.
const Curve kEaseIn = Curve::Bezier(0.6f, 0.0f, 0.8f, 0.2f);

// Adds the battle clips to a builder that already holds the figure's bones. Most keys are plain
// offsets, but some poses must look alike for all heroes and subtract the rest angle. In the death
// clip the front arm gets 40 - frontArm, so Archer (90) turns by -50 and Mage (30) by +10, and
// both end at 40 to the body.
void StandardClips(SkeletonDataBuilder& b, const Look& k, HeroName hero) {
  bool hasCape = hero == HeroName::VAMPIRE || hero == HeroName::THOR;
  // This guard is required, because weapon2 and soul2 exist on no other hero's skeleton.
  bool hasSouls = hero == HeroName::SUMMONER;

  auto idle = b.Clip(BattleArt::IDLE, 1.2f);
  // The first and last keys of each track are equal, so the clip repeats without a jump. Breathing
  // moves body4 and not the hip, which keeps the feet still. Widening by 1.02 while shrinking to
  // 0.98 roughly keeps the body's area.
  idle.Translate("body4", {{0, {0, 0}}, {0.6f, {0, -0.012f}}, {1.2f, {0, 0}}})
      .Scale("body4", {{0, {1, 1}}, {0.6f, {1.02f, 0.98f}}, {1.2f, {1, 1}}})
      .Rotate("head", {{0, 0}, {0.6f, -3}, {1.2f, 0}})
      .Rotate("armF", {{0, 0}, {0.6f, 4}, {1.2f, 0}})
      .Rotate("armB", {{0, 0}, {0.6f, -4}, {1.2f, 0}});
  if (hasCape) idle.Rotate("cape", {{0, 0}, {0.6f, -5}, {1.2f, 0}});
  if (hasSouls) {
    // The two souls bob in opposite directions: one rises from 0 to 0.04 while the other sinks
    // from 0.03 to -0.02.
    idle.Translate("weapon2", {{0, {0, 0}}, {0.6f, {0, 0.04f}}, {1.2f, {0, 0}}})
        .Translate("soul2", {{0, {0, 0.03f}}, {0.6f, {0, -0.02f}}, {1.2f, {0, 0.03f}}});
  }

  auto run = b.Clip(BattleArt::RUN, 0.5f);
  // The legs swing in opposition, and the hip rises twice per cycle. Its peaks at 0.125 and 0.375
  // fall where the legs pass each other halfway between 32 and -32. The constant -7 on body4 is a
  // steady forward lean, keyed at both ends so it lasts the whole clip.
  run.Rotate("legF", {{0, 32}, {0.25f, -32}, {0.5f, 32}})
      .Rotate("legB", {{0, -32}, {0.25f, 32}, {0.5f, -32}})
      .Rotate("armB", {{0, -28}, {0.25f, 28}, {0.5f, -28}})
      .Rotate("armF", {{0, 10}, {0.25f, -10}, {0.5f, 10}})
      .Rotate("body4", {{0, -7}, {0.5f, -7}})
      .Translate("hip", {{0, {0, 0}}, {0.125f, {0, 0.025f}}, {0.25f, {0, 0}}, {0.375f, {0, 0.025f}}, {0.5f, {0, 0}}});
  if (hasCape) run.Rotate("cape", {{0, 18}, {0.25f, 25}, {0.5f, 18}});
  if (hasSouls) run.Translate("weapon2", {{0, {-0.05f, 0}}, {0.5f, {-0.05f, 0}}});

  // The attack: wind-up, delivery (the shot leaves) and settle.
  float release = 0.3f;
  // Lasts 0.5 seconds for every attack style. A case may change release, but has to keep it within
  // this length and in step with its own delivery key.
  auto active = b.Clip(BattleArt::ACTIVE, 0.5f);
  switch (k.attack) {
    case Attack::Bow:
      // The draw peaks at 0.22 and is let go by 0.3, which is the default release, so the shot
      // leaves as the back arm snaps from 25 to -10.
      active.Translate("weapon", {{0, {0, 0}}, {0.22f, {-0.035f, 0}, kEaseOut}, {0.3f, {0.02f, 0}}, {0.5f, {0, 0}}})
          .Rotate("armB", {{0, 0}, {0.22f, 25}, {0.3f, -10}, {0.5f, 0}})
          .Rotate("body4", {{0, 0}, {0.22f, 5}, {0.32f, -4}, {0.5f, 0}});
      break;
    case Attack::Gun:
      // Fires between the last still key at 0.27 and the full kick at 0.3, so the recoil appears
      // as a result of the shot.
      release = 0.28f;
      active.Translate("weapon", {{0, {0, 0}}, {0.27f, {0, 0}}, {0.3f, {-0.06f, 0.0f}}, {0.5f, {0, 0}}})
          .Rotate("armF", {{0, 0}, {0.27f, 0}, {0.3f, 12}, {0.5f, 0}})
          .Rotate("body4", {{0, 0}, {0.27f, 0}, {0.31f, 5}, {0.5f, 0}});
      break;
    case Attack::Slash:
    case Attack::Smash:
      // With Assassin's rest angle of 55 the arm rises to 55 + 95 = 150 at 0.16 and sweeps down to
      // 55 - 55 = 0 at 0.3, when the event fires. The hip steps 0.05 forward at the same moment
      // and returns to zero, so the hero ends where it began.
      active.Rotate("armF", {{0, 0}, {0.16f, 95, kEaseOut}, {0.3f, -55}, {0.5f, 0}})
          .Rotate("armB", {{0, 0}, {0.2f, -30}, {0.34f, 70}, {0.5f, 0}})
          .Rotate("body4", {{0, 0}, {0.16f, 8}, {0.3f, -10}, {0.5f, 0}})
          .Translate("hip", {{0, {0, 0}}, {0.3f, {0.05f, 0}}, {0.5f, {0, 0}}});
      break;
    case Attack::Cast:
      // Matches the key at which the arm finishes its downward flick, slightly later than the
      // default.
      release = 0.32f;
      active.Rotate("armF", {{0, 0}, {0.2f, 65, kEaseOut}, {0.32f, -15}, {0.5f, 0}})
          .Rotate("body4", {{0, 0}, {0.2f, 6}, {0.32f, -6}, {0.5f, 0}});
      break;
    case Attack::Throw:
      // The widest swing: Thor's arm rests at 30, goes up to 140 at 0.2 and down to -30 at 0.32.
      // The release at 0.3 comes just before the lowest point.
      active.Rotate("armF", {{0, 0}, {0.2f, 110, kEaseOut}, {0.32f, -60}, {0.5f, 0}})
          .Rotate("body4", {{0, 0}, {0.2f, 8}, {0.32f, -10}, {0.5f, 0}});
      // Thor's hammer leaves his hand; the catch clip brings it back.
      if (hero == HeroName::THOR)
        active.Scale("weapon", {{0, {1, 1}}, {0.3f, {1, 1}, Curve::Stepped()}, {0.31f, {0, 0}}, {0.5f, {0, 0}}});
      break;
  }
  // Added once after the switch, because each case may still have changed release.
  active.Event(release, BattleArt::EVENT_SHOOT);

  // Second attack: a back-swing (Thor: the catch of his hammer).
  auto active2 = b.Clip(BattleArt::ACTIVE2, 0.45f);
  if (hero == HeroName::THOR) {
    // Continues from the end of the throw: the hammer starts at scale 0, pops to 1.15 at 0.1 and
    // settles at 1 by 0.2. The shoot event at 0.1 marks the hammer's arrival in the hand here,
    // with the arm stretched out at 30 + 70 = 100 or a little more.
    active2.Rotate("armF", {{0, 70}, {0.12f, 80}, {0.3f, -10}, {0.45f, 0}})
        .Scale("weapon", {{0, {0, 0}}, {0.1f, {1.15f, 1.15f}}, {0.2f, {1, 1}}})
        .Translate("hip", {{0, {0, 0}}, {0.12f, {-0.04f, 0}}, {0.45f, {0, 0}}})
        .Event(0.1f, BattleArt::EVENT_SHOOT);
  } else {
    // The arm first dips 30 behind its rest angle, then swings to 60 in front of it, and the event
    // sits on that key. Moving the key means moving the event.
    active2.Rotate("armF", {{0, 0}, {0.15f, -30}, {0.28f, 60}, {0.45f, 0}})
        .Rotate("body4", {{0, 0}, {0.15f, -5}, {0.28f, 6}, {0.45f, 0}})
        .Event(0.28f, BattleArt::EVENT_SHOOT);
  }

  // The active skill: a hop with the weapon raised high, a big delivery.
  auto skill = b.Clip(BattleArt::SKILL, 1.2f);
  // Subtracting frontArm raises every hero's weapon to the same 150 degrees: Archer needs 60, Mage
  // 120. The later -40 is a plain offset, so the arm ends its strike at a different angle per
  // hero. The event at 0.95 is on that strike, while the hip is still on its way down to land at
  // 1.05, and the enlarged weapon is back to scale 1 by 1.0.
  skill.Translate("hip", {{0, {0, 0}}, {0.3f, {0, 0.14f}, kEaseOut}, {0.8f, {0, 0.14f}}, {1.05f, {0, 0}, kEaseIn}, {1.2f, {0, 0}}})
      .Rotate("armF", {{0, 0}, {0.3f, 150 - k.frontArm, kEaseOut}, {0.8f, 155 - k.frontArm}, {0.95f, -40}, {1.2f, 0}})
      .Rotate("armB", {{0, 0}, {0.3f, -60}, {0.8f, -60}, {1.2f, 0}})
      .Scale("weapon", {{0, {1, 1}}, {0.3f, {1, 1}}, {0.55f, {1.25f, 1.25f}}, {0.8f, {1.25f, 1.25f}}, {1.0f, {1, 1}}})
      .Rotate("legF", {{0, 0}, {0.3f, 25}, {0.8f, 25}, {1.05f, 0}})
      .Rotate("legB", {{0, 0}, {0.3f, -15}, {0.8f, -15}, {1.05f, 0}})
      .Event(0.95f, BattleArt::EVENT_SHOOT);
  if (hasCape) skill.Rotate("cape", {{0, 0}, {0.3f, 30}, {0.8f, 35}, {1.2f, 0}});

  // Passive: a quick flourish.
  b.Clip(BattleArt::PASSIVE, 0.8f)
      .Rotate("armF", {{0, 0}, {0.25f, 100 - k.frontArm * 0.5f, kEaseOut}, {0.45f, -20}, {0.8f, 0}})
      .Rotate("body4", {{0, 0}, {0.25f, 8}, {0.45f, -6}, {0.8f, 0}})
      .Translate("hip", {{0, {0, 0}}, {0.25f, {0, 0.05f}}, {0.45f, {0, 0}}})
      .Event(0.45f, BattleArt::EVENT_SHOOT);

  // Death: knocked back onto the ground, limbs slack.
  b.Clip(BattleArt::DEAD, 0.7f)
      .Rotate("root", {{0, 0}, {0.15f, 12}, {0.5f, 84, kEaseIn}, {0.6f, 78}, {0.7f, 80}})
      .Translate("root", {{0, {0, 0}}, {0.5f, {-0.08f, 0.12f}}, {0.7f, {-0.1f, 0.11f}}})
      .Rotate("armF", {{0, 0}, {0.5f, 40 - k.frontArm}})
      .Rotate("armB", {{0, 0}, {0.5f, 60 - k.backArm}})
      .Rotate("head", {{0, 0}, {0.5f, 12}})
      .Rotate("legF", {{0, 0}, {0.5f, 15}});
}

// Calls the outfit for one hero; each of them adds the weaponPos bone that shots start from. The
// default adds nothing, and Figure does not reach it with an unknown hero, since LookOf has thrown
// by then.
void Dress(Rig& r, HeroName hero) {
  switch (hero) {
    case HeroName::ARCHER: Archer(r); break;
    case HeroName::ASSASSIN: Assassin(r); break;
    case HeroName::CYBORG: Cyborg(r); break;
    case HeroName::GUNNER: Gunner(r); break;
    case HeroName::MAGE: Mage(r); break;
    case HeroName::SUMMONER: Summoner(r); break;
    case HeroName::ZEUS: Zeus(r); break;
    case HeroName::VAMPIRE: Vampire(r); break;
    case HeroName::MONK: Monk(r); break;
    case HeroName::THOR: Thor(r); break;
    case HeroName::SANTA: Santa(r); break;
    case HeroName::NUN: Nun(r); break;
    default: break;
  }
}

// Builds bones and parts but no clips, so Build and BuildZeusFigure can each add their own set.
// Bones goes first because the other steps refer to its bones, and Dress goes last because it adds
// to the common body.
SkeletonDataBuilder Figure(HeroName hero, int star, const std::string& name) {
  Look look = LookOf(hero);
  SkeletonDataBuilder b(name);
  int s = std::clamp(star, 0, 5);
  // Stars change only the main outline: five stars make it 0.01 thicker and brighter. Details keep
  // the fine ink line, so they look the same at every star level.
  Rig r{b, look, {OutlineForStar(s), kOutline + 0.002f * static_cast<float>(s)}, {P::Ink, kFine}};
  Bones(r);
  Body(r);
  Emblem(r);
  Dress(r, hero);
  return b;
}

}  // namespace

// Returns string literals, so callers need not free or copy them. Unlike LookOf it does not throw
// for an unknown value but answers "none".
const char* HeroKey(HeroName hero) {
  switch (hero) {
    case HeroName::ARCHER: return "archer";
    case HeroName::ASSASSIN: return "assassin";
    case HeroName::CYBORG: return "cyborg";
    case HeroName::GUNNER: return "gunner";
    case HeroName::MAGE: return "mage";
    case HeroName::SUMMONER: return "summoner";
    case HeroName::ZEUS: return "zeus";
    case HeroName::VAMPIRE: return "vampire";
    case HeroName::MONK: return "monk";
    case HeroName::THOR: return "thor";
    case HeroName::SANTA: return "santa";
    case HeroName::NUN: return "nun";
    default: return "none";
  }
}

// The star level is clamped to 0..5 and moves the ink colour at most 80% of the way to the star
// colour. Three stars give t = 0.6 and a blend of 0.48; zero stars leave plain ink.
lb::Color OutlineForStar(int star) {
  float t = static_cast<float>(std::clamp(star, 0, 5)) / 5.0f;
  return Color::Lerp(P::Ink, P::StarOutline, t * 0.8f);
}

std::shared_ptr<const lb::SkeletonData> Build(HeroName hero, int star) {
  LookOf(hero);  // rejects values that are no kind before anything is built
  // The name uses the clamped star, in line with the figure itself: Archer with 7 stars is drawn
  // as 5 and called "hero_archer_5".
  SkeletonDataBuilder b = Figure(hero, star, std::string("hero_") + HeroKey(hero) + "_" + std::to_string(std::clamp(star, 0, 5)));
  // Has to follow Figure, since the tracks name bones that Figure created, some of them in the
  // outfit.
  StandardClips(b, LookOf(hero), hero);
  return b.Build();
}

// For callers that hold the hero as a number. A number that matches no hero ends in the same
// std::invalid_argument as in the typed overload.
std::shared_ptr<const lb::SkeletonData> Build(int heroName, int star) { return Build(static_cast<HeroName>(heroName), star); }

// Reuses the Zeus figure with two clips of its own. StandardClips is not called, so idle, run and
// the other battle clips do not exist on this skeleton.
std::shared_ptr<const lb::SkeletonData> BuildZeusFigure(int star) {
  SkeletonDataBuilder b = Figure(HeroName::ZEUS, star, "zeus_figure");
  // Flying: legs trail, the bolt held high; the strike hurls it down-forward.
  b.Clip(BattleArt::ZEUS_FLY, 0.8f)
      .Translate("root", {{0, {0, 0}}, {0.4f, {0, 0.05f}}, {0.8f, {0, 0}}})
      .Rotate("root", {{0, -8}, {0.8f, -8}})
      .Rotate("legF", {{0, 30}, {0.4f, 40}, {0.8f, 30}})
      .Rotate("legB", {{0, 45}, {0.4f, 35}, {0.8f, 45}})
      .Rotate("armB", {{0, -40}, {0.4f, -50}, {0.8f, -40}});
  // The legs are held at 30 and 45, the angles at which the flying clip starts and ends, so they
  // do not jump between the two. The arm rests at 60, rises to 90 at 0.25 and is down at -50 by
  // 0.4, where the event fires. It ends at -30 without returning to rest.
  b.Clip(BattleArt::ZEUS_THUNDER, 0.625f)
      .Rotate("armF", {{0, 0}, {0.25f, 30, kEaseOut}, {0.4f, -110}, {0.625f, -90}})
      .Rotate("body4", {{0, 0}, {0.25f, 10}, {0.4f, -15}, {0.625f, -10}})
      .Rotate("legF", {{0, 30}, {0.625f, 30}})
      .Rotate("legB", {{0, 45}, {0.625f, 45}})
      .Scale("weapon", {{0, {1, 1}}, {0.25f, {1.4f, 1.4f}}, {0.4f, {1.2f, 1.2f}}})
      .Event(0.4f, BattleArt::EVENT_SHOOT);
  return b.Build();
}

}  // namespace HeroArt
