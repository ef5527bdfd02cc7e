#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QTimer;

// The task panel: groups of link items on a shaded background, each group
// with a caption and a box of links. Each link (and each caption that has a
// command) carries a command id; clicking it posts that command, so the panel
// is a second way into the command table. When the groups do not fit, arrow
// strips at the top and bottom scroll line by line while the mouse rests on
// them.
class CTaskPanelCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CTaskPanelCtrl(QWidget* parent = nullptr);
    ~CTaskPanelCtrl() override;

    // Where clicks go: the command id of the clicked link. The frame posts it
    // to its command table.
    void SetCommandSink(std::function<void(int)> sink) { m_sink = std::move(sink); }

    // Icons by index; the list is copied.
    void SetImageList(const QList<QIcon>& icons, int iconSize);
    // Appends a group; -1 for a null caption, else its index.
    int AddGroup(const QString& caption, int image, int reserved, int command);
    // Appends an enabled, visible item; 0 for a null text or a missing group.
    int AddItem(int group, const QString& text, int image, int command, int value);
    void Relayout();

    // Test and layout probes.
    int GroupCount() const { return static_cast<int>(m_groups.size()); }
    int ItemCount(int group) const;
    QRect CaptionRect(int group) const;
    QRect ItemRect(int group, int item) const;
    int ItemCommand(int group, int item) const;
    int ScrollPosition() const { return m_scrollPos; }
    QRect UpArrowRect() const { return m_upRect; }
    QRect DownArrowRect() const { return m_downRect; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Group;
    struct Item {
        Group* group = nullptr;
        QString text;
        bool hidden = false;
        int value = 0;
        int image = -1;
        int command = 0;
        bool enabled = true;
        bool visible = true;
        QRect rect;
    };
    struct Group {
        QString caption;
        int image = -1;
        int reserved = 0;
        int command = 0;
        QRect captionRect;
        QRect boxRect;
        std::vector<std::unique_ptr<Item>> items;
    };

    int LayOut(const QRect& area); // returns the content height
    int LineHeight() const;
    Item* ItemAt(const QPoint& point) const;
    Group* GroupAt(const QPoint& point) const;
    void UpdateHot(const QPoint& point);
    void OnScrollTick();

    std::vector<std::unique_ptr<Group>> m_groups;
    Item* m_hotItem = nullptr;
    Group* m_hotGroup = nullptr;
    Item* m_pressedItem = nullptr;
    Group* m_pressedGroup = nullptr;
    bool m_pressPending = false;

    int m_scrollPos = 0;
    int m_lastLine = 0;
    int m_linesPerPage = 0;
    int m_scrollDirection = 0; // 1 up, -1 down
    QRect m_upRect;
    QRect m_downRect;
    QRect m_groupArea;
    QTimer* m_scrollTimer = nullptr;
    // Where the mouse rests, for the scroll timer; off the panel when it left.
    QPoint m_mouse { -1, -1 };

    QList<QIcon> m_icons;
    int m_iconSize = 0;
    std::function<void(int)> m_sink;
};
