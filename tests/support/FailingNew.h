// FailingNew: the operator new of a test program that links it, which makes
// one chosen allocation fail with std::bad_alloc, for the tests of code that
// must hold up when the memory runs out at any moment: the run is made once
// to count its allocations, then once for each allocation to fail. Only the
// programs that ask for it link it (test_failing_new); it holds no memory of
// its own beyond two counters.
#pragma once

#include <vector>

namespace FailingNew
{
// Counts the allocations from now on; the one numbered nFailAt (from 0)
// fails, once. A negative nFailAt only counts.
void Arm(long nFailAt);
// Stops counting; returns how many allocations were made since Arm.
long Disarm();
// The allocations to fail of nMade in all: the first and last hundred, and
// some 400 spread between.
std::vector<long> Moments(long nMade);
}   // namespace FailingNew
