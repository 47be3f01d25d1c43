/*
 * Fills one chest card with a reward, then plays its entry by growing the card and fading in its
 * content.
 */
#include "game/store/chest/card_chest_detail.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tween.h"

void CardChestDetail::SetUI(const std::string& name, const std::string& des, int type, const std::string& ttureIcon,
                            const std::string& number) {
  itemType = type;
  if (lb::RawImage* i = icon.TryGet()) i->texture = ttureIcon;
  lb::Text* n = tmeshName.TryGet();
  lb::Text* d = tmeshDescription.TryGet();
  // For type 0 the amount takes the description's place and `des` is not shown. Other types append
  // it to the name: "Bow" with "3" reads "Bow x3".
  if (type == 0) {
    if (n) n->text = name;
    if (d) d->text = number;
  } else {
    if (n) n->text = name + " x" + number;
    if (d) d->text = des;
  }
  if (lb::Image* bg = bgItem.TryGet()) {
    if (type == 0) {
      bg->SetEnabled(false);
    } else {
      if (type == 1) bg->sprite = ttureBackground[0];
      if (type == 2) bg->sprite = ttureBackground[1];
      bg->SetEnabled(true);
    }
  }
  // The handle is captured instead of the card, so a card destroyed mid-tween leaves nothing to
  // fade.
  lb::Ref<lb::CanvasGroup> content = cgroupContent;
  lb::UiTween::SizeDelta(&lb::RectOf(Owner()), kSize, kGrowTime).OnComplete([content] {
    if (lb::CanvasGroup* g = content.TryGet()) lb::UiTween::Fade(g, 1, kFadeTime);
  });
}
