/*
 * Binds closures into the authored tutorial data that decide when a sequence starts, what is
 * skipped and what the game does around a step. LoadException stores the runner's hooks and sets
 * the actions, LoadRequired sets the start conditions, and LoadPass sets the skips. The runner
 * evaluates them later, so they read the links at that moment and not at binding time. Two event
 * listeners work beside them: the first tap of head 0 and the stage-179 box. Gifts, the box and
 * head 8's quest target are recorded in player prefs, so a restart does not repeat or change them.
 */
#include "game/goals/tutorial/tutorial_conditions.h"

#include "engine/core/scene_object.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"

namespace {

// The conditions outlive nothing: a callback left in the data after the
// component is gone answers false and does nothing.
template <class F>
TutorialPredicate When(TutorialConditions* owner, F f) {
  // The closure holds a Ref instead of the bare pointer and resolves it at each call, because the
  // data that stores the closure can outlive this component.
  lb::Ref<TutorialConditions> self(owner);
  return [self, f] {
    TutorialConditions* c = self.TryGet();
    return c != nullptr && f(*c);
  };
}

template <class F>
TutorialAction Then(TutorialConditions* owner, F f) {
  // The same guard as in When, for actions: there is no answer to give, so a vanished owner simply
  // means nothing runs.
  lb::Ref<TutorialConditions> self(owner);
  return [self, f] {
    if (TutorialConditions* c = self.TryGet()) f(*c);
  };
}

// For quests that must not be skipped: a pass that is false sends the quest to the panel.
bool Never() { return false; }

}  // namespace

// ---- The recurring actions ------------------------------------------------------

void TutorialConditions::CloseAllUnless(TabType keep) {
  // Popups are closed even when the wanted panel stays open. With no panel open, OpenPanel answers
  // NULL_, which differs from a real tab, so the turn-off still runs.
  if (links.OpenPanel() != keep) TutorialConditionLinks::Run(links.turnOffTabsAndPopups);
  TutorialConditionLinks::Run(links.closeAllPopup);
}

void TutorialConditions::CloseAllButHeroTab() {
  // The panel is settled first, since the scroll reset only acts while the hero tab is the open
  // one.
  CloseAllUnless(TabType::HERO_TAB);
  ResetHeroListScroll();
}

void TutorialConditions::CloseAll() {
  // Here an absent panel skips the turn-off, and only the popups are closed.
  if (links.OpenPanel() != TabType::NULL_) TutorialConditionLinks::Run(links.turnOffTabsAndPopups);
  TutorialConditionLinks::Run(links.closeAllPopup);
}

void TutorialConditions::ResetHeroListScroll() {
  // Nothing is scrolled while another tab is open, while the panel is still sliding or when the
  // list is already at its top. A call made too early is therefore lost, which is why the expand
  // steps of heads 1 and 3 ask again.
  if (links.OpenPanel() != TabType::HERO_TAB || links.PanelSliding() || !links.HeroListOffTop()) return;
  TutorialConditionLinks::Run(links.resetHeroListScroll);
}

// ---- Head 0: the battlefield tap ------------------------------------------------

void TutorialConditions::ListenFirstTap() {
  // The bar below swallows touches so that the first tap can only land on
  // the battlefield.
  if (runner_.setMask) runner_.setMask(false, true);
  // The step has no pressed target to end it; this subscription does, through OnFirstTap. It lives
  // in a member so that it lasts until the tap or until OnDestroy.
  tapListener_ = EventManager::AddListener(GameEvent::TAP_TAP, {this, &TutorialConditions::OnFirstTap});
}

void TutorialConditions::OnFirstTap() {
  // Unsubscribed before the step is finished: a second tap would otherwise reach finishStep again
  // and end a later step the player has not answered.
  tapListener_.Reset();
  if (runner_.finishStep) runner_.finishStep();
}

// ---- Head 10: the shop and the slot machine -------------------------------------

