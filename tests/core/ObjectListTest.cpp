#include "core/ObjectList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

int a, b, c, d, e;

class ObjectListTest : public ::testing::Test {
protected:
    void SetUp() override { m_list = CreateObjectList(); }
    void TearDown() override { DestroyObjectList(m_list); }

    void Fill(std::initializer_list<void*> items)
    {
        for (void* item : items)
            m_list->Add(item);
    }

    std::vector<void*> Contents()
    {
        std::vector<void*> out;
        for (int i = 0; i < m_list->GetCount(); ++i)
            out.push_back(m_list->GetAt(i));
        return out;
    }

    CObjectList* m_list = nullptr;
};

TEST_F(ObjectListTest, OutOfRangeReadsAndRemovalsYieldNullAndChangeNothing)
{
    Fill({&a, &b});
    EXPECT_EQ(m_list->GetAt(-1), nullptr);
    EXPECT_EQ(m_list->GetAt(2), nullptr);
    EXPECT_EQ(m_list->RemoveAt(-1), nullptr);
    EXPECT_EQ(m_list->RemoveAt(2), nullptr);
    EXPECT_EQ(Contents(), (std::vector<void*>{&a, &b}));
    EXPECT_EQ(m_list->RemoveAt(0), &a);
    EXPECT_EQ(Contents(), (std::vector<void*>{&b}));
}

TEST_F(ObjectListTest, SearchesFindTheFirstOccurrence)
{
    EXPECT_EQ(m_list->Find(&a), -1);
    EXPECT_EQ(m_list->Remove(&a), 0);
    Fill({&a, &b, &a});
    EXPECT_EQ(m_list->Find(&a), 0);
    EXPECT_EQ(m_list->Remove(&a), 1);
    EXPECT_EQ(Contents(), (std::vector<void*>{&b, &a}));
    EXPECT_EQ(m_list->Remove(&c), 0);
}

TEST_F(ObjectListTest, InsertAtZeroOrBelowGoesFirstAndPastTheEndPadsWithNulls)
{
    Fill({&a, &b});
    m_list->InsertAt(&c, 0);
    m_list->InsertAt(&d, -5);
    EXPECT_EQ(Contents(), (std::vector<void*>{&d, &c, &a, &b}));
    m_list->InsertAt(&e, 2);
    EXPECT_EQ(Contents(), (std::vector<void*>{&d, &c, &e, &a, &b}));
    m_list->InsertAt(&a, m_list->GetCount() + 2);
    EXPECT_EQ(Contents(), (std::vector<void*>{&d, &c, &e, &a, &b, nullptr, nullptr, &a}));
}

TEST_F(ObjectListTest, SetAtGrowsWithNullsAndReturnsThePreviousEntry)
{
    EXPECT_EQ(m_list->SetAt(3, &a), nullptr);
    EXPECT_EQ(Contents(), (std::vector<void*>{nullptr, nullptr, nullptr, &a}));
    EXPECT_EQ(m_list->SetAt(3, &b), &a);
    EXPECT_EQ(m_list->SetAt(-1, &c), nullptr);
    EXPECT_EQ(m_list->GetCount(), 4);
}

TEST_F(ObjectListTest, ReplaceReportsWhetherANonNullEntryWasReplaced)
{
    Fill({&a, &b, &c});
    EXPECT_EQ(m_list->Replace(&d, &e), 0);
    EXPECT_EQ(Contents(), (std::vector<void*>{&a, &b, &c}));
    EXPECT_EQ(m_list->Replace(&c, &e), 1);
    EXPECT_EQ(Contents(), (std::vector<void*>{&a, &b, &e}));
    m_list->SetAt(5, &d);
    EXPECT_EQ(m_list->Replace(nullptr, &c), 0);
    EXPECT_EQ(m_list->GetAt(3), &c);
}

TEST_F(ObjectListTest, ReverseReordersInPlace)
{
    m_list->Reverse();
    EXPECT_EQ(m_list->GetCount(), 0);
    Fill({&a});
    m_list->Reverse();
    EXPECT_EQ(Contents(), (std::vector<void*>{&a}));
    m_list->RemoveAll();
    Fill({&a, &b, &c, &d});
    m_list->Reverse();
    EXPECT_EQ(Contents(), (std::vector<void*>{&d, &c, &b, &a}));
}

// Every edit, on lists that grow and shrink and are emptied and filled
// again, leaves what a plain vector edited alike holds.
TEST_F(ObjectListTest, EditsAcrossTheHeldLengthMatchAPlainVector)
{
    std::vector<int> items(40);
    std::vector<void*> expected;
    unsigned state = 12345;
    auto next = [&state](unsigned range) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % range;
    };
    for (int step = 0; step < 3000; ++step) {
        void* item = &items[next(40)];
        const int count = static_cast<int>(expected.size());
        const int at = static_cast<int>(next(static_cast<unsigned>(count) + 3)) - 1;
        switch (next(count > 6 ? 9 : 6)) {
        case 0:
        case 1:
            m_list->Add(item);
            expected.push_back(item);
            break;
        case 2:
            m_list->AddHead(item);
            expected.insert(expected.begin(), item);
            break;
        case 3:
            m_list->InsertAt(item, at);
            if (at >= count)
                expected.resize(static_cast<std::size_t>(at), nullptr);
            expected.insert(expected.begin() + std::clamp(at, 0, static_cast<int>(expected.size())), item);
            break;
        case 4:
            if (at >= 0) {
                m_list->SetAt(at, item);
                if (at >= count)
                    expected.resize(static_cast<std::size_t>(at) + 1, nullptr);
                expected[static_cast<std::size_t>(at)] = item;
            }
            break;
        case 5:
            if (next(40) == 0) {
                m_list->RemoveAll();
                expected.clear();
            } else {
                m_list->Reverse();
                std::reverse(expected.begin(), expected.end());
            }
            break;
        default:
            EXPECT_EQ(m_list->RemoveAt(at), at >= 0 && at < count ? expected[static_cast<std::size_t>(at)] : nullptr);
            if (at >= 0 && at < count)
                expected.erase(expected.begin() + at);
            m_list->Remove(item);
            if (auto it = std::find(expected.begin(), expected.end(), item); it != expected.end())
                expected.erase(it);
            break;
        }
        ASSERT_EQ(Contents(), expected) << "step " << step;
    }
}

// A derived list whose Add records calls shows that CopyTo goes through the
// target's own Add.
class CountingList : public CObjectList {
public:
    void Add(void* element) override
    {
        ++adds;
        CObjectList::Add(element);
    }
    int adds = 0;
};

TEST_F(ObjectListTest, CopyToAppendsThroughTheTargetsAdd)
{
    CountingList target;
    m_list->CopyTo(&target);
    m_list->CopyTo(nullptr);
    EXPECT_EQ(target.adds, 0);
    Fill({&a, &b});
    target.CObjectList::Add(&c);
    m_list->CopyTo(&target);
    EXPECT_EQ(target.adds, 2);
    ASSERT_EQ(target.GetCount(), 3);
    EXPECT_EQ(target.GetAt(1), &a);
    EXPECT_EQ(target.GetAt(2), &b);
}

TEST(ObjectListLifetime, DestroyingAListLeavesItsElementsAlive)
{
    EXPECT_EQ(DestroyObjectList(nullptr), 1);
    auto owned = std::make_shared<int>(7);
    std::weak_ptr<int> watch = owned;
    CObjectList* list = CreateObjectList();
    ASSERT_NE(list, nullptr);
    list->Add(owned.get());
    EXPECT_EQ(DestroyObjectList(list), 1);
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(*owned, 7);
}

} // namespace
