#pragma once

#include "core/ColorRef.h"

#include <QDialog>

#include <string>

class CColorNameCombo;
class CFontNameCombo;
class QCheckBox;
class QComboBox;
class QTextEdit;

// "Comment Settings": the text of a comment with its face, point size,
// colour and arrow. The caller may set the values before the run and reads
// them after an accepted one; an empty face or a colour of 0 opens with the
// room-label font's face and colour. The text box previews the text in the
// chosen face, size and colour.
class CCommentSettingsDlg : public QDialog {
public:
    explicit CCommentSettingsDlg(QWidget* parent = nullptr);

    void SetText(const std::string& text) { m_text = text; }
    const std::string& GetText() const { return m_text; }
    void SetFaceName(const std::string& face) { m_faceName = face; }
    const std::string& GetFaceName() const { return m_faceName; }
    void SetPointSize(int size) { m_pointSize = size; }
    int GetPointSize() const { return m_pointSize; }
    void SetColor(TslColorRef color) { m_color = color; }
    TslColorRef GetColor() const { return m_color; }
    void SetShowArrow(int show) { m_showArrow = show; }
    int GetShowArrow() const { return m_showArrow; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void OnOK();
    // Gives the whole preview text the face, size and colour.
    void Restyle();

    std::string m_faceName;
    int m_pointSize = 9;
    TslColorRef m_color = 0;
    std::string m_text;
    int m_showArrow = 1;
    bool m_initialised = false;
    QComboBox* m_sizeCombo = nullptr;
    CFontNameCombo* m_fontCombo = nullptr;
    CColorNameCombo* m_colorCombo = nullptr;
    QTextEdit* m_textEdit = nullptr;
    QCheckBox* m_arrowCheck = nullptr;
};
