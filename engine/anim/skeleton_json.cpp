// The JSON form of skeleton data (see skeleton_data.h). The reader only
// checks shapes and types and names the field at fault; the builder does
// the rest of the checking.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/anim/skeleton_data.h"

namespace lb {

namespace {

using nlohmann::json;

// Walks the JSON from the top down and feeds a SkeletonDataBuilder. Each read method takes a value
// and the path that leads to it, and callers lengthen the path as they go down, so an error can
// point at a place such as "bones[1].pos". A Reader holds nothing but the source name; whatever is
// read goes into the return value or the builder.
class Reader {
 public:
  explicit Reader(std::string source) : source_(std::move(source)) {}

  // Never returns, so the code after a failed check can rely on the check having held.
  [[noreturn]] void Bad(const std::string& path, const std::string& what) const {
    throw SkeletonDataError("skeleton '" + source_ + "': " + path + ": " + what);
  }

  // Also makes sure that the value is an object. Callers run it before they look up fields, since
  // contains and [] on a const value are only useful once that is known.
  void Fields(const json& j, const std::string& path, std::initializer_list<const char*> allowed) const {
    if (!j.is_object()) Bad(path, "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (const char* a : allowed) known = known || it.key() == a;
      if (!known) Bad(path + "." + it.key(), "unknown field");
    }
  }

  float Number(const json& j, const std::string& path) const {
    if (!j.is_number()) Bad(path, "expected a number");
    return j.get<float>();
  }
  // A number written with a decimal point is refused even when it is whole: 2 passes, 2.0 does
  // not.
  int Integer(const json& j, const std::string& path) const {
    if (!j.is_number_integer()) Bad(path, "expected a whole number");
    return j.get<int>();
  }
  bool Bool(const json& j, const std::string& path) const {
    if (!j.is_boolean()) Bad(path, "expected true or false");
    return j.get<bool>();
  }
  std::string Text(const json& j, const std::string& path) const {
    if (!j.is_string()) Bad(path, "expected a text");
    return j.get<std::string>();
  }
  Vec2 Point(const json& j, const std::string& path) const {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) Bad(path, "expected [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
  }
  Color Colour(const json& j, const std::string& path) const {
    std::string s = j.is_string() ? j.get<std::string>() : "";
    // The "#" may be left out, so "#d04a3a" and "d04a3a" both come down to the same six digits.
    std::string hex = !s.empty() && s[0] == '#' ? s.substr(1) : s;
    bool ok = (hex.size() == 6 || hex.size() == 8) &&
              hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!ok) Bad(path, "expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
    return Color::Hex(hex);
  }

  template <class F>
  float Opt(const json& obj, const char* key, float fallback, const std::string& path, F read) const {
    // A missing field gives the fallback unchecked, while a present one must pass `read`, so a
    // null value is an error and not a way to ask for the default.
    auto it = obj.find(key);
    return it == obj.end() ? fallback : (this->*read)(*it, path + "." + key);
  }

  // Any other text falls through to the error at the end. Only the form is checked here; the 0..1
  // range of the x values is left to Build.
  Curve ReadCurve(const json& j, const std::string& path) const {
    if (j.is_string()) {
      if (j == "linear") return Curve::Linear();
      if (j == "stepped") return Curve::Stepped();
    } else if (j.is_array() && j.size() == 4 && std::all_of(j.begin(), j.end(), [](const json& v) { return v.is_number(); })) {
      return Curve::Bezier(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>());
    }
    Bad(path, "expected \"linear\", \"stepped\" or [x1, y1, x2, y2]");
  }

