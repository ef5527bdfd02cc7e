#pragma once

#include <QLineEdit>

// A date box: every click opens a month calendar under it, and the day
// picked there is written in as month/day/year without leading zeros
// (7/4/2006). Cancelling leaves the text; typing is free, and the dialog
// that owns the box reads and checks the text.
class CDateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CDateEdit(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
