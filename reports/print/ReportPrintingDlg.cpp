#include "reports/print/ReportPrintingDlg.h"

#include "widgets/SwatchIcon.h"
#include "core/UnitService.h"
#include "materials/Material.h"
#include "reports/print/ReportPrinter.h"
#include "reports/print/RoomMaterialReport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdio>

namespace {

std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Line feeds, carriage returns and tabs of a note shown as blanks.
std::string OneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    }
    return text;
}

QIcon MaterialIcon(const CMaterial* material)
{
    return material != nullptr ? MakeSwatchIcon(material->GetColor()) : QIcon();
}

} // namespace

CReportPrintingDlg::CReportPrintingDlg(QPrinter* printer, QWidget* parent)
    : QDialog(parent)
    , m_printer(printer)
{
    setWindowTitle(QStringLiteral("Report Printing"));
    auto* options = new QGroupBox(QStringLiteral("Print Options"));
    auto* optionLayout = new QVBoxLayout(options);
    m_showLogo = new QCheckBox(QStringLiteral("Show company logo in report"));
    m_showUser = new QCheckBox(QStringLiteral("Show user information in report"));
    optionLayout->addWidget(m_showLogo);
    optionLayout->addWidget(m_showUser);

    auto* contents = new QGroupBox(QStringLiteral("Report Contents"));
    auto* contentLayout = new QVBoxLayout(contents);
    auto* grouping = new QHBoxLayout;
    m_byRoom = new QRadioButton(QStringLiteral("By room"));
    m_byMaterial = new QRadioButton(QStringLiteral("By material"));
    grouping->addWidget(m_byRoom);
    grouping->addWidget(m_byMaterial);
    grouping->addStretch(1);
    contentLayout->addLayout(grouping);
    auto* lists = new QHBoxLayout;
    m_tree = new QTreeWidget;
    m_tree->setHeaderHidden(true);
    m_tree->setIconSize(QSize(16, 16));
    m_details = new QTreeWidget;
    m_details->setRootIsDecorated(false);
    m_details->setColumnCount(2);
    m_details->setHeaderLabels({ QStringLiteral("Item"), QStringLiteral("Value") });
    m_details->setMinimumWidth(300);
    m_details->header()->resizeSection(0, 100);
    lists->addWidget(m_tree, 1);
    lists->addWidget(m_details, 1);
    contentLayout->addLayout(lists, 1);

    auto* print = new QPushButton(QStringLiteral("Print"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(options);
    layout->addWidget(contents, 1);
    layout->addLayout(buttons);

    connect(print, &QPushButton::clicked, this, &CReportPrintingDlg::OnPrint);
    connect(cancel, &QPushButton::clicked, this, &CReportPrintingDlg::reject);
    connect(m_byRoom, &QRadioButton::clicked, this, [this] { SetGrouping(0); });
    connect(m_byMaterial, &QRadioButton::clicked, this, [this] { SetGrouping(1); });
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        if (!m_filling)
            OnItemClicked(item);
    });
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        const auto found = m_itemRows.find(item);
        if (found != m_itemRows.end() && item != m_lastItem) {
            m_lastItem = item;
            ShowDetails(found->second.first, found->second.second);
        }
    });

    m_byRoom->setChecked(true);
    CollectRoomRows();
    CollectMaterialRows();
    FillTree();
    resize(700, 480);
}

CReportPrintingDlg::~CReportPrintingDlg() = default;

bool CReportPrintingDlg::GetShowUserInfo() const
{
    return m_showUser->isChecked();
}

bool CReportPrintingDlg::GetShowCompanyLogo() const
{
    return m_showLogo->isChecked();
}

void CReportPrintingDlg::SetGrouping(int grouping)
{
    m_grouping = grouping == 1 ? 1 : 0;
    (m_grouping == 1 ? m_byMaterial : m_byRoom)->setChecked(true);
    m_details->clear();
    FillTree();
}

void CReportPrintingDlg::FillTree()
{
    m_filling = true;
    m_tree->clear();
    m_itemRows.clear();
    m_lastItem = nullptr;
    auto makeItem = [](const std::string& text, const QIcon& icon, int flag) {
        auto* item = new QTreeWidgetItem({ QString::fromStdString(text) });
        item->setIcon(0, icon);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, flag != 0 ? Qt::Checked : Qt::Unchecked);
        return item;
    };
    const QIcon roomIcon = style()->standardIcon(QStyle::SP_DirIcon);
    if (m_grouping == 0) {
        const auto& rooms = GetRoomRows();
        const auto& lines = GetRoomMaterialRows();
        for (std::size_t r = 0; r < rooms.size(); ++r) {
            const CReportRoomRow& room = rooms[r];
            if (room.total < -1.0)
                continue;
            QTreeWidgetItem* top = makeItem(room.name, roomIcon, room.include);
            m_tree->addTopLevelItem(top);
            m_itemRows[top] = { static_cast<int>(r), -1 };
            for (int j = room.firstIndex; j < room.firstIndex + room.count && j < static_cast<int>(lines.size()); ++j) {
                const CReportRoomMaterialRow& line = lines[static_cast<std::size_t>(j)];
                if (line.subtotal < -1.0)
                    continue;
                QTreeWidgetItem* child = makeItem(line.name, MaterialIcon(line.material), line.include);
                top->addChild(child);
                m_itemRows[child] = { static_cast<int>(r), j };
            }
        }
    } else {
        const auto& materials = GetMaterialRows();
        const auto& rooms = GetMaterialRoomRows();
        for (std::size_t m = 0; m < materials.size(); ++m) {
            const CReportMaterialRow& material = materials[m];
            if (material.subtotal < -1.0)
                continue;
            QTreeWidgetItem* top = makeItem(material.name, MaterialIcon(material.material), material.include);
            m_tree->addTopLevelItem(top);
            m_itemRows[top] = { static_cast<int>(m), -1 };
            for (int j = material.firstIndex; j < material.firstIndex + material.count && j < static_cast<int>(rooms.size());
                 ++j) {
                QTreeWidgetItem* child = makeItem(rooms[static_cast<std::size_t>(j)].name, roomIcon,
                    rooms[static_cast<std::size_t>(j)].include);
                top->addChild(child);
                m_itemRows[child] = { static_cast<int>(m), j };
            }
        }
    }
    m_tree->expandAll();
    m_filling = false;
}