  // [time, v1 .. vn, curve?]; returns the values read.
  std::vector<float> Key(const json& j, const std::string& path, size_t minValues, size_t maxValues, float& time,
                         Curve& curve) const {
    if (!j.is_array() || j.empty() || !j[0].is_number()) Bad(path, "expected [time, value..., curve?]");
    time = j[0].get<float>();
    std::vector<float> values;
    size_t i = 1;
    // The values end at the first entry that is not a number, and that entry must be the curve.
    // [0.5, 1.2, 0.9, [0.25, 0, 0.75, 1]] gives time 0.5, values 1.2 and 0.9, and stops with i at
    // 3 on the Bezier list.
    for (; i < j.size() && j[i].is_number(); ++i) values.push_back(j[i].get<float>());
    if (values.size() < minValues || values.size() > maxValues) {
      std::string want = minValues == maxValues ? std::to_string(minValues) : std::to_string(minValues) + " or " + std::to_string(maxValues);
      Bad(path, "expected " + want + " value(s) after the time");
    }
    // Set even when the key names no curve, so the caller's curve never keeps an earlier value.
    curve = Curve::Linear();
    if (i < j.size()) curve = ReadCurve(j[i], path + "[" + std::to_string(i) + "]");
    // When there is no curve, i equals the size and this cannot hold; with one, it must be the
    // last entry.
    if (i + 1 < j.size()) Bad(path, "unexpected entries after the curve");
    return values;
  }

  template <class F>
  void Each(const json& j, const std::string& path, F f) const {
    if (!j.is_array()) Bad(path, "expected a list");
    for (size_t i = 0; i < j.size(); ++i) f(j[i], path + "[" + std::to_string(i) + "]");
  }

  std::vector<FloatKey> RotateKeys(const json& j, const std::string& path) const {
    std::vector<FloatKey> keys;
    Each(j, path, [&](const json& k, const std::string& p) {
      FloatKey key;
      // Key fills the time and curve through references and throws unless exactly one value was
      // read, so element 0 exists.
      key.value = Key(k, p, 1, 1, key.time, key.curve)[0];
      keys.push_back(key);
    });
    return keys;
  }

  std::vector<Vec2Key> PointKeys(const json& j, const std::string& path, bool uniformAllowed) const {
    std::vector<Vec2Key> keys;
    Each(j, path, [&](const json& k, const std::string& p) {
      Vec2Key key;
      auto v = Key(k, p, uniformAllowed ? 1 : 2, 2, key.time, key.curve);
      // Where one value is allowed, [0.5, 1.2] becomes the scale {1.2, 1.2}. Translate keys pass
      // false and so must give both x and y.
      key.value = v.size() == 1 ? Vec2{v[0], v[0]} : Vec2{v[0], v[1]};
      keys.push_back(key);
    });
    return keys;
  }

  Shape ReadShape(const json& j, const std::string& path) const {
    Fields(j, path, {"kind", "offset", "size", "rot", "corner", "thickness", "count", "inner", "points", "text", "bold",
                     "fill", "fillBottom", "outline", "outlineWidth"});
    // Starts from Shape's own defaults, and a field missing from the JSON leaves its default in
    // place. That is why the Opt calls below pass the current member as the fallback.
    Shape s;
    if (!j.contains("kind")) Bad(path + ".kind", "missing");
    static const std::pair<const char*, ShapeKind> kinds[] = {
        {"rect", ShapeKind::Rect},     {"ellipse", ShapeKind::Ellipse}, {"polygon", ShapeKind::Polygon},
        {"capsule", ShapeKind::Capsule}, {"star", ShapeKind::Star},     {"ring", ShapeKind::Ring},
        {"line", ShapeKind::Line},     {"glyph", ShapeKind::Glyph}};
    std::string kind = Text(j["kind"], path + ".kind");
    bool found = false;
    for (auto& [name, k] : kinds)
      if (kind == name) s.kind = k, found = true;
    if (!found) Bad(path + ".kind", "unknown kind '" + kind + "'");
    if (j.contains("offset")) s.offset = Point(j["offset"], path + ".offset");
    if (j.contains("size")) s.size = Point(j["size"], path + ".size");
    s.rotation = Opt(j, "rot", s.rotation, path, &Reader::Number);
    s.corner = Opt(j, "corner", s.corner, path, &Reader::Number);
    s.thickness = Opt(j, "thickness", s.thickness, path, &Reader::Number);
    if (j.contains("count")) s.count = Integer(j["count"], path + ".count");
    s.inner = Opt(j, "inner", s.inner, path, &Reader::Number);
    if (j.contains("points"))
      Each(j["points"], path + ".points", [&](const json& p, const std::string& pp) { s.points.push_back(Point(p, pp)); });
    if (j.contains("text")) s.text = Text(j["text"], path + ".text");
    if (j.contains("bold")) s.bold = Bool(j["bold"], path + ".bold");
    if (j.contains("fill")) s.fill = Colour(j["fill"], path + ".fill");
    // The presence of the field alone turns the gradient on, even if both colours are the same.
    if (j.contains("fillBottom")) {
      s.fillBottom = Colour(j["fillBottom"], path + ".fillBottom");
      s.gradient = true;
    }
    if (j.contains("outline")) s.outline = Colour(j["outline"], path + ".outline");
    s.outlineWidth = Opt(j, "outlineWidth", s.outlineWidth, path, &Reader::Number);
    return s;
  }

