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
        EXPECT_GT((vBlocks.size() - 101) * nSize, CBlockPool::SLAB_BYTES - nSize - 256);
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
    EXPECT_EQ(static_cast<char*>(pNext) - static_cast<char*>(vBlocks.back()), 200);
    vBlocks.push_back(pNext);
    EXPECT_EQ(oPool.SlabCount(), 2);
    GiveAll(oPool, vBlocks);
    EXPECT_EQ(oPool.BlocksInUse(), 0);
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
