#pragma once
// The daily login's rules apart from its screen: which day is claimable,
// the saved statuses and what a claim pays.
#include <cstdint>

#include "game/core/prefs/status_json.h"
#include "game/offers/daily_login/daily_login_data.h"

namespace DailyLoginCalendar {
// The status walk: claimed days Claimed, the first unclaimed day Claim when
// nothing was claimed today (else Countdown), the day after a Claim day
// Countdown, every later day Null.
void Walk(StatusJson& status, int dayClaimed, int today);

// The saved statuses as `calendar` can show them. Missing: the authored ones
// are written and the day of the last claim becomes 0. Unreadable, of
// another length or with unknown values: the authored ones replace them (the
// day of the last claim is kept, so today's claim cannot be taken again).
StatusJson ReadSaved(const DataLoginStatic& calendar);
// Written and flushed: a claim must survive the process ending right after.
void Save(const StatusJson& status);

// The first unclaimed day, or -1 once the calendar is done.
int FirstUnclaimed(const StatusJson& status);
// Whether day `index` may be claimed now: it is the first unclaimed day and
// no claim was made on today's date or on a later one (a clock set back
// pays nothing twice).
bool CanClaim(const StatusJson& status, int index, int dayClaimed, int today);

// Seconds from now to the next local midnight: a countdown that ends there
// lets the claim of the new date in exactly when it becomes one.
int64_t NextMidnight();

// Credits every kind of the day with the day's amount.
void Credit(const DataLogin& day);
}  // namespace DailyLoginCalendar
