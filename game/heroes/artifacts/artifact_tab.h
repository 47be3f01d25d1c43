#pragma once
// The artifact tab: one card per owned artifact with its level, its effect
// lines and a level-up button, the add button that buys the next artifact
// (the first one free) and the prestige button, unlocked from stage 200.
// The tab takes the crystals; the rules and the bonus record are the
// artifact manager's.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/template.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/subscription.h"
#include "game/core/storage/artifact_data.h"
#include "game/core/ui/widgets/button_control.h"
#include "game/heroes/artifacts/artifact_data.h"
#include "game/heroes/artifacts/artifact_links.h"

// The pictures of one level band, one per icon group (sprite names).
struct ArtifactIconFrame {
  std::string heroIcon, enemyIcon, currencyIcon, weaponIcon, merchantIcon;
  const std::string& Of(ArtifactOf group) const;
};

// One card.
class ArtifactContainerControl : public lb::Component {
 public:
  static constexpr int kBands = 5;

  std::array<ArtifactIconFrame, kBands> artifactTextureIcons;
  lb::Ref<lb::RawImage> icon;
  std::vector<lb::Ref<lb::Text>> infos;  // one per effect line, five
  lb::Ref<lb::Text> level;
  lb::Ref<lb::Image> effectImg;  // the glow behind the picture
  std::array<lb::Color, kBands> colors{};
  lb::Ref<ButtonControl> btnUpgrade;
  lb::Ref<lb::Image> shadowImg;
  ArtifactDataEntity* artifactConnect = nullptr;  // into the save record (stable)
  BigNumber gcReq;  // the level-up price last shown

  void Setup(ArtifactDataEntity& artifact);
  void Setup();
  void SetupIcon(ArtifactType type, int levelNow);
  void SetupInfos(const ArtifactDataEntity& artifact);
  void SetupUpgradeBtn();
  // The level-up button's press.
  void UpgradeArtifact();

  // Level band: level / 10 for 1 to 49, 4 at 50.
  static int BandOfLevel(int levelNow);
  // The icon group of a kind: 0-8 hero, 9-12 enemy, 13-16 currency, 17-19
  // weapon, 20 on merchant.
  static ArtifactOf GroupOf(ArtifactType type);
  // The kind's label, "NULL" when no asset has it.
  static std::string GetInfoTextFromDB(ArtifactType type);
  // "Hero damage  <color=green>+10%</color>".
  static std::string GetTextToShow(ArtifactType type, float value);
  // The card's line: the text now, an arrow and the value after one level.
  static std::string GetTextWithNext(ArtifactType type, float value, float next);
  static std::string GetSignValueArtifact(ArtifactType type);
  // The value with its unit: "5s", "1 times", "12%".
  static std::string FormatValue(ArtifactType type, float value);
  static lb::Color GetColorLightByLevel(int levelNow);

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  Subscription crystalListener_;
};

class ArtifactUITabControl : public lb::Component {
 public:
  static constexpr const char* kFirstArtifact = "first_artifact";
  static constexpr const char* kArtifactUnlock = "artifact_unlock";
  static constexpr float kOpeningBlock = 2;  // seconds a paid purchase blocks the next
  static constexpr float kCardDelay = 2;     // the new card shows after the cinematic

  lb::TemplatePtr artifactTemplate;
  // The price plate's faces: 0 free, 1 affordable, 2 not affordable.
  std::array<std::string, 3> btnSprites;
  lb::Ref<lb::SceneObject> contents;
  lb::Ref<lb::SceneObject> addArtifactBtn;
  lb::Ref<lb::SceneObject> warnText;
  lb::Ref<lb::Text> crystalAddText;
  lb::Ref<lb::SceneObject> firstText;
  lb::Ref<lb::SceneObject> unlockText;
  lb::Ref<lb::Image> artifactTextBtn;
  lb::Ref<lb::Button> prestigeBtn;
  lb::Ref<lb::SceneObject> gobLockPrestigeBtn;
  lb::Ref<lb::SceneObject> gobTextPrestige;
  bool isOpening = false;
  bool isOpened = false;
  bool enoughCrystalOpen = false;
  BigNumber crystalOpen;
  ArtifactLinks links;

  void SetupFromStorage();
  ArtifactContainerControl* CreateArtifact(ArtifactDataEntity& artifact);
  void CheckArtifact();
  void SetArtifactBtnState();
  void CheckUnLockPrestige();
  // The add button's press.
  void UnlockNewArtifact();
  // Buys an artifact from the manager and plays its cinematic; false when
  // none could be made (nothing is then charged).
  bool Unlock();
  // The prestige button's press.
  void OpenPrestige();
  lb::SceneObject* GetPrestigeBtn() const { return prestigeBtn ? &prestigeBtn->Owner() : nullptr; }
  lb::SceneObject* GetAddArtifactBtn() const { return addArtifactBtn.TryGet(); }
  // The cards made so far, in order.
  std::vector<ArtifactContainerControl*> Cards() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnShow() override;
  void OnHide() override;

 private:
  bool IsFreeNext() const;
  Subscription priceListener_;
  Subscription shownListener_;
  Subscription stageListener_;
};
