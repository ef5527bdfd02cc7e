#pragma once

#include <QWidget>

class CDateEdit;
class QComboBox;
class QLineEdit;

// "Project Info": status, the two dates, the serial number and the
// installer of the project. Status and installer offer the settings' lists
// but take any text.
class CProjectInfoPage : public QWidget {
    Q_OBJECT
public:
    explicit CProjectInfoPage(QWidget* parent = nullptr);

    QComboBox* m_status = nullptr;
    CDateEdit* m_measurementDate = nullptr;
    QLineEdit* m_serialNumber = nullptr;
    CDateEdit* m_installationDate = nullptr;
    QComboBox* m_installer = nullptr;
    // Kept hidden: the project is named by its file.
    QLineEdit* m_projectName = nullptr;
};
