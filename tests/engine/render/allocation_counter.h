// Counts every global operator new in this test program (allocation_counter.cpp replaces it).
#pragma once

#include <cstddef>

namespace engine::test {
size_t AllocationCount();
}
