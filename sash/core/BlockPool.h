// CBlockPool: memory for the many small objects of one size that a big club
// holds (its rows and their field blocks), carved out of slabs of 256 KiB:
// no heap header per block, one heap call per slab instead of one per block,
// and the blocks of one table side by side. Every slab starts on a multiple
// of its own size with a header naming its pool, so a block goes back knowing
// only its address. A slab is given back to the heap once its last block is
// freed, unless it is the pool's only one.
//
// The pool owns its slabs; whoever took a block owns it until giving it back.
// The process-wide pools behind Allocate and Free live as long as the process
// (rows may be freed by static objects after main returns). Like the engine
// that uses it, a pool belongs to one thread.
#pragma once

#include <cstddef>

class CBlockPool
{
public:
    // A pool of blocks of nBlockSize bytes, rounded up to 8; at most LARGEST.
    explicit CBlockPool(size_t nBlockSize);
    CBlockPool(const CBlockPool&) = delete;
    CBlockPool& operator=(const CBlockPool&) = delete;
    // Gives every slab back. REQUIRES: no block of the pool is still in use
    ~CBlockPool();

    size_t BlockSize() const { return m_nBlockSize; }
    // A block of BlockSize() bytes, aligned to 8, its contents undefined.
    // Throws std::bad_alloc when the heap has no slab to give.
    void* Take();
    // REQUIRES: pBlock came from Take() of this pool and was not given back
    void Give(void* pBlock);

    int SlabCount() const { return m_nSlabs; }
    int BlocksInUse() const { return m_nInUse; }

    // The process-wide pools: a block of at least nSize bytes, aligned to 8,
    // its contents undefined; a block larger than LARGEST gets a region of
    // its own. In a build with the address sanitizer these are the plain
    // heap, so that it still sees every block's bounds.
    static void* Allocate(size_t nSize);
    // REQUIRES: pBlock is null or came from Allocate and was not freed
    static void Free(void* pBlock);

    static constexpr size_t SLAB_BYTES = 256 * 1024;
    static constexpr size_t LARGEST = 8 * 1024;

private:
    struct CSlab;

    CSlab* NewSlab();
    void Link(CSlab& rSlab);     // onto the list of slabs with room
    void Unlink(CSlab& rSlab);   // off it
    void Release(CSlab& rSlab);

    static CSlab& SlabOf(void* pBlock);
    static void* TakeLarge(size_t nSize);

    size_t m_nBlockSize;
    CSlab* m_pRoomy = nullptr;   // the slabs with a free block, most recent first
    int m_nSlabs = 0;
    int m_nInUse = 0;
};