  std::vector<Shape> Shapes(const json& j, const std::string& path) const {
    std::vector<Shape> shapes;
    Each(j, path, [&](const json& s, const std::string& p) { shapes.push_back(ReadShape(s, p)); });
    return shapes;
  }

  void ReadBone(SkeletonDataBuilder& b, const json& j, const std::string& path, size_t index) const {
    Fields(j, path, {"name", "parent", "pos", "rot", "scale"});
    if (!j.contains("name")) Bad(path + ".name", "missing");
    std::string name = Text(j["name"], path + ".name");
    Vec2 pos = j.contains("pos") ? Point(j["pos"], path + ".pos") : Vec2{};
    float rot = Opt(j, "rot", 0.0f, path, &Reader::Number);
    Vec2 scale = j.contains("scale") ? Point(j["scale"], path + ".scale") : Vec2{1, 1};
    // The builder already has its root, so this entry sets that bone's pose instead of adding a
    // second one. A list of body and arm without a root is fine too, and builds as root, body,
    // arm.
    if (name == "root") {
      if (index != 0) Bad(path, "\"root\" can only be the first bone");
      if (j.contains("parent")) Bad(path + ".parent", "the root has no parent");
      b.Root(pos, rot, scale);
      return;
    }
    std::string parent = j.contains("parent") ? Text(j["parent"], path + ".parent") : "root";
    b.Bone(name, parent, pos, rot, scale);
  }

  void ReadPart(SkeletonDataBuilder& b, const json& j, const std::string& path) const {
    Fields(j, path, {"bone", "name", "order", "color", "pos", "rot", "scale", "shapes", "sprite"});
    PartOptions o;
    std::string bone = j.contains("bone") ? Text(j["bone"], path + ".bone") : "root";
    if (j.contains("name")) o.name = Text(j["name"], path + ".name");
    if (j.contains("order")) o.order = Integer(j["order"], path + ".order");
    if (j.contains("color")) o.color = Colour(j["color"], path + ".color");
    if (j.contains("pos")) o.offset = Point(j["pos"], path + ".pos");
    o.rotation = Opt(j, "rot", 0.0f, path, &Reader::Number);
    if (j.contains("scale")) o.scale = Point(j["scale"], path + ".scale");
    bool hasShapes = j.contains("shapes"), hasSprite = j.contains("sprite");
    // The two flags are equal when both fields are given or neither is, and both cases are errors.
    if (hasShapes == hasSprite) Bad(path, "needs either \"shapes\" or \"sprite\"");
    if (hasShapes) {
      // Bare shapes go through the overload that wraps them in a SpriteDef, whose size and pivot
      // stay at their defaults. The "sprite" form is the way to set those.
      b.Part(bone, Shapes(j["shapes"], path + ".shapes"), o);
      return;
    }
    const json& sj = j["sprite"];
    std::string sp = path + ".sprite";
    Fields(sj, sp, {"name", "size", "pivot", "border", "shapes"});
    SpriteDef sprite;
    if (sj.contains("name")) sprite.name = Text(sj["name"], sp + ".name");
    if (sj.contains("size")) sprite.size = Point(sj["size"], sp + ".size");
    if (sj.contains("pivot")) sprite.pivot = Point(sj["pivot"], sp + ".pivot");
    sprite.border = Opt(sj, "border", 0.0f, sp, &Reader::Number);
    if (sj.contains("shapes")) sprite.shapes = Shapes(sj["shapes"], sp + ".shapes");
    b.Part(bone, std::move(sprite), o);
  }

