#include "dialogs/materials/LineItemsPage.h"

#include "dialogs/materials/LineItemEditDlg.h"
#include "materials/CsvDatabaseFile.h"
#include "materials/LineItem.h"
#include "materials/LineItemDatabase.h"
#include "materials/LineItemFactory.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CLineItemsPage::CLineItemsPage(QWidget* parent)
    : CDatabaseListPage({ tr("Item Type"), tr("Style Code"), tr("Style Name"), tr("Color"), tr("Quantity From"),
                            tr("Auto"), tr("Unit"), tr("Cost"), tr("Price"), tr("Waste %") },
          QStringLiteral("LineitemDatabase"), parent)
{
    RefreshList();
}

int CLineItemsPage::RecordCount() const
{
    return GetLineItemDatabase()->GetCount();
}

QStringList CLineItemsPage::RowTexts(int index) const
{
    const CLineItem* item = GetLineItemDatabase()->GetAt(index);
    return { Q(item->GetType()), Q(item->GetStyleCode()), Q(item->GetStyleName()), Q(item->GetColorCode()),
        Q(item->GetCalcMethod()), item->GetAutoCalc() != 0 ? tr("Yes") : tr("No"), Q(item->GetUnit()),
        QString::number(item->GetUnitCost(), 'f', 2), QString::number(item->GetUnitPrice(), 'f', 2),
        QString::number(item->GetWasteMargin(), 'f', 1) };
}

int CLineItemsPage::AddRecord(int copyOf)
{
    CLineItemDatabase* database = GetLineItemDatabase();
    CLineItemEditDlg dialog(database->GetAt(copyOf), this);
    if (RunDialog(dialog) != QDialog::Accepted)
        return -1;
    database->Add(dialog.TakeResult());
    return database->GetCount() - 1;
}

bool CLineItemsPage::EditRecord(int index)
{
    CLineItem* held = GetLineItemDatabase()->GetAt(index);
    if (held == nullptr)
        return false;
    CLineItemEditDlg dialog(held, this);
    if (RunDialog(dialog) != QDialog::Accepted)
        return false;
    CLineItem* edited = dialog.TakeResult();
    held->CopyFrom(*edited);
    GetLineItemFactory()->Release(edited);
    return true;
}

bool CLineItemsPage::DeleteRecord(int index)
{
    const CLineItem* item = GetLineItemDatabase()->GetAt(index);
    if (item == nullptr)
        return false;
    const QString name = Q(item->GetType() + " " + item->GetStyleCode()).trimmed();
    if (GetMessageHelper()->ShowText(tr("Delete %1 from the line-item database?").arg(name).toStdString(),
            kWarningCaptionId, MB_YESNO | MB_ICONQUESTION)
        != IDYES)
        return false;
    return GetLineItemDatabase()->RemoveAt(index);
}

bool CLineItemsPage::ImportFile(const std::string& path, std::string& error)
{
    CCsvDatabaseFile file(path);
    if (!file.OpenForReading() || !file.ImportLineItems(GetLineItemDatabase())) {
        error = file.GetError();
        return false;
    }
    return true;
}

bool CLineItemsPage::ExportFile(const std::string& path, std::string& error)
{
    CCsvDatabaseFile file(path);
    if (!file.OpenForWriting() || !file.ExportLineItems(GetLineItemDatabase()) || !file.Close()) {
        error = file.GetError();
        return false;
    }
    return true;
}
