#pragma once

#include <QListWidget>
#include <QPoint>

#include <memory>
#include <string>

class CRoomTemplateList;
class QLabel;

// One template group: the thumbnails of its room templates (white labels on
// blue), under the group's kind name, over the group's folder. Labels can be
// edited to rename a template; Delete (the key or the context menu) removes
// the selected templates after asking; dragging a thumbnail onto the plan
// adds its room there. The thumbnail list owns its template list.
class CTemplateThumbList : public QListWidget {
    Q_OBJECT
public:
    explicit CTemplateThumbList(QWidget* parent = nullptr);
    ~CTemplateThumbList() override;

    const std::string& GetKind() const { return m_kind; }
    // Stores the kind and attaches the template list the kind's registry
    // makes; an empty name does nothing.
    void SetKind(const std::string& kind);
    // Stores the folder and creates it when missing (the last level only).
    void SetFolder(const std::string& folder);
    const std::string& GetFolder() const { return m_folder; }
    void ScanFolder(const std::string& folder);
    void SaveAllTemplates(const std::string& folder);
    void SetTemplateList(std::unique_ptr<CRoomTemplateList> list);
    CRoomTemplateList* GetTemplateList() const { return m_list.get(); }

    // Appends a thumbnail with its label.
    void AddItem(const QImage& thumbnail, const QString& name);
    void RemoveItemAt(int row);
    // Asks, then deletes the selected templates with their files.
    void DeleteSelected();
    void RenameSelected();

protected:
    void commitData(QWidget* editor) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void EndDrag(bool drop, const QPoint& screen);

    std::string m_kind;
    std::string m_folder;
    std::unique_ptr<CRoomTemplateList> m_list;
    QPoint m_pressAt;
    int m_pressRow = -1;
    // The picture that follows the pointer while a thumbnail is dragged.
    QLabel* m_dragImage = nullptr;
};
