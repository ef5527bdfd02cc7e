#pragma once

#include <QDialog>
#include <QString>

#include <array>

class CShape;
class QLineEdit;

// "Areas and Perimeters": seven read-only figures of one room or stairway:
// floor, border, wall and ceiling area, floor and ceiling perimeter and the
// floor's seam length (while an estimate is shown). Walls and the ceiling
// count only while in use and shown. Changes nothing. Without a shape, or
// for a comment, the fields stay blank; any other shape shows zeros.
class CAreasPerimetersDlg : public QDialog {
public:
    enum Figure { FloorArea, BorderArea, WallArea, CeilingArea, FloorPerimeter, CeilingPerimeter, SeamLength };

    explicit CAreasPerimetersDlg(CShape* shape, QWidget* parent = nullptr);

    QString GetText(Figure figure) const;

private:
    std::array<QLineEdit*, 7> m_fields {};
};

// The shape the popup row "Areas/Perimeters" opens on: the last selected room
// or stairway of the current layer (the selection that enabled the row), or
// null.
CShape* FindAreasPerimetersShape();
// Runs the dialog for the shape; nothing for null.
void RunAreasPerimetersDialog(CShape* shape, QWidget* parent = nullptr);
