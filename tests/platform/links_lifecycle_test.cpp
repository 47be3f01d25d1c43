/*
 * Checks which mailto links reach the launcher and in what form, and how AppLifecycle passes state
 * changes and requests on. Links keeps its launcher and its record in static state, so the test
 * that uses them clears the record first and removes its launcher afterwards. AppLifecycle is a
 * service of the fixture's engine and calls its listeners inside the Notify call, without a frame
 * being run.
 */
#include <gtest/gtest.h>

#include "engine/platform/lifecycle.h"
#include "engine/platform/links.h"
#include "platform_fixture.h"

namespace lb {
namespace {

using test::PlatformTest;

TEST(MailtoLinks, OnlyValidMailtoLinksPassAndAreEncoded) {
  // A complete escape such as %21 is kept, while the lone % after 100 becomes %25. Encoding
  // applies to the part after the question mark: a space there turns into %20, but a space in the
  // address refuses the link, and so does a line break in the subject.
  struct Case {
    const char* link;
    const char* handed;  // nullptr: refused
  } cases[] = {
      {"mailto:support@lanternbrawl.example?subject=Customer Support&body=",
       "mailto:support@lanternbrawl.example?subject=Customer%20Support&body="},
      {"MAILTO:a.b+c@x-y.example", "mailto:a.b+c@x-y.example"},
      {"mailto:a@x.example,b@y.example?subject=Hi%21", "mailto:a@x.example,b@y.example?subject=Hi%21"},
      {"mailto:a@x.example?subject=\"quote\" <tag> 100%", "mailto:a@x.example?subject=%22quote%22%20%3Ctag%3E%20100%25"},
      {"mailto:a@x.example?subject=caf\xc3\xa9", "mailto:a@x.example?subject=caf%C3%A9"},
      {"https://example.com", nullptr},
      {"file:///etc/passwd", nullptr},
      {"mailto:", nullptr},
      {"mailto:?subject=x", nullptr},
      {"mailto:no-at-sign", nullptr},
      {"mailto:a@b@c.example", nullptr},
      {"mailto:a b@x.example", nullptr},
      {"mailto:a@x..example", nullptr},
      {"mailto:a@x.example;rm -rf /", nullptr},
      {"mailto:a@x.example?subject=x\nBcc: evil@x.example", nullptr},
      {"mailto:a@x.example?=value", nullptr},
      {" mailto:a@x.example", nullptr},
  };
  for (const Case& c : cases) {
    std::optional<std::string> got = CheckMailtoLink(c.link);
    if (c.handed) {
      // Must stop the test here, since the next line reads the optional's value.
      ASSERT_TRUE(got) << c.link;
      EXPECT_EQ(*got, c.handed) << c.link;
    } else {
      EXPECT_FALSE(got) << c.link << " -> " << got.value_or("");
    }
  }
  // Every character is allowed, so the length of 2027 alone causes the refusal.
  EXPECT_FALSE(CheckMailtoLink("mailto:a@x.example?subject=" + std::string(2000, 'x')));
}

TEST(MailtoLinks, OpenRecordsAndHandsTheCheckedLinkToTheLauncher) {
  Links::ClearOpened();
  std::vector<std::string> launched;
  Links::SetLauncher([&](const std::string& l) {
    launched.push_back(l);
    return l.find("fail") == std::string::npos;
  });
  EXPECT_TRUE(Links::Open("mailto:help@x.example?subject=Customer Support"));
  EXPECT_FALSE(Links::Open("http://x.example"));
  EXPECT_FALSE(Links::Open("mailto:fail@x.example"));
  // The launcher refers to the local vector, so it is removed before that goes out of scope.
  Links::SetLauncher(nullptr);
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_EQ(launched[0], "mailto:help@x.example?subject=Customer%20Support");
  // A link whose launch failed is still recorded; the refused http link is neither launched nor
  // recorded.
  EXPECT_EQ(Links::Opened(), launched);
  EXPECT_TRUE(Links::Open("mailto:help@x.example"));  // recorded only
  EXPECT_EQ(Links::Opened().size(), 3u);
}

TEST_F(PlatformTest, LifecycleListenersHearChangesOnly) {
  AppLifecycle& app = engine.Service<AppLifecycle>();
  std::vector<std::string> heard;
  // Declared before the first listener, whose lambda reads it by reference; the id is filled in
  // below, before any notification.
  AppLifecycle::ListenerId second = 0;
  AppLifecycle::ListenerId first = app.AddPauseListener([&](bool p) {
    heard.push_back(std::string("a") + (p ? "1" : "0"));
    app.RemoveListener(second);  // removed before its turn: not called
  });
  second = app.AddPauseListener([&](bool p) { heard.push_back("b"); });
  app.AddPauseListener([&](bool p) { throw std::runtime_error("boom"); });
  app.AddFocusListener([&](bool f) { heard.push_back(std::string("f") + (f ? "1" : "0")); });
  app.AddQuitListener([&] { heard.push_back("q"); });
  app.NotifyPause(true);
  // Repeats the current state, so no listener runs and "a1" is heard once.
  app.NotifyPause(true);
  app.NotifyFocus(false);
  app.RemoveListener(first);
  // The two recording pause listeners are gone by now. The throwing one is still called, and its
  // exception ends in the log instead of reaching the caller.
  app.NotifyPause(false);
  app.NotifyQuit();
  app.NotifyQuit();  // the close button and the loop's end both report it
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "f0", "q"}));
  EXPECT_FALSE(app.IsPaused());
  EXPECT_TRUE(Log::Contains("boom"));
}

TEST_F(PlatformTest, RequestsAndScreenSettingsAreRecordedAndHandedOn) {
  AppLifecycle& app = engine.Service<AppLifecycle>();
  app.RequestBackground();
  EXPECT_EQ(app.BackgroundRequests(), 1);
  std::vector<AppRequest> carried;
  // The handler gets requests made from now on; the earlier one is counted but not replayed.
  app.SetRequestHandler([&](AppRequest r) { carried.push_back(r); });
  app.RequestQuit();
  app.RequestBackground();
  EXPECT_EQ(app.QuitRequests(), 1);
  EXPECT_EQ(app.BackgroundRequests(), 2);
  EXPECT_EQ(carried, (std::vector<AppRequest>{AppRequest::Quit, AppRequest::Background}));

  app.SetTargetFrameRate(30);
  EXPECT_EQ(engine.targetFrameRate, 30);
  bool applied = false;
  app.SetScreenSleepHandler([&](bool never) { applied = never; });
  app.SetScreenNeverSleeps(true);
  EXPECT_TRUE(app.ScreenNeverSleeps());
  EXPECT_TRUE(applied);
}

}  // namespace
}  // namespace lb