  void ReadClip(SkeletonDataBuilder& b, const std::string& name, const json& j, const std::string& path) const {
    Fields(j, path, {"duration", "bones", "events"});
    // The fallback of -1 asks the builder to take the length from the last key or event.
    ClipBuilder clip = b.Clip(name, Opt(j, "duration", -1.0f, path, &Reader::Number));
    // A negative number in the file would otherwise pass for that fallback and be accepted
    // silently. Opt has already made sure that the field is a number.
    if (j.contains("duration") && j["duration"].get<float>() < 0) Bad(path + ".duration", "must be 0 or more");
    if (j.contains("bones")) {
      const json& bones = j["bones"];
      if (!bones.is_object()) Bad(path + ".bones", "expected an object of bone names");
      // Bone names are taken as they come; Build reports one that does not exist.
      for (auto it = bones.begin(); it != bones.end(); ++it) {
        std::string bp = path + ".bones." + it.key();
        Fields(*it, bp, {"rotate", "translate", "scale"});
        if (it->contains("rotate")) clip.Rotate(it.key(), RotateKeys((*it)["rotate"], bp + ".rotate"));
        if (it->contains("translate")) clip.Translate(it.key(), PointKeys((*it)["translate"], bp + ".translate", false));
        if (it->contains("scale")) clip.Scale(it.key(), PointKeys((*it)["scale"], bp + ".scale", true));
      }
    }
    if (j.contains("events"))
      Each(j["events"], path + ".events", [&](const json& e, const std::string& p) {
        if (!e.is_array() || e.size() != 2 || !e[0].is_number() || !e[1].is_string()) Bad(p, "expected [time, \"name\"]");
        clip.Event(e[0].get<float>(), e[1].get<std::string>());
      });
  }

  // Sections are read in a fixed order whatever their order in the file, and each may be missing:
  // an empty object builds a skeleton with just the root. Names that refer to other items are
  // resolved in Build, once everything has been gathered.
  std::shared_ptr<const SkeletonData> Read(const json& j, const std::string& defaultName) const {
    Fields(j, "(top)", {"name", "bones", "parts", "clips"});
    SkeletonDataBuilder b(j.contains("name") ? Text(j["name"], "name") : defaultName);
    // Must come before Build, whose errors would otherwise carry the skeleton's name instead of
    // the source.
    b.SetSource(source_);
    if (j.contains("bones")) {
      size_t index = 0;
      // The index counts entries of the JSON list, not the builder's bones, so ReadBone can tell
      // whether "root" comes first.
      Each(j["bones"], "bones", [&](const json& bj, const std::string& p) { ReadBone(b, bj, p, index++); });
    }
    if (j.contains("parts")) Each(j["parts"], "parts", [&](const json& pj, const std::string& p) { ReadPart(b, pj, p); });
    if (j.contains("clips")) {
      const json& clips = j["clips"];
      if (!clips.is_object()) Bad("clips", "expected an object of clip names");
      // nlohmann's default object is sorted by key, so clips reach the builder in name order and
      // not in the order of the file.
      for (auto it = clips.begin(); it != clips.end(); ++it) ReadClip(b, it.key(), *it, "clips." + it.key());
    }
    return b.Build();
  }

 private:
  std::string source_;
};

std::shared_ptr<const SkeletonData> ParseNamed(std::string_view text, const std::string& source,
                                               const std::string& defaultName) {
  json j;
  // Turns the library's parse error into SkeletonDataError, so callers meet malformed text and bad
  // content as the same type. The library's message is kept because it tells where parsing
  // stopped.
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    throw SkeletonDataError("skeleton '" + source + "': not valid JSON: " + e.what());
  }
  return Reader(source).Read(j, defaultName);
}

}  // namespace

// The source doubles as the skeleton's name when the JSON gives none.
std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const nlohmann::json& json, const std::string& source) {
  return Reader(source).Read(json, source);
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, const std::string& source) {
  return ParseNamed(text, source, source);
}

// The full path is used in error messages, but the default name is just the file name without its
// extension: "data/knight.json" gives "knight".
std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SkeletonDataError("skeleton '" + path + "': cannot be read");
  std::ostringstream text;
  // An empty file adds no text here and is then refused by the parser as invalid JSON.
  text << in.rdbuf();
  return ParseNamed(text.str(), path, std::filesystem::path(path).stem().string());
}

}  // namespace lb