void TutorialConditions::GiveFreeEnergyOnce() {
  // The stored flag makes the gift a one-time one, even if the sequence is shown again after a
  // restart.
  if (StaticVariable::GetPlayerPref(kSpinFreeTutorial) != 0) return;
  if (links.addFreeEnergy) links.addFreeEnergy(kFreeEnergy);
  StaticVariable::SavePlayerPref(kSpinFreeTutorial, 1);
}

// The chest lesson points at the open button of an owned common chest: the
// stage-175 quest gives one, but the shop's red dot may have had it opened
// before the lesson comes. Without one the button offers a video, and with no
// video (or today's free chests used) nothing opens: the item lesson after it
// would then wait for good under the mask for an item that never came.
void TutorialConditions::GiveFreeChestOnce() {
  if (StaticVariable::GetPlayerPref(kChestFreeTutorial) != 0) return;
  // A player who already owns a common chest gets no extra one, yet the flag below is stored in
  // both cases. The lesson thus checks the stock once and never gives a second chest later, even
  // if the first has been used since.
  if (TutorialConditionLinks::Read(links.commonChestsOwned) == 0) TutorialConditionLinks::Run(links.giveCommonChest);
  StaticVariable::SavePlayerPref(kChestFreeTutorial, 1);
}

// Publishes the slot machine's play control for the pointer and brings the overlay above that
// canvas. While the control cannot be resolved the published reference is emptied, so an old
// object is not left there.
void TutorialConditions::PointAtSlotPlay() {
  lb::SceneObject* play = links.slotPlayControl ? links.slotPlayControl() : nullptr;
  if (lb::Ref<StaticVariable> statics = StaticVariable::Instance())
    statics->btnSpinPlay = play ? lb::Ref<lb::SceneObject>(play) : lb::Ref<lb::SceneObject>();
  // Drawn after the slot machine's canvas, so the hand and the mask show
  // above it; the press on the play control moves the overlay back.
  if (lb::SceneObject* parent = links.slotCanvasParent ? links.slotCanvasParent() : nullptr)
    if (runner_.moveOverlayUnder) runner_.moveOverlayUnder(parent);
  TutorialConditionLinks::Run(links.offerStarterPack);
}

// ---- Binding --------------------------------------------------------------------

