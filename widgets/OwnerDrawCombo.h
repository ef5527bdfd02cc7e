#pragma once

#include <QComboBox>
#include <QStyle>

class QPainter;

// A drop-down list whose entries the derived class draws itself, both in the
// open list and in the closed box's field.
class COwnerDrawCombo : public QComboBox {
    Q_OBJECT
public:
    explicit COwnerDrawCombo(QWidget* parent = nullptr);

    // index is -1 for an empty field; inField says the closed box's field is
    // drawn rather than an entry of the list.
    virtual void DrawItem(QPainter& painter, const QRect& rect, int index, QStyle::State state, bool inField) const = 0;
    virtual int ItemHeight(int index) const = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Fills the entry and frames it when it has the focus.
    void DrawBackground(QPainter& painter, const QRect& rect, QStyle::State state, const QColor& fill) const;
};
