#include "reports/proposal/ProposalDlg.h"

#include "FloorPlan/PlanImageExport.h"
#include "widgets/DateEdit.h"
#include "core/SystemSetting.h"
#include "core/StringTable.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"
#include "platform/qt/DialogRunner.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/DiagramImageList.h"
#include "reports/accounting/QuickBooksExport.h"
#include "reports/print/ReportPrinter.h"
#include "reports/print/ProposalReport.h"
#include "reports/print/WorkSheetReport.h"
#include "reports/proposal/ProposalBuilder.h"
#include "reports/proposal/ProposalItemList.h"
#include "reports/proposal/ProposalPrintSettingsDlg.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr unsigned int kDeleteItemsQuestion = 41499u;
constexpr unsigned int kDataLossQuestion = 41595u;
constexpr unsigned int kFirstReportType = 41598u;
constexpr int kReportTypeCount = 5;
// The report kind of the Cost Sheet.
constexpr int kCostSheetKind = 4;

QString Fixed(double value, int decimals)
{
    return QString::asprintf("%.*f", decimals, value);
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string Std(const QString& text)
{
    return text.toStdString();
}

QLineEdit* MakeField(const char* name)
{
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

// A text box as tall as the lines it is meant for, so that the item grid
// gets the rest of the dialog's height.
QPlainTextEdit* MakeBlock(const char* name, int lines)
{
    auto* block = new QPlainTextEdit;
    block->setObjectName(QString::fromLatin1(name));
    block->setTabChangesFocus(true);
    const int margins = 2 * (block->frameWidth() + static_cast<int>(block->document()->documentMargin()));
    block->setFixedHeight(lines * block->fontMetrics().lineSpacing() + margins);
    return block;
}

constexpr int kAddressLines = 5;
constexpr int kNoteLines = 4;
// The grid opens showing this many items.
constexpr int kShownGridRows = 8;
constexpr int kWidestGrownColumn = 260;

} // namespace

CProposalDlg::CProposalDlg(QWidget* parent)
    : QDialog(parent)
{
    m_current = GetCurrentProposal();
    RefreshCurrentProposal();
    m_estimate = new CProposal();
    m_working = new CProposal();
    CProposalBuilder().BuildFromEstimate(m_estimate);

    setWindowTitle(QStringLiteral("Proposal"));
    setObjectName(QStringLiteral("proposalDialog"));
    m_showCostAndProfit = GetSystemSetting()->GetShowCostAndProfit() != 0;
    BuildWindow();
    SetupColumns();
    m_deposit->setText(Fixed(m_current->GetDeposit(), 2));
    m_balance->setText(Fixed(m_current->GetBalance(), 2));
    AddEmptyRows(0, kInitialRows);
    LoadHeaderFromProposal(m_current);
    FillFromProposal(m_current);
    for (int i = 0; i < kReportTypeCount; ++i)
        m_reportType->addItem(Text(GetTslString(kFirstReportType + static_cast<unsigned int>(i))));
    m_reportType->setCurrentText(Text(m_current->GetReportType()));
    connect(m_reportType, QOverload<int>::of(&QComboBox::activated), this, [this](int) { OnReportTypeChosen(); });
    if (!m_showCostAndProfit) {
        m_profit->hide();
        m_profitLabel->hide();
    }
}

CProposalDlg::~CProposalDlg()
{
    delete m_estimate;
    delete m_working;
}

void CProposalDlg::BuildWindow()
{
    m_toCustomer = MakeBlock("toCustomer", kAddressLines);
    m_byCompany = MakeBlock("byCompany", kAddressLines);
    m_note = MakeBlock("note", kNoteLines);
    m_serialNumber = MakeField("serialNumber");
    m_reportType = new QComboBox;
    m_reportType->setObjectName(QStringLiteral("reportType"));
    m_reportType->setEditable(true);
    // The date is kept as typed; the calendar only fills it in.
    m_date = new CDateEdit;
    m_date->setObjectName(QStringLiteral("date"));
    m_term = MakeField("term");
    m_salesAmount = MakeField("salesAmount");
    m_taxLabel = new QLabel;
    m_taxLabel->setObjectName(QStringLiteral("taxLabel"));
    m_taxAmount = MakeField("taxAmount");
    m_grandTotal = MakeField("grandTotal");
    m_deposit = MakeField("deposit");
    m_balance = MakeField("balance");
    m_profitLabel = new QLabel(QStringLiteral("Profit:"));
    m_profit = MakeField("profit");

    m_grid = new CProposalItemList(m_showCostAndProfit);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &CProposalItemList::CellEdited, this, &CProposalDlg::OnCellEdited);
    connect(m_grid, &CProposalItemList::RefreshRequested, this, &CProposalDlg::OnRefresh);

    auto* blocks = new QHBoxLayout;
    auto* toBox = new QVBoxLayout;
    toBox->addWidget(new QLabel(QStringLiteral("To Customer:")));
    toBox->addWidget(m_toCustomer);
    auto* byBox = new QVBoxLayout;
    byBox->addWidget(new QLabel(QStringLiteral("By Company:")));
    byBox->addWidget(m_byCompany);
    blocks->addLayout(toBox);
    blocks->addLayout(byBox);

    auto* custom = new QGroupBox(QStringLiteral("Customization"));
    auto* customGrid = new QGridLayout(custom);
    customGrid->addWidget(new QLabel(QStringLiteral("Serial Number:")), 0, 0);
    customGrid->addWidget(m_serialNumber, 0, 1);
    customGrid->addWidget(new QLabel(QStringLiteral("Report Type:")), 1, 0);
    customGrid->addWidget(m_reportType, 1, 1);
    customGrid->addWidget(new QLabel(QStringLiteral("Date:")), 2, 0);
    customGrid->addWidget(m_date, 2, 1);
    customGrid->addWidget(new QLabel(QStringLiteral("Term:")), 3, 0);
    customGrid->addWidget(m_term, 3, 1);

    auto* totals = new QGroupBox(QStringLiteral("Estimation Results "));
    auto* totalsGrid = new QGridLayout(totals);
    totalsGrid->addWidget(new QLabel(QStringLiteral("Sales Amt:")), 0, 0);
    totalsGrid->addWidget(m_salesAmount, 0, 1);
    totalsGrid->addWidget(m_taxLabel, 1, 0);
    totalsGrid->addWidget(m_taxAmount, 1, 1);
    totalsGrid->addWidget(new QLabel(QStringLiteral("Grand Total:")), 2, 0);
    totalsGrid->addWidget(m_grandTotal, 2, 1);
    totalsGrid->addWidget(new QLabel(QStringLiteral("Deposit:")), 0, 2);
    totalsGrid->addWidget(m_deposit, 0, 3);
    totalsGrid->addWidget(new QLabel(QStringLiteral("Balance:")), 1, 2);
    totalsGrid->addWidget(m_balance, 1, 3);
    totalsGrid->addWidget(m_profitLabel, 2, 2);
    totalsGrid->addWidget(m_profit, 2, 3);

    auto* noteBox = new QVBoxLayout;
    noteBox->addWidget(new QLabel(QStringLiteral("Terms and Notes:")));
    noteBox->addWidget(m_note);

    auto* refresh = new QPushButton(QStringLiteral("Refresh"));
    auto* save = new QPushButton(QStringLiteral("Save"));
    auto* reload = new QPushButton(QStringLiteral("Reload"));
    auto* print = new QPushButton(QStringLiteral("Print"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    auto* quickBooks = new QPushButton(QStringLiteral("Export to QuickBooks"));
    auto* jpeg = new QPushButton(QStringLiteral("Export to JPG"));
    for (QPushButton* button : { refresh, save, reload, print, cancel, quickBooks, jpeg }) {
        button->setAutoDefault(false);
        button->setObjectName(button->text());
    }
    connect(refresh, &QPushButton::clicked, this, &CProposalDlg::OnRefresh);
    connect(save, &QPushButton::clicked, this, &CProposalDlg::OnSave);
    connect(cancel, &QPushButton::clicked, this, &CProposalDlg::reject);

    m_reloadMenu = MakeMenu(reload,
        { { "Reload from Latest Estimation Results and Customer Info", 3024 },
            { "Reload from Last Saved Proposal", 3025 } });
    m_printMenu = MakeMenu(
        print, { { "Print Proposal Sheet", 3024 }, { "Print Cost Sheet", 3025 }, { "Print Work Sheet", 3026 } });
    m_jpegMenu = MakeMenu(
        jpeg, { { "Export Proposal Sheet", 3024 }, { "Export Cost Sheet", 3025 }, { "Export Work Sheet", 3026 } });
    m_quickBooksMenu = MakeMenu(quickBooks,
        { { "Create Invoice", 3024 }, { "Create Estimates", 3025 }, { "Enter Sales Receipt", 3026 } });
    connect(m_reloadMenu, &QMenu::triggered, this, [this](QAction* action) {
        if (action->data().toInt() == 3024)
            OnReloadFromEstimate();
        else
            OnReloadFromSaved();
    });
    connect(m_printMenu, &QMenu::triggered, this, [this](QAction* a) { OnPrint(a->data().toInt() - 3024); });
    connect(m_jpegMenu, &QMenu::triggered, this, [this](QAction* a) { OnExportJpeg(a->data().toInt() - 3024); });
    connect(m_quickBooksMenu, &QMenu::triggered, this,
        [this](QAction* a) { OnQuickBooks(a->data().toInt() - 3024); });

    m_gridMenu = new QMenu(this);
    m_gridMenu->addAction(QStringLiteral("Delete Item"))->setData(3025);
    connect(m_gridMenu, &QMenu::triggered, this, [this](QAction*) { OnDeleteItems(); });
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const int row = m_grid->currentRow();
        if (row < 0 || m_grid->selectedItems().isEmpty()
            || m_grid->CellText(row, m_columns.itemType).isEmpty())
            return;
        m_gridMenu->popup(m_grid->viewport()->mapToGlobal(at));
    });

    auto* exportBox = new QGroupBox(QStringLiteral("Export to"));
    auto* exportRow = new QHBoxLayout(exportBox);
    exportRow->addWidget(quickBooks);
    exportRow->addWidget(jpeg);

    auto* lower = new QHBoxLayout;
    lower->addWidget(custom);
    lower->addWidget(totals, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportBox);
    buttons->addStretch(1);
    for (QPushButton* button : { refresh, save, reload, print, cancel })
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(blocks);
    layout->addWidget(m_grid, 1);
    layout->addLayout(lower);
    layout->addLayout(noteBox);
    layout->addLayout(buttons);
    const int rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    m_grid->setMinimumHeight(m_grid->horizontalHeader()->sizeHint().height() + kShownGridRows * rowHeight
        + m_grid->horizontalScrollBar()->sizeHint().height() + 2 * m_grid->frameWidth());
    // Wide enough for every column where the screen allows it.
    int columns = 2 * m_grid->frameWidth() + m_grid->verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < m_grid->columnCount(); ++i)
        columns += m_grid->columnWidth(i);
    const QMargins margins = layout->contentsMargins();
    int width = columns + margins.left() + margins.right();
    if (const QScreen* screen = this->screen())
        width = std::min(width, screen->availableGeometry().width());
    resize(std::max(900, width), std::max(700, sizeHint().height()));
}

