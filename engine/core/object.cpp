/*
 * Gives each object a unique number and a shared handle that is emptied on destruction.
 */
#include "engine/core/object.h"

namespace lb {
namespace {
uint64_t NextId() {
  static uint64_t next = 1;
  return next++;
}
}  // namespace

Object::Object() : handle_(std::make_shared<ObjectHandle>()), id_(NextId()) { handle_->target = this; }

Object::~Object() { handle_->target = nullptr; }

}  // namespace lb
