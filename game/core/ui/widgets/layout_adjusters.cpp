/*
 * Holds independent components that act on their own object when it is created, started or shown.
 * The screen adjusters measure once and do not follow a later change of size, while the icon
 * placement runs again at each showing.
 */
#include "game/core/ui/widgets/layout_adjusters.h"

#include "engine/ui/selectable.h"
#include "game/core/balance/default_value.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/routines/wait_for_second_cache.h"

void AntiSpamClick::OnStart() {
  auto* button = GetComponent<lb::Button>();
  if (!button) return;
  // The listener and the delayed call hold a reference, not a pointer, because the button may be
  // gone before the block time ends.
  lb::Ref<lb::Button> ref(button);
  button->onClick.AddListener([ref] {
    lb::Button* b = ref.TryGet();
    if (!b) return;
    b->SetEnabled(false);
    RoutineUtils::PlayRoutine(
        [ref] {
          if (lb::Button* again = ref.TryGet()) again->SetEnabled(true);
        },
        BLOCK_TIME);
  });
}

void AreaSafeTopUI::OnStart() {
  float screen = static_cast<float>(DefaultValue::HEIGHT_SCREEN());
  float safe = links.safeAreaHeightPixels ? links.safeAreaHeightPixels() : screen;
  // With a 2400 px screen and a safe height of 2200 px, the bar moves down by 100 px, converted to
  // canvas units.
  lb::RectOf(*this).SetAnchoredPosition({0, -0.5f * (screen - safe) * DefaultValue::PIXEL_TO_RECT()});
}

void ScaleByAspectRatio::OnCreate() {
  float ratio = static_cast<float>(DefaultValue::HEIGHT_SCREEN()) / static_cast<float>(DefaultValue::WIDTH_SCREEN());
  // The larger limit is tested first, as a ratio above 2 passes both: 2400/1080 = 2.22 takes
  // toScale2, 1920/1080 = 1.78 takes toScale1.
  if (ratio >= SCALE_2)
    Owner().SetLocalScale(toScale2);
  else if (ratio >= SCALE_1)
    Owner().SetLocalScale(toScale1);
}

namespace {
// Characters as a player counts them, not bytes.
int CharacterCount(const std::string& s) {
  // Counts each UTF-8 byte that is not a continuation byte (10xxxxxx), so a two-byte letter counts
  // once.
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void SetPosImgByTextNumber::OnShow() { StartRoutine(PlaceAfterText()); }

lb::Routine SetPosImgByTextNumber::PlaceAfterText() {
  // The text is read after the wait, so a number written shortly after the showing is still
  // counted.
  co_await WaitForSecondCache::GetWFSCache(0.1f);
  int chars = CharacterCount(text->text);
  rect->SetAnchoredPosition({originPos.x + distance * static_cast<float>(chars), originPos.y});
}
