#pragma once

#include "core/ColorRef.h"
#include "core/WorldTypes.h"

#include <QFont>
#include <QLineF>
#include <QRect>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

class CMemDC;

// Keeps the texts of one drawing of the plan apart. While a drawing holds
// its texts (Begin to Finish), the painters hand them here instead of
// drawing them: labels, opening names, comments and dimension texts at the
// places the user gave them, side lengths with the places they may take.
// Finish draws them over everything else, the fixed ones first, then each
// length at the first of its places that no text drawn before covers. Two
// rooms sharing a wall measure it twice; the second, equal length beside the
// same wall is left out.
//
// The places chosen are kept until the next Begin, so that a room drawn
// again after the drawing (its selection outline) puts its lengths where the
// drawing did. User-interface thread only.
class CPlanTextLayout {
public:
    void Begin();
    bool IsHolding() const { return m_holding; }

    // A text in a device rectangle (as the canvas's DT_NOPREFIX drawing),
    // and one with its top-left corner at the device box's.
    void AddLabel(const std::string& text, const QFont& font, TslColorRef colour, const QRect& device);
    void AddTextAt(const std::string& text, const QFont& font, TslColorRef colour, const QRect& device);
    // A length of the side (device points); `places` are the device boxes it
    // may take, best first.
    void AddLength(const std::string& text, const QFont& font, TslColorRef colour, const QLineF& side,
        const std::vector<QRect>& places);

    // Draws what is held so far, so that what is drawn next covers it (an
    // other floor's texts under the current floor); later lengths still keep
    // clear of these texts.
    void Flush(CMemDC* dc);
    // Flushes and stops holding.
    void Finish(CMemDC* dc);

    // Where the last drawing put the length whose best place was `preferred`:
    // no value when it was not laid out, a null box when it was left out.
    std::optional<std::optional<QRect>> PlaceOf(const std::string& text, const QRect& preferred) const;

private:
    enum class Kind { Label, TextAt, Length };
    struct Held {
        Kind kind;
        std::string text;
        QFont font;
        TslColorRef colour;
        std::vector<QRect> places;
        QLineF side;
    };
    struct Placed {
        std::string text;
        QLineF side;
        int height;
    };
    using Key = std::tuple<std::string, int, int, int, int>;

    static Key KeyOf(const std::string& text, const QRect& box);
    bool IsRepeat(const Held& length, int height) const;
    // A plan of thousands of rooms holds tens of thousands of texts: each
    // looks only at the taken boxes and the placed lengths in the grid cells
    // it lies in.
    void Take(const QRect& box);
    static QRect Around(const QLineF& side, double margin);
    long long CoveredArea(const QRect& box) const;
    std::optional<QRect> Choose(const Held& length) const;
    void Draw(CMemDC* dc, const Held& held, const QRect& box) const;

    bool m_holding = false;
    std::vector<Held> m_held;
    std::vector<QRect> m_taken;
    // Per grid cell, the indexes in m_taken of the boxes lying in it.
    std::unordered_map<long long, std::vector<int>> m_cells;
    std::vector<Placed> m_lengths;
    // Per grid cell, the indexes in m_lengths of the sides near it.
    std::unordered_map<long long, std::vector<int>> m_lengthCells;
    std::map<Key, std::optional<QRect>> m_chosen;
};

CPlanTextLayout* GetPlanTextLayout();