void TutorialConditions::LoadException(TutorialSO& data, const TutorialRunnerHooks& runner) {
  // Stored before anything is bound, because the actions below reach the runner through this
  // member when they run. The numbers in the calls are head, sequence and step; an exception runs
  // when the step comes up, a callback when its target is pressed.
  runner_ = runner;
  // Makes an action from a flag. The expand steps use it in pairs: true as the step comes up, so
  // that the button can be pressed, and false once it has been pressed.
  auto expand = [](bool pressable) {
    return [pressable](TutorialConditions& c) {
      if (c.links.setExpandPressable) c.links.setExpandPressable(pressable);
    };
  };
  // The button is opened first and the list then goes back to its top. By this step the hero tab
  // opened in the step before may have finished sliding, so the reset that was refused earlier can
  // work now.
  auto expandThenScroll = [](TutorialConditions& c) {
    if (c.links.setExpandPressable) c.links.setExpandPressable(true);
    c.ResetHeroListScroll();
  };
  auto closeAllButHeroTab = [](TutorialConditions& c) { c.CloseAllButHeroTab(); };
  auto closePopups = [](TutorialConditions& c) { TutorialConditionLinks::Run(c.links.closeAllPopup); };

  // Head 0.
  data.SetException(0, 0, 0, Then(this, [](TutorialConditions& c) { c.ListenFirstTap(); }));

  // Head 1: the first hire.
  data.SetException(1, 1, 0, Then(this, [](TutorialConditions& c) {
                      c.CloseAllButHeroTab();
                      TutorialConditionLinks::Run(c.links.showButtonBuyHero);
                      // Remembers that the hire button has been brought out, so the fact survives
                      // a restart.
                      StaticVariable::SavePlayerPref(kActiveButtonHero, 1);
                    }));
  data.SetException(1, 1, 1, Then(this, expandThenScroll));
  data.SetCallBack(1, 1, 1, Then(this, expand(false)));

  // Head 3: the dragon's level, the first skill, the next hero, the gold bag.
  data.SetException(3, 0, 0, Then(this, [](TutorialConditions& c) {
                      c.CloseAllButHeroTab();
                      // The boss must not run out while the player reads.
                      if (c.links.setBossCountdown) c.links.setBossCountdown(false);
                    }));
  // Resumes what step 0 paused: the countdown stands still across both steps and runs again when
  // the target of step 1 is pressed. The pause happens even when step 0 is skipped because the
  // hero tab is open, since the runner also runs the action of a skipped step.
  data.SetCallBack(3, 0, 1, Then(this, [](TutorialConditions& c) {
                     if (c.links.setBossCountdown) c.links.setBossCountdown(true);
                   }));
  data.SetException(3, 1, 0, Then(this, [](TutorialConditions& c) {
                      // Uses the link that closes panels and leaves popups, so the popups need the
                      // separate call after it. The skill is made ready last, when nothing covers
                      // the battlefield any more.
                      if (c.links.OpenPanel() != TabType::NULL_) TutorialConditionLinks::Run(c.links.turnOffTabs);
                      TutorialConditionLinks::Run(c.links.closeAllPopup);
                      TutorialConditionLinks::Run(c.links.readyArcherSkill);
                    }));
  data.SetException(3, 4, 0, Then(this, closeAllButHeroTab));
  data.SetException(3, 4, 1, Then(this, expandThenScroll));
  data.SetCallBack(3, 4, 1, Then(this, expand(false)));
  data.SetException(3, 6, 0, Then(this, [](TutorialConditions& c) { c.CloseAll(); }));

  // Head 5: the side panel.
  data.SetException(5, 0, 0, Then(this, [](TutorialConditions& c) {
                      c.CloseAll();
                      // Both parts of the mask swallow touches here, the opposite of head 0, where
                      // the battlefield is left open.
                      if (c.runner_.setMask) c.runner_.setMask(true, true);
                    }));

  // Head 6: the milestones.
  data.SetException(6, 0, 0, Then(this, [](TutorialConditions& c) { c.CloseAllUnless(TabType::QUEST_TAB); }));

  // Head 9: the skill tree.
  data.SetException(9, 0, 0, Then(this, [](TutorialConditions& c) {
                      // No panel is spared and none is looked for: the turn-off runs even if
                      // nothing is open.
                      TutorialConditionLinks::Run(c.links.turnOffTabsAndPopups);
                      TutorialConditionLinks::Run(c.links.closeAllPopup);
                    }));
  data.SetException(9, 0, 1, Then(this, expand(true)));
  data.SetCallBack(9, 0, 1, Then(this, expand(false)));

  // Head 10: the shop, the slot machine, the hero detail's items.
  data.SetException(10, 0, 0, Then(this, [](TutorialConditions& c) {
                      c.CloseAllUnless(TabType::SHOP_TAB);
                      // The effect-camera scene is requested at step 0 because the slot machine's
                      // play control lives in it and stays null until it is loaded. Step 4 of this
                      // sequence points at that control.
                      TutorialConditionLinks::Run(c.links.loadEffectCamQuietly);
                      c.GiveFreeEnergyOnce();
                      TutorialConditionLinks::Run(c.links.showShotcutSpin);
                      TutorialConditionLinks::Run(c.links.setKeyChestShotcut);
                    }));
  data.SetException(10, 0, 4, Then(this, [](TutorialConditions& c) { c.PointAtSlotPlay(); }));
  data.SetException(10, 5, 0, Then(this, closeAllButHeroTab));
  data.SetException(10, 5, 1, Then(this, expand(true)));
  data.SetCallBack(10, 5, 1, Then(this, expand(false)));

  // Head 11: the chest's item.
  data.SetException(11, 0, 0, Then(this, [](TutorialConditions& c) {
                      TutorialConditionLinks::Run(c.links.closeAllPopup);
                      // The fixed item is armed before a chest may be given, so it is in place by
                      // the time the player can open one.
                      TutorialConditionLinks::Run(c.links.armTutorialChestItem);
                      c.GiveFreeChestOnce();
                    }));
  data.SetException(11, 0, 2, [] {});

  // Heads 12 and 13.
  data.SetException(12, 0, 0, Then(this, closePopups));
  data.SetException(13, 0, 0, Then(this, closePopups));
}

