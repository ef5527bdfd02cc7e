#include "dialogs/materials/MaterialPropertySheet.h"

#include "dialogs/materials/LineItemsPage.h"
#include "dialogs/materials/MaterialsPage.h"
#include "materials/DatabaseFiles.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

CMaterialPropertySheet::CMaterialPropertySheet(const QString& caption, QWidget* parent, int firstPage)
    : QDialog(parent)
    , m_firstPage(firstPage)
{
    setWindowTitle(caption);
    resize(900, 520);
    m_pages = new QTabWidget(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
}

void CMaterialPropertySheet::AddPages()
{
    if (m_materials != nullptr)
        return;
    m_materials = new CMaterialsPage(m_pages);
    m_lineItems = new CLineItemsPage(m_pages);
    m_pages->addTab(m_materials, tr("Materials"));
    m_pages->addTab(m_lineItems, tr("Line Items"));
    m_pages->setCurrentIndex(m_firstPage == 1 ? 1 : 0);
}

int CMaterialPropertySheet::DoModal()
{
    AddPages();
    const int result = RunDialog(*this);
    SaveDatabases();
    return result;
}

void CMaterialPropertySheet::SaveDatabases()
{
    if (!SaveMaterialDatabaseFile() || !SaveLineItemDatabaseFile())
        GetMessageHelper()->ShowText(
            tr("The material database could not be saved. Your changes are kept until the program closes.")
                .toStdString(),
            kErrorCaptionId, MB_ICONERROR);
}
