#pragma once
// What the test process holds through operator new: every new and delete of the
// atlas tests' executable is counted, so that a test can say how much a read
// needed at its most.

#include <cstddef>

// From now on the peak counts from what is held now.
void ResetAllocationPeak();
// The most bytes held at once since the last reset, above what was held then.
size_t AllocationPeak();
