#include "TslModel/notify/ChangeRecord.h"

#include "TslModel/shapes/Shape.h"

CChangeRecord::~CChangeRecord() = default;

void CChangeRecord::Init(CShape* subject)
{
    m_subject = subject;
    m_kind = subject != nullptr ? subject->IsTransient() : 0;
    if (subject != nullptr && m_kind == 0) {
        m_type = subject->GetType();
        m_parent = subject->GetParent();
        m_owner = subject->GetOwner();
    } else {
        m_type = 0;
        m_parent = nullptr;
        m_owner = nullptr;
    }
}

CShape* CChangeRecord::GetSubject()
{
    return m_subject;
}

int CChangeRecord::GetKind()
{
    return m_kind;
}

int CChangeRecord::GetType()
{
    return m_type;
}

CShape* CChangeRecord::GetParent()
{
    return m_parent;
}

CShape* CChangeRecord::GetOwner()
{
    return m_owner;
}

void CChangeRecord::AddAffected(CMaterial* material, uint16_t flag)
{
    for (auto& item : m_affected) {
        if (item.first == material) {
            item.second = static_cast<uint16_t>(item.second | flag);
            return;
        }
    }
    m_affected.emplace_back(material, flag);
}

void CChangeRecord::MergeAffectedFrom(const CChangeRecord& other)
{
    for (const auto& item : other.m_affected)
        AddAffected(item.first, item.second);
}
