#include "dialogs/materials/MaterialsPage.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/estimate/MaterialEditRefresh.h"
#include "core/SystemSetting.h"
#include "dialogs/materials/MaterialEditDlg.h"
#include "dialogs/materials/MaterialUsage.h"
#include "materials/CsvDatabaseFile.h"
#include "materials/LineItem.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString Money(double value)
{
    return QString::number(value, 'f', 2);
}

QString RepeatText(const CMaterial* material)
{
    const CPatternRepeat* repeat = material->GetPatternRepeat();
    if (repeat->GetVerticalRepeat().empty() && repeat->GetHorizontalRepeat().empty())
        return QString();
    return Q(repeat->GetVerticalRepeat()) + QStringLiteral(" x ") + Q(repeat->GetHorizontalRepeat());
}

QString LineItemsText(const CMaterial* material)
{
    QStringList codes;
    for (int i = 0; i < material->GetLineItemCount(); ++i) {
        const CLineItem* item = material->GetLineItem(i);
        codes << Q(item->GetType());
    }
    return codes.join(QStringLiteral(", "));
}

} // namespace

CMaterialsPage::CMaterialsPage(QWidget* parent)
    : CDatabaseListPage({ tr("Type"), tr("Style Code"), tr("Style Name"), tr("Color"), tr("Width"), tr("Length"),
                            tr("Pattern Repeat"), tr("Unit"), tr("Cost"), tr("Price"), tr("Waste %"),
                            tr("Max T-Seams"), tr("Line Items") },
          QStringLiteral("MaterialDatabase"), parent)
{
    RefreshList(GetMaterialDatabase()->GetCurrentIndex());
}

int CMaterialsPage::RecordCount() const
{
    return GetMaterialDatabase()->GetCount();
}

QStringList CMaterialsPage::RowTexts(int index) const
{
    const CMaterial* m = GetMaterialDatabase()->GetAt(index);
    return { Q(m->GetTypeName()), Q(m->GetStyleCode()), Q(m->GetStyleName()), Q(m->GetColorCode()),
        Q(m->GetWidthText()), Q(m->GetLengthText()), RepeatText(m), Q(m->GetUnit()), Money(m->GetUnitCost()),
        Money(m->GetUnitPrice()), QString::number(m->GetWasteMargin(), 'f', 1), QString::number(m->GetMaxTSeamCount()),
        LineItemsText(m) };
}

bool CMaterialsPage::IsUnique(const CMaterial* candidate, const CMaterial* self) const
{
    CMaterialDatabase* database = GetMaterialDatabase();
    for (int i = 0; i < database->GetCount(); ++i) {
        const CMaterial* held = database->GetAt(i);
        if (held != self && held->IsEqual(candidate)) {
            GetMessageHelper()->ShowText(
                tr("The database already holds this material (%1). Change its style, color or size.")
                    .arg(Q(held->GetDisplayName()))
                    .toStdString(),
                kWarningCaptionId, MB_ICONEXCLAMATION);
            return false;
        }
    }
    return true;
}

int CMaterialsPage::AddRecord(int copyOf)
{
    CMaterialDatabase* database = GetMaterialDatabase();
    CMaterialEditDlg dialog(database->GetAt(copyOf), this);
    dialog.SetCheck([this](const CMaterial* record) { return IsUnique(record, nullptr); });
    if (RunDialog(dialog) != QDialog::Accepted)
        return -1;
    CMaterial* record = dialog.TakeResult();
    if (!database->Add(record)) {
        GetMaterialFactory()->Release(record);
        return -1;
    }
    return database->IndexOf(record);
}

bool CMaterialsPage::EditRecord(int index)
{
    CMaterial* held = GetMaterialDatabase()->GetAt(index);
    if (held == nullptr)
        return false;
    CMaterialEditDlg dialog(held, this);
    dialog.SetCheck([this, held](const CMaterial* record) { return IsUnique(record, held); });
    if (RunDialog(dialog) != QDialog::Accepted)
        return false;
    CMaterial* edited = dialog.TakeResult();
    CMaterial* before = GetMaterialFactory()->Create();
    before->CopyFrom(*held);
    // CopyFrom keeps the id and the uses, so the plan's areas follow the edit.
    held->CopyFrom(*edited);
    GetMaterialFactory()->Release(edited);
    const std::vector<std::string> misfits = RefreshAfterMaterialEdit(held, *before);
    GetMaterialFactory()->Release(before);
    for (const std::string& pattern : misfits) {
        const QString name = pattern.empty() ? tr("A tile pattern of the project") : tr("The tile pattern \"%1\"").arg(Q(pattern));
        GetMessageHelper()->ShowText(
            tr("%1 no longer fits together with the new size of %2. Lay its tiles again in the Tile Editor.")
                .arg(name, Q(held->GetDisplayName()))
                .toStdString(),
            kWarningCaptionId, MB_ICONEXCLAMATION);
    }
    return true;
}

bool CMaterialsPage::DeleteRecord(int index)
{
    CMaterialDatabase* database = GetMaterialDatabase();
    CMaterial* material = database->GetAt(index);
    if (material == nullptr)
        return false;
    const QString name = Q(material->GetDisplayName());
    const QString question = material->IsUsed()
        ? tr("%1 is used in the open project. Delete it anyway?\nThe areas that use it will be left without a "
             "material and must be estimated again.")
              .arg(name)
        : tr("Delete %1 from the material database?").arg(name);
    if (GetMessageHelper()->ShowText(question.toStdString(), kWarningCaptionId, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    if (!ReleaseMaterialFromModel(GetModelManager(), material)) {
        GetMessageHelper()->ShowText(
            tr("%1 is still used in the project and was not deleted.").arg(name).toStdString(), kErrorCaptionId,
            MB_ICONERROR);
        return false;
    }
    CSystemSetting* settings = GetSystemSetting();
    const bool wasDefault = settings->GetDefaultMaterial() == material;
    if (!database->Remove(material)) {
        GetMessageHelper()->ShowText(
            tr("%1 is a tile of a tile pattern and cannot be deleted.").arg(name).toStdString(), kErrorCaptionId,
            MB_ICONERROR);
        return false;
    }
    if (wasDefault)
        settings->SetDefaultMaterial(nullptr);
    return true;
}

bool CMaterialsPage::ImportFile(const std::string& path, std::string& error)
{
    CCsvDatabaseFile file(path);
    if (!file.OpenForReading() || !file.ImportMaterials(GetMaterialDatabase())) {
        error = file.GetError();
        return false;
    }
    return true;
}

bool CMaterialsPage::ExportFile(const std::string& path, std::string& error)
{
    CCsvDatabaseFile file(path);
    if (!file.OpenForWriting() || !file.ExportMaterials(GetMaterialDatabase()) || !file.Close()) {
        error = file.GetError();
        return false;
    }
    return true;
}
