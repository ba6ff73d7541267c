// The foundation when the memory runs out at any moment (the program's
// operator new fails one chosen allocation, support/FailingNew.h): what was
// handed over is freed, and a save leaves the file as it was and says so.
#include "sash/core/FileException.h"
#include "sash/core/Map.h"
#include "sash/core/SafeSave.h"
#include "sash/core/Stream.h"
#include "support/FailingNew.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>

namespace
{
class CCountedItem : public CMapItem
{
public:
    explicit CCountedItem(int& rnDestroyed) : m_rnDestroyed(rnDestroyed) {}
    ~CCountedItem() override { ++m_rnDestroyed; }
    uint32_t Hash() const override { return 1; }
    bool operator==(const CMapItem& rOther) const override { return this == &rOther; }

private:
    int& m_rnDestroyed;   // the test's count; not owned
};

class CItemMap : public CMap
{
public:
    ~CItemMap() override { RemoveAll(); }
};

// The first item of a map is taken even when its buckets cannot be had.
TEST(OutOfMemoryTest, AMapThatCannotMakeItsBucketsFreesTheItemItTook)
{
    int nDestroyed = 0;
    CItemMap oMap;
    auto* pItem = new CCountedItem(nDestroyed);
    FailingNew::Arm(0);   // the bucket array
    EXPECT_THROW(oMap.Add(pItem), std::bad_alloc);
    FailingNew::Disarm();
    EXPECT_EQ(nDestroyed, 1);
    EXPECT_EQ(oMap.Count(), 0);
    EXPECT_FALSE(oMap.HasBuckets());
}

std::string ReadAll(const std::string& strPath)
{
    std::ifstream oIn(strPath, std::ios::binary);
    std::ostringstream oText;
    oText << oIn.rdbuf();
    return oText.str();
}

// Every allocation of a save failing in turn: each save is refused and
// leaves the old file whole and alone in its folder; none ends the program.
TEST(OutOfMemoryTest, ASaveThatRunsOutOfMemoryLeavesTheFileAsItWas)
{
    CTempDir oDir;
    const std::string strPath = oDir.File("club.tbk");
    const std::string strOld = "the old contents";
    const auto fnWrite = [](CStream& rStream) {
        const std::string strNew(70000, 'n');
        rStream.Write(strNew.data(), static_cast<uint32_t>(strNew.size()));
    };
    std::ofstream(strPath, std::ios::binary) << strOld;
    FailingNew::Arm(-1);
    CSafeSave::Write(strPath.c_str(), fnWrite);
    const long nMade = FailingNew::Disarm();
    ASSERT_EQ(ReadAll(strPath), std::string(70000, 'n'));
    ASSERT_GT(nMade, 0);
    for (const long nFailAt : FailingNew::Moments(nMade))
    {
        SCOPED_TRACE("allocation " + std::to_string(nFailAt) + " of " + std::to_string(nMade));
        std::ofstream(strPath, std::ios::binary | std::ios::trunc) << strOld;
        bool bRefused = false;
        FailingNew::Arm(nFailAt);
        try
        {
            CSafeSave::Write(strPath.c_str(), fnWrite);
        }
        catch (const std::bad_alloc&)
        {
            bRefused = true;
        }
        catch (const CFileException&)
        {
            bRefused = true;
        }
        FailingNew::Disarm();
        EXPECT_TRUE(bRefused);
        EXPECT_EQ(ReadAll(strPath), strOld);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(oDir.Path()), {}), 1) << "a file was left";
    }
}
}   // namespace