QMenu* CProposalDlg::MakeMenu(QPushButton* button, std::initializer_list<std::pair<const char*, int>> rows)
{
    auto* menu = new QMenu(this);
    for (const auto& [caption, id] : rows)
        menu->addAction(QString::fromLatin1(caption))->setData(id);
    // The popup opens at the button's bottom-left corner.
    connect(button, &QPushButton::clicked, this,
        [button, menu] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    return menu;
}

void CProposalDlg::SetupColumns()
{
    struct Column {
        const char* title;
        int width;
    };
    static const Column kFull[] = { { "Tax", 30 }, { "Style Code", 55 }, { "Color Code", 55 }, { "Unit", 35 },
        { "Qty", 60 }, { "Cost Price", 50 }, { "Sales Price", 50 }, { "Markup", 40 }, { "Sales Amt", 65 },
        { "Item Type", 60 }, { "Sub Total", 65 }, { "Gross Margin", 50 }, { "Profit", 55 } };
    static const Column kShort[] = { { "Tax", 33 }, { "Style Code", 78 }, { "Color Code", 78 }, { "Unit", 45 },
        { "Qty", 68 }, { "Sales Price", 78 }, { "Sales Amt", 78 }, { "Item Type", 78 }, { "Sub Total", 78 } };
    const Column* columns = m_showCostAndProfit ? kFull : kShort;
    const int count = m_showCostAndProfit ? 13 : 9;
    m_grid->setColumnCount(count);
    QStringList titles;
    for (int i = 0; i < count; ++i)
        titles << QString::fromLatin1(columns[i].title);
    m_grid->setHorizontalHeaderLabels(titles);
    // The widths were set for a dialog font of 8 points; they grow with the
    // desktop's font so that the figures stay readable.
    const double scale = std::max(1.0, m_grid->fontMetrics().averageCharWidth() / 5.0);
    // Never narrower than the column's title.
    const QFontMetrics headerFont(m_grid->horizontalHeader()->font());
    const int margin = 2 * m_grid->horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin) + 4;
    for (int i = 0; i < count; ++i) {
        const int title = headerFont.horizontalAdvance(QString::fromLatin1(columns[i].title)) + margin;
        m_grid->setColumnWidth(i, std::max(title, static_cast<int>(columns[i].width * scale * 1.3)));
    }
    const int itemType = m_grid->ItemTypeColumn();
    m_grid->horizontalHeader()->swapSections(0, itemType);
    if (m_showCostAndProfit)
        m_columns = { 9, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 0 };
    else
        m_columns = { 7, 1, 2, 3, 4, -1, 5, -1, 6, 8, -1, -1, 0 };
}

