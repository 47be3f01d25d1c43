#include "game/core/ui/settings/settings_builder.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/shape.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/popups/popup_frame.h"
#include "game/core/ui/ui_sprites.h"

namespace SettingsBuilder {
namespace {
using lb::Color;
using lb::SceneObject;
using lb::Shape;
using lb::ShapeKind;
using lb::SpriteDef;
using lb::Vec2;

constexpr const char* kSoundIcon = "settings_sound";
constexpr const char* kMusicIcon = "settings_music";
constexpr const char* kOffMark = "settings_off_mark";
constexpr const char* kKnob = "settings_knob";

// --- Sprites -----------------------------------------------------------------------

Shape Box(Vec2 size, Vec2 offset, Color fill, float corner = 0) {
  Shape s;
  s.kind = ShapeKind::Rect;
  s.size = size;
  s.offset = offset;
  s.fill = fill;
  s.corner = corner;
  return s;
}

Shape Poly(std::vector<Vec2> points, Color fill) {
  Shape s;
  s.kind = ShapeKind::Polygon;
  s.points = std::move(points);
  s.fill = fill;
  return s;
}

Shape Disc(Vec2 size, Vec2 offset, Color fill) {
  Shape s;
  s.kind = ShapeKind::Ellipse;
  s.size = size;
  s.offset = offset;
  s.fill = fill;
  return s;
}

Shape Line(std::vector<Vec2> points, float thickness, Color fill) {
  Shape s;
  s.kind = ShapeKind::Line;
  s.points = std::move(points);
  s.thickness = thickness;
  s.fill = fill;
  return s;
}

// An arc as a polyline, centred on (cx, 0), from -deg to +deg.
std::vector<Vec2> Arc(float cx, float radius, float deg) {
  std::vector<Vec2> pts;
  for (int i = -4; i <= 4; ++i) {
    float a = deg * static_cast<float>(i) / 4 * 3.14159265f / 180;
    pts.push_back({cx + radius * std::cos(a), radius * std::sin(a)});
  }
  return pts;
}

SpriteDef Icon(const char* name, std::vector<Shape> shapes) {
  SpriteDef d;
  d.name = name;
  d.size = {1, 1};
  Shape back = Disc({1, 1}, {}, UiPalette::Secondary);
  back.gradient = true;
  back.fillBottom = UiPalette::SecondaryEdge;
  d.shapes = {back};
  d.shapes.insert(d.shapes.end(), shapes.begin(), shapes.end());
  return d;
}

// Flags, simplified to stripes and an emblem, 1.5 x 1 units.
SpriteDef Flag(const std::string& name, std::vector<Shape> shapes) {
  SpriteDef d;
  d.name = name;
  d.size = {1.5f, 1};
  d.shapes = {Box({1.5f, 1}, {}, Color::Rgb(0x10182A), 0.12f)};
  d.shapes.insert(d.shapes.end(), shapes.begin(), shapes.end());
  return d;
}

Shape StarShape(Vec2 size, Vec2 offset, Color fill) {
  Shape s;
  s.kind = ShapeKind::Star;
  s.size = size;
  s.offset = offset;
  s.fill = fill;
  s.count = 5;
  s.inner = 0.42f;
  return s;
}

std::string FlagSprite(Language lang) { return "settings_flag_" + std::to_string(static_cast<int>(lang)); }

void RegisterFlags() {
  const Vec2 full{1.4f, 0.9f};
  auto hStripes = [&](std::vector<Color> colors) {
    std::vector<Shape> s;
    float h = full.y / static_cast<float>(colors.size());
    for (size_t i = 0; i < colors.size(); ++i)
      s.push_back(Box({full.x, h}, {0, full.y / 2 - h * (static_cast<float>(i) + 0.5f)}, colors[i]));
    return s;
  };
  auto vStripes = [&](std::vector<Color> colors) {
    std::vector<Shape> s;
    float w = full.x / static_cast<float>(colors.size());
    for (size_t i = 0; i < colors.size(); ++i)
      s.push_back(Box({w, full.y}, {-full.x / 2 + w * (static_cast<float>(i) + 0.5f), 0}, colors[i]));
    return s;
  };
  const Color white = Color::White(), red = Color::Rgb(0xD8262E), blue = Color::Rgb(0x1F4FA8),
              gold = Color::Rgb(0xFFC83D), green = Color::Rgb(0x1E9E4A), black = Color::Rgb(0x202020);

  std::vector<Shape> br{Box(full, {}, green), Poly({{0, 0.38f}, {0.6f, 0}, {0, -0.38f}, {-0.6f, 0}}, gold),
                        Disc({0.44f, 0.44f}, {}, blue)};
  lb::Sprites::Register(Flag(FlagSprite(Language::BRAZIL), br));
  lb::Sprites::Register(Flag(FlagSprite(Language::GERMANY), hStripes({black, red, gold})));
  std::vector<Shape> ko{Box(full, {}, white), Disc({0.42f, 0.42f}, {}, blue),
                        Disc({0.42f, 0.21f}, {0, 0.105f}, red)};
  lb::Sprites::Register(Flag(FlagSprite(Language::KOREAN), ko));
  lb::Sprites::Register(Flag(FlagSprite(Language::FRANCE), vStripes({blue, white, red})));
  std::vector<Shape> ph = hStripes({blue, red});
  ph.push_back(Poly({{-0.7f, 0.45f}, {-0.7f, -0.45f}, {0.05f, 0}}, white));
  ph.push_back(StarShape({0.2f, 0.2f}, {-0.45f, 0}, gold));
  lb::Sprites::Register(Flag(FlagSprite(Language::PHILIPPINES), ph));
  lb::Sprites::Register(Flag(FlagSprite(Language::RUSSIA), hStripes({white, blue, red})));
  std::vector<Shape> us = hStripes({red, white, red, white, red, white, red});
  us.push_back(Box({0.6f, 0.5f}, {-0.4f, 0.2f}, blue));
  us.push_back(StarShape({0.22f, 0.22f}, {-0.4f, 0.2f}, white));
  lb::Sprites::Register(Flag(FlagSprite(Language::US), us));
  std::vector<Shape> vi{Box(full, {}, red), StarShape({0.5f, 0.5f}, {0, -0.02f}, gold)};
  lb::Sprites::Register(Flag(FlagSprite(Language::VIETNAM), vi));
}

void RegisterSprites() {
  PopupLook::RegisterSprites();
  if (lb::Sprites::Has(kSoundIcon)) return;
  const Color w = Color::White();
  lb::Sprites::Register(Icon(kSoundIcon, {Box({0.14f, 0.24f}, {-0.2f, 0}, w, 0.02f),
                                          Poly({{-0.16f, 0.12f}, {0.02f, 0.28f}, {0.02f, -0.28f}, {-0.16f, -0.12f}}, w),
                                          Line(Arc(0.02f, 0.14f, 45), 0.05f, w),
                                          Line(Arc(0.02f, 0.26f, 45), 0.05f, w)}));
  Shape note;
  note.kind = ShapeKind::Glyph;
  note.text = "\u266B";
  note.size = {0.6f, 0.6f};
  note.fill = w;
  lb::Sprites::Register(Icon(kMusicIcon, {note}));

  SpriteDef off;
  off.name = kOffMark;
  off.size = {1, 1};
  off.shapes = {Line({{-0.4f, -0.4f}, {0.4f, 0.4f}}, 0.2f, w), Line({{-0.4f, -0.4f}, {0.4f, 0.4f}}, 0.12f, UiPalette::Warning)};
  lb::Sprites::Register(off);

  SpriteDef knob;
  knob.name = kKnob;
  knob.size = {1, 1};
  Shape k = Disc({1, 1}, {}, w);
  k.outline = Color::Rgb(0x10182A).WithAlpha(0.35f);
  k.outlineWidth = 0.06f;
  knob.shapes = {k};
  lb::Sprites::Register(knob);
  RegisterFlags();
}

// --- A switch's look ---------------------------------------------------------------

// Slides the knob and names the state; follows the toggle however it was set.
class SwitchLook : public lb::Component {
 public:
  lb::Ref<lb::Toggle> toggle;
  lb::Ref<lb::RectTransform> knob;
  lb::Ref<lb::Text> label;
  float knobX = 0;

