#include "projectfile/xml/XMLBaseList.h"

#include "projectfile/xml/TagPool.h"

#include <new>

CXMLBaseList::~CXMLBaseList()
{
    RemoveAll();
}

CXMLBaseList::Cell* CXMLBaseList::CellOfNewBlock()
{
    static_assert(sizeof(Block) <= CTagPool::kMaxObject);
    // Cells of a file's lists come from the tag pool with their nodes.
    auto* block = new (CTagPool::Allocate(sizeof(Block))) Block;
    block->next = m_blocks;
    m_blocks = block;
    m_unused = kBlockSize - 1;
    return &block->cells[0];
}

void CXMLBaseList::FreeCell(Cell* cell)
{
    cell->next = m_free;
    m_free = cell;
    --m_count;
    if (m_count == 0)
        RemoveAll();
}

CTagList* CXMLBaseList::RemoveTail()
{
    if (!m_tail)
        return nullptr;
    Cell* cell = m_tail;
    CTagList* node = cell->node;
    m_tail = nullptr;
    if (m_head != cell) {
        m_tail = m_head;
        while (m_tail->next != cell)
            m_tail = m_tail->next;
    }
    if (m_tail)
        m_tail->next = nullptr;
    else
        m_head = nullptr;
    FreeCell(cell);
    return node;
}

CTagList* CXMLBaseList::GetTail() const
{
    return m_tail ? m_tail->node : nullptr;
}

void CXMLBaseList::RemoveAll()
{
    m_head = nullptr;
    m_tail = nullptr;
    m_free = nullptr;
    m_count = 0;
    m_unused = 0;
    while (m_blocks) {
        Block* next = m_blocks->next;
        m_blocks->~Block();
        CTagPool::Release(m_blocks);
        m_blocks = next;
    }
}
