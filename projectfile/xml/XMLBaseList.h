#pragma once


class CTagList;

// An opaque place in a node list or an attribute map; null is past the end.
struct XmlPositionTag;
using POSITION = XmlPositionTag*;

// A linked list of node pointers that owns none of them. Its cells come from
// blocks of ten and are recycled; every block is released when the list
// becomes empty. A file's tree holds one list per node with children, so a
// cell is two words: removing the tail walks the list.
class CXMLBaseList {
public:
    CXMLBaseList() = default;
    CXMLBaseList(const CXMLBaseList&) = delete;
    CXMLBaseList& operator=(const CXMLBaseList&) = delete;
    ~CXMLBaseList();

    int GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    // Appends at the tail (push); a null node is refused with false.
    bool AddTail(CTagList* node)
    {
        if (!node)
            return false;
        Cell* cell = NewCell();
        cell->node = node;
        if (m_tail)
            m_tail->next = cell;
        else
            m_head = cell;
        m_tail = cell;
        ++m_count;
        return true;
    }
    // Removes the tail's cell and returns its node (pop); null when empty.
    // It walks the list from its head.
    CTagList* RemoveTail();
    // The tail's node (top); null when empty.
    CTagList* GetTail() const;

    // Inline: every walk of a tree, its teardown too, takes one step per
    // node.
    POSITION GetHeadPosition() const { return reinterpret_cast<POSITION>(m_head); }
    // The node at the position; moves the position to the next cell (null
    // after the last).
    CTagList* GetNext(POSITION& position) const
    {
        const Cell* cell = reinterpret_cast<const Cell*>(position);
        if (!cell)
            return nullptr;
        position = reinterpret_cast<POSITION>(cell->next);
        return cell->node;
    }
    static CTagList* GetAt(POSITION position)
    {
        const Cell* cell = reinterpret_cast<const Cell*>(position);
        return cell ? cell->node : nullptr;
    }

    // Drops every cell; the nodes are left alone.
    void RemoveAll();

private:
    struct Cell {
        Cell* next = nullptr;
        CTagList* node = nullptr;
    };
    static constexpr int kBlockSize = 10;
    // Blocks are chained through their first word, so that a list costs one
    // allocation per block and nothing more.
    struct Block {
        Block* next = nullptr;
        Cell cells[kBlockSize];
    };

    // A cleared cell: a freed one, else the newest block's next.
    Cell* NewCell()
    {
        Cell* cell = m_free;
        if (cell)
            m_free = cell->next;
        else
            cell = m_unused > 0 ? &m_blocks->cells[kBlockSize - m_unused--] : CellOfNewBlock();
        *cell = Cell {};
        return cell;
    }
    // The first cell of a new block, the others left unused.
    Cell* CellOfNewBlock();
    void FreeCell(Cell* cell);

    Cell* m_head = nullptr;
    Cell* m_tail = nullptr;
    Cell* m_free = nullptr;
    int m_count = 0;
    // Cells of the newest block not handed out yet: a block's cells are
    // taken in order, after the freed ones.
    int m_unused = 0;
    Block* m_blocks = nullptr;
};
