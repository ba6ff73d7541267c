#include "support/FailingNew.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <set>

// The replacements are malloc and free themselves, which the compiler takes
// for a mismatch once it sees both.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace
{
bool s_bCounting = false;   // allocations are counted
long s_nFailAt = -1;        // the one that fails, from 0; negative for none
long s_nMade = 0;           // allocations counted so far
}   // namespace

void* operator new(std::size_t nSize)
{
    if (s_bCounting && s_nMade++ == s_nFailAt)
        throw std::bad_alloc();
    if (void* p = std::malloc(nSize != 0 ? nSize : 1))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t nSize)
{
    return operator new(nSize);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

void FailingNew::Arm(long nFailAt)
{
    s_nMade = 0;
    s_nFailAt = nFailAt;
    s_bCounting = true;
}

long FailingNew::Disarm()
{
    s_bCounting = false;
    return s_nMade;
}

std::vector<long> FailingNew::Moments(long nMade)
{
    std::set<long> setMoments;
    for (long n = 0; n < std::min(nMade, 100L); ++n)
    {
        setMoments.insert(n);
        setMoments.insert(nMade - 1 - n);
    }
    for (long n = 0; n < nMade; n += std::max(1L, nMade / 400))
        setMoments.insert(n);
    return std::vector<long>(setMoments.begin(), setMoments.end());
}
