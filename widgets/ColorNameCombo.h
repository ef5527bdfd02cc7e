#pragma once

#include "widgets/OwnerDrawCombo.h"
#include "core/ColorRef.h"

// A drop-down list of the named colours (widgets/NamedColors.h), each
// name drawn beside a swatch of its colour. The item data of an entry is its
// colour; the chosen colour is that of the selected entry.
class CColorNameCombo : public COwnerDrawCombo {
    Q_OBJECT
public:
    explicit CColorNameCombo(QWidget* parent = nullptr);

    // Empties the list and adds every named colour in table order.
    void FillColors();
    // Selects the first entry of exactly that colour and answers its index;
    // -1 and the selection unchanged when no entry has it.
    int FindColor(TslColorRef color);
    // Selects the first entry of that name, compared without regard to case;
    // the selection is unchanged when there is none.
    void SelectName(const QString& name);
    // Deletes the first entry of that name (without regard to case); 1 when
    // one was deleted, else 0.
    int DeleteName(const QString& name);
    // The colour of the selected entry; false when none is selected.
    bool GetSelectedColor(TslColorRef& out) const;

    // The swatch in the left quarter, the name beside it.
    void DrawItem(QPainter& painter, const QRect& rect, int index, QStyle::State state, bool inField) const override;
    int ItemHeight(int index) const override;
};