// Sets what must hold before a sequence may start. ShowFollow asks at once and then every 0.1 s
// until the answer is true, so a predicate here can run many times and should be cheap. A sequence
// without an entry does not wait for anything of this kind.
void TutorialConditions::LoadRequired(TutorialSO& data) {
  auto playing = When(this, [](TutorialConditions& c) { return TutorialConditionLinks::Ask(c.links.playing); });
  // The comparison includes equality: with a cost of 50, the sequence starts at 50 gold. If the
  // gold or the price is unbound the answer is false and the sequence keeps waiting.
  data.SetRequired(3, 0, When(this, [](TutorialConditions& c) { return c.links.GoldAtLeast(c.links.weaponLevelUpCost); }));
  data.SetRequired(3, 1, When(this, [](TutorialConditions& c) { return !TutorialConditionLinks::Ask(c.links.archerDead); }));
  data.SetRequired(3, 4, When(this, [](TutorialConditions& c) { return c.links.GoldAtLeast(c.links.nextHeroCost); }));
  // Holds at once: its work is to bring the side panel out the first time.
  data.SetRequired(5, 0, When(this, [](TutorialConditions& c) {
                     TutorialConditionLinks::Run(c.links.showSidePanelFirstTime);
                     return true;
                   }));
  data.SetRequired(10, 0, playing);
  data.SetRequired(11, 0, playing);
  data.SetRequired(11, 1, playing);
  data.SetRequired(12, 0, playing);
  data.SetRequired(13, 0, playing);
}

