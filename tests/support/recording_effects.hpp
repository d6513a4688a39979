#pragma once
// Effects that remember what the game asked for, in order.

#include "turn/event_log.hpp"

namespace marrowick::testing {

using RecordingEffects = EventLog;

}  // namespace marrowick::testing
