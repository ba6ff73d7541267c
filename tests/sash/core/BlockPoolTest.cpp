#include "sash/core/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace
{
// Takes blocks until the pool holds a second slab; the blocks taken, the
// last of them the first block of the second slab.
std::vector<void*> FillOneSlab(CBlockPool& rPool)
{
    std::vector<void*> vBlocks;
    while (rPool.SlabCount() < 2)
        vBlocks.push_back(rPool.Take());
    return vBlocks;
}

void GiveAll(CBlockPool& rPool, std::vector<void*>& rvBlocks)
{
    for (void* pBlock : rvBlocks)
        rPool.Give(pBlock);
    rvBlocks.clear();
}

// Writes a pattern of its own into every byte of each block, then reads all
// of them back: a block that overlapped another would have lost its pattern.
void ExpectBlocksApart(const std::vector<void*>& rvBlocks, size_t nBytes)
{
    for (size_t n = 0; n < rvBlocks.size(); ++n)
        std::memset(rvBlocks[n], static_cast<int>(n % 251), nBytes);
    for (size_t n = 0; n < rvBlocks.size(); ++n)
    {
        const auto* pBytes = static_cast<const unsigned char*>(rvBlocks[n]);
        for (size_t k = 0; k < nBytes; ++k)
            ASSERT_EQ(pBytes[k], n % 251) << "block " << n << ", byte " << k;
    }
}

TEST(BlockPoolTest, BlockSizesAreRoundedUpToEightBytes)
{
    const struct
    {
        size_t nAsked;
        size_t nSize;
    } aCases[] = {{0, 8}, {1, 8}, {8, 8}, {13, 16}, {24, 24}, {152, 152}, {CBlockPool::LARGEST, CBlockPool::LARGEST}};
    for (const auto& c : aCases)
        EXPECT_EQ(CBlockPool(c.nAsked).BlockSize(), c.nSize) << c.nAsked;
}

TEST(BlockPoolTest, BlocksAreAlignedAndApartAcrossSlabs)
{
    for (const size_t nSize : {size_t{8}, size_t{152}, size_t{1000}, CBlockPool::LARGEST})
    {
        SCOPED_TRACE(nSize);
        CBlockPool oPool(nSize);
        std::vector<void*> vBlocks = FillOneSlab(oPool);
        for (int i = 0; i < 100; ++i)
            vBlocks.push_back(oPool.Take());
        EXPECT_EQ(oPool.BlocksInUse(), static_cast<int>(vBlocks.size()));
        EXPECT_EQ(std::set<void*>(vBlocks.begin(), vBlocks.end()).size(), vBlocks.size());
        for (void* pBlock : vBlocks)
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pBlock) % 8, 0u);
        // A slab wastes less than a block besides its small header.
        const size_t nStride = nSize + CBlockPool::GAP_BYTES;
        EXPECT_GT((vBlocks.size() - 101) * nStride, CBlockPool::SLAB_BYTES - nStride - 256);
        EXPECT_EQ(vBlocks.size() - 101, oPool.BlocksPerSlab());
        ExpectBlocksApart(vBlocks, nSize);
        GiveAll(oPool, vBlocks);
    }
}

TEST(BlockPoolTest, EmptySlabsGoBackToTheHeapButTheLastIsKept)
{
    CBlockPool oPool(64);
    std::vector<void*> vFirst = FillOneSlab(oPool);
    std::vector<void*> vMore{vFirst.back()};   // the second slab's blocks, and the third's first
    vFirst.pop_back();
    while (oPool.SlabCount() < 3)
        vMore.push_back(oPool.Take());

    GiveAll(oPool, vFirst);
    EXPECT_EQ(oPool.SlabCount(), 2);
    GiveAll(oPool, vMore);
    EXPECT_EQ(oPool.SlabCount(), 1);
    EXPECT_EQ(oPool.BlocksInUse(), 0);

    // Taking and giving back one block in turn keeps that one slab.
    for (int i = 0; i < 10; ++i)
    {
        oPool.Give(oPool.Take());
        EXPECT_EQ(oPool.SlabCount(), 1);
    }
}

TEST(BlockPoolTest, ABlockGivenBackToAFullSlabIsTakenAgainFirst)
{
    CBlockPool oPool(200);
    std::vector<void*> vBlocks = FillOneSlab(oPool);
    // The first slab is full; the second holds the last block taken.
    void* const pFreed = vBlocks[vBlocks.size() / 2];
    oPool.Give(pFreed);
    EXPECT_EQ(oPool.Take(), pFreed);
    // The first slab is full again, so the next block is the second slab's.
    void* const pNext = oPool.Take();
    EXPECT_EQ(static_cast<char*>(pNext) - static_cast<char*>(vBlocks.back()), 200 + CBlockPool::GAP_BYTES);
    vBlocks.push_back(pNext);
    EXPECT_EQ(oPool.SlabCount(), 2);
    GiveAll(oPool, vBlocks);
    EXPECT_EQ(oPool.BlocksInUse(), 0);
}