void CProposalDlg::AddEmptyRows(int from, int to)
{
    for (int row = from; row < to; ++row) {
        const int at = m_grid->rowCount();
        m_grid->insertRow(at);
        m_grid->SetTaxState(at, 0);
    }
}

void CProposalDlg::ClearRowsFrom(int first)
{
    for (int row = first; row < m_grid->rowCount(); ++row) {
        for (int column = 0; column < m_grid->columnCount(); ++column)
            m_grid->SetCellText(row, column, QString());
        m_grid->SetTaxState(row, 0);
        m_grid->SetRowData(row, CProposalItemList::kUnitCostRole, QVariant());
        m_grid->SetRowData(row, CProposalItemList::kOwnTaxRateRole, QVariant());
    }
}

void CProposalDlg::SetTaxMark(int row, float taxRate)
{
    m_grid->SetTaxState(row, std::fabs(taxRate) > 0.00001f ? 2 : 1);
}

void CProposalDlg::SetTaxLabel(float rate)
{
    m_taxLabel->setText(QStringLiteral("Tax (") + Fixed(rate, 4) + QStringLiteral("%):"));
}

QString CProposalDlg::TaxLabelRateText() const
{
    const QString label = m_taxLabel->text();
    const int open = label.indexOf(QLatin1Char('('));
    const int close = label.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close <= open)
        return QStringLiteral("0.0000%");
    return label.mid(open + 1, close - open - 1);
}

