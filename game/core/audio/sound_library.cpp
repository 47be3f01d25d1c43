/*
 * Builds the complete set of clips from a JSON description. LoadFile reads and parses the text,
 * Load walks the "effects" and "music" objects, and ReadClip turns each description into a
 * ClipDesc that is then synthesised into its slot by id. Checking is strict: unknown members,
 * unknown names, values out of range and ids left without a clip all end the load through Fail.
 * After a successful load every slot is therefore filled, and Effect and Music only look clips up.
 */
#include "game/core/audio/sound_library.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/assets/assets.h"

namespace {

// Longest clip we accept: the music loops are the longest by far.
constexpr float kMaxSeconds = 60;
// In Hz. It bounds pitches written as numbers; a note name is converted without passing this
// limit.
constexpr float kMaxPitch = 20000;

// Rejects members outside the allowed set, so a misspelt optional member such as "volum" is
// reported rather than silently replaced by its default.
void OnlyKeys(const lb::DataNode& node, const std::set<std::string>& allowed) {
  if (!node.Value().is_object()) node.Fail("must be an object");
  for (const auto& [key, value] : node.Value().items())
    if (!allowed.count(key)) node[key].Fail("is not a known member");
}

// A string is taken as a note name and anything else as a frequency from 0 to kMaxPitch.
float ReadPitch(const lb::DataNode& node) {
  if (node.Value().is_string()) {
    try {
      return lb::NoteFrequency(node.AsString());
    } catch (const std::invalid_argument&) {
      // Turns the converter's exception into a data problem at this node, so the message points to
      // the field.
      node.Fail("'" + node.AsString() + "' is not a note name (like \"A4\", \"C#5\", \"Eb3\")");
    }
  }
  return node.AsFloat(0, kMaxPitch);
}

lb::Waveform ReadWaveform(const lb::DataNode& node) {
  static constexpr auto kNames = lb::MakeEnumNames<lb::Waveform>({{"sine", lb::Waveform::Sine},
                                                                  {"square", lb::Waveform::Square},
                                                                  {"saw", lb::Waveform::Saw},
                                                                  {"triangle", lb::Waveform::Triangle},
                                                                  {"noise", lb::Waveform::Noise}});
  // Stops the compile if a waveform between Sine and Noise has no name in the table.
  static_assert(kNames.NamesEachOnce(lb::Waveform::Sine, lb::Waveform::Noise));
  return node.AsEnum(kNames);
}

// Reads [pitch, seconds] or [pitch, seconds, volume]. For example, ["-", 0.25] gives pitch 0,
// duration 0.25 and volume 1.
lb::Note ReadNote(const lb::DataNode& node) {
  std::vector<lb::DataNode> parts = node.AsArray(2, 3);
  lb::Note n;
  // The rest mark must be caught before ReadPitch, which would try to read "-" as a note name.
  bool rest = parts[0].Value().is_string() && parts[0].Value().get<std::string>() == "-";
  n.pitch = rest ? 0 : ReadPitch(parts[0]);
  n.duration = parts[1].AsFloat(0.001f, kMaxSeconds);
  n.volume = parts.size() > 2 ? parts[2].AsFloat(0, 1) : 1;
  return n;
}

// Looks a key up in either name table. Nothing is returned after Fail, so this relies on Fail
// leaving by exception.
template <class E, size_t N>
E IndexOf(const lb::DataNode& at, const lb::EnumNames<E, N>& names, const std::string& key) {
  if (std::optional<E> v = names.Parse(key)) return *v;
  at.Fail("unknown name '" + key + "'");
}

}  // namespace