// Sets what counts as already done. A pass condition with three numbers skips one step, with two
// numbers a whole sequence, and a pass quest completes the quest of that index without the player.
// A sequence or quest is asked when its index is loaded, a step when its turn comes.
void TutorialConditions::LoadPass(TutorialSO& data) {
  auto panelIs = [this](TabType t) {
    return When(this, [t](TutorialConditions& c) { return c.links.OpenPanel() == t; });
  };
  auto fullscreen = When(this, [](TutorialConditions& c) { return c.links.PanelsFullscreen(); });
  // The comparison is strict: stageAbove(10) is false on stage 10 and true from stage 11 on.
  auto stageAbove = [this](int s) {
    return When(this, [s](TutorialConditions& c) { return TutorialConditionLinks::Read(c.links.stage) > s; });
  };
  auto moreThanOneHero =
      When(this, [](TutorialConditions& c) { return TutorialConditionLinks::Read(c.links.heroesOnField) > 1; });
  auto itemTab = When(this, [](TutorialConditions& c) { return TutorialConditionLinks::Ask(c.links.heroDetailOnItemTab); });
  // Raises the register's target when the dragon is already past it; the
  // quest itself is always given.
  auto raiseDragonTarget = [this, &data](int head, int reg, int above, int target) {
    // The predicate keeps the address of the data, which must therefore stay in place for as long
    // as the predicate can be called.
    TutorialSO* so = &data;
    return When(this, [so, head, reg, above, target](TutorialConditions& c) {
      // With above 11 and target 15, a dragon at level 12 gets the target 15, while one at level
      // 11 keeps the authored target. The runner asks the pass before it hands over the same
      // register, so the panel sees the raised number.
      if (TutorialConditionLinks::Read(c.links.weaponLevel) > above) so->CustomeQuest(head, reg, target);
      return false;
    });
  };

  // Head 1.
  data.SetPassCondition(1, 1, 0, panelIs(TabType::HERO_TAB));
  data.SetPassCondition(1, 1, 1, fullscreen);

  // Head 3.
  data.SetPassCondition(3, 0, When(this, [](TutorialConditions& c) {
                          return TutorialConditionLinks::Read(c.links.weaponLevel) > 1;
                        }));
  data.SetPassCondition(3, 0, 0, panelIs(TabType::HERO_TAB));
  data.SetPassQuest(3, 0, stageAbove(10));
  data.SetPassQuest(3, 3, moreThanOneHero);
  // The second hero satisfies both the lesson of this index and its quest, and also the quest of
  // index 3. A player who hired early passes through these without a stop.
  data.SetPassCondition(3, 4, moreThanOneHero);
  data.SetPassCondition(3, 4, 0, panelIs(TabType::HERO_TAB));
  data.SetPassCondition(3, 4, 1, fullscreen);
  data.SetPassQuest(3, 4, moreThanOneHero);
  // Unlocks the gold bag and never holds, so the step is always shown.
  data.SetPassCondition(3, 6, 0, When(this, [](TutorialConditions& c) {
                          TutorialConditionLinks::Run(c.links.showShotcutGoldBag);
                          return false;
                        }));

  // Head 6.
  data.SetPassCondition(6, 0, When(this, [](TutorialConditions& c) {
                          return TutorialConditionLinks::Ask(c.links.milestoneBought);
                        }));
  data.SetPassCondition(6, 0, 0, panelIs(TabType::QUEST_TAB));
  data.SetPassCondition(6, 0, 1, When(this, [](TutorialConditions& c) {
                          return TutorialConditionLinks::Ask(c.links.questWindowOnMilestones);
                        }));
  // True from archer level 10 on; without an archer the level reads 0 and the quest is given.
  data.SetPassQuest(6, 2, When(this, [](TutorialConditions& c) {
                      return TutorialConditionLinks::Read(c.links.archerLevel) > 9;
                    }));

  // Head 7.
  data.SetPassQuest(7, 0, stageAbove(59));

  // Head 8: register 2 is replaced by the stage quest, so its own pass
  // never decides anything.
  data.SetPassQuest(8, 1, raiseDragonTarget(8, 1, 11, 15));
  data.SetPassQuest(8, 2, TutorialPredicate(&Never));

  // Head 9.
  data.SetPassCondition(9, 0, [] { return StaticVariable::HasPlayerPref(kSkillPoint); });
  // Same rule as in head 8 with other numbers: from dragon level 15 on the target becomes 18.
  data.SetPassQuest(9, 3, raiseDragonTarget(9, 3, 14, 18));
  data.SetPassQuest(9, 4, stageAbove(114));

  // Head 10.
  data.SetPassCondition(10, 0, 0, panelIs(TabType::SHOP_TAB));
  data.SetPassCondition(10, 0, 1, When(this, [](TutorialConditions& c) {
                          return TutorialConditionLinks::Ask(c.links.shopOnPack);
                        }));
  data.SetPassCondition(10, 5, 0, panelIs(TabType::HERO_TAB));
  data.SetPassCondition(10, 5, 1, fullscreen);
  data.SetPassCondition(10, 5, 3, itemTab);
  data.SetPassQuest(10, 5, stageAbove(149));
  data.SetPassQuest(10, 8, stageAbove(165));

  // Head 11.
  data.SetPassCondition(11, 0, 0, panelIs(TabType::SHOP_TAB));
  data.SetPassCondition(11, 0, 1, When(this, [](TutorialConditions& c) {
                          return TutorialConditionLinks::Ask(c.links.shopOnSimple);
                        }));
  // An item equipped at any earlier time, also outside the tutorial, drops this lesson.
  data.SetPassCondition(11, 1, [] { return StaticVariable::HasPlayerPref(kFirstEquipItem); });
  data.SetPassCondition(11, 1, 2, itemTab);

  // Head 12.
  data.SetPassCondition(12, 0, [] { return StaticVariable::GetPlayerPref(StaticVariable::PRESTIGE_COUNT) > 0; });
  data.SetPassCondition(12, 0, 0, panelIs(TabType::MERCHANT_TAB));

  // Head 13.
  data.SetPassCondition(13, 0, When(this, [](TutorialConditions& c) {
                          return TutorialConditionLinks::Read(c.links.artifactsOwned) > 0;
                        }));
}

