#pragma once

#include "core/WorldTypes.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class CShape;

// The exact values a turn changes, shape by shape, so that a turn can be
// taken back without turning back: every turn rounds to the grid, and a turn
// by minus the angle does not land where the shapes were.
//
// Each shape kind names, through Keep, the values its own turn writes, its
// own values before those of its children. While recording the values are
// copied out; while restoring they are written back in the same order. A
// shape is known only by its address, never followed: a part the turn has
// rebuilt is new, is not found, and is rebuilt again by the notifications
// that follow the restore.
class CTurnRecord {
public:
    bool IsRestoring() const { return m_restoring; }
    void StartRestore()
    {
        m_restoring = true;
        m_last = nullptr;
        m_entry = nullptr;
        for (auto& [shape, entry] : m_entries)
            entry.done = false;
    }
    void Clear()
    {
        m_entries.clear();
        m_restoring = false;
        m_last = nullptr;
        m_entry = nullptr;
    }

    void Keep(CShape* shape, int type, int32_t& value)
    {
        double v = value;
        Keep(shape, type, v);
        value = static_cast<int32_t>(v);
    }
    void Keep(CShape* shape, int type, TslPoint& point)
    {
        Keep(shape, type, point.x);
        Keep(shape, type, point.y);
    }
    void Keep(CShape* shape, int type, double& value)
    {
        if (shape != m_last)
            Open(shape, type);
        if (m_entry == nullptr)
            return;
        if (!m_restoring) {
            m_entry->values.push_back(value);
            return;
        }
        if (m_entry->next < m_entry->values.size())
            value = m_entry->values[m_entry->next++];
    }

private:
    struct Entry {
        int type = 0;
        std::vector<double> values;
        std::size_t next = 0;
        bool done = false;
    };

    // A shape the walk reaches a second time keeps what it gave the first
    // time.
    void Open(CShape* shape, int type)
    {
        if (m_entry != nullptr)
            m_entry->done = true;
        m_last = shape;
        m_entry = nullptr;
        auto found = m_entries.find(shape);
        if (!m_restoring) {
            if (found == m_entries.end()) {
                m_entry = &m_entries[shape];
                m_entry->type = type;
            }
            return;
        }
        if (found == m_entries.end() || found->second.done || found->second.type != type)
            return;
        m_entry = &found->second;
        m_entry->next = 0;
    }

    std::unordered_map<CShape*, Entry> m_entries;
    bool m_restoring = false;
    CShape* m_last = nullptr;
    Entry* m_entry = nullptr;
};