// Calls itself for each layer, so a layer follows the same rules as a whole clip and may have
// layers of its own.
lb::ClipDesc SoundLibrary::ReadClip(const lb::DataNode& node, const std::string& name) {
  OnlyKeys(node, {"waveform", "pitch", "pitchEnd", "duration", "volume", "duty", "envelope", "notes", "layers"});
  lb::ClipDesc d;
  d.name = name;
  if (auto w = node.Optional("waveform")) d.waveform = ReadWaveform(*w);
  d.volume = node.FloatOr("volume", 1, 0, 1);
  d.duty = node.FloatOr("duty", 0.5f, 0.01f, 0.99f);
  if (auto e = node.Optional("envelope")) {
    OnlyKeys(*e, {"attack", "decay", "sustain", "release"});
    d.envelope.attack = e->FloatOr("attack", d.envelope.attack, 0, kMaxSeconds);
    d.envelope.decay = e->FloatOr("decay", d.envelope.decay, 0, kMaxSeconds);
    d.envelope.sustain = e->FloatOr("sustain", d.envelope.sustain, 0, 1);
    d.envelope.release = e->FloatOr("release", d.envelope.release, 0, kMaxSeconds);
  }
  // The sound's source is chosen in order: notes, then a single tone, then layers alone. Notes
  // exclude the tone members, while layers may be added to either.
  if (auto notes = node.Optional("notes")) {
    if (node.Has("pitch") || node.Has("pitchEnd") || node.Has("duration"))
      node.Fail("gives both notes and a single tone (pitch, pitchEnd, duration)");
    for (const lb::DataNode& n : notes->AsArray(1)) d.notes.push_back(ReadNote(n));
  } else if (auto pitch = node.Optional("pitch")) {
    d.pitchStart = ReadPitch(*pitch);
    // Without "pitchEnd" the tone keeps its starting pitch, so there is no slide.
    d.pitchEnd = node.Has("pitchEnd") ? ReadPitch(node["pitchEnd"]) : d.pitchStart;
    d.duration = node.Float("duration", 0.001f, kMaxSeconds);
  } else if (!node.Has("layers")) {
    node.Fail("needs a tone (pitch and duration), notes or layers");
  } else {
    d.volume = 0;  // only its layers sound
    d.duration = 0;
  }
  if (auto layers = node.Optional("layers"))
    for (const lb::DataNode& l : layers->AsArray(1)) d.layers.push_back(ReadClip(l, name));
  // Checked last, when notes and layers are in place: each note may last up to 60 s by itself, so
  // only the total shows whether the clip is too long.
  if (lb::ClipLength(d) > kMaxSeconds) node.Fail("is longer than " + std::to_string(int(kMaxSeconds)) + " s");
  return d;
}

SoundLibrary SoundLibrary::Load(const lb::DataNode& root) {
  OnlyKeys(root, {"effects", "music"});
  SoundLibrary lib;
  lb::DataNode effects = root["effects"];
  if (!effects.Value().is_object()) effects.Fail("must be an object");
  for (const auto& [key, value] : effects.Value().items()) {
    Sound s = IndexOf(effects[key], kSoundNames, key);
    lib.effects[static_cast<size_t>(s)] = lb::Synthesize(ReadClip(effects[key], key));
  }
  // A slot still empty here had no key in the data. The first missing id, in number order, is the
  // one reported.
  for (int i = 0; i < kSoundCount; ++i)
    if (!lib.effects[static_cast<size_t>(i)])
      effects.Fail("has no clip for " + std::string(ToString(static_cast<Sound>(i))));
  lb::DataNode music = root["music"];
  if (!music.Value().is_object()) music.Fail("must be an object");
  for (const auto& [key, value] : music.Value().items()) {
    SoundBG t = IndexOf(music[key], kSoundBGNames, key);
    lib.music[static_cast<size_t>(t)] = lb::Synthesize(ReadClip(music[key], key));
  }
  for (int i = 0; i < kSoundBGCount; ++i)
    if (!lib.music[static_cast<size_t>(i)])
      music.Fail("has no track for " + std::string(ToString(static_cast<SoundBG>(i))));
  return lib;
}

SoundLibrary SoundLibrary::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // An unreadable file is reported as a DataError, the same type as bad content, so a caller has
  // one exception to handle.
  if (!in) throw lb::DataError({lb::DataProblem{path.filename().string(), "", "cannot be read"}});
  std::stringstream text;
  text << in.rdbuf();
  std::string file = path.filename().string();
  lb::Json json;
  try {
    json = lb::JsonParse(text.str(), file);
  } catch (const lb::JsonError& e) {
    // Syntax errors are converted too; the field stays empty because no node exists yet.
    throw lb::DataError({lb::DataProblem{file, "", e.what()}});
  }
  return Load(lb::DataNode(json, file));
}

void SoundLibrary::Register(lb::Assets& assets) {
  assets.RegisterFile<SoundLibrary>("SoundLibrary", kFile, &SoundLibrary::Load);
}

// Returns an empty pointer outside 0 to 49, so a bad id never indexes the array.
lb::ClipPtr SoundLibrary::Effect(Sound sound) const {
  int i = static_cast<int>(sound);
  return i >= 0 && i < kSoundCount ? effects[static_cast<size_t>(i)] : nullptr;
}

lb::ClipPtr SoundLibrary::Music(SoundBG track) const {
  int i = static_cast<int>(track);
  return i >= 0 && i < kSoundBGCount ? music[static_cast<size_t>(i)] : nullptr;
}
