#pragma once
// The local clock as the wallet's records store it.
#include "engine/platform/local_clock.h"
#include "engine/storage/nrbf.h"

inline lb::NrbfDateTime WalletNow() { return lb::NrbfDateTime{lb::LocalClock::Now().Ticks(), lb::NrbfDateKind::Local}; }
inline lb::LocalDateTime WalletDate(const lb::NrbfDateTime& t) { return lb::LocalDateTime::FromTicks(t.ticks); }
