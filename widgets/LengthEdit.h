#pragma once

#include <QLineEdit>

// The one-line box in which the user types a length while drawing. It reads
// its own text as metres or as feet (see core/LengthEntry.h) and gives the
// value in either; the flag says which the user types (metres at first).
class CLengthEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CLengthEdit(QWidget* parent = nullptr);

    void SetMetric(int metric) { m_metric = metric; }
    int IsMetric() const { return m_metric; }
    // The text as metres; typed in feet it is converted with 0.3048. out is
    // unchanged when the text does not read.
    bool GetMetres(double& out) const;
    // The text as feet; typed in metres it is converted with 3.2808. out is
    // unchanged when the text does not read.
    bool GetFeet(double& out) const;

private:
    int m_metric = 1;
};
