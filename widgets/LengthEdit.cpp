#include "widgets/LengthEdit.h"

#include "core/LengthEntry.h"

CLengthEdit::CLengthEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

bool CLengthEdit::GetMetres(double& out) const
{
    const std::string text = this->text().toStdString();
    double value = 0.0;
    if (m_metric) {
        if (!ReadLengthEntryMetres(text, value))
            return false;
        out = value;
        return true;
    }
    if (!ReadLengthEntryFeet(text, value))
        return false;
    out = value * 0.3048;
    return true;
}

bool CLengthEdit::GetFeet(double& out) const
{
    const std::string text = this->text().toStdString();
    double value = 0.0;
    if (!m_metric) {
        if (!ReadLengthEntryFeet(text, value))
            return false;
        out = value;
        return true;
    }
    if (!ReadLengthEntryMetres(text, value))
        return false;
    // The box has always converted with this rounded factor, not 1 / 0.3048.
    out = value * 3.2808;
    return true;
}
