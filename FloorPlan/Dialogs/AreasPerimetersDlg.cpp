#include "FloorPlan/Dialogs/AreasPerimetersDlg.h"

#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Dialogs/DialogFields.h"
#include "TslModel/document/AreaCalculator.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/SeamShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "platform/qt/DialogRunner.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>

using namespace DialogFields;

namespace {

struct Figures {
    double floorArea = 0.0;
    double borderArea = 0.0;
    double wallArea = 0.0;
    double ceilingArea = 0.0;
    int floorPerimeter = 0;
    int ceilingPerimeter = 0;
    int seamLength = 0;
};

// The outline's area less the holes' areas, as a positive value; 0 for no
// region.
double RegionArea(CRegionShape* region)
{
    CPolygonShape* outline = region != nullptr ? region->GetOutlinePolygon() : nullptr;
    if (outline == nullptr)
        return 0.0;
    double area = outline->GetArea();
    for (int i = 0; i < region->GetHoleCount(); ++i)
        if (CPolygonShape* hole = GetShapeOutline(region->GetHoleAt(i)))
            area -= hole->GetArea();
    return std::fabs(area);
}

Figures Measure(CShape* shape)
{
    Figures figures;
    auto* room = CModelManager::IsRoomKind(shape->GetType()) ? dynamic_cast<CRoomShape*>(shape) : nullptr;
    if (room == nullptr)
        return figures;
    CAreaCalculator* calculator = GetAreaCalculator();
    if (CFloorShape* floor = room->GetFloor()) {
        figures.floorArea = RegionArea(floor->GetPlanRegion());
        for (int i = 0; i < floor->GetBorderCount(); ++i)
            figures.borderArea += std::fabs(calculator->GetBorderArea(floor->GetBorderAt(i)));
        figures.floorPerimeter = std::abs(calculator->GetFloorPerimeter(floor));
        CPlanRegionShape* region = floor->GetPlanRegion();
        if (region != nullptr && GetViewFlags()->GetEstimateState() == 1) {
            double seams = 0.0;
            for (int i = 0; i < region->GetSeamCount(); ++i)
                if (CSeamShape* seam = region->GetSeamAt(i))
                    seams += seam->GetLength();
            figures.seamLength = static_cast<int>(seams + 0.5);
        }
    }
    CCeilingShape* ceiling = room->GetCeiling();
    if (ceiling != nullptr && ceiling->GetUsed() != 0 && ceiling->GetVisible() != 0) {
        figures.ceilingArea = std::fabs(calculator->GetCeilingArea(ceiling));
        figures.ceilingPerimeter = calculator->GetCeilingPerimeter(ceiling);
    }
    for (int i = 0; i < room->GetWallCount(); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        if (wall != nullptr && wall->GetUsed() != 0 && wall->GetVisible() != 0)
            figures.wallArea += calculator->GetWallArea(wall);
    }
    return figures;
}

QString AreaText(double area)
{
    std::string text;
    return ToQt(GetUnitService()->FormatArea(text, area));
}

// Perimeters read in metres where the settings say centimetres or
// millimetres.
QString LengthText(int length)
{
    const CSystemSetting* settings = GetSystemSetting();
    int unit = settings->GetMeasurementUnit();
    if (unit == 12 || unit == 13)
        unit = 11;
    std::string text;
    return ToQt(GetUnitService()->FormatLength(text, length, settings->GetMeasurementSystem(), unit));
}

} // namespace

CAreasPerimetersDlg::CAreasPerimetersDlg(CShape* shape, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Areas and Perimeters"));
    const char* const labels[7] = { "Floor Area:", "Border Area:", "Wall Area:", "Ceiling Area:",
        "Perimeter of Floor:", "Perimeter of Ceiling:", "Floor Seam Length:" };
    const char* const names[7]
        = { "floorArea", "borderArea", "wallArea", "ceilingArea", "floorPerimeter", "ceilingPerimeter", "seamLength" };
    const int ids[7] = { 1243, 1244, 1245, 1246, 1247, 1248, 1242 };
    auto* form = new QFormLayout;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setReadOnly(true);
        m_fields[i]->setObjectName(QString::fromLatin1(names[i]));
        SetControlId(m_fields[i], ids[i]);
        form->addRow(tr(labels[i]), m_fields[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(MakeOkCancelRow(this, [this] { accept(); }));
    // The only button is OK.
    if (QWidget* cancel = findChild<QWidget*>(QStringLiteral("cancelButton")))
        cancel->hide();

    if (shape == nullptr || shape->GetType() == TSL_SHAPE_COMMENT)
        return;
    const Figures figures = Measure(shape);
    m_fields[FloorArea]->setText(AreaText(figures.floorArea));
    m_fields[BorderArea]->setText(AreaText(figures.borderArea));
    m_fields[WallArea]->setText(AreaText(figures.wallArea));
    m_fields[CeilingArea]->setText(AreaText(figures.ceilingArea));
    m_fields[FloorPerimeter]->setText(LengthText(figures.floorPerimeter));
    m_fields[CeilingPerimeter]->setText(LengthText(figures.ceilingPerimeter));
    m_fields[SeamLength]->setText(LengthText(figures.seamLength));
}

QString CAreasPerimetersDlg::GetText(Figure figure) const
{
    return m_fields[static_cast<size_t>(figure)]->text();
}

CShape* FindAreasPerimetersShape()
{
    const std::vector<CShape*> selection = GetSelectedShapes();
    for (auto it = selection.rbegin(); it != selection.rend(); ++it) {
        const int type = (*it)->GetType();
        if (type == TSL_SHAPE_ROOM || type == TSL_SHAPE_STAIRWAY)
            return *it;
    }
    return nullptr;
}

void RunAreasPerimetersDialog(CShape* shape, QWidget* parent)
{
    if (shape == nullptr)
        return;
    CAreasPerimetersDlg dialog(shape, parent);
    RunDialog(dialog);
}
