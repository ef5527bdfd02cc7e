#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

// "Project Upload": what an upload sends beside the project file (the
// material diagram, the floor plan drawing, the proposal) and whether the
// customer gets an e-mail, with the customer's name and address from the
// project's customer. With store set, "Upload" puts the choices into the
// upload state.
class CProjectUploadDlg : public QDialog {
    Q_OBJECT
public:
    explicit CProjectUploadDlg(bool store, QWidget* parent = nullptr);

    QCheckBox* MaterialDiagramCheck() const { return m_materialDiagram; }
    QCheckBox* FloorPlanCheck() const { return m_floorPlan; }
    QCheckBox* ProposalCheck() const { return m_proposal; }
    QCheckBox* EmailCheck() const { return m_email; }
    QLineEdit* CustomerNameEdit() const { return m_customerName; }
    QLineEdit* CustomerEmailEdit() const { return m_customerEmail; }

    void OnUpload();

private:
    bool m_store = false;
    QCheckBox* m_materialDiagram = nullptr;
    QCheckBox* m_floorPlan = nullptr;
    QCheckBox* m_proposal = nullptr;
    QCheckBox* m_email = nullptr;
    QLineEdit* m_customerName = nullptr;
    QLineEdit* m_customerEmail = nullptr;
};
