// Counts every global operator new of the program it is linked into: allocation_counter.cpp
// replaces the allocation functions, so a test can prove that a steady frame allocates nothing and a
// benchmark can report allocations per frame. The build links it into the programs whose sources
// include this header, and only those: replacement allocation functions exist once per program.
#pragma once

#include <cstddef>

namespace engine::test {
size_t AllocationCount();
}
