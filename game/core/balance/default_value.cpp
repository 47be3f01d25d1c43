/*
 * Backs the run-time screen values with one struct held by the current game session, starting at
 * 540 by 960 with zero scales; callers read and write through the returned references.
 */
#include "game/core/balance/default_value.h"

#include "game/core/session/game_session.h"

namespace {
struct MeasuredScreen {
  int WIDTH_SCREEN = 540;
  int HEIGHT_SCREEN = 960;
  float PIXEL_TO_RECT = 0;
  float RECT_TO_PIXEL = 0;
  float Y_FLOOR_ONE = 0;
};
// Looked up on every call, so nothing here holds on to an earlier session's values.
MeasuredScreen& Measured() { return GameSession::Current().Get<MeasuredScreen>(); }
}  // namespace

int& DefaultValue::WIDTH_SCREEN() { return Measured().WIDTH_SCREEN; }
int& DefaultValue::HEIGHT_SCREEN() { return Measured().HEIGHT_SCREEN; }
float& DefaultValue::PIXEL_TO_RECT() { return Measured().PIXEL_TO_RECT; }
float& DefaultValue::RECT_TO_PIXEL() { return Measured().RECT_TO_PIXEL; }
float& DefaultValue::Y_FLOOR_ONE() { return Measured().Y_FLOOR_ONE; }
