#pragma once

#include <QString>

#include <string>

class QComboBox;

// The editable state and country combos of the customer and job-site
// fields: any text may be typed, and the text is what is stored. States are
// listed sorted, countries in the default list's order.
QComboBox* MakeStateCombo(const QString& name);
QComboBox* MakeCountryCombo(const QString& name);
// Shows the text; an empty text selects no entry.
void SetComboText(QComboBox* combo, const std::string& text);
