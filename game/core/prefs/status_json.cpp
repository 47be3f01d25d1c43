/*
 * Reads and writes the list of day entries as JSON text and gives bounds-checked access to single
 * entries. The getters and setters go through At, so a bad index throws before anything is read or
 * changed. ToJson and FromJson use the same member names and must be changed together.
 */
#include "game/core/prefs/status_json.h"

#include <stdexcept>

#include "engine/storage/json.h"

const StatusItem& StatusJson::At(int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("daily status item " + std::to_string(index) + " of " + std::to_string(Count()));
  return items[static_cast<size_t>(index)];
}
// Adding const selects the const overload, so the range check exists once. Casting it away again
// is sound because this overload runs only on a non-const object.
StatusItem& StatusJson::At(int index) { return const_cast<StatusItem&>(static_cast<const StatusJson&>(*this).At(index)); }

const StatusItem& StatusJson::GetItem(int index) const { return At(index); }
int StatusJson::GetTotal(int index) const { return At(index).totalDay; }
Daily StatusJson::GetSatus(int index) const { return At(index).status; }
bool StatusJson::GetClaim(int index) const { return At(index).isClaim; }
void StatusJson::SetStatus(int index, Daily daily) { At(index).status = daily; }
void StatusJson::SetTotal(int index, int value) { At(index).totalDay = value; }

std::string StatusJson::ToJson() const {
  lb::Json list = lb::Json::array();
  // The state is stored as its number, so a Countdown entry with 2 days gives "status":2 and
  // "totalDay":2. Renumbering the enum would change what saved text means.
  for (const StatusItem& i : items)
    list.push_back({{"status", static_cast<int>(i.status)}, {"totalDay", i.totalDay}, {"isClaim", i.isClaim}});
  return lb::JsonDump(lb::Json{{"items", list}});
}

StatusJson StatusJson::FromJson(std::string_view text, std::string_view source) {
  lb::Json root = lb::JsonParse(text, source);
  // This throws and never returns, so the code after each check can rely on the type just tested.
  auto fail = [&](const std::string& what) -> void { throw lb::JsonError(std::string(source) + ": " + what); };
  if (!root.is_object()) fail("must be an object");
  StatusJson result;
  auto list = root.find("items");
  // An object without the list is accepted and gives zero entries.
  if (list == root.end()) return result;
  if (!list->is_array()) fail("items must be an array");
  for (size_t n = 0; n < list->size(); ++n) {
    const lb::Json& j = (*list)[n];
    std::string at = "items[" + std::to_string(n) + "]";
    if (!j.is_object()) fail(at + " must be an object");
    StatusItem item;
    if (auto s = j.find("status"); s != j.end()) {
      if (!s->is_number_integer()) fail(at + ".status must be a whole number");
      item.status = static_cast<Daily>(s->get<int>());
    }
    if (auto t = j.find("totalDay"); t != j.end()) {
      if (!t->is_number_integer()) fail(at + ".totalDay must be a whole number");
      item.totalDay = t->get<int>();
    }
    if (auto c = j.find("isClaim"); c != j.end()) {
      if (!c->is_boolean()) fail(at + ".isClaim must be true or false");
      item.isClaim = c->get<bool>();
    }
    result.items.push_back(item);
  }
  return result;
}