QString CProposalDlg::GetRowTaxText(int row) const
{
    if (m_grid->TaxState(row) != 2)
        return QStringLiteral("0.0000%");
    // A taxed line keeps its own rate; only a line the user marked taxed
    // takes the rate of the Tax label.
    const QVariant own = m_grid->RowData(row, CProposalItemList::kOwnTaxRateRole);
    if (own.isValid() && std::fabs(own.toFloat()) > 0.00001f)
        return Fixed(own.toFloat(), 4) + QLatin1Char('%');
    return TaxLabelRateText();
}

void CProposalDlg::FillRows(CProposal* proposal)
{
    const int lines = proposal->GetItemCount();
    AddEmptyRows(m_grid->rowCount(), lines);
    const Columns& c = m_columns;
    for (int i = 0; i < lines; ++i) {
        CProposalItem* line = proposal->GetItem(i);
        m_grid->SetTaxState(i, 0);
        m_grid->SetCellText(i, c.itemType, Text(line->GetName()));
        m_grid->SetCellText(i, c.styleCode, Text(line->GetStyleCode()));
        m_grid->SetCellText(i, c.colorCode, Text(line->GetColorCode()));
        m_grid->SetCellText(i, c.unit, Text(line->GetUnit()));
        m_grid->SetCellText(i, c.quantity, Fixed(line->GetQuantity(), 2));
        if (c.costPrice >= 0)
            m_grid->SetCellText(i, c.costPrice, Fixed(line->GetUnitCost(), 4));
        m_grid->SetCellText(i, c.salesPrice, Fixed(line->GetUnitPrice(), 4));
        if (c.markup >= 0)
            m_grid->SetCellText(i, c.markup, Fixed(line->GetMarkup(), 2) + QLatin1Char('%'));
        m_grid->SetCellText(i, c.salesAmount, Fixed(line->GetAmount(), 2));
        SetTaxMark(i, line->GetTaxRate());
        m_grid->SetCellText(i, c.taxMark, QString());
        m_grid->SetRowData(i, CProposalItemList::kUnitCostRole, line->GetUnitCost());
        m_grid->SetRowData(i, CProposalItemList::kOwnTaxRateRole, line->GetTaxRate());
        m_grid->SetCellText(i, c.subTotal, Fixed(line->GetTotal(), 2));
        // The margin is what the line's profit is computed from; it is
        // brought up to date with every fill, shown or not.
        const float margin = line->UpdateMargin();
        if (c.grossMargin >= 0)
            m_grid->SetCellText(i, c.grossMargin, Fixed(margin, 2) + QLatin1Char('%'));
        if (c.profit >= 0)
            m_grid->SetCellText(i, c.profit, Fixed(line->GetLineProfit(), 2));
    }
    // A column grows to show its names and figures whole, up to a limit
    // that keeps a long name from pushing the others out of sight.
    for (int column = 0; column < m_grid->columnCount(); ++column) {
        const int set = m_grid->columnWidth(column);
        m_grid->resizeColumnToContents(column);
        m_grid->setColumnWidth(column, std::max(set, std::min(m_grid->columnWidth(column), kWidestGrownColumn)));
    }
}

