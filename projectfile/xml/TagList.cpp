#include "projectfile/xml/TagList.h"

#include "projectfile/xml/NameTable.h"
#include "projectfile/xml/TagPool.h"
#include "projectfile/xml/TextException.h"
#include "projectfile/xml/XMLFormatList.h"

#include <memory>
#include <new>

namespace {

CAttrString* NewText(CAttrString&& text)
{
    return new (CTagPool::Allocate(sizeof(CAttrString))) CAttrString(std::move(text));
}

} // namespace

CTagList::CTagList(const CAttrString& name)
{
    TakeName(std::string_view(name.str()));
}

CTagList::CTagList(CAttrString&& name)
{
    TakeName(std::move(name));
}

CTagList::CTagList(const LiteralName& name)
{
    m_strictName = true;
    if (const CNameTable::Name* shared = CNameTable::Find(name.m_key)) {
        m_name = &shared->text;
        return;
    }
    m_name = NewText(CAttrString(std::string(name.m_key.text)));
    m_ownsName = true;
}

CTagList::CTagList(std::string_view name, CheckedName)
{
    m_strictName = true;
    if (const CNameTable::Name* shared = CNameTable::Find(name)) {
        m_name = &shared->text;
        return;
    }
    m_name = NewText(CAttrString(std::string(name)));
    m_ownsName = true;
}

// A name of the table was checked once, when it was stored: a save names
// every node it makes.
void CTagList::TakeName(std::string_view name)
{
    ReleaseName();
    if (const CNameTable::Name* shared = CNameTable::Find(name)) {
        m_name = &shared->text;
        m_strictName = shared->strict;
        return;
    }
    m_name = NewText(CAttrString(std::string(name)));
    m_ownsName = true;
    m_strictName = CAttrString::IsStrictName(Name().str());
}

void CTagList::TakeName(CAttrString&& name)
{
    ReleaseName();
    if (const CNameTable::Name* shared = CNameTable::Find(name.str())) {
        m_name = &shared->text;
        m_strictName = shared->strict;
        return;
    }
    m_name = NewText(std::move(name));
    m_ownsName = true;
    m_strictName = CAttrString::IsStrictName(Name().str());
}

void CTagList::ReleaseOwnName() noexcept
{
    auto* own = const_cast<CAttrString*>(m_name);
    own->~CAttrString();
    CTagPool::Release(own);
    m_ownsName = false;
    m_name = nullptr;
}

CTagList::~CTagList()
{
    delete m_children;
    if (m_ownsName)
        ReleaseOwnName();
    if (m_value) {
        m_value->~CAttrString();
        CTagPool::Release(m_value);
    }
}

void CTagList::AppendValue(const CAttrString& text)
{
    if (text.IsEmpty())
        return;
    if (m_value)
        *m_value += text;
    else
        m_value = NewText(CAttrString(text));
}

void CTagList::AppendValue(CAttrString&& text)
{
    if (text.IsEmpty())
        return;
    if (m_value)
        *m_value += text;
    else
        m_value = NewText(std::move(text));
}

void CTagList::SetName(CAttrString name)
{
    // A name of the table was checked once, when it was stored.
    if (const CNameTable::Name* shared = CNameTable::Find(name.str())) {
        if (!shared->valid)
            ThrowTextException(41447u);
        ReleaseName();
        m_name = &shared->text;
        m_strictName = shared->strict;
        return;
    }
    if (!name.IsValidName())
        ThrowTextException(41447u);
    TakeName(std::move(name));
}

CAttrString CTagList::GetAttribute(const CAttrString& name) const
{
    return AttributeNamed(name.str());
}

CAttrString CTagList::AttributeNamed(std::string_view name) const
{
    std::string_view value;
    // The caller's copy is made once, in the text it gets back: the sections
    // ask some fifty thousand times while a plan opens.
    return m_attributes.Find(name, value) ? CAttrString(value) : CAttrString();
}

void CTagList::SetAttribute(const CAttrString& name, const CAttrString& value)
{
    m_attributes.Set(name.str(), value.str());
}

void CTagList::SetAttribute(const CXMLAttribute& attribute)
{
    SetAttribute(attribute.GetName(), attribute.GetValue());
}

CXMLAttribute CTagList::GetNextAttribute(POSITION& position) const
{
    if (!position)
        return CXMLAttribute();
    const auto& entry = m_attributes.GetNext(position);
    return CXMLAttribute(CAttrString(std::string(entry.first)), CAttrString(std::string(entry.second)));
}

bool CTagList::AddChildNode(CTagList* node)
{
    if (!node)
        return false;
    if (!m_children)
        m_children = new CXMLFormatList;
    return m_children->AddTail(node);
}

CTagList* CTagList::AddChild(const CAttrString& name, const CAttrString& value)
{
    if (name.IsEmpty())
        return nullptr;
    if (!m_children)
        m_children = new CXMLFormatList;
    auto node = std::make_unique<CTagList>();
    node->SetName(name);
    node->AppendValue(value);
    m_children->AddTail(node.get());
    return node.release();
}

CTagList* CTagList::FindChild(const CAttrString& name, int n) const
{
    return m_children ? m_children->FindByName(name, n) : nullptr;
}

CAttrString CTagList::GetChildValue(const CAttrString& name, int n) const
{
    const CTagList* child = FindChild(name, n);
    return child ? child->GetValue() : CAttrString();
}

int CTagList::CountChildren(const CAttrString& name) const
{
    return m_children ? m_children->CountByName(name) : 0;
}

int CTagList::CountDescendants() const
{
    return m_children ? m_children->CountAll() : 0;
}

std::int32_t CTagList::MarkAsDeclaration()
{
    const std::int32_t previous = m_kind;
    m_kind = 1;
    return previous;
}
