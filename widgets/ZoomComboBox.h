#pragma once

#include <QComboBox>

class CZoomEdit;
class QKeyEvent;
class QWheelEvent;

// The editable zoom box of the main toolbar: the user picks a zoom from the
// list ("200%" ... "10%" and the fit commands, which the owner adds) or types a
// percentage and confirms it with Enter or by leaving the box. Both end in
// SelectionChanged, so the owner has one handler; it reads GetZoomText when
// nothing is selected, else the selected entry.
class CZoomComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CZoomComboBox(QWidget* parent = nullptr);

    // The last confirmed typed text, normalised ("150" becomes "150%").
    QString GetZoomText() const { return m_zoomText; }
    // Blanks trimmed; digits with or without a trailing "%" become "<n>%";
    // any other text stays as it is.
    static QString NormaliseZoomText(const QString& text);

    // Steps from the entry nearest the number the box shows by the given
    // number of entries (negative: towards the larger zooms at the top). Only
    // a percentage entry is selected, with SelectionChanged sent at once;
    // false for a fit command, a step past either end or a box without
    // entries.
    bool StepZoom(int steps);

    // The field confirmed its text (Enter, or the focus left the box).
    void ConfirmText(const QString& text);

signals:
    // An entry was picked or typed text confirmed: posted, so the box has
    // finished its own handling when the owner reads it. StepZoom sends it.
    void SelectionChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Confirm(const QString& text);

    CZoomEdit* m_edit = nullptr;
    QString m_zoomText;
};
