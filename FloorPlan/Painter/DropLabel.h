#pragma once

#include <string>
#include <vector>

// One numbered roll drop of the material diagram: its text ("(1)  12'0\" x
// 10'0\"  ") and the labels of the pieces cut from it, in the order in which
// they were found. Owns copies of the labels.
class CDropLabel {
public:
    CDropLabel() = default;
    virtual ~CDropLabel() = default;

    void SetText(const std::string& text) { m_text = text; }
    const std::string& GetText() const { return m_text; }
    void AddPieceLabel(const std::string& label);
    int GetPieceLabelCount() const;
    // The empty text outside 0 .. count - 1.
    std::string GetPieceLabel(int index) const;

private:
    std::string m_text;
    std::vector<std::string> m_pieceLabels;
};