void CProposalDlg::LoadHeaderFromProposal(CProposal* proposal)
{
    if (proposal == nullptr)
        return;
    m_serialNumber->setText(Text(proposal->GetSerialNumber()));
    m_term->setText(Text(proposal->GetTerm()));
    m_date->setText(Text(proposal->GetDate()));
    m_reportType->setCurrentText(Text(proposal->GetReportType()));
}

void CProposalDlg::FillFromProposal(CProposal* proposal)
{
    if (proposal == nullptr)
        return;
    FillRows(proposal);
    m_byCompany->setPlainText(Text(proposal->GetByCompany()));
    m_toCustomer->setPlainText(Text(proposal->GetToCustomer()));
    m_note->setPlainText(Text(proposal->GetNote()));
    m_serialNumber->setText(Text(proposal->GetSerialNumber()));
    m_salesAmount->setText(Fixed(proposal->GetSubTotal(), 2));
    m_grandTotal->setText(Fixed(proposal->GetGrandTotal(), 2));
    m_profit->setText(Fixed(proposal->GetProfit(), 2));
    m_balance->setText(Fixed(proposal->GetBalance(), 2));
    m_deposit->setText(Fixed(proposal->GetDeposit(), 2));
    const double tax = m_grandTotal->text().toDouble() - m_salesAmount->text().toDouble();
    m_taxAmount->setText(Fixed(tax, 2));
    SetTaxLabel(proposal->GetTaxRate());
    ClearRowsFrom(proposal->GetItemCount());
}