void TutorialConditions::Bind(TutorialSO& data, const TutorialRunnerHooks& runner) {
  // This pass goes first because it stores the runner's hooks, which LoadFlyBox and the bound
  // actions use later.
  LoadException(data, runner);
  LoadRequired(data);
  LoadPass(data);
  flyBoxListener_ = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &TutorialConditions::LoadFlyBox});
}

// ---- The stage-179 box, head 8's stage quest ----------------------------------

void TutorialConditions::LoadFlyBox() {
  // An exact match, so any other stage leaves the listener waiting.
  if (TutorialConditionLinks::Read(links.stage) != kFlyBoxStage) return;
  if (StaticVariable::HasPlayerPref(StaticVariable::FREE_FLYBOX)) return;
  // Listening ends before the box is forced, so a further stage event cannot force it twice. The
  // runner's flag is raised before the force as well, so it is already set while the box appears.
  flyBoxListener_.Reset();
  if (runner_.setFlyBoxForTutorial) runner_.setFlyBoxForTutorial(true);
  TutorialConditionLinks::Run(links.forceFlyBox);
  StaticVariable::SavePlayerPref(StaticVariable::FREE_FLYBOX, 1);
}

// Builds the quest for head 8, index 2 only; for any other position it answers false and leaves
// both outputs untouched. The chosen stage is stored at the first call, so a restart at a higher
// stage shows the same goal instead of moving it.
bool TutorialConditions::ReplaceQuest(int head, int index, StarterMilestoneRegister& reg, std::string& description) {
  if (head != 8 || index != 2) return false;
  int n = 0;
  if (StaticVariable::HasPlayerPref(kTargetQuest82)) {
    n = StaticVariable::GetPlayerPref(kTargetQuest82);
  } else {
    const int stage = TutorialConditionLinks::Read(links.stage);
    // Stage 79 gives 80, stage 80 gives 85 and stage 86 gives 91. Below 80 the goal is fixed; from
    // there it lies five stages ahead.
    n = stage < 80 ? 80 : stage + 5;
    StaticVariable::SavePlayerPref(kTargetQuest82, n);
  }
  // Starts from a default register, so nothing of the authored one that came in through the
  // parameter remains.
  reg = StarterMilestoneRegister{};
  reg.starterMilestoneID = StarterMilestoneID::PASS_STAGE;
  // The target is one above the stage named in the text: for 85 the player reads "Pass stage 85"
  // and the register holds 86.
  reg.target = n + 1;
  reg.rewardType = 0;
  reg.rewardValue = 0;
  reg.multiplyReward = 2;
  // The runner asks this pass right after the replacement; a true answer would complete the quest
  // without showing it.
  reg.pass = TutorialPredicate(&Never);
  description = "Pass stage " + std::to_string(n) + " to get free AUTO TAP!";
  return true;
}

void TutorialConditions::EventAfterCompleteMileStone(int head, int index) {
  // The runner calls this before it advances, so the index is still that of the finished quest. It
  // can come again for the same quest after a restart, so what is run here must bear repetition.
  if (head == 8 && index == 2) TutorialConditionLinks::Run(links.showShotcutAutoTap);
}

TutorialConditionHooks TutorialConditions::Hooks() {
  // The hooks are kept by the runner's links and may outlive this component, so they resolve it at
  // each call. Once it is gone, replaceQuest answers false and the runner falls back to the
  // authored register.
  lb::Ref<TutorialConditions> self(this);
  TutorialConditionHooks h;
  h.bind = [self](TutorialSO& data, const TutorialRunnerHooks& runner) {
    if (TutorialConditions* c = self.TryGet()) c->Bind(data, runner);
  };
  h.replaceQuest = [self](int head, int index, StarterMilestoneRegister& reg, std::string& description) {
    TutorialConditions* c = self.TryGet();
    return c != nullptr && c->ReplaceQuest(head, index, reg, description);
  };
  h.afterQuestCompleted = [self](int head, int index) {
    if (TutorialConditions* c = self.TryGet()) c->EventAfterCompleteMileStone(head, index);
  };
  return h;
}

void TutorialConditions::OnDestroy() {
  // Both subscriptions call members on this object, so they are dropped before it goes.
  tapListener_.Reset();
  flyBoxListener_.Reset();
}
