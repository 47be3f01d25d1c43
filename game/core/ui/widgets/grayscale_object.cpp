/*
 * Collects the pictures and labels on and below its owner once, at creation, and then switches
 * them all between two looks. Children added afterwards are not affected.
 */
#include "game/core/ui/widgets/grayscale_object.h"

#include "engine/core/scene_object.h"

void GrayscaleObject::OnCreate() {
  img = GetComponent<lb::Graphic>();
  imgChilds.clear();
  texts.clear();
  // Labels keep their own drawing: they are told apart by colour only.
  for (lb::Graphic* g : Owner().GetComponentsInChildren<lb::Graphic>(true))
    if (!dynamic_cast<lb::Text*>(g)) imgChilds.emplace_back(g);
  for (lb::Text* t : Owner().GetComponentsInChildren<lb::Text>(true)) texts.emplace_back(t);
}

void GrayscaleObject::GrayscaleMode() {
  if (lb::Graphic* g = img.TryGet()) g->material = grayscaleMat;
  for (auto& g : imgChilds)
    if (lb::Graphic* p = g.TryGet()) p->material = grayscaleMat;
  for (auto& t : texts)
    if (lb::Text* p = t.TryGet()) p->color = lockColor;
}

void GrayscaleObject::DefaultMode() {
  // Null is written, not the material from before the lock, and labels take defaultColor whatever
  // they wore earlier.
  if (lb::Graphic* g = img.TryGet()) g->material = nullptr;
  for (auto& g : imgChilds)
    if (lb::Graphic* p = g.TryGet()) p->material = nullptr;
  for (auto& t : texts)
    if (lb::Text* p = t.TryGet()) p->color = defaultColor;
}
