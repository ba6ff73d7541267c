#include "sash/core/BlockPool.h"

#include "sash/core/Debug.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <exception>
#include <vector>

#ifdef BLOCK_POOL_SANITIZED
#include <sanitizer/asan_interface.h>
#else
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>
#define ASAN_POISON_MEMORY_REGION(pAddress, nBytes) ((void)(pAddress), (void)(nBytes))
#define ASAN_UNPOISON_MEMORY_REGION(pAddress, nBytes) ((void)(pAddress), (void)(nBytes))
#endif

// The head of every slab, and of a large block's region of its own.
struct CBlockPool::CSlab
{
    const void* m_pOwner;   // first, for OwnerOf
    CBlockPool* m_pPool;    // null for a large block of the process-wide pools
    std::byte* m_pFresh;   // the first block never handed out
    std::byte* m_pEnd;     // the end of the last whole block
    void* m_pFree;         // blocks given back, each holding the next one's address
    CSlab* m_pPrev;        // the pool's list of slabs with room
    CSlab* m_pNext;
    CSlab* m_pPrevAll;   // the pool's list of every slab
    CSlab* m_pNextAll;
    int m_nInUse;
    bool m_bRoomy;   // on the list of slabs with room
    bool m_bAlone;   // a region of one block, from the heap

    std::byte* Blocks() { return reinterpret_cast<std::byte*>(this) + HEADER_BYTES; }
    bool Full(size_t nStride) const { return m_pFree == nullptr && m_pFresh + nStride > m_pEnd; }

    static constexpr size_t HEADER_BYTES = 128;
};

namespace
{
constexpr std::align_val_t SLAB_ALIGN{CBlockPool::SLAB_BYTES};

#ifdef BLOCK_POOL_SANITIZED
std::byte* NewSlabs(size_t nSlabs)
{
    GUARD(nSlabs == 1, nullptr);
    return static_cast<std::byte*>(::operator new(CBlockPool::SLAB_BYTES, SLAB_ALIGN));
}

void DeleteSlab(void* pSlab)
{
    ASAN_UNPOISON_MEMORY_REGION(pSlab, CBlockPool::SLAB_BYTES);
    ::operator delete(pSlab, SLAB_ALIGN);
}
#else
// nSlabs slabs side by side, from a mapping trimmed to start on a multiple
// of their size.
std::byte* NewSlabs(size_t nSlabs)
{
    const size_t nBytes = nSlabs * CBlockPool::SLAB_BYTES;
    const size_t nMapped = nBytes + CBlockPool::SLAB_BYTES;
    void* pMapped = ::mmap(nullptr, nMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pMapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto nStart = reinterpret_cast<std::uintptr_t>(pMapped);
    const std::uintptr_t nAligned = (nStart + CBlockPool::SLAB_BYTES - 1) & ~std::uintptr_t{CBlockPool::SLAB_BYTES - 1};
    if (nAligned > nStart)
        ::munmap(pMapped, nAligned - nStart);
    if (const std::uintptr_t nTail = nStart + nMapped - (nAligned + nBytes); nTail > 0)
        ::munmap(reinterpret_cast<void*>(nAligned + nBytes), nTail);
    return reinterpret_cast<std::byte*>(nAligned);
}

void DeleteSlab(void* pSlab)
{
    ::munmap(pSlab, CBlockPool::SLAB_BYTES);
}
#endif
}   // namespace

// A thread that brings the first nFill bytes of reserved slabs into memory,
// where the system can (elsewhere each page comes in when first touched).
// It has a small stack of its own and takes nothing from the heap beyond
// itself, so that a program short of memory or address space fares as it
// would without it; when no thread can be had, there is none.
struct CFiller
{
#ifndef BLOCK_POOL_SANITIZED
    CFiller(std::byte* pSlabs, size_t nFill) : m_pSlabs(pSlabs), m_nFill(nFill)
    {
        pthread_attr_t oAttr;
        if (::pthread_attr_init(&oAttr) != 0)
            return;
        ::pthread_attr_setstacksize(&oAttr, STACK_BYTES);
        m_bRunning = ::pthread_create(&m_hThread, &oAttr, &CFiller::Run, this) == 0;
        ::pthread_attr_destroy(&oAttr);
    }
    ~CFiller()
    {
        if (m_bRunning)
            ::pthread_join(m_hThread, nullptr);
    }

