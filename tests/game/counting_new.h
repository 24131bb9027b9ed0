#pragma once
// Every heap allocation of the game tests' program is counted (counting_new.cpp
// replaces the global operator new), so that a test can show what allocates.

#include <cstddef>

namespace crumbleton::testing {

// Allocations so far in this program, from any thread.
std::size_t AllocationsSoFar();

}  // namespace crumbleton::testing
