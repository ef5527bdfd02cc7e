#include "dialogs/customer/CustomerListColumns.h"

#include "dialogs/customer/WabContact.h"
#include "projectfile/Customer.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include <array>

namespace {

using Texts = std::array<std::string, 14>;

void WriteTexts(QTableWidget* list, int row, const Texts& texts)
{
    if (row >= list->rowCount())
        list->setRowCount(row + 1);
    for (int column = 0; column < 14; ++column) {
        auto* cell = new QTableWidgetItem(QString::fromStdString(texts[static_cast<size_t>(column)]));
        if (column == 0)
            cell->setTextAlignment(Qt::AlignCenter);
        list->setItem(row, column, cell);
    }
}

} // namespace

void SetupCustomerColumns(QTableWidget* list, bool wideAddresses)
{
    static const char* const kHeaders[14] = { "Name", "Email", "Business", "Title", "Work Phone", "Cell Phone",
        "Home Phone", "Fax", "Address", "Address2", "City", "State", "Country", "Zip" };
    static const int kWidths[14] = { 110, 150, 80, 80, 100, 100, 100, 100, 100, 100, 100, 100, 100, 80 };
    list->setColumnCount(14);
    QStringList headers;
    for (const char* header : kHeaders)
        headers << QString::fromLatin1(header);
    list->setHorizontalHeaderLabels(headers);
    // Dialog units are a quarter of the font's average character width.
    const double unit = list->fontMetrics().averageCharWidth() / 4.0;
    for (int column = 0; column < 14; ++column) {
        const int width = (wideAddresses && (column == 8 || column == 9)) ? 250 : kWidths[column];
        list->setColumnWidth(column, static_cast<int>(width * unit));
    }
    list->setShowGrid(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->setVisible(false);
    list->setSortingEnabled(false);
}

void WriteCustomerRow(QTableWidget* list, int row, const CCustomer& c)
{
    WriteTexts(list, row,
        { c.GetFirstName() + " " + c.GetLastName(), c.GetEmail(), c.GetCompanyName(), c.GetTitle(),
            c.GetWorkPhone(), c.GetCellPhone(), c.GetHomePhone(), c.GetFax(), c.GetStreet(), c.GetStreet2(),
            c.GetCity(), c.GetState(), c.GetCountry(), c.GetZip() });
}

void WriteContactRow(QTableWidget* list, int row, const CWabContact& c)
{
    const std::string name
        = c.givenName.empty() && c.surname.empty() ? c.displayName : c.givenName + " " + c.surname;
    WriteTexts(list, row,
        { name, c.email, c.company, c.title, c.workPhone, c.cellPhone, c.homePhone, c.fax, c.street, c.street2,
            c.city, c.state, c.country, c.zip });
}

bool IsBlankCustomer(const CCustomer& c)
{
    for (const std::string* field : { &c.GetFirstName(), &c.GetLastName(), &c.GetTitle(), &c.GetCompanyName(),
             &c.GetHomePhone(), &c.GetCellPhone(), &c.GetWorkPhone(), &c.GetFax(), &c.GetEmail(), &c.GetStreet(),
             &c.GetStreet2(), &c.GetCity(), &c.GetState(), &c.GetCountry(), &c.GetZip() })
        if (!field->empty())
            return false;
    return true;
}

void CopyCustomerFields(CCustomer& to, const CCustomer& from)
{
    to.SetFirstName(from.GetFirstName());
    to.SetLastName(from.GetLastName());
    to.SetTitle(from.GetTitle());
    to.SetCompanyName(from.GetCompanyName());
    to.SetHomePhone(from.GetHomePhone());
    to.SetCellPhone(from.GetCellPhone());
    to.SetWorkPhone(from.GetWorkPhone());
    to.SetFax(from.GetFax());
    to.SetEmail(from.GetEmail());
    to.SetStreet(from.GetStreet());
    to.SetStreet2(from.GetStreet2());
    to.SetCity(from.GetCity());
    to.SetState(from.GetState());
    to.SetCountry(from.GetCountry());
    to.SetZip(from.GetZip());
}
