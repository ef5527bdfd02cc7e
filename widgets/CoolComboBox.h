#pragma once

#include <QComboBox>

#include <functional>

class CComEdit;
class CCoolListBox;

// An editable drop-down combo with a plus button in its field, which adds
// the typed text as a new last entry (so does Enter), and a bar button in its
// open list, which deletes the selected entry. The owner may veto either
// through a query; without one every change is made.
class CCoolComboBox : public QComboBox {
    Q_OBJECT
public:
    // Answers false to refuse the change.
    using AddQuery = std::function<bool(const QString& text)>;
    using DeleteQuery = std::function<bool(int index)>;

    explicit CCoolComboBox(QWidget* parent = nullptr);

    void SetAddQuery(AddQuery query) { m_addQuery = std::move(query); }
    void SetDeleteQuery(DeleteQuery query) { m_deleteQuery = std::move(query); }
    CComEdit* GetField() const { return m_field; }
    CCoolListBox* GetList() const { return m_list; }

    // An empty text adds nothing and asks nothing. An added entry is
    // selected and the list opened on it.
    void AddTypedText();
    // The selection moves to the entry now at that index, or to the last;
    // with none left the text is emptied.
    void DeleteSelected();

private:
    CComEdit* m_field = nullptr;
    CCoolListBox* m_list = nullptr;
    AddQuery m_addQuery;
    DeleteQuery m_deleteQuery;
};
