#pragma once

#include <QDialog>

class CMaterial;
class CTilePattern;
class CTilePatternPreview;
class QListWidget;

// "Set Tile Pattern": the named tile patterns of the registry, one chosen
// with a preview; OK lays the chosen pattern on the floors of the selected
// rooms. One pattern material serves every floor laid with the same
// pattern, so the estimate counts the pattern's tiles once per material.
class CSetTilePatternDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSetTilePatternDlg(QWidget* parent = nullptr);

    QListWidget* List() const { return m_list; }
    CTilePatternPreview* Preview() const { return m_preview; }
    CTilePattern* SelectedPattern() const;

    void accept() override;

    // The registry's pattern material made from the pattern, made and
    // registered on first use.
    static CMaterial* PatternMaterialOf(CTilePattern* pattern);

private:
    QListWidget* m_list = nullptr;
    CTilePatternPreview* m_preview = nullptr;
};
