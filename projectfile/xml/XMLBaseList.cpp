#include "projectfile/xml/XMLBaseList.h"

#include "projectfile/xml/TagPool.h"

#include <new>

CXMLBaseList::~CXMLBaseList()
{
    RemoveAll();
}

CXMLBaseList::Cell* CXMLBaseList::NewCell()
{
    static_assert(sizeof(Block) <= CTagPool::kMaxObject);
    if (!m_free) {
        // Cells of a file's lists come from the tag pool with their nodes.
        auto* block = new (CTagPool::Allocate(sizeof(Block))) Block;
        block->next = m_blocks;
        m_blocks = block;
        for (int i = kBlockSize - 1; i >= 0; --i) {
            block->cells[i].next = m_free;
            m_free = &block->cells[i];
        }
    }
    Cell* cell = m_free;
    m_free = cell->next;
    *cell = Cell {};
    return cell;
}

void CXMLBaseList::FreeCell(Cell* cell)
{
    cell->next = m_free;
    m_free = cell;
    --m_count;
    if (m_count == 0)
        RemoveAll();
}

bool CXMLBaseList::AddTail(CTagList* node)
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

POSITION CXMLBaseList::GetHeadPosition() const
{
    return reinterpret_cast<POSITION>(m_head);
}

CTagList* CXMLBaseList::GetNext(POSITION& position) const
{
    Cell* cell = reinterpret_cast<Cell*>(position);
    if (!cell)
        return nullptr;
    position = reinterpret_cast<POSITION>(cell->next);
    return cell->node;
}

CTagList* CXMLBaseList::GetAt(POSITION position)
{
    Cell* cell = reinterpret_cast<Cell*>(position);
    return cell ? cell->node : nullptr;
}

void CXMLBaseList::RemoveAll()
{
    m_head = nullptr;
    m_tail = nullptr;
    m_free = nullptr;
    m_count = 0;
    while (m_blocks) {
        Block* next = m_blocks->next;
        m_blocks->~Block();
        CTagPool::Release(m_blocks);
        m_blocks = next;
    }
}