TEST(BlockPoolTest, ReservedRoomIsOneRunOfSlabsTakenInAddressOrder)
{
    for (const size_t nSize : {size_t{104}, size_t{1000}})
    {
        SCOPED_TRACE(nSize);
        CBlockPool oPool(nSize);
        std::vector<void*> vBlocks{oPool.Take()};   // a slab being filled
        const size_t nPerSlab = oPool.BlocksPerSlab();
        const size_t nWanted = 3 * nPerSlab + 7;
        oPool.Reserve(nWanted);
        const int nSlabs = oPool.SlabCount();
        // The first slab's room (all but one block), then three more slabs.
        EXPECT_EQ(nSlabs, 1 + 3);
        for (size_t n = 0; n < nWanted; ++n)
            vBlocks.push_back(oPool.Take());
        EXPECT_EQ(oPool.SlabCount(), nSlabs);
        // Within a slab the blocks follow each other; the reserved slabs follow
        // each other too.
        size_t nSteps = 0;
        for (size_t n = 1; n < vBlocks.size(); ++n)
            nSteps += static_cast<char*>(vBlocks[n]) - static_cast<char*>(vBlocks[n - 1]) ==
                      static_cast<std::ptrdiff_t>(nSize + CBlockPool::GAP_BYTES);
        EXPECT_GE(nSteps, vBlocks.size() - 1 - 3);
        ExpectBlocksApart(vBlocks, nSize);
        oPool.Reserve(1);   // room enough already
        EXPECT_EQ(oPool.SlabCount(), nSlabs);
        GiveAll(oPool, vBlocks);
        EXPECT_EQ(oPool.SlabCount(), 1);
    }
}

TEST(BlockPoolTest, ReleaseAllGivesEverySlabBackAndThePoolServesAgain)
{
    for (const size_t nSize : {size_t{64}, CBlockPool::SLAB_BYTES})   // in slabs, and a region per block
    {
        SCOPED_TRACE(nSize);
        CBlockPool oPool(nSize);
        std::vector<void*> vBlocks;
        for (int i = 0; i < 20000 && oPool.SlabCount() < 3; ++i)
            vBlocks.push_back(oPool.Take());
        EXPECT_GE(oPool.SlabCount(), 3);
        oPool.ReleaseAll();
        EXPECT_EQ(oPool.SlabCount(), 0);
        EXPECT_EQ(oPool.BlocksInUse(), 0);
        void* pBlock = oPool.Take();
        std::memset(pBlock, 0x5A, nSize);
        EXPECT_EQ(oPool.BlocksInUse(), 1);
        oPool.Give(pBlock);
        EXPECT_EQ(oPool.BlocksInUse(), 0);
    }
}

TEST(BlockPoolTest, EveryBlockNamesItsPoolsOwner)
{
    const int aOwners[2] = {};
    CBlockPool oSmall(48, &aOwners[0]);
    CBlockPool oAlone(CBlockPool::SLAB_BYTES + 8, &aOwners[1]);   // each block a region of its own
    std::vector<void*> vSmall = FillOneSlab(oSmall);
    std::vector<void*> vAlone{oAlone.Take(), oAlone.Take()};
    for (void* pBlock : vSmall)
        ASSERT_EQ(CBlockPool::OwnerOf(pBlock), &aOwners[0]);
    for (void* pBlock : vAlone)
        EXPECT_EQ(CBlockPool::OwnerOf(pBlock), &aOwners[1]);
    std::memset(vAlone[0], 0x5A, oAlone.BlockSize());
    EXPECT_EQ(oAlone.SlabCount(), 2);
    GiveAll(oSmall, vSmall);
    GiveAll(oAlone, vAlone);
    EXPECT_EQ(oAlone.SlabCount(), 0);
}

TEST(BlockPoolTest, ProcessPoolsServeEverySize)
{
    // Sizes within a slab, beyond the largest pooled size, and beyond a slab.
    const size_t aSizes[] = {0, 1, 24, 152, CBlockPool::LARGEST, CBlockPool::LARGEST + 1, 3 * CBlockPool::SLAB_BYTES};
    std::vector<void*> vBlocks;
    for (const size_t nSize : aSizes)
        for (int i = 0; i < 3; ++i)
        {
            void* pBlock = CBlockPool::Allocate(nSize);
            ASSERT_NE(pBlock, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pBlock) % 8, 0u);
            std::memset(pBlock, 0x5A, nSize);
            vBlocks.push_back(pBlock);
        }
    EXPECT_EQ(std::set<void*>(vBlocks.begin(), vBlocks.end()).size(), vBlocks.size());
    for (void* pBlock : vBlocks)
        CBlockPool::Free(pBlock);
    CBlockPool::Free(nullptr);
}
}   // namespace