bool CProposalDlg::IsNumberText(const QString& input, QChar marker, bool markerAtEnd)
{
    QString text = input;
    if (text.isEmpty())
        return false;
    if (!marker.isNull()) {
        if (markerAtEnd && !text.endsWith(marker))
            text.append(marker);
        else if (!markerAtEnd && !text.startsWith(marker))
            text.prepend(marker);
        text.remove(marker);
    }
    if (text.count(QLatin1Char('.')) > 1)
        return false;
    // A minus sign only leads: "7-" is no number, where reading it would
    // give 0 for the 7 the user sees.
    if (text.lastIndexOf(QLatin1Char('-')) > 0)
        return false;
    text.remove(QLatin1Char('.'));
    for (QChar digit = QLatin1Char('0'); digit <= QLatin1Char('9'); digit = QChar(digit.unicode() + 1))
        text.remove(digit);
    return text.isEmpty() || text == QLatin1String("-");
}

double CProposalDlg::ParseNumberCell(const QString& input, QChar marker, bool markerAtEnd)
{
    if (!IsNumberText(input, marker, markerAtEnd))
        return -1.0;
    QString text = input;
    if (!marker.isNull())
        text.remove(marker);
    return text == QLatin1String("-") ? 0.0 : text.toDouble();
}

void CProposalDlg::ReadItemsFromList(CProposal* proposal)
{
    const int existing = proposal->GetItemCount();
    int k = 0;
    const Columns& c = m_columns;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        if (m_grid->CellText(row, c.itemType).isEmpty())
            continue;
        CProposalItem* line = nullptr;
        if (k < existing) {
            line = proposal->GetItem(k);
        } else {
            line = proposal->CreateItem();
            proposal->AddItem(line);
        }
        ++k;
        line->SetName(Std(m_grid->CellText(row, c.itemType)));
        line->SetStyleCode(Std(m_grid->CellText(row, c.styleCode)));
        line->SetColorCode(Std(m_grid->CellText(row, c.colorCode)));
        line->SetUnit(Std(m_grid->CellText(row, c.unit)));
        // A text that is no number, or a negative one, leaves the value as
        // the line had it.
        const double quantity = ParseNumberCell(m_grid->CellText(row, c.quantity));
        if (quantity >= 0.0)
            line->SetQuantity(static_cast<float>(quantity));
        if (c.costPrice < 0) {
            // The cost is not shown: it belongs to the row's line, wherever
            // that row now stands; a row typed in has none.
            const QVariant cost = m_grid->RowData(row, CProposalItemList::kUnitCostRole);
            line->SetUnitCost(cost.isValid() ? cost.toFloat() : 0.0f);
            line->SetUnitPrice(static_cast<float>(ParseNumberCell(m_grid->CellText(row, c.salesPrice))));
        } else {
            const QString costText = m_grid->CellText(row, c.costPrice);
            line->SetUnitCost(static_cast<float>(ParseNumberCell(costText)));
            if (m_priceEdit == 1 || costText == QLatin1String("0.00") || costText == QLatin1String("0.00%")) {
                line->SetUnitPrice(static_cast<float>(ParseNumberCell(m_grid->CellText(row, c.salesPrice))));
            } else {
                const double markup = ParseNumberCell(m_grid->CellText(row, c.markup), QLatin1Char('%'), true);
                if (markup >= 0.0)
                    line->SetMarkup(static_cast<float>(markup));
            }
        }
        line->SetTaxRate(static_cast<float>(ParseNumberCell(GetRowTaxText(row), QLatin1Char('%'), true)));
    }
    for (int i = k; i < existing; ++i)
        proposal->RemoveItemAt(k);
}