 protected:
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

lb::Image* AddImage(SceneObject* o, const char* sprite, Color color = Color::White(), bool sliced = false) {
  auto* img = o->AddComponent<lb::Image>();
  img->sprite = sprite;
  img->color = color;
  if (sliced) img->type = lb::ImageType::Sliced;
  return img;
}

lb::Toggle* BuildSwitch(SceneObject* parent, const std::string& name, Vec2 position) {
  const Vec2 size{190, 84};
  SceneObject* o = lb::CreateUiObject(name, parent);
  lb::RectOf(*o).Place({0.5f, 0.5f}, position, size);
  lb::Image* track = AddImage(o, UiSprites::BarBack, UiPalette::Disabled, true);
  track->pixelsPerUnit = 40;
  auto* toggle = o->AddComponent<lb::Toggle>();
  toggle->targetGraphic = lb::Ref<lb::Graphic>(track);

  SceneObject* onFill = lb::CreateUiObject("On", o);
  lb::RectOf(*onFill).Stretch();
  lb::Image* fill = AddImage(onFill, UiSprites::BarFill, UiPalette::Primary, true);
  fill->pixelsPerUnit = 40;
  fill->raycastTarget = false;
  toggle->graphic = lb::Ref<lb::Graphic>(fill);

  lb::Text* label = PopupLook::MakeLabel(o, "Label", "ON", PopupLook::kSmallSize, true, lb::TextAnchor::MiddleCenter,
                                         {0.5f, 0.5f}, {0, 2}, {100, 60});
  SceneObject* knob = lb::CreateUiObject("Knob", o);
  lb::RectOf(*knob).Place({0.5f, 0.5f}, {0, 0}, {70, 70});
  AddImage(knob, kKnob)->raycastTarget = false;

  auto* look = o->AddComponent<SwitchLook>();
  look->toggle = lb::Ref<lb::Toggle>(toggle);
  look->knob = lb::Ref<lb::RectTransform>(&lb::RectOf(*knob));
  look->label = lb::Ref<lb::Text>(label);
  look->knobX = (size.x - 84) / 2;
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
  AddImage(row, UiSprites::Row, Color::White(), true)->raycastTarget = false;

  SceneObject* iconObj = lb::CreateUiObject("Icon", row);
  lb::RectOf(*iconObj).Place({0, 0.5f}, {32 + 50, 0}, {100, 100});
  AddImage(iconObj, icon)->raycastTarget = false;
  SceneObject* mark = lb::CreateUiObject("OffMark", iconObj);
  lb::RectOf(*mark).Stretch();
  lb::Image* offMark = AddImage(mark, kOffMark);
  offMark->raycastTarget = false;
  mark->SetActive(false);

  PopupLook::MakeLabel(row, "Text", caption, 40, true, lb::TextAnchor::MiddleLeft, {0, 0.5f}, {180 + 200, 0},
                       {400, 80});
  lb::Toggle* toggle = BuildSwitch(row, "Toggle", {836.0f / 2 - 32 - 95, 0});
  return {toggle, offMark};
}

// --- The three popups --------------------------------------------------------------

SettingPopup* BuildSettingPopup(SceneObject& canvas) {
  PopupFrame f = PopupLook::MakeFrame(&canvas, "SettingPopup", {900, 1260}, "SETTINGS");
  auto* popup = f.root->AddComponent<SettingPopup>();
  popup->popupType = PopupType::SETTING_POPUP;
  popup->popup = lb::Ref<SceneObject>(f.root);
  lb::Ref<SettingPopup> self(popup);
  f.close->onClick.AddListener([self] { self->TurnoffPopup(); });

  float y = -PopupLook::kTitleHeight - 32 - 66;
  SwitchRow sound = BuildSwitchRow(f.main, "Sound", "Sound", kSoundIcon, y);
  SwitchRow music = BuildSwitchRow(f.main, "Music", "Music", kMusicIcon, y - 132 - 16);
  popup->toggleSound = lb::Ref<lb::Toggle>(sound.toggle);
  popup->toggleMusic = lb::Ref<lb::Toggle>(music.toggle);
  popup->imageSound = lb::Ref<lb::Image>(sound.offMark);
  popup->imageMusic = lb::Ref<lb::Image>(music.offMark);
  sound.toggle->onValueChanged.AddListener([self](bool) { self->TurnSound(); });
  music.toggle->onValueChanged.AddListener([self](bool) { self->TurnMusic(); });

  // The language carousel: three slots and three buttons that move between them.
  float langY = y - 2 * (132 + 16) + 8;
  PopupLook::MakeLabel(f.main, "TextLanguage", "Language", PopupLook::kBodySize, true, lb::TextAnchor::MiddleCenter,
                       {0.5f, 1}, {0, langY}, {600, 50});
  SceneObject* langs = lb::CreateUiObject("Languages", f.main);
  lb::RectOf(*langs).Place({0.5f, 1}, {0, langY - 40 - 110}, {836, 220});
  const float slotX[3] = {-260, 0, 260};
  for (int i = 0; i < 3; ++i) {
    SceneObject* slot = lb::CreateUiObject("Slot" + std::to_string(i), langs);
    lb::RectOf(*slot).Place({0.5f, 0.5f}, {slotX[i], 0}, {10, 10});
    popup->pos[static_cast<size_t>(i)] = lb::Ref<lb::RectTransform>(&lb::RectOf(*slot));
  }
  for (int i = 0; i < 3; ++i) {
    SceneObject* b = lb::CreateUiObject("Lang" + std::to_string(i), langs);
    lb::RectOf(*b).Place({0.5f, 0.5f}, {slotX[i], 0}, {230, 210});
    AddImage(b, UiSprites::Row, Color::White(), true);
    auto* lb = b->AddComponent<LanguageButton>();
    lb->pos = static_cast<POSITION_BTT>(i);
    lb->popup = lb::Ref<SettingPopup>(popup);
    SceneObject* flag = lb::CreateUiObject("Icon", b);
    lb::RectOf(*flag).Place({0.5f, 0.5f}, {0, 22}, {165, 110});
    lb::Image* icon = AddImage(flag, "");
    icon->raycastTarget = false;
    lb::Text* code = PopupLook::MakeLabel(b, "Code", "", 36, true, lb::TextAnchor::MiddleCenter, {0.5f, 0},
                                          {0, 34}, {200, 48});
    popup->langRects[static_cast<size_t>(i)] = lb::Ref<lb::RectTransform>(&lb::RectOf(*b));
    popup->langBtts[static_cast<size_t>(i)] = lb::Ref<LanguageButton>(lb);
    popup->langIcons[static_cast<size_t>(i)] = lb::Ref<lb::Image>(icon);
    popup->langLabels[static_cast<size_t>(i)] = lb::Ref<lb::Text>(code);
  }
  for (Language lang : {Language::US, Language::BRAZIL, Language::GERMANY, Language::FRANCE, Language::KOREAN,
                        Language::PHILIPPINES, Language::RUSSIA, Language::VIETNAM})
    popup->langArray.push_back({lang, FlagSprite(lang)});

  float buttonsY = langY - 40 - 220 - 40 - 55;
  const Vec2 buttonSize{620, 110};
  lb::Button* rate = PopupLook::MakeButton(f.main, "ButtonRate", "RATE US", {0.5f, 1}, {0, buttonsY}, buttonSize,
                                           UiSprites::ButtonPrimary);
  lb::Button* mail = PopupLook::MakeButton(f.main, "ButtonSupport", "SUPPORT", {0.5f, 1}, {0, buttonsY - 126},
                                           buttonSize, UiSprites::ButtonSecondary);
  lb::Button* credit = PopupLook::MakeButton(f.main, "ButtonCredits", "CREDITS", {0.5f, 1}, {0, buttonsY - 252},
                                             buttonSize, UiSprites::ButtonSecondary);
  rate->onClick.AddListener([self] { self->RateEvent(); });
  mail->onClick.AddListener([self] { self->EmailEvent(); });
  credit->onClick.AddListener([self] { self->CreditEvent(); });

  lb::Text* version = PopupLook::MakeLabel(f.main, "TextVersion", "", PopupLook::kSmallSize, false,
                                           lb::TextAnchor::MiddleCenter, {0.5f, 0}, {0, 24}, {600, 44});
  version->color = UiPalette::DisabledText;
  popup->tmeshVersion = lb::Ref<lb::Text>(version);
  return popup;
}

PopupRate* BuildRatePopup(SceneObject& canvas) {
  PopupFrame f = PopupLook::MakeFrame(&canvas, "PopupRate", {840, 760}, "RATE US");
  auto* popup = f.root->AddComponent<PopupRate>();
  popup->popupType = PopupType::RATE_POPUP;
  popup->popup = lb::Ref<SceneObject>(f.root);
  lb::Ref<PopupRate> self(popup);
  f.close->onClick.AddListener([self] { self->CloseEvent(); });

  SceneObject* stars = lb::CreateUiObject("Stars", f.main);
  lb::RectOf(*stars).Place({0.5f, 1}, {0, -PopupLook::kTitleHeight - 100}, {620, 120});
  for (int i = 0; i < 5; ++i) {
    SceneObject* s = lb::CreateUiObject("Star" + std::to_string(i), stars);
    lb::RectOf(*s).Place({0.5f, 0.5f}, {-240.0f + 120.0f * static_cast<float>(i), 0}, {104, 104});
    std::string name = "settings_rate_star";
    if (!lb::Sprites::Has(name)) {
      SpriteDef d;
      d.name = name;
      Shape st = StarShape({1, 1}, {}, UiPalette::Gold);
      st.outline = Color::Rgb(0xB07A10);
      st.outlineWidth = 0.05f;
      d.shapes = {st};
      lb::Sprites::Register(d);
    }
    AddImage(s, "settings_rate_star")->raycastTarget = false;
  }
  lb::Text* info = PopupLook::MakeLabel(f.main, "TextInfo",
                                        "Enjoying Lantern Brawl?\nA quick rating helps us make it better.",
                                        PopupLook::kBodySize, false, lb::TextAnchor::MiddleCenter, {0.5f, 1},
                                        {0, -PopupLook::kTitleHeight - 270}, {700, 140});
  info->wrap = true;
  lb::Button* rate = PopupLook::MakeButton(f.main, "ButtonRate", "RATE NOW", {0.5f, 0}, {-170, 80}, {300, 110},
                                           UiSprites::ButtonPrimary);
  lb::Button* later = PopupLook::MakeButton(f.main, "ButtonLater", "LATER", {0.5f, 0}, {170, 80}, {300, 110},
                                            UiSprites::ButtonSecondary);
  rate->onClick.AddListener([self] { self->RateEvent(); });
  later->onClick.AddListener([self] { self->CloseEvent(); });
  return popup;
}

CreditPopup* BuildCreditPopup(SceneObject& canvas) {
  PopupFrame f = PopupLook::MakeFrame(&canvas, "CreditPopup", {900, 1300}, "CREDITS");
  auto* popup = f.root->AddComponent<CreditPopup>();
  popup->popupType = PopupType::CREDIT_POPUP;
  popup->popup = lb::Ref<SceneObject>(f.root);
  lb::Ref<CreditPopup> self(popup);
  f.close->onClick.AddListener([self] { self->TurnoffPopup(); });

  SceneObject* logo = lb::CreateUiObject("Logo", f.main);
  lb::RectOf(*logo).Place({0.5f, 0.5f}, {0, 0}, {240, 240});
  auto* raw = logo->AddComponent<lb::RawImage>();
  raw->texture = UiSprites::Lantern;
  raw->raycastTarget = false;
  raw->color = Color::White().WithAlpha(0);
  popup->rImageLogo = lb::Ref<lb::RawImage>(raw);

  lb::Text* credits = PopupLook::MakeLabel(f.main, "TextCredits", "LANTERN BRAWL\nA small game made with care",
                                           PopupLook::kBodySize, true, lb::TextAnchor::MiddleCenter, {0.5f, 0.5f},
                                           {0, 170}, {800, 110});
  credits->color = UiPalette::Gold.WithAlpha(0);
  popup->tmeshCredits = lb::Ref<lb::Text>(credits);

  const char* makers[][2] = {{"Game design", "The Lantern Brawl team"},
                             {"Programming", "The Lantern Brawl team"},
                             {"Art and sound", "Drawn and synthesised in code"},
                             {"Thanks to", "Everyone who plays"}};
  for (int i = 0; i < 4; ++i) {
    SceneObject* entry = lb::CreateUiObject("Maker" + std::to_string(i), f.main);
    lb::RectOf(*entry).Place({0.5f, 0.5f}, {0, 10 - 140.0f * static_cast<float>(i)}, {800, 118});
    AddImage(entry, UiSprites::Row, Color::White(), true)->raycastTarget = false;
    auto* group = entry->AddComponent<lb::CanvasGroup>();
    group->alpha = 0;
    lb::Text* role = PopupLook::MakeLabel(entry, "Role", makers[i][0], PopupLook::kSmallSize, true,
                                          lb::TextAnchor::MiddleLeft, {0, 0.5f}, {32 + 150, 0}, {300, 60});
    role->color = UiPalette::Energy;
    PopupLook::MakeLabel(entry, "Name", makers[i][1], PopupLook::kSmallSize, false, lb::TextAnchor::MiddleRight,
                         {1, 0.5f}, {-32 - 230, 0}, {460, 60});
    popup->canvasMaker.emplace_back(group);
  }
  return popup;
}
}  // namespace

SettingsPopupsRefs Build(lb::SceneObject& popupCanvas) {
  RegisterSprites();
  SettingsPopupsRefs refs;
  refs.setting = lb::Ref<SettingPopup>(BuildSettingPopup(popupCanvas));
  refs.rate = lb::Ref<PopupRate>(BuildRatePopup(popupCanvas));
  refs.credit = lb::Ref<CreditPopup>(BuildCreditPopup(popupCanvas));
  return refs;
}

}  // namespace SettingsBuilder
