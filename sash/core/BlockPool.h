// CBlockPool: memory for the many small objects of one size that a big club
// holds (its rows, each with its fields and data in one block), carved out of
// slabs of 256 KiB: no heap header per block, one system call per slab (or
// per run of slabs made room for at once) instead of a heap call per block,
// and the blocks of one table side by side. Every slab starts on a multiple
// of its own size with a header naming its pool, so a block goes back knowing
// only its address. A slab is given back to the system once its last block is
// freed, unless it is the pool's only one; a pool whose blocks need no more
// than their memory back is released whole at once.
//
// Slabs are mapped from the system, except in a build with the address
// sanitizer: there they come from the heap, where its leak check sees what
// blocks refer to, each block is followed by a poisoned gap, and a block not
// in use is poisoned, so the sanitizer still sees every block's bounds.
//
// The pool owns its slabs; whoever took a block owns it until giving it back.
// The process-wide pools behind Allocate and Free live as long as the process
// (blocks may be freed by static objects after main returns). Like the engine
// that uses it, a pool belongs to one thread.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define BLOCK_POOL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BLOCK_POOL_SANITIZED 1
#endif
#endif

#include <cstddef>
#include <cstdint>
#include <memory>

class CBlockPool
{
public:
    // A pool of blocks of nBlockSize bytes, rounded up to 8; a block larger
    // than a slab holds gets a region of its own. pOwner is what OwnerOf
    // names for each of the pool's blocks; the pool does not own it.
    explicit CBlockPool(size_t nBlockSize, const void* pOwner = nullptr);
    CBlockPool(const CBlockPool&) = delete;
    CBlockPool& operator=(const CBlockPool&) = delete;
    // Gives every slab back. REQUIRES: no block of the pool is still in use
    ~CBlockPool();

    size_t BlockSize() const { return m_nBlockSize; }
    // A block of BlockSize() bytes, aligned to 8, its contents undefined.
    // Throws std::bad_alloc when the system has no slab to give.
    void* Take();
    // REQUIRES: pBlock came from Take() of this pool and was not given back
    void Give(void* pBlock);
    // Makes room for nBlocks more blocks at once, in slabs mapped together,
    // whose pages a helper thread brings into memory meanwhile, ahead of the
    // blocks being taken and filled in order, so that the filling meets few
    // page faults and no system call. (The helper touches only the pages,
    // never the pool; the pool waits for it before it gives a slab back.)
    void Reserve(size_t nBlocks);
    // Gives every slab back at once, blocks in use or not: their owner
    // forgoes them. REQUIRES: no block of the pool is used again
    void ReleaseAll();

    int SlabCount() const { return m_nSlabs; }
    int BlocksInUse() const { return m_nInUse; }

    // The process-wide pools, whose blocks name no owner: a block of at
    // least nSize bytes, aligned to 8,
    // its contents undefined; a block larger than LARGEST gets a region of
    // its own. In a build with the address sanitizer these are the plain
    // heap, so that it still sees every block's bounds.
    static void* Allocate(size_t nSize);
    // REQUIRES: pBlock is null or came from Allocate and was not freed
    static void Free(void* pBlock);

    // The blocks a slab holds (0 when each block has a region of its own).
    size_t BlocksPerSlab() const;

    // The owner named by the pool a block came from, found from the block's
    // address alone (the first member of the head of its slab).
    // REQUIRES: pBlock came from Take() of a pool and was not given back
    static const void* OwnerOf(const void* pBlock)
    {
        const auto nSlab = reinterpret_cast<std::uintptr_t>(pBlock) & ~std::uintptr_t{SLAB_BYTES - 1};
        return *reinterpret_cast<const void* const*>(nSlab);
    }

    static constexpr size_t SLAB_BYTES = 256 * 1024;
    static constexpr size_t LARGEST = 8 * 1024;
#ifdef BLOCK_POOL_SANITIZED
    static constexpr size_t GAP_BYTES = 16;   // the poisoned gap after each block
#else
    static constexpr size_t GAP_BYTES = 0;
#endif

private:
    struct CSlab;

    // A slab at pSpace (SLAB_BYTES, aligned to them), taken into the pool.
    CSlab& StartSlab(void* pSpace);
    // A block in a region of its own, on the pool's list of slabs.
    void* TakeAlone();
    void Link(CSlab& rSlab);     // onto the list of slabs with room
    void Unlink(CSlab& rSlab);   // off it
    void Release(CSlab& rSlab);
    size_t Stride() const;       // from one block to the next

    static CSlab& SlabOf(void* pBlock);
    static CSlab& NewRegion(size_t nSize);
    void AwaitFiller();

    size_t m_nBlockSize;
    const void* m_pOwner;
    CSlab* m_pRoomy = nullptr;   // the slabs with a free block, the one to take from first
    CSlab* m_pAll = nullptr;     // every slab
    int m_nSlabs = 0;
    int m_nInUse = 0;
    std::unique_ptr<struct CFiller> m_pFiller;   // bringing the pages of the last reserved slabs in, or null
};