void CProposalDlg::SaveToProposal(CProposal* proposal)
{
    if (proposal == nullptr)
        return;
    ReadItemsFromList(proposal);
    m_priceEdit = 1;
    proposal->SetByCompany(Std(m_byCompany->toPlainText()));
    proposal->SetToCustomer(Std(m_toCustomer->toPlainText()));
    proposal->SetSerialNumber(Std(m_serialNumber->text()));
    proposal->SetReportType(Std(m_reportType->currentText()));
    proposal->SetDate(Std(m_date->text()));
    proposal->SetTerm(Std(m_term->text()));
    proposal->SetDeposit(static_cast<float>(m_deposit->text().toDouble()));
    QString rate = TaxLabelRateText();
    rate.remove(QLatin1Char('%'));
    const double taxRate = ParseNumberCell(rate);
    if (taxRate >= 0.0)
        proposal->SetTaxRate(static_cast<float>(taxRate));
    proposal->SetShownSalesAmount(static_cast<float>(ParseNumberCell(m_salesAmount->text())));
    proposal->SetShownGrandTotal(static_cast<float>(ParseNumberCell(m_grandTotal->text())));
    proposal->SetShownProfit(static_cast<float>(ParseNumberCell(m_profit->text())));
    proposal->SetNote(Std(m_note->toPlainText()));
}

void CProposalDlg::OnRefresh()
{
    if (m_working == nullptr)
        return;
    SaveToProposal(m_working);
    FillFromProposal(m_working);
}

void CProposalDlg::OnSave()
{
    SetKeepProposalFlag(1);
    OnRefresh();
    SaveToProposal(m_current);
}

bool CProposalDlg::ConfirmDataLoss()
{
    return GetMessageHelper()->Warning(kDataLossQuestion, MB_OKCANCEL) == IDOK;
}

void CProposalDlg::OnReloadFromEstimate()
{
    if (!ConfirmDataLoss())
        return;
    m_estimate->SetDeposit(static_cast<float>(m_deposit->text().toDouble()));
    FillFromProposal(m_estimate);
}

void CProposalDlg::OnReloadFromSaved()
{
    if (!ConfirmDataLoss())
        return;
    LoadHeaderFromProposal(m_current);
    FillFromProposal(m_current);
}

void CProposalDlg::OnReportTypeChosen()
{
    if (m_current == nullptr || m_working == nullptr)
        return;
    const std::string type = Std(m_reportType->currentText());
    m_current->SetReportType(type);
    m_working->SetReportType(type);
}

void CProposalDlg::OnCellEdited(int row, int column)
{
    const Columns& c = m_columns;
    if (column >= 4 && column <= 12 && column != c.itemType) {
        m_priceEdit = column == c.markup ? 0 : 1;
        OnRefresh();
        return;
    }
    if (column == c.styleCode)
        LookUpStyleCode();
    if (!m_grid->CellText(row, c.itemType).isEmpty() && !m_grid->CellText(row, c.styleCode).isEmpty()
        && m_working != nullptr) {
        SaveToProposal(m_working);
        FillFromProposal(m_working);
    }
}

