#include "sash/core/BlockPool.h"

#include "sash/core/Debug.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define POOL_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POOL_PLAIN_HEAP 1
#endif
#endif

// The head of every slab, and of a large block's region of its own.
struct CBlockPool::CSlab
{
    CBlockPool* m_pPool;   // null for a large block's region
    std::byte* m_pFresh;   // the first block never handed out
    std::byte* m_pEnd;     // the end of the last whole block
    void* m_pFree;         // blocks given back, each holding the next one's address
    CSlab* m_pPrev;        // the pool's list of slabs with room
    CSlab* m_pNext;
    int m_nInUse;
    bool m_bRoomy;   // on that list

    std::byte* Blocks() { return reinterpret_cast<std::byte*>(this) + HEADER_BYTES; }
    bool Full(size_t nBlockSize) const { return m_pFree == nullptr && m_pFresh + nBlockSize > m_pEnd; }

    static constexpr size_t HEADER_BYTES = 64;
};

namespace
{
constexpr std::align_val_t SLAB_ALIGN{CBlockPool::SLAB_BYTES};

// One pool per block size, in steps of 8 bytes; made on first use and never
// destroyed, since rows are still freed by static objects after main.
[[maybe_unused]] std::array<CBlockPool*, CBlockPool::LARGEST / 8 + 1>& ProcessPools()
{
    static auto* s_papPools = new std::array<CBlockPool*, CBlockPool::LARGEST / 8 + 1>{};
    return *s_papPools;
}
}   // namespace

CBlockPool::CBlockPool(size_t nBlockSize) : m_nBlockSize((std::max<size_t>(nBlockSize, 8) + 7) & ~size_t{7})
{
    static_assert(sizeof(CSlab) <= CSlab::HEADER_BYTES);
    ASSERT(m_nBlockSize <= LARGEST);
}

CBlockPool::~CBlockPool()
{
    ASSERT(m_nInUse == 0);
    while (m_pRoomy != nullptr)
        Release(*m_pRoomy);
}

void* CBlockPool::Take()
{
    if (m_pRoomy == nullptr)
        Link(*NewSlab());
    CSlab& rSlab = *m_pRoomy;
    void* pBlock = rSlab.m_pFree;
    if (pBlock != nullptr)
        std::memcpy(&rSlab.m_pFree, pBlock, sizeof(void*));
    else
    {
        pBlock = rSlab.m_pFresh;
        rSlab.m_pFresh += m_nBlockSize;
    }
    ++rSlab.m_nInUse;
    ++m_nInUse;
    if (rSlab.Full(m_nBlockSize))
        Unlink(rSlab);
    return pBlock;
}

void CBlockPool::Give(void* pBlock)
{
    CSlab& rSlab = SlabOf(pBlock);
    GUARD(rSlab.m_pPool == this);
    std::memcpy(pBlock, &rSlab.m_pFree, sizeof(void*));
    rSlab.m_pFree = pBlock;
    --rSlab.m_nInUse;
    --m_nInUse;
    if (!rSlab.m_bRoomy)
        Link(rSlab);
    // The pool keeps one slab, so that a block taken and given back in turn
    // does not take a slab from the heap each time.
    if (rSlab.m_nInUse == 0 && m_nSlabs > 1)
        Release(rSlab);
}

CBlockPool::CSlab* CBlockPool::NewSlab()
{
    CSlab* pSlab = new (::operator new(SLAB_BYTES, SLAB_ALIGN)) CSlab{};
    pSlab->m_pPool = this;
    pSlab->m_pFresh = pSlab->Blocks();
    pSlab->m_pEnd = pSlab->Blocks() + (SLAB_BYTES - CSlab::HEADER_BYTES) / m_nBlockSize * m_nBlockSize;
    ++m_nSlabs;
    return pSlab;
}

void CBlockPool::Link(CSlab& rSlab)
{
    rSlab.m_pPrev = nullptr;
    rSlab.m_pNext = m_pRoomy;
    if (m_pRoomy != nullptr)
        m_pRoomy->m_pPrev = &rSlab;
    m_pRoomy = &rSlab;
    rSlab.m_bRoomy = true;
}

void CBlockPool::Unlink(CSlab& rSlab)
{
    (rSlab.m_pPrev != nullptr ? rSlab.m_pPrev->m_pNext : m_pRoomy) = rSlab.m_pNext;
    if (rSlab.m_pNext != nullptr)
        rSlab.m_pNext->m_pPrev = rSlab.m_pPrev;
    rSlab.m_bRoomy = false;
}

void CBlockPool::Release(CSlab& rSlab)
{
    if (rSlab.m_bRoomy)
        Unlink(rSlab);
    --m_nSlabs;
    rSlab.~CSlab();
    ::operator delete(&rSlab, SLAB_ALIGN);
}

CBlockPool::CSlab& CBlockPool::SlabOf(void* pBlock)
{
    // Every block lies within the first SLAB_BYTES of its slab or region.
    const auto nAddress = reinterpret_cast<std::uintptr_t>(pBlock);
    return *std::launder(reinterpret_cast<CSlab*>(nAddress & ~std::uintptr_t{SLAB_BYTES - 1}));
}

void* CBlockPool::TakeLarge(size_t nSize)
{
    CSlab* pRegion = new (::operator new(CSlab::HEADER_BYTES + nSize, SLAB_ALIGN)) CSlab{};
    return pRegion->Blocks();
}

void* CBlockPool::Allocate(size_t nSize)
{
#ifdef POOL_PLAIN_HEAP
    return ::operator new(nSize);
#else
    if (nSize > LARGEST)
        return TakeLarge(nSize);
    CBlockPool*& rpPool = ProcessPools()[(std::max<size_t>(nSize, 1) + 7) / 8];
    if (rpPool == nullptr)
        rpPool = new CBlockPool(nSize);
    return rpPool->Take();
#endif
}

void CBlockPool::Free(void* pBlock)
{
#ifdef POOL_PLAIN_HEAP
    ::operator delete(pBlock);
#else
    if (pBlock == nullptr)
        return;
    CSlab& rSlab = SlabOf(pBlock);
    if (rSlab.m_pPool != nullptr)
        rSlab.m_pPool->Give(pBlock);
    else
    {
        rSlab.~CSlab();
        ::operator delete(&rSlab, SLAB_ALIGN);
    }
#endif
}
