/*
 * Builds the settings, rate and credits popups in code and draws the sprites they need from simple
 * shapes. Build registers the sprites first, since the popups refer to them by name, then creates
 * the three object trees under one canvas and returns references to their components. The builders
 * fill the components' public fields and connect buttons and toggles to their handlers; texts and
 * icons that depend on state are left for SettingPopup's start to fill. Positions are offsets from
 * an anchor, mostly the top centre of the panel, so y falls as the layout goes down.
 */
#include "game/core/ui/settings/settings_builder.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/ui_sprites.h"

namespace SettingsBuilder {
namespace {
using lb::SceneObject;
using lb::SpriteDef;

constexpr const char* kSoundIcon = "settings_sound";
constexpr const char* kMusicIcon = "settings_music";
constexpr const char* kOffMark = "settings_off_mark";
constexpr const char* kKnob = "settings_knob";
constexpr const char* kRateStar = "settings_rate_star";

// --- Sprites -----------------------------------------------------------------------

using namespace ShapeKit;
namespace P = Palette;

// The disc goes in at the front of the list so that it lies behind the symbol shapes passed by the
// caller.
SpriteDef Icon(const char* name, std::vector<Shape> shapes) {
  shapes.insert(shapes.begin(), Graded(Disc({}, {1, 1}, P::Secondary), P::SecondaryEdge));
  return Sprite(name, {1, 1}, std::move(shapes));
}

// Flags, simplified to stripes and an emblem, 1.5 x 1 units.
SpriteDef Flag(const std::string& name, std::vector<Shape> shapes) {
  // A plate of 1.5 x 1 lies under the flag. The artwork in RegisterFlags is 1.4 x 0.9, which
  // leaves a rim of 0.05 on all four sides.
  shapes.insert(shapes.begin(), RoundRect({}, {1.5f, 1}, P::TextOutline, 0.12f));
  return Sprite(name, {1.5f, 1}, std::move(shapes));
}

Shape FlagStar(float size, Vec2 centre, Color fill) { return StarShape(centre, size, 5, 0.42f, fill, Ink::None()); }

// The one source of flag names, used both when registering and when filling langArray, so the two
// agree. It is built from the enum's number: VIETNAM gives "settings_flag_7".
std::string FlagSprite(Language lang) { return "settings_flag_" + std::to_string(static_cast<int>(lang)); }

void RegisterFlags() {
  const Vec2 full{1.4f, 0.9f};
  // Equal bands from top to bottom. Three colours give a height of 0.3 with centres at 0.3, 0 and
  // -0.3.
  auto hStripes = [&](std::vector<Color> colors) {
    std::vector<Shape> s;
    float h = full.y / static_cast<float>(colors.size());
    for (size_t i = 0; i < colors.size(); ++i)
      s.push_back(RoundRect({0, full.y / 2 - h * (static_cast<float>(i) + 0.5f)}, {full.x, h}, colors[i]));
    return s;
  };
  // The same from left to right: three colours give a width of about 0.467 with centres at about
  // -0.467, 0 and 0.467.
  auto vStripes = [&](std::vector<Color> colors) {
    std::vector<Shape> s;
    float w = full.x / static_cast<float>(colors.size());
    for (size_t i = 0; i < colors.size(); ++i)
      s.push_back(RoundRect({-full.x / 2 + w * (static_cast<float>(i) + 0.5f), 0}, {w, full.y}, colors[i]));
    return s;
  };
  const Color white = P::White, red = P::FlagRed, blue = P::FlagBlue, gold = P::Gold, green = P::FlagGreen,
              black = P::FlagBlack;

  std::vector<Shape> br{RoundRect({}, full, green),
                        Poly({}, {{0, 0.38f}, {0.6f, 0}, {0, -0.38f}, {-0.6f, 0}}, gold, Ink::None()),
                        Disc({}, {0.44f, 0.44f}, blue)};
  lb::Sprites::Register(Flag(FlagSprite(Language::BRAZIL), br));
  lb::Sprites::Register(Flag(FlagSprite(Language::GERMANY), hStripes({black, red, gold})));
  // The red oval is half as tall as the blue disc and centred 0.105 higher, so it spans y from 0
  // to 0.21 and covers the disc's upper half.
  std::vector<Shape> ko{RoundRect({}, full, white), Disc({}, {0.42f, 0.42f}, blue),
                        Disc({0, 0.105f}, {0.42f, 0.21f}, red)};
  lb::Sprites::Register(Flag(FlagSprite(Language::KOREAN), ko));
  lb::Sprites::Register(Flag(FlagSprite(Language::FRANCE), vStripes({blue, white, red})));
  std::vector<Shape> ph = hStripes({blue, red});
  // The triangle's base runs along the full left edge, x = -0.7, from corner to corner; the star
  // comes after it so that it lies on top.
  ph.push_back(Poly({}, {{-0.7f, 0.45f}, {-0.7f, -0.45f}, {0.05f, 0}}, white, Ink::None()));
  ph.push_back(FlagStar(0.2f, {-0.45f, 0}, gold));
  lb::Sprites::Register(Flag(FlagSprite(Language::PHILIPPINES), ph));
  lb::Sprites::Register(Flag(FlagSprite(Language::RUSSIA), hStripes({white, blue, red})));
  std::vector<Shape> us = hStripes({red, white, red, white, red, white, red});
  // Centred at (-0.4, 0.2) and 0.6 x 0.5 in size, the blue field reaches x = -0.7 and y = 0.45,
  // flush with the top left corner of the stripes.
  us.push_back(RoundRect({-0.4f, 0.2f}, {0.6f, 0.5f}, blue));
  us.push_back(FlagStar(0.22f, {-0.4f, 0.2f}, white));
  lb::Sprites::Register(Flag(FlagSprite(Language::US), us));
  std::vector<Shape> vi{RoundRect({}, full, red), FlagStar(0.5f, {0, -0.02f}, gold)};
  lb::Sprites::Register(Flag(FlagSprite(Language::VIETNAM), vi));
}

void RegisterSprites() {
  UiSprites::RegisterAll();
  // The sound icon stands for the whole set: it is registered first and the rest follow in the
  // same call. A second build stops here, so a new sprite of this set belongs below this line.
  if (lb::Sprites::Has(kSoundIcon)) return;
  const Color w = P::White;
  // An arc from -45 to 45 degrees, open towards the speaker on its left; the two radii used below
  // make two nested waves.
  auto wave = [&](float radius) { return Stroke(Arc({0.02f, 0}, {radius, radius}, -45, 45, 8), 0.05f, w,
      Ink::None()); };
  lb::Sprites::Register(Icon(kSoundIcon, {RoundRect({-0.2f, 0}, {0.14f, 0.24f}, w, 0.02f),
                                          Poly({}, {{-0.16f, 0.12f}, {0.02f, 0.28f}, {0.02f, -0.28f}, {-0.16f, -0.12f}},
                                               w, Ink::None()),
                                          wave(0.14f), wave(0.26f)}));
  Shape note = Letter({}, 0.6f, "\u266B", w, Ink::None());
  lb::Sprites::Register(Icon(kMusicIcon, {note}));

  // Two strokes on the same diagonal: the white one is 0.2 wide and the coloured one over it 0.12,
  // which leaves a white edge of 0.04 on either side.
  lb::Sprites::Register(Sprite(kOffMark, {1, 1},
                               {Stroke({{-0.4f, -0.4f}, {0.4f, 0.4f}}, 0.2f, w, Ink::None()),
                                Stroke({{-0.4f, -0.4f}, {0.4f, 0.4f}}, 0.12f, P::Warning, Ink::None())}));
  lb::Sprites::Register(Sprite(kKnob, {1, 1}, {Oval({}, {1, 1}, w, {P::TextOutline.WithAlpha(0.35f), 0.06f})}));
  lb::Sprites::Register(
      Sprite(kRateStar, {1, 1}, {StarShape({}, 1, 5, 0.42f, P::Gold, {P::RateStarEdge, 0.05f})}));
  RegisterFlags();
}

// --- A switch's look ---------------------------------------------------------------

// Slides the knob and names the state; follows the toggle however it was set.
class SwitchLook : public lb::Component {
 public:
  lb::Ref<lb::Toggle> toggle;
  lb::Ref<lb::RectTransform> knob;
  lb::Ref<lb::Text> label;
  // How far the knob's centre sits from the middle of the track: +knobX when on, -knobX when off.
  float knobX = 0;

