#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class CMaterial;
class CShape;

// What an observer may ask about the report being delivered.
class CChangeRecordBase {
public:
    virtual void Init(CShape* subject) = 0;
    virtual CShape* GetSubject() = 0;
    // What the subject's IsTransient answered at report time.
    virtual int GetKind() = 0;
    // Type, parent and owner as they were at report time (kind 0 only;
    // otherwise 0 and null).
    virtual int GetType() = 0;
    virtual CShape* GetParent() = 0;
    virtual CShape* GetOwner() = 0;

protected:
    ~CChangeRecordBase() = default;
};

// The record of one report: a snapshot of the subject taken when it was
// reported, and the materials the report touches (null standing for every
// material). Owned by the queue or the handler that holds it.
class CChangeRecord : public CChangeRecordBase {
public:
    CChangeRecord() = default;
    virtual ~CChangeRecord();

    void Init(CShape* subject) override;
    CShape* GetSubject() override;
    int GetKind() override;
    int GetType() override;
    CShape* GetParent() override;
    CShape* GetOwner() override;

    // Adds a material (or null for all) with its flag; a material already
    // present keeps one place and gets the flags of both.
    void AddAffected(CMaterial* material, uint16_t flag = 1);
    // Adds every material of the other record.
    void MergeAffectedFrom(const CChangeRecord& other);
    const std::vector<std::pair<CMaterial*, uint16_t>>& GetAffected() const { return m_affected; }

private:
    CShape* m_subject = nullptr;
    int m_kind = 0;
    int m_type = 0;
    CShape* m_parent = nullptr;
    CShape* m_owner = nullptr;
    std::vector<std::pair<CMaterial*, uint16_t>> m_affected;
};
