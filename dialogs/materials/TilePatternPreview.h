#pragma once

#include <QWidget>

class CTilePattern;

// Draws a tile pattern repeated over the whole widget, each tile in its
// material's display colour with a grey joint, as the plan view lays it.
// The pattern is fitted so that about three repeats run across. The widget
// only refers to the pattern; the owner keeps it alive while it is shown.
class CTilePatternPreview : public QWidget {
    Q_OBJECT
public:
    explicit CTilePatternPreview(QWidget* parent = nullptr);

    void SetPattern(const CTilePattern* pattern);
    const CTilePattern* GetPattern() const { return m_pattern; }
    // Device pixels per world unit for the current pattern and size; 0 for
    // no or an empty pattern.
    double Scale() const;

    QSize sizeHint() const override { return QSize(240, 180); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CTilePattern* m_pattern = nullptr;
};