 protected:
  // The toggle is polled because SetIsOnWithoutNotify raises no event, and ReadSwitches uses it.
  // The label takes the side the knob leaves free: with knobX 53 and the switch on, the knob is at
  // 53 and the label at about -29.
  void OnLateUpdate() override {
    if (toggle.IsEmpty()) return;
    bool on = toggle->IsOn();
    if (!knob.IsEmpty()) knob->SetAnchoredPosition({on ? knobX : -knobX, 0});
    if (!label.IsEmpty()) {
      label->SetText(on ? "ON" : "OFF");
      lb::RectOf(label->Owner()).SetAnchoredPosition({on ? -knobX * 0.55f : knobX * 0.55f, 2});
    }
  }
};

lb::Toggle* BuildSwitch(SceneObject* parent, const std::string& name, Vec2 position) {
  const Vec2 size{190, 84};
  SceneObject* o = lb::CreateUiObject(name, parent);
  lb::RectOf(*o).Place({0.5f, 0.5f}, position, size);
  // The track takes the pointer for the switch, so it is the part created with raycast on.
  lb::Image* track = UiKit::Image(o, UiSprites::BarBack, {.color = Palette::Disabled, .sliced = true, .raycast = true});
  track->pixelsPerUnit = 40;
  auto* toggle = o->AddComponent<lb::Toggle>();
  toggle->targetGraphic = lb::Ref<lb::Graphic>(track);

  SceneObject* onFill = lb::CreateUiObject("On", o);
  lb::RectOf(*onFill).Stretch();
  lb::Image* fill = UiKit::Image(onFill, UiSprites::BarFill, {.color = Palette::Primary, .sliced = true});
  fill->pixelsPerUnit = 40;
  toggle->graphic = lb::Ref<lb::Graphic>(fill);

  lb::Text* label = UiKit::Label(o, "Label", "ON", {.size = UiKit::TypeSize::Small, .outline = UiKit::Outline::None},
      {0.5f, 0.5f}, {0, 2}, {100, 60});
  SceneObject* knob = lb::CreateUiObject("Knob", o);
  lb::RectOf(*knob).Place({0.5f, 0.5f}, {0, 0}, {70, 70});
  UiKit::Image(knob, kKnob);

  auto* look = o->AddComponent<SwitchLook>();
  look->toggle = lb::Ref<lb::Toggle>(toggle);
  look->knob = lb::Ref<lb::RectTransform>(&lb::RectOf(*knob));
  look->label = lb::Ref<lb::Text>(label);
  // (190 - 84) / 2 = 53. The knob is 70 wide, so its edge stops at 88, 7 short of the track's end
  // at 95, the same gap it has above and below.
  look->knobX = (size.x - 84) / 2;
  // A provisional state; SettingPopup::ReadSwitches puts the stored choice in its place when the
  // popup starts.
  toggle->SetIsOnWithoutNotify(true);
  return toggle;
}

// A row: icon with its "off" mark, label, switch.
struct SwitchRow {
  lb::Toggle* toggle;
  lb::Image* offMark;
};

SwitchRow BuildSwitchRow(SceneObject* main, const std::string& name, const std::string& caption, const char* icon,
                         float y) {
  SceneObject* row = lb::CreateUiObject(name, main);
  lb::RectOf(*row).Place({0.5f, 1}, {0, y}, {836, 132});
  UiKit::Row(row);

  SceneObject* iconObj = lb::CreateUiObject("Icon", row);
  // A margin of 32 plus half the icon's width. The label further down is placed the same way: its
  // centre at 180 + 200 puts its left edge at 180.
  lb::RectOf(*iconObj).Place({0, 0.5f}, {32 + 50, 0}, {100, 100});
  UiKit::Image(iconObj, icon);
  SceneObject* mark = lb::CreateUiObject("OffMark", iconObj);
  lb::RectOf(*mark).Stretch();
  lb::Image* offMark = UiKit::Image(mark, kOffMark);
  // Hidden at first, to match the switch, which BuildSwitch leaves on.
  mark->SetActive(false);

  UiKit::Label(row, "Text", caption, {.size = 40, .align = lb::TextAnchor::MiddleLeft,
      .outline = UiKit::Outline::None}, {0, 0.5f}, {180 + 200, 0}, {400, 80});
  // Half the row's width, less a margin of 32 and half the switch's width: 418 - 32 - 95 = 291,
  // which puts the switch's right edge 32 inside the row.
  lb::Toggle* toggle = BuildSwitch(row, "Toggle", {836.0f / 2 - 32 - 95, 0});
  return {toggle, offMark};
}

// --- The three popups --------------------------------------------------------------

SettingPopup* BuildSettingPopup(SceneObject& canvas) {
  PopupFrame f = UiKit::Popup(&canvas, "SettingPopup", {900, 1260}, "SETTINGS");
  auto* popup = f.root->AddComponent<SettingPopup>();
  popup->popupType = PopupType::SETTING_POPUP;
  popup->popup = lb::Ref<SceneObject>(f.root);
  // The listeners copy this reference, so they do not hold a bare pointer to the component.
  lb::Ref<SettingPopup> self(popup);
  f.close->onClick.AddListener([self] { self->TurnoffPopup(); });

  // The centre of the first row: below the title and the panel margin by 66, half the row's height
  // of 132. The second row lies one row height and one gap lower.
  float y = -UiKit::kPopupTitleHeight - UiKit::Margin::Panel - 66;
  SwitchRow sound = BuildSwitchRow(f.main, "Sound", "Sound", kSoundIcon, y);
  SwitchRow music = BuildSwitchRow(f.main, "Music", "Music", kMusicIcon, y - 132 - UiKit::Margin::Row);
  popup->toggleSound = lb::Ref<lb::Toggle>(sound.toggle);
  popup->toggleMusic = lb::Ref<lb::Toggle>(music.toggle);
  popup->imageSound = lb::Ref<lb::Image>(sound.offMark);
  popup->imageMusic = lb::Ref<lb::Image>(music.offMark);
  // Connected after BuildSwitch has set its provisional state, and ReadSwitches does not notify,
  // so neither setup step plays a click or saves a choice.
  sound.toggle->onValueChanged.AddListener([self](bool) { self->TurnSound(); });
  music.toggle->onValueChanged.AddListener([self](bool) { self->TurnMusic(); });

  // The language carousel: three slots and three buttons that move between them.
  float langY = y - 2 * (132 + UiKit::Margin::Row) + 8;
  UiKit::Label(f.main, "TextLanguage", "Language", {.size = UiKit::TypeSize::Body, .outline = UiKit::Outline::None},
      {0.5f, 1}, {0, langY}, {600, 50});
  SceneObject* langs = lb::CreateUiObject("Languages", f.main);
  lb::RectOf(*langs).Place({0.5f, 1}, {0, langY - 40 - 110}, {836, 220});
  const float slotX[3] = {-260, 0, 260};
  // The slots are empty markers that stay put while the buttons move between them. Their index is
  // used as a POSITION_BTT, so the x values must run left, middle, right.
  for (int i = 0; i < 3; ++i) {
    SceneObject* slot = lb::CreateUiObject("Slot" + std::to_string(i), langs);
    lb::RectOf(*slot).Place({0.5f, 0.5f}, {slotX[i], 0}, {10, 10});
    popup->pos[static_cast<size_t>(i)] = lb::Ref<lb::RectTransform>(&lb::RectOf(*slot));
  }
  for (int i = 0; i < 3; ++i) {
    SceneObject* b = lb::CreateUiObject("Lang" + std::to_string(i), langs);
    lb::RectOf(*b).Place({0.5f, 0.5f}, {slotX[i], 0}, {230, 210});
    UiKit::Image(b, UiSprites::Row, {.sliced = true, .raycast = true});
    // The variable has the same name as the engine's namespace. lb::Ref still compiles here
    // because a name before :: is looked up among namespaces and types only.
    auto* lb = b->AddComponent<LanguageButton>();
    lb->pos = static_cast<POSITION_BTT>(i);
    lb->popup = lb::Ref<SettingPopup>(popup);
    SceneObject* flag = lb::CreateUiObject("Icon", b);
    lb::RectOf(*flag).Place({0.5f, 0.5f}, {0, 22}, {165, 110});
    // The picture and the code below are given their content by SetLanguageStart, which reaches
    // them through langIcons and langLabels.
    lb::Image* icon = UiKit::Image(flag, "");
    lb::Text* code = UiKit::Label(b, "Code", "", {.size = 36, .outline = UiKit::Outline::None}, {0.5f, 0}, {0, 34},
        {200, 48});
    popup->langRects[static_cast<size_t>(i)] = lb::Ref<lb::RectTransform>(&lb::RectOf(*b));
    popup->langBtts[static_cast<size_t>(i)] = lb::Ref<LanguageButton>(lb);
    popup->langIcons[static_cast<size_t>(i)] = lb::Ref<lb::Image>(icon);
    popup->langLabels[static_cast<size_t>(i)] = lb::Ref<lb::Text>(code);
  }
  // This is the carousel's order, not the enum's. The start language, VIETNAM, is last, so RUSSIA
  // stands on its left and the list wraps to US on its right. A start language left out of this
  // list would end in SetLanguageStart's error branch.
  for (Language lang : {Language::US, Language::BRAZIL, Language::GERMANY, Language::FRANCE, Language::KOREAN,
                        Language::PHILIPPINES, Language::RUSSIA, Language::VIETNAM})
    popup->langArray.push_back({lang, FlagSprite(lang)});

  // Steps down past the 220 high carousel, then a gap of 40 and 55, half a button's height. The
  // next two buttons follow at steps of 126, which is 110 plus a gap of 16.
  float buttonsY = langY - 40 - 220 - 40 - 55;
  const Vec2 buttonSize{620, 110};
  lb::Button* rate = UiKit::Button(f.main, "ButtonRate", "RATE US", UiKit::Look::Primary, {0.5f, 1}, {0, buttonsY},
      buttonSize);
  lb::Button* mail = UiKit::Button(f.main, "ButtonSupport", "SUPPORT", UiKit::Look::Secondary, {0.5f, 1}, {0,
      buttonsY - 126}, buttonSize);
  lb::Button* credit = UiKit::Button(f.main, "ButtonCredits", "CREDITS", UiKit::Look::Secondary, {0.5f, 1}, {0,
      buttonsY - 252}, buttonSize);
  rate->onClick.AddListener([self] { self->RateEvent(); });
  mail->onClick.AddListener([self] { self->EmailEvent(); });
  credit->onClick.AddListener([self] { self->CreditEvent(); });

  // The text is set in SettingPopup::OnStart from the configured version.
  lb::Text* version = UiKit::Label(f.main, "TextVersion", "", {.size = UiKit::TypeSize::Small,
      .color = Palette::DisabledText, .bold = false, .outline = UiKit::Outline::None}, {0.5f, 0}, {0, 24}, {600, 44});
  popup->tmeshVersion = lb::Ref<lb::Text>(version);
  return popup;
}

PopupRate* BuildRatePopup(SceneObject& canvas) {
  PopupFrame f = UiKit::Popup(&canvas, "PopupRate", {840, 760}, "RATE US");
  auto* popup = f.root->AddComponent<PopupRate>();
  popup->popupType = PopupType::RATE_POPUP;
  popup->popup = lb::Ref<SceneObject>(f.root);
  lb::Ref<PopupRate> self(popup);
  f.close->onClick.AddListener([self] { self->CloseEvent(); });

  SceneObject* stars = lb::CreateUiObject("Stars", f.main);
  lb::RectOf(*stars).Place({0.5f, 1}, {0, -UiKit::kPopupTitleHeight - 100}, {620, 120});
  for (int i = 0; i < 5; ++i) {
    SceneObject* s = lb::CreateUiObject("Star" + std::to_string(i), stars);
    // Centres run from -240 to 240 in steps of 120; at 104 wide the stars are 16 apart. They get
    // no listener: the rating is started by the button below.
    lb::RectOf(*s).Place({0.5f, 0.5f}, {-240.0f + 120.0f * static_cast<float>(i), 0}, {104, 104});
    UiKit::Image(s, kRateStar);
  }
  lb::Text* info = UiKit::Label(f.main, "TextInfo", "Enjoying Lantern Brawl?\nA quick rating helps us make it better.",
      {.size = UiKit::TypeSize::Body, .bold = false, .outline = UiKit::Outline::None}, {0.5f, 1}, {0,
          -UiKit::kPopupTitleHeight - 270}, {700, 140});
  info->wrap = true;
  // The two buttons are 300 wide and centred at -170 and 170, so 40 remains between them.
  lb::Button* rate = UiKit::Button(f.main, "ButtonRate", "RATE NOW", UiKit::Look::Primary, {0.5f, 0}, {-170, 80}, {300,
      110});
  lb::Button* later = UiKit::Button(f.main, "ButtonLater", "LATER", UiKit::Look::Secondary, {0.5f, 0}, {170, 80}, {300,
      110});
  rate->onClick.AddListener([self] { self->RateEvent(); });
  // Putting the rating off and closing the popup share one handler.
  later->onClick.AddListener([self] { self->CloseEvent(); });
  return popup;
}

CreditPopup* BuildCreditPopup(SceneObject& canvas) {
  PopupFrame f = UiKit::Popup(&canvas, "CreditPopup", {900, 1300}, "CREDITS");
  auto* popup = f.root->AddComponent<CreditPopup>();
  popup->popupType = PopupType::CREDIT_POPUP;
  popup->popup = lb::Ref<SceneObject>(f.root);
  lb::Ref<CreditPopup> self(popup);
  f.close->onClick.AddListener([self] { self->TurnoffPopup(); });

  SceneObject* logo = lb::CreateUiObject("Logo", f.main);
  // The centre is also where ResetLook returns the logo. Reveal lifts it to 372 before the text
  // fades in: its lower edge is then at 252, above the text's top edge at 225.
  lb::RectOf(*logo).Place({0.5f, 0.5f}, {0, 0}, {240, 240});
  lb::RawImage* raw = UiKit::Picture(logo, UiSprites::Lantern, Palette::White.WithAlpha(0));
  popup->rImageLogo = lb::Ref<lb::RawImage>(raw);

  // Gold but fully clear. ResetLook and the fade to 1 are concerned with the alpha, so the colour
  // has to be set here.
  lb::Text* credits = UiKit::Label(f.main, "TextCredits", "LANTERN BRAWL\nA small game made with care",
      {.size = UiKit::TypeSize::Body, .color = Palette::Gold.WithAlpha(0), .outline = UiKit::Outline::None}, {0.5f,
          0.5f}, {0, 170}, {800, 110});
  popup->tmeshCredits = lb::Ref<lb::Text>(credits);

  const char* makers[][2] = {{"Game design", "The Lantern Brawl team"},
                             {"Programming", "The Lantern Brawl team"},
                             {"Art and sound", "Drawn and synthesised in code"},
                             {"Thanks to", "Everyone who plays"}};
  // The count must match the makers table. Rows are centred at 10, -130, -270 and -410; at 118
  // high they are 22 apart.
  for (int i = 0; i < 4; ++i) {
    SceneObject* entry = lb::CreateUiObject("Maker" + std::to_string(i), f.main);
    lb::RectOf(*entry).Place({0.5f, 0.5f}, {0, 10 - 140.0f * static_cast<float>(i)}, {800, 118});
    UiKit::Row(entry);
    // One alpha for the row and both its labels, which lets Reveal fade an entry with a single
    // tween.
    auto* group = entry->AddComponent<lb::CanvasGroup>();
    group->alpha = 0;
    UiKit::Label(entry, "Role", makers[i][0], {.size = UiKit::TypeSize::Small,
        .color = Palette::Energy, .align = lb::TextAnchor::MiddleLeft, .outline = UiKit::Outline::None}, {0, 0.5f}, {32 + 150, 0}, {300, 60});
    UiKit::Label(entry, "Name", makers[i][1], {.size = UiKit::TypeSize::Small, .bold = false,
        .align = lb::TextAnchor::MiddleRight, .outline = UiKit::Outline::None}, {1, 0.5f}, {-32 - 230, 0}, {460, 60});
    // The order of insertion is the order in which Reveal shows the entries.
    popup->canvasMaker.emplace_back(group);
  }
  return popup;
}
}  // namespace

SettingsPopupsRefs Build(lb::SceneObject& popupCanvas) {
  // Has to come first, since the builders below name these sprites as they create their images.
  RegisterSprites();
  SettingsPopupsRefs refs;
  refs.setting = lb::Ref<SettingPopup>(BuildSettingPopup(popupCanvas));
  refs.rate = lb::Ref<PopupRate>(BuildRatePopup(popupCanvas));
  refs.credit = lb::Ref<CreditPopup>(BuildCreditPopup(popupCanvas));
  return refs;
}

}  // namespace SettingsBuilder
