#pragma once

#include "widgets/MeasureEdit.h"

// A measurement box that follows the measurement-system setting: before each
// key it allows metric forms only in metric and feet-inch forms otherwise.
class CSystemMeasureEdit : public CMeasureEdit {
    Q_OBJECT
public:
    explicit CSystemMeasureEdit(QWidget* parent = nullptr);

protected:
    void BeforeKey() override;
};
