#pragma once
// Everything the game keeps for as long as it runs: the loaded save records,
// the run's flags, the preference store, the event buses' listeners and the
// state that screens share across reloads of the main scene. One session
// belongs to one engine: a new engine starts a new game with nothing carried
// over, and destroying the engine ends it. The names the code reads
// (RuntimeStorage::persistantHeroData(), StaticVariable::startStage(), ...)
// are accessors into the current engine's session.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/type_slot.h"
#include "engine/storage/prefs.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/game_event.h"
#include "game/core/events/listener_list.h"
#include "game/core/storage/runtime_storage.h"

class GameSession : public lb::EngineService {
 public:
  explicit GameSession(lb::Engine&) {}
  ~GameSession() override;
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // The session of the running engine, made on its first use. Throws
  // std::logic_error when no engine runs.
  static GameSession& Current();

  // The save records, by the names RuntimeStorage gives them. The level
  // record is absent until it is first read.
  struct Records {
    PersistentInventoryData persistantInventoryData;
    std::unique_ptr<PersistantLevelData> persistantLevelData;
    PersistantHeroData persistantHeroData;
    PersistantHeroCardData persistantHeroCardData;
    PersistantArtifactData persistantArtifactData;
    PrestigeCoinData persistantCoinPrestigeData;
    PersistentUserQuestDataRuntime dailyQuestRuntime;
    PersistantOtherData persistantOtherData;
    MileStoneRuntime mileStoneRuntime;
    MileStoneRegister mileStoneRegister;
    // The records' file paths, worked out on first use (they hang on the
    // device id and the data folder).
    std::optional<std::array<std::string, RuntimeStorage::kTypeCount>> paths;
  } records;

  // StaticVariable's run state.
  struct Flags {
    bool isSceneAvailble = false;
    bool isBoxSelected = false;
    bool isAgeDone = false;
    int startStage = 0;
    int prestigeCount = 0;
    UpgradeMode UpgradeTime = UpgradeMode::ONE_TIME;
  } flags;

  // GamePrefs: the store, opened lazily, and the folder it lives in.
  struct Prefs {
    std::unique_ptr<lb::Preferences> store;
    std::filesystem::path folder;  // empty: the data folder
  } prefs;

  // The parameterless event bus, and each payload bus by its payload type.
  std::map<GameEvent, std::shared_ptr<ListenerList<>>> events;
  std::map<std::type_index, std::shared_ptr<void>> payloadEvents;

  FormulaSources::Readers formulaReaders;

  // The balance formulas' price caches.
  std::unordered_map<int, BigNumber> costLevelUpHeroDict;
  std::map<std::pair<int, int>, BigNumber> costLevelUpWeaponDict;

  // State owned by a subsystem above this layer, one object per type, made
  // on first use and destroyed with the session (the last made first).
  template <class T>
  T& Get() {
    const size_t slot = parts_.SlotOf<T>();
    if (Holder* held = parts_.Find(slot)) return static_cast<Held<T>&>(*held).value;
    return static_cast<Held<T>&>(parts_.Add(slot, std::make_unique<Held<T>>())).value;
  }

 private:
  struct Holder {
    virtual ~Holder() = default;
  };
  template <class T>
  struct Held final : Holder {
    T value{};
  };
  lb::TypeSlotTable<Holder> parts_;
};