int* CReportPrintingDlg::PrintFlagOf(int row, int line)
{
    if (m_grouping == 0) {
        if (line < 0)
            return &m_rows.RoomRows().at(static_cast<std::size_t>(row)).include;
        return &m_rows.RoomMaterialRows().at(static_cast<std::size_t>(line)).include;
    }
    if (line < 0)
        return &m_rows.MaterialRows().at(static_cast<std::size_t>(row)).include;
    return &m_rows.MaterialRoomRows().at(static_cast<std::size_t>(line)).include;
}

void CReportPrintingDlg::OnItemClicked(QTreeWidgetItem* item)
{
    const auto found = m_itemRows.find(item);
    if (found == m_itemRows.end())
        return;
    const auto [row, line] = found->second;
    // The check box has already changed: the new flag is the opposite of
    // the check the item had before the click.
    const int flag = item->checkState(0) == Qt::Checked ? 1 : 0;
    *PrintFlagOf(row, line) = flag;
    if (line < 0 && flag == 1) {
        m_filling = true;
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem* child = item->child(i);
            const auto childRow = m_itemRows.find(child);
            if (childRow != m_itemRows.end())
                *PrintFlagOf(childRow->second.first, childRow->second.second) = 1;
            child->setCheckState(0, Qt::Checked);
        }
        m_filling = false;
    }
    if (item != m_lastItem) {
        m_lastItem = item;
        ShowDetails(row, line);
    }
}

void CReportPrintingDlg::AddDetail(const char* item, const std::string& value)
{
    m_details->addTopLevelItem(new QTreeWidgetItem({ QString::fromLatin1(item), QString::fromStdString(value) }));
}

void CReportPrintingDlg::ShowDetails(int row, int line)
{
    m_details->clear();
    CUnitService* units = GetUnitService();
    auto showRoom = [&](const std::string& name, double area, double perimeter, const std::string& note) {
        std::string areaText;
        std::string perimeterText;
        units->FormatArea(areaText, area);
        units->FormatLength(perimeterText, static_cast<int>(perimeter));
        AddDetail("Room", name);
        AddDetail("Area", areaText);
        AddDetail("Perimeter", perimeterText);
        AddDetail("Note", OneLine(note));
    };
    auto showMaterial = [&](const std::string& name, const std::string& color, const std::string& unit, double price,
                            double quantity, double waste, double subtotal) {
        AddDetail("Material", name);
        AddDetail("Color", color);
        AddDetail("Unit", unit);
        AddDetail("Price", Format("%.4f", price));
        AddDetail("Quantity", Format("%.2f", quantity));
        AddDetail("Waste", Format("%.2f", waste));
        AddDetail("Sub Total", Format("%.2f", subtotal));
    };
    if (m_grouping == 0) {
        if (line < 0) {
            const CReportRoomRow& room = GetRoomRows().at(static_cast<std::size_t>(row));
            showRoom(room.name, room.area, room.perimeter, room.note);
        } else {
            const CReportRoomMaterialRow& l = GetRoomMaterialRows().at(static_cast<std::size_t>(line));
            showMaterial(l.name, l.color, l.unit, l.price, l.quantity, l.waste, l.subtotal);
        }
        return;
    }
    if (line < 0) {
        const CReportMaterialRow& m = GetMaterialRows().at(static_cast<std::size_t>(row));
        showMaterial(m.name, m.color, m.unit, m.price, m.quantity, m.waste, m.subtotal);
    } else {
        const CReportMaterialRoomRow& room = GetMaterialRoomRows().at(static_cast<std::size_t>(line));
        showRoom(room.name, room.area, room.perimeter, room.note);
    }
}

void CReportPrintingDlg::OnPrint()
{
    m_report = std::make_unique<CRoomMaterialReport>();
    m_report->SetRows(&GetRoomRows(), &GetRoomMaterialRows(), &GetMaterialRows(), &GetMaterialRoomRows());
    m_report->SetOwner(1, this);
    m_report->SetOptionReader([this] {
        return CRoomMaterialReport::Options { GetGrouping() == 1, GetShowUserInfo(), GetShowCompanyLogo() };
    });
    CReportPrinter::PreviewReport(m_report.get(), m_printer, this);
}

void CReportPrintingDlg::reject()
{
    m_report.reset();
    QDialog::reject();
}
