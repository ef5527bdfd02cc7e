#pragma once

#include <QLineEdit>

class QKeyEvent;

// A one-line box for typing a length. Every typed character is checked
// (widgets/MeasureText.h) and one that leaves no length in the making is
// refused: text, selection and caret stay as they were. The small letters c,
// m and r type the unit marks CM, MR and R. Pasted text and the Delete key are
// not checked; the dialog that reads the box checks the whole text then.
// Both forms are allowed after construction.
class CMeasureEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CMeasureEdit(QWidget* parent = nullptr);

    void SetImperialAllowed(int allowed) { m_imperialAllowed = allowed; }
    void SetMetricAllowed(int allowed) { m_metricAllowed = allowed; }
    int IsImperialAllowed() const { return m_imperialAllowed; }
    int IsMetricAllowed() const { return m_metricAllowed; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Runs before each checked key; lets a derived box choose the forms.
    virtual void BeforeKey() { }

private:
    // Types one character through the check, as a key of its own.
    void TypeChecked(QKeyEvent* event, const QString& character);

    int m_imperialAllowed = 1;
    int m_metricAllowed = 1;
};
