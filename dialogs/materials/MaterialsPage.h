#pragma once

#include "dialogs/materials/DatabaseListPage.h"

class CMaterial;

// "Materials": the materials database. Adding, copying and editing run the
// Material dialog; a record equal to one already held (same type, size,
// colours, codes and names) is refused, as the database would not tell them
// apart. Deleting asks first; a material in use in the open project is
// taken off the areas that use it before it is destroyed, so no area keeps
// a dangling material.
class CMaterialsPage : public CDatabaseListPage {
    Q_OBJECT
public:
    explicit CMaterialsPage(QWidget* parent = nullptr);

protected:
    int RecordCount() const override;
    QStringList RowTexts(int index) const override;
    int AddRecord(int copyOf) override;
    bool EditRecord(int index) override;
    bool DeleteRecord(int index) override;
    bool ImportFile(const std::string& path, std::string& error) override;
    bool ExportFile(const std::string& path, std::string& error) override;

private:
    // False (after telling the user) when another record equals the
    // candidate.
    bool IsUnique(const CMaterial* candidate, const CMaterial* self) const;
};
