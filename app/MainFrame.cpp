#include "app/MainFrame.h"

#include "FloorPlan/TslBaseView.h"
#include "projectfile/ProjectFile.h"

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
    , m_view(new CTslBaseView(this))
{
    setWindowTitle(QStringLiteral("Tessaline"));
    resize(1024, 768);
    setCentralWidget(m_view);
    // Until the zoom box of the toolbar is there, each wheel notch with
    // Control held is one zoom step.
    connect(m_view, &CTslBaseView::WheelZoomRequested, m_view, [this](int notches) {
        for (; notches > 0; --notches) {
            m_view->ZoomIn();
        }
        for (; notches < 0; ++notches) {
            m_view->ZoomOut();
        }
    });
}

int CMainFrame::OpenProjectFile(const std::string& path)
{
    const int opened = OpenProject(path);
    if (opened != 0) {
        m_view->ZoomToFit();
    }
    return opened;
}