    static void* Run(void* pFiller)
    {
#ifdef MADV_POPULATE_WRITE
        const auto& rFiller = *static_cast<const CFiller*>(pFiller);
        const size_t nPage = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
        ::madvise(rFiller.m_pSlabs, (rFiller.m_nFill + nPage - 1) / nPage * nPage, MADV_POPULATE_WRITE);
#else
        (void)pFiller;
#endif
        return nullptr;
    }

    static constexpr size_t STACK_BYTES = 64 * 1024;
    std::byte* m_pSlabs;
    size_t m_nFill;
    pthread_t m_hThread{};
    bool m_bRunning = false;
#endif
};

namespace
{
// One pool per block size, in steps of 8 bytes; made on first use and never
// destroyed, since blocks are still freed by static objects after main.
std::array<CBlockPool*, CBlockPool::LARGEST / 8 + 1>& ProcessPools()
{
    static auto* s_papPools = new std::array<CBlockPool*, CBlockPool::LARGEST / 8 + 1>{};
    return *s_papPools;
}
}   // namespace

CBlockPool::CBlockPool(size_t nBlockSize, const void* pOwner)
    : m_nBlockSize((std::max<size_t>(nBlockSize, 8) + 7) & ~size_t{7}), m_pOwner(pOwner)
{
    static_assert(sizeof(CSlab) <= CSlab::HEADER_BYTES);
    static_assert(offsetof(CSlab, m_pOwner) == 0);
}

CBlockPool::~CBlockPool()
{
    ASSERT(m_nInUse == 0);
    ReleaseAll();
}

void CBlockPool::AwaitFiller()
{
    m_pFiller.reset();
}

size_t CBlockPool::Stride() const
{
    return m_nBlockSize + GAP_BYTES;
}

size_t CBlockPool::BlocksPerSlab() const
{
    return (SLAB_BYTES - CSlab::HEADER_BYTES) / Stride();
}

void* CBlockPool::Take()
{
    if (BlocksPerSlab() == 0)
        return TakeAlone();
    if (m_pRoomy == nullptr)
        Link(StartSlab(NewSlabs(1)));
    CSlab& rSlab = *m_pRoomy;
    void* pBlock = rSlab.m_pFree;
    if (pBlock != nullptr)
    {
        ASAN_UNPOISON_MEMORY_REGION(pBlock, m_nBlockSize);
        std::memcpy(&rSlab.m_pFree, pBlock, sizeof(void*));
    }
    else
    {
        pBlock = rSlab.m_pFresh;
        rSlab.m_pFresh += Stride();
        ASAN_UNPOISON_MEMORY_REGION(pBlock, m_nBlockSize);
    }
    ++rSlab.m_nInUse;
    ++m_nInUse;
    if (rSlab.Full(Stride()))
        Unlink(rSlab);
    return pBlock;
}

void CBlockPool::Give(void* pBlock)
{
    CSlab& rSlab = SlabOf(pBlock);
    GUARD(rSlab.m_pPool == this);
    if (rSlab.m_bAlone)
    {
        Release(rSlab);
        return;
    }
    std::memcpy(pBlock, &rSlab.m_pFree, sizeof(void*));
    ASAN_POISON_MEMORY_REGION(pBlock, m_nBlockSize);
    rSlab.m_pFree = pBlock;
    --rSlab.m_nInUse;
    --m_nInUse;
    if (!rSlab.m_bRoomy)
        Link(rSlab);
    // The pool keeps one slab, so that a block taken and given back in turn
    // does not take a slab from the system each time.
    if (rSlab.m_nInUse == 0 && m_nSlabs > 1)
        Release(rSlab);
}

void CBlockPool::Reserve(size_t nBlocks)
{
    if (BlocksPerSlab() == 0)
        return;
    const size_t nRoom = m_pRoomy == nullptr ? 0 : static_cast<size_t>(m_pRoomy->m_pEnd - m_pRoomy->m_pFresh) / Stride();
    if (nBlocks <= nRoom)
        return;
    const size_t nMore = nBlocks - nRoom;
    const size_t nPerSlab = BlocksPerSlab();
    const size_t nSlabs = (nMore + nPerSlab - 1) / nPerSlab;
    CSlab* pFilling = m_pRoomy;
#ifdef BLOCK_POOL_SANITIZED
    // Each slab is the pool's as soon as it is made, so that a failure to
    // make the next one leaves nothing behind.
    for (size_t n = 0; n < nSlabs; ++n)
        Link(StartSlab(NewSlabs(1)));
#else
    const size_t nFill = (nSlabs - 1) * SLAB_BYTES + CSlab::HEADER_BYTES + (nMore - (nSlabs - 1) * nPerSlab) * Stride();
    std::byte* const pSlabs = NewSlabs(nSlabs);
    // Taken from in address order, after the room of the slab being filled.
    for (size_t n = nSlabs; n-- > 0;)
        Link(StartSlab(pSlabs + n * SLAB_BYTES));
    AwaitFiller();
    m_pFiller = std::make_unique<CFiller>(pSlabs, nFill);
#endif
    if (pFilling != nullptr)
    {
        Unlink(*pFilling);
        Link(*pFilling);
    }
}

void CBlockPool::ReleaseAll()
{
    AwaitFiller();
    while (m_pAll != nullptr)
        Release(*m_pAll);
    m_nInUse = 0;
}

CBlockPool::CSlab& CBlockPool::StartSlab(void* pSpace)
{
    CSlab* pSlab = new (pSpace) CSlab{};
    pSlab->m_pOwner = m_pOwner;
    pSlab->m_pPool = this;
    pSlab->m_pFresh = pSlab->Blocks();
    pSlab->m_pEnd = pSlab->Blocks() + BlocksPerSlab() * Stride();
    ASAN_POISON_MEMORY_REGION(pSlab->Blocks(), SLAB_BYTES - CSlab::HEADER_BYTES);
    pSlab->m_pNextAll = m_pAll;
    if (m_pAll != nullptr)
        m_pAll->m_pPrevAll = pSlab;
    m_pAll = pSlab;
    ++m_nSlabs;
    return *pSlab;
}

void* CBlockPool::TakeAlone()
{
    CSlab& rRegion = NewRegion(m_nBlockSize);
    rRegion.m_pOwner = m_pOwner;
    rRegion.m_pPool = this;
    rRegion.m_bAlone = true;
    rRegion.m_nInUse = 1;
    rRegion.m_pNextAll = m_pAll;
    if (m_pAll != nullptr)
        m_pAll->m_pPrevAll = &rRegion;
    m_pAll = &rRegion;
    ++m_nSlabs;
    ++m_nInUse;
    return rRegion.Blocks();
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
    AwaitFiller();
    if (rSlab.m_bRoomy)
        Unlink(rSlab);
    (rSlab.m_pPrevAll != nullptr ? rSlab.m_pPrevAll->m_pNextAll : m_pAll) = rSlab.m_pNextAll;
    if (rSlab.m_pNextAll != nullptr)
        rSlab.m_pNextAll->m_pPrevAll = rSlab.m_pPrevAll;
    m_nInUse -= rSlab.m_nInUse;
    --m_nSlabs;
    const bool bAlone = rSlab.m_bAlone;
    rSlab.~CSlab();
    if (bAlone)
        ::operator delete(&rSlab, SLAB_ALIGN);
    else
        DeleteSlab(&rSlab);
}

CBlockPool::CSlab& CBlockPool::SlabOf(void* pBlock)
{
    // Every block lies within the first SLAB_BYTES of its slab or region.
    const auto nAddress = reinterpret_cast<std::uintptr_t>(pBlock);
    return *std::launder(reinterpret_cast<CSlab*>(nAddress & ~std::uintptr_t{SLAB_BYTES - 1}));
}

CBlockPool::CSlab& CBlockPool::NewRegion(size_t nSize)
{
    return *new (::operator new(CSlab::HEADER_BYTES + nSize, SLAB_ALIGN)) CSlab{};
}

void* CBlockPool::Allocate(size_t nSize)
{
    if (nSize > LARGEST)
        return NewRegion(nSize).Blocks();
    CBlockPool*& rpPool = ProcessPools()[(std::max<size_t>(nSize, 1) + 7) / 8];
    if (rpPool == nullptr)
        rpPool = new CBlockPool(nSize);
    return rpPool->Take();
}

void CBlockPool::Free(void* pBlock)
{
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
}