void CProposalDlg::LookUpStyleCode()
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    const std::string code = Std(m_grid->CellText(row, m_columns.styleCode));
    const std::string type = Std(m_grid->CellText(row, m_columns.itemType));
    if (code.empty())
        return;
    const CMaterialDatabase* materials = GetMaterialDatabase();
    for (int i = 0; i < materials->GetCount(); ++i) {
        const CMaterial* material = materials->GetAt(i);
        if (material == nullptr || material->GetTypeName() != type || material->GetStyleCode() != code)
            continue;
        m_grid->SetCellText(row, m_columns.unit, Text(material->GetUnit()));
        if (m_columns.costPrice >= 0)
            m_grid->SetCellText(row, m_columns.costPrice, Fixed(material->GetUnitCost(), 4));
        m_grid->SetCellText(row, m_columns.salesPrice, Fixed(material->GetUnitPrice(), 4));
        m_grid->SetCellText(row, m_columns.quantity, QStringLiteral("0.00"));
        m_grid->SetRowData(row, CProposalItemList::kUnitCostRole, material->GetUnitCost());
        return;
    }
}

void CProposalDlg::OnDeleteItems()
{
    QList<int> rows;
    for (const QModelIndex& index : m_grid->selectionModel()->selectedRows())
        rows.append(index.row());
    if (rows.isEmpty())
        return;
    if (GetMessageHelper()->Warning(kDeleteItemsQuestion, MB_OKCANCEL) != IDOK)
        return;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        m_grid->removeRow(row);
    OnRefresh();
}

void CProposalDlg::ReplaceReport(int kind)
{
    m_report.reset();
    if (kind == 2) {
        m_report = std::make_unique<CWorkSheetReport>();
    } else {
        auto report = std::make_unique<CProposalReport>();
        if (kind == 1)
            report->SetReportKind(kCostSheetKind);
        report->SetOwner(1, this);
        report->SetPrintColumns(m_printColumns);
        m_report = std::move(report);
    }
}

void CProposalDlg::OnPrint(int kind)
{
    if (kind < 0 || kind > 2)
        return;
    if (kind != 2) {
        CProposalPrintSettingsDlg settings(
            kind == 0 ? CProposalPrintSettingsDlg::kSalesMode : CProposalPrintSettingsDlg::kCostMode, this);
        if (RunDialog(settings) != QDialog::Accepted)
            return;
        m_printColumns = settings.Flags();
    }
    ReplaceReport(kind);
    SaveToProposal(m_working);
    m_report->SetSource(m_working);
    CReportPrinter::PreviewReport(m_report.get(), CReportPrinter::GetPrinter(), this);
}

void CProposalDlg::OnExportJpeg(int kind)
{
    if (kind < 0 || kind > 2)
        return;
    ReplaceReport(kind);
    // The project image export drives the dialog without a window and
    // exports the project's proposal as it stands.
    if (m_exportMode == 0) {
        SaveToProposal(m_working);
        m_report->SetSource(m_working);
    } else {
        m_report->SetSource(m_current);
    }
    ExportPagesAsJpeg();
}

void CProposalDlg::ExportPagesAsJpeg()
{
    m_exportedFiles.clear();
    std::string target = m_exportPath;
    if (m_exportMode == 0) {
        std::string chosen;
        if (!AskJpegSavePath(&chosen))
            return;
        target = chosen;
    }
    CReportPrinter::ExportPagesAsJpeg(m_report.get(), target, &m_exportedFiles);
    if (m_exportMode != 0) {
        for (const std::string& path : m_exportedFiles)
            GetSavedDiagramList()->Add(
                "Proposal", std::string(), QFileInfo(QString::fromStdString(path)).fileName().toStdString());
    }
}

void CProposalDlg::OnQuickBooks(int row)
{
    // The popup's rows, in order: Create Invoice, Create Estimates, Enter
    // Sales Receipt. The export shows its own messages; the dialog stays.
    static const EQbTransaction kRows[]
        = { EQbTransaction::Invoice, EQbTransaction::Estimate, EQbTransaction::SalesReceipt };
    if (row < 0 || row > 2)
        return;
    OnSave();
    RunQuickBooksExport(kRows[row], m_working, ToTslWindow(this));
}
