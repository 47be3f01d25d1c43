#pragma once
// The developer panel's way back to a fresh game: every save file and every
// preference deleted, the event buses cleared, the main scene reloaded.
//
// The old scene runs on until the reload switches scenes, and its last
// frames may still write (a kill saves the achievements, a wave the level
// record, a pending progress save runs on the next frame). So the panel
// only asks for the reset and reloads; the main scene's builder finishes it
// once the old scene is gone and before anything of the new one reads a
// record or a preference.
namespace SavedGameReset {

// Asks for the reset, clears the buses and reloads the active scene.
void Request();
bool IsRequested();
// Wipes when a reset was asked for; nothing otherwise.
void FinishIfRequested();

// The wipe: the files of every kind of record and a prestige still under
// way, every preference (flushed), the buses, and the records and run flags
// held in memory, so the next scene reads a new game from the disk.
void Wipe();

}  // namespace SavedGameReset
