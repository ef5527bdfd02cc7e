#include "TslModel/document/ObjectIdMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

// Random adds and removals over a few thousand addresses, crowded so that
// runs of neighbours form and removals must close the gaps they leave,
// against a plain map of what each answer must be.
TEST(ObjectIdMap, AnswersAsAPlainMapThroughAddsAndRemovals)
{
    std::vector<char> storage(4096);
    CObjectIdMap map;
    std::unordered_map<const void*, uint32_t> ids;
    std::unordered_map<uint32_t, const void*> objects;
    uint32_t lastId = 0;
    std::mt19937 random(7);
    for (int step = 0; step < 60000; ++step) {
        const void* object = &storage[random() % storage.size()];
        if (random() % 3 == 0) {
            map.Remove(object);
            if (const auto it = ids.find(object); it != ids.end()) {
                objects.erase(it->second);
                ids.erase(it);
            }
        } else {
            const uint32_t id = map.GetOrAssign(object);
            if (const auto it = ids.find(object); it != ids.end()) {
                ASSERT_EQ(id, it->second);
            } else {
                // A new lifetime gets a new id, also at an address used before.
                ASSERT_EQ(id, ++lastId);
                ids[object] = id;
                objects[id] = object;
            }
        }
        if (step % 997 == 0) {
            for (const char& byte : storage)
                ASSERT_EQ(map.Lookup(&byte), ids.count(&byte) ? ids[&byte] : 0u);
            for (uint32_t id = 1; id <= lastId; ++id)
                ASSERT_EQ(map.Find(id), objects.count(id) ? objects[id] : nullptr);
        }
    }
    EXPECT_EQ(map.GetOrAssign(nullptr), 0u);
    EXPECT_EQ(map.Lookup(nullptr), 0u);
}

// A plan's objects come and go in runs: made in order, dropped in order
// or every other one, and asked for after they have gone; the id-only map
// of the change entries the same way.
TEST(ObjectIdMap, KeepsAnsweringThroughRunsMadeAndDroppedInOrder)
{
    constexpr int kCount = 5000;
    std::vector<char> storage(kCount);
    CObjectIdMap map;
    CObjectIdMap byId(CObjectIdMap::kByIdOnly);
    std::vector<uint32_t> ids(kCount);
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(map.GetOrAssign(&storage[i]), static_cast<uint32_t>(i + 1));
        ids[i] = byId.AssignNew(&storage[i]);
    }
    for (int i = 0; i < kCount; i += 2) {
        map.Remove(&storage[i]);
        byId.Forget(&storage[i], ids[i]);
    }
    for (int i = 0; i < kCount; ++i) {
        const bool kept = i % 2 == 1;
        ASSERT_EQ(map.Lookup(&storage[i]), kept ? static_cast<uint32_t>(i + 1) : 0u) << i;
        ASSERT_EQ(map.Find(static_cast<uint32_t>(i + 1)), kept ? &storage[i] : nullptr) << i;
        ASSERT_EQ(byId.Find(ids[i]), kept ? &storage[i] : nullptr) << i;
    }
    // Dropped objects' addresses come back with new ids, after the last one.
    for (int i = 0; i < kCount; i += 2)
        ASSERT_EQ(map.GetOrAssign(&storage[i]), static_cast<uint32_t>(kCount + i / 2 + 1));
    for (int i = 1; i < kCount; i += 2) {
        map.Remove(&storage[i]);
        byId.Forget(&storage[i], ids[i]);
    }
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(map.Lookup(&storage[i]), i % 2 == 0 ? static_cast<uint32_t>(kCount + i / 2 + 1) : 0u) << i;
        ASSERT_EQ(byId.Find(ids[i]), nullptr) << i;
    }
}

// The hub's map keeps only the table by address, and with every id the place
// of the object's record: the tag must follow its object through the moves
// that adds and removals make, and leave with it.
TEST(ObjectIdMap, AnAddressOnlyMapKeepsEachObjectsTagThroughRemovals)
{
    constexpr int kCount = 3000;
    std::vector<char> storage(kCount);
    CObjectIdMap map(CObjectIdMap::kByAddressOnly);
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(map.AssignNew(&storage[i], static_cast<uint32_t>(7 * i)), static_cast<uint32_t>(i + 1));
    for (int i = 0; i < kCount; i += 3)
        map.Remove(&storage[i]);
    for (int i = 0; i < kCount; ++i) {
        uint32_t tag = 99;
        const bool kept = i % 3 != 0;
        ASSERT_EQ(map.Lookup(&storage[i], tag), kept ? static_cast<uint32_t>(i + 1) : 0u) << i;
        ASSERT_EQ(tag, kept ? static_cast<uint32_t>(7 * i) : 0u) << i;
        ASSERT_EQ(map.Find(static_cast<uint32_t>(i + 1)), nullptr) << i;
    }
    // A removed object's address comes back with a new id and its new tag.
    uint32_t tag = 0;
    ASSERT_EQ(map.AssignNew(&storage[0], 5), static_cast<uint32_t>(kCount + 1));
    EXPECT_EQ(map.Lookup(&storage[0], tag), static_cast<uint32_t>(kCount + 1));
    EXPECT_EQ(tag, 5u);
    EXPECT_EQ(map.Lookup(nullptr, tag), 0u);
    EXPECT_EQ(tag, 0u);
}

// Room made for a plan about to be read, before anything came or halfway
// through, larger or smaller than what the map already holds: every object,
// id and tag must stay as it was, and those that come after must be found.
TEST(ObjectIdMap, MakingRoomKeepsEveryObjectAndThoseThatFollow)
{
    struct Case {
        CObjectIdMap::Tables tables;
        int before;
        std::size_t room;
        int after;
    };
    const Case cases[] {
        { CObjectIdMap::kByAddressOnly, 0, 18000, 18000 },
        { CObjectIdMap::kByAddressOnly, 2000, 3000, 4000 },
        { CObjectIdMap::kByAddressAndId, 1500, 10, 500 },
        { CObjectIdMap::kByAddressAndId, 100, 40000, 3000 },
        { CObjectIdMap::kByIdOnly, 3000, 5000, 1000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tables << " " << c.before << " " << c.room);
        const int count = c.before + c.after;
        std::vector<char> storage(static_cast<std::size_t>(count));
        std::vector<uint32_t> ids(static_cast<std::size_t>(count));
        CObjectIdMap map(c.tables);
        for (int i = 0; i < c.before; ++i)
            ids[i] = map.AssignNew(&storage[i], static_cast<uint32_t>(3 * i));
        // Every fourth gone before the room is made, as a plan's objects go.
        for (int i = 0; i < c.before; i += 4)
            map.Forget(&storage[i], ids[i]);
        map.Reserve(c.room);
        for (int i = c.before; i < count; ++i)
            ids[i] = map.AssignNew(&storage[i], static_cast<uint32_t>(3 * i));
        for (int i = 0; i < count; ++i) {
            const bool kept = i >= c.before || i % 4 != 0;
            ASSERT_EQ(ids[i], static_cast<uint32_t>(i + 1)) << i;
            if (c.tables != CObjectIdMap::kByIdOnly) {
                uint32_t tag = 1;
                ASSERT_EQ(map.Lookup(&storage[i], tag), kept ? ids[i] : 0u) << i;
                ASSERT_EQ(tag, kept ? static_cast<uint32_t>(3 * i) : 0u) << i;
            }
            if (c.tables != CObjectIdMap::kByAddressOnly) {
                ASSERT_EQ(map.Find(ids[i]), kept ? &storage[i] : nullptr) << i;
            }
        }
    }
}

} // namespace
