#pragma once
// The sources of the quest button's red dot (daily quests, achievements,
// milestones). Kept apart so the quest window and its managers can name them
// without the menu bar.
enum class RedDotNotiType : int { QUEST = 0, ARCHIMENT = 1, MILESTONE = 2 };
