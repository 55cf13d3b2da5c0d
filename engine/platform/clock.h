// The machine's monotonic clock, for the one place that turns real time into frame steps (a
// windowed run). Logic never reads it: it is given its dt.
#pragma once

namespace engine {

// Seconds since an arbitrary fixed moment; only differences mean anything.
double MonotonicSeconds();

}  // namespace engine
