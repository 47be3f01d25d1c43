/*
 * Drives the settings popup, and the rating and credits popups opened from it, by pressing buttons
 * at their scene paths. The effects are then read where they land: stored keys, muted audio
 * sources, analytics events, opened links and review requests. OpenSettings comes first in each
 * round and waits out the opening, because the presses need a popup that is fully open. Restart
 * launches the game again on the stored keys, which is how the tests tell a flushed choice from
 * one held only in memory. The analytics log carries on across a Restart, so tests count from a
 * mark or expect the sum of all rounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/platform/links.h"
#include "game/core/audio/music_manager.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/settings/rate_credit_popups.h"
#include "game/core/ui/settings/setting_popup.h"
#include "tests/game_core/services/services_fixture.h"

namespace {
constexpr const char* kSetting = "Canvas/PopupCanvas/SettingPopup";
constexpr const char* kMain = "Canvas/PopupCanvas/SettingPopup/ComonPopup/Main";

class SettingsPopupsTest : public services_test::ServicesTest {
 protected:
  // The tests call this again after a Restart and do not keep the old reference, since the popup
  // belongs to the launch that showed it.
  SettingPopup& OpenSettings() {
    auto* p = BackgroundPopup::Instance()->ShowPopup<SettingPopup>(PopupType::SETTING_POPUP);
    // An EXPECT and not an ASSERT, because gtest's fatal checks can only be used in functions that
    // return void.
    EXPECT_NE(p, nullptr);
    driver->StepSeconds(0.6f);  // open animation
    return *p;
  }
  // Looks up a popup without showing it, so a test can check whether a press on another popup
  // opened it.
  template <class T>
  T& Popup(PopupType type) {
    return *BackgroundPopup::Instance()->GetPopup<T>(type);
  }
  std::string Main(const std::string& rest) { return std::string(kMain) + "/" + rest; }
  // Joins the first two parameters of each event by position, giving for example
  // "Sound_Off@SETTING_POPUP". An event with fewer parameters, or with one that is not a string,
  // throws and so fails the test.
  std::vector<std::string> PressedButtons() {
    std::vector<std::string> out;
    for (const auto& e : analytics().EventsNamed("i_buttonPressed")) {
      auto params = services_test::ParamsOf(e);
      out.push_back(std::get<std::string>(params.at(0).second) + "@" + std::get<std::string>(params.at(1).second));
    }
    return out;
  }
};

struct SwitchCase {
  const char* stored;  // key set to 0 before opening; nullptr: none
  bool soundOn, musicOn;
};

TEST_F(SettingsPopupsTest, SwitchesOpenAsStored) {
  for (SwitchCase c : {SwitchCase{nullptr, true, true}, SwitchCase{"sound", false, true},
                       SwitchCase{"music", true, false}}) {
    SCOPED_TRACE(c.stored ? c.stored : "no keys");
    if (c.stored) StaticVariable::SavePlayerPref(c.stored, 0);
    // The key is written before the launch, so the switches show what the new launch read.
    Restart();
    SettingPopup& s = OpenSettings();
    EXPECT_EQ(s.toggleSound->IsOn(), c.soundOn);
    EXPECT_EQ(s.toggleMusic->IsOn(), c.musicOn);
    // The image marks the off state, so it is active exactly when its switch is not on.
    EXPECT_EQ(s.imageSound->Owner().ActiveInHierarchy(), !c.soundOn);
    EXPECT_EQ(s.imageMusic->Owner().ActiveInHierarchy(), !c.musicOn);
    EXPECT_TRUE(PressedButtons().empty()) << "reading the stored choice is not a change";
    // Without this clean-up the "sound" key, stored as 0 in the second round, would still be there
    // in the "music" round, which expects sound to be on.
    StaticVariable::DeletePlayerPref("sound");
    StaticVariable::DeletePlayerPref("music");
    GamePrefs::Flush();
  }
}

// One switch under test: its row in the scene, its stored key, and the button names reported when
// it is turned off and on.
struct TurnCase {
  const char* row;
  const char* key;
  const char* off;
  const char* on;
};

TEST_F(SettingsPopupsTest, SwitchingMutesStoresAtOnceAndReports) {
  for (TurnCase c : {TurnCase{"Sound", "sound", "Sound_Off", "Sound_On"},
                     TurnCase{"Music", "music", "Music_Off", "Music_On"}}) {
    SCOPED_TRACE(c.row);
    Restart();
    // Marks where this round's events begin, as the log still holds those of the round before.
    size_t reported = PressedButtons().size();
    SettingPopup& s = OpenSettings();
    bool isSound = std::string(c.key) == "sound";
    // Taken from the current launch and used only before the next Restart.
    lb::AudioSource& source =
        isSound ? SoundManager::Instance()->audioSourceNormal.Get() : MusicManager::Instance()->audioSource.Get();
    driver->Press(Main(std::string(c.row) + "/Toggle"));
    driver->Step();
    EXPECT_TRUE(source.Mute());
    EXPECT_TRUE((isSound ? s.imageSound : s.imageMusic)->Owner().ActiveInHierarchy());

    // Flushed at once: a launch that follows (unflushed writes lost) opens it off.
    Restart();
    SettingPopup& again = OpenSettings();
    EXPECT_FALSE((isSound ? again.toggleSound : again.toggleMusic)->IsOn());
    // The second press turns the switch back on, which checks the stored 1 and leaves the key on
    // for the next round.
    driver->Press(Main(std::string(c.row) + "/Toggle"));
    driver->Step();
    EXPECT_EQ(StaticVariable::GetPlayerPref(c.key), 1);
    std::vector<std::string> pressed = PressedButtons();
    // The off event comes from before the second Restart and the on event from after it; both lie
    // past the mark, in that order.
    EXPECT_EQ(std::vector<std::string>(pressed.begin() + static_cast<long>(reported), pressed.end()),
              (std::vector<std::string>{std::string(c.off) + "@SETTING_POPUP", std::string(c.on) + "@SETTING_POPUP"}));
  }
}

TEST_F(SettingsPopupsTest, SupportOpensAValidMailLinkAndCloses) {
  const std::string link = SettingPopup::SupportMailLink();
  EXPECT_EQ(link, std::string("mailto:") + SettingsConfig::kSupportAddress + "?subject=Customer%20Support&body=")
      << "no raw space for a mail client to cut the link at";
  EXPECT_STREQ(SettingsConfig::kSupportSubject, "Customer Support");
  std::string why;
  auto checked = lb::CheckMailtoLink(link, &why);
  // Fatal, because the checked link is dereferenced further down.
  ASSERT_TRUE(checked) << why;

  SettingPopup& s = OpenSettings();
  driver->Press(Main("ButtonSupport"));
  driver->Step();
  ASSERT_EQ(lb::Links::Opened().size(), 1u);
  EXPECT_EQ(lb::Links::Opened()[0], *checked);
  EXPECT_NE(lb::Links::Opened()[0].find("subject=Customer%20Support&body="), std::string::npos);
  EXPECT_FALSE(s.IsOpen());
}

TEST_F(SettingsPopupsTest, RatingClosesSettingsAndRequestsThenLaunchesTheReview) {
  for (bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds ? "request succeeds" : "request fails");
    // The fake review service answers for both outcomes, and the counts below are taken per round
    // because they add up over the loop.
    review().SetRequestsSucceed(succeeds);
    int requests = review().Requests(), launches = review().Launches();
    SettingPopup& s = OpenSettings();
    driver->Press(Main("ButtonRate"));
    driver->Step();
    EXPECT_FALSE(s.IsOpen());
    auto& rate = Popup<PopupRate>(PopupType::RATE_POPUP);
    EXPECT_TRUE(rate.IsOpen());
    driver->StepSeconds(0.6f);
    driver->Press("Canvas/PopupCanvas/PopupRate/ComonPopup/Main/ButtonRate");
    driver->StepSeconds(0.6f);
    EXPECT_FALSE(rate.IsOpen());
    EXPECT_EQ(review().Requests(), requests + 1);
    // A failed request launches nothing, yet the popup has closed in both rounds, so the player is
    // not left waiting on it.
    EXPECT_EQ(review().Launches(), launches + (succeeds ? 1 : 0));
  }
  // One event per round, both from the settings button; the button inside the rating popup adds
  // none under this name.
  EXPECT_EQ(PressedButtons(), (std::vector<std::string>{"Rate_Us@SETTING_POPUP", "Rate_Us@SETTING_POPUP"}));
}

TEST_F(SettingsPopupsTest, CreditsOpenOverSettingsAndReplayTheirRevealEachTime) {
  SettingPopup& s = OpenSettings();
  driver->Press(Main("ButtonCredits"));
  driver->Step();
  auto& credit = Popup<CreditPopup>(PopupType::CREDIT_POPUP);
  EXPECT_EQ(BackgroundPopup::TopPopup(), &credit);
  EXPECT_TRUE(s.IsOpen());

  lb::RectTransform& logo = lb::RectOf(credit.rImageLogo->Owner());
  driver->StepSeconds(1.2f);  // 0.5 s wait, 0.6 s fade in
  EXPECT_FLOAT_EQ(credit.rImageLogo->color.a, 1);
  // The reveal runs in sequence: at 1.2 s the logo is full and the first maker still hidden, at
  // 2.2 s the logo has moved up to its place and the text is full, and at 3.2 s all the makers
  // are.
  EXPECT_EQ(credit.canvasMaker[0]->alpha, 0);
  driver->StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(logo.AnchoredPosition().y, CreditPopup::kLogoY);
  EXPECT_FLOAT_EQ(credit.tmeshCredits->color.a, 1);
  driver->StepSeconds(1.0f);
  for (auto& maker : credit.canvasMaker) EXPECT_FLOAT_EQ(maker->alpha, 1);

  // Closed, the settings popup is on top again; reopened mid-way, it starts over.
  credit.TurnoffPopup();
  driver->StepSeconds(0.7f);
  EXPECT_EQ(BackgroundPopup::TopPopup(), &s);
  BackgroundPopup::Instance()->ShowPopup(PopupType::CREDIT_POPUP);
  // Stops the second showing while the logo is already visible, so that there is something to
  // reset.
  driver->StepSeconds(1.2f);
  credit.TurnoffPopup();
  driver->StepSeconds(0.7f);
  // Checked before the popup is shown again: closing it is enough to put the logo back, and
  // nothing depends on the next opening.
  EXPECT_EQ(credit.rImageLogo->color.a, 0);
  EXPECT_EQ(logo.AnchoredPosition(), lb::Vec2(0, 0));
  BackgroundPopup::Instance()->ShowPopup(PopupType::CREDIT_POPUP);
  // Still inside the opening 0.5 s wait, so any alpha above 0 here would be left over from the
  // interrupted run.
  driver->StepSeconds(0.4f);
  EXPECT_EQ(credit.rImageLogo->color.a, 0);
  EXPECT_EQ(credit.tmeshCredits->color.a, 0);
}

// Starting from buttons 0, 1, 2 in the left, middle and right slots, pressing Lang2 gives 1, 2, 0:
// the pressed button moves to the middle and the one pushed off the left edge wraps round to the
// right.
struct TurnDirection {
  const char* pressed;  // the language button pressed
  int toLeft, toMid, toRight;  // which button ends in each slot
};

TEST_F(SettingsPopupsTest, OneTapOnASideLanguageTurnsTheCarouselOneSlot) {
  for (TurnDirection c : {TurnDirection{"Lang2", 1, 2, 0}, TurnDirection{"Lang0", 2, 0, 1}}) {
    SCOPED_TRACE(c.pressed);
    Restart();
    SettingPopup& s = OpenSettings();
    EXPECT_EQ(s.langLabels[1]->text, "VI") << "the carousel starts on the current language";
    // Errors logged up to this point are not counted; the turn itself must add none.
    size_t settled = driver->LogLines(lb::LogLevel::Error).size();
    driver->Press(Main(std::string("Languages/") + c.pressed));
    driver->StepSeconds(0.5f);
    const int expected[3] = {c.toLeft, c.toMid, c.toRight};
    for (int slot = 0; slot < 3; ++slot) {
      int b = expected[slot];
      // The cast needs POSITION_BTT to number the slots 0, 1, 2 from left to right, in the same
      // order as s.pos.
      EXPECT_EQ(s.langBtts[b]->pos, static_cast<POSITION_BTT>(slot)) << "button " << b;
      EXPECT_FLOAT_EQ(s.langRects[b]->AnchoredPosition().x, s.pos[slot]->AnchoredPosition().x) << "button " << b;
      EXPECT_FLOAT_EQ(s.langRects[b]->Owner().LocalScale().x, slot == 1 ? 1.0f : SettingPopup::kSideScale);
    }
    EXPECT_EQ(driver->LogLines(lb::LogLevel::Error).size(), settled);
  }
}

}  // namespace
