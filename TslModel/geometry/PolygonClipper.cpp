#include "TslModel/geometry/PolygonClipper.h"

#include "TslModel/geometry/GeometryBasics.h"

#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <utility>

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

bool ToPaths(const gpc_polygon& polygon, Paths& paths)
{
    paths.clear();
    paths.reserve(polygon.contour.size());
    for (const auto& contour : polygon.contour) {
        Path path;
        path.reserve(contour.vertex.size());
        for (const auto& v : contour.vertex) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::fabs(v.x) > kClipperMaxCoordinate
                || std::fabs(v.y) > kClipperMaxCoordinate)
                return false;
            path.emplace_back(static_cast<cInt>(std::llround(v.x * kClipperScale)),
                static_cast<cInt>(std::llround(v.y * kClipperScale)));
        }
        if (path.size() >= 3)
            paths.push_back(std::move(path));
    }
    return true;
}

bool Before(const IntPoint& a, const IntPoint& b)
{
    return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
}

bool PathBefore(const Path& a, const Path& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), Before);
}

// Puts a contour into the documented form: the winding its kind asks for,
// starting at its smallest vertex.
void Normalise(Path& path, bool hole)
{
    const bool positive = ClipperLib::Area(path) > 0.0;
    if (positive == hole)
        std::reverse(path.begin(), path.end());
    const auto first = std::min_element(path.begin(), path.end(), Before);
    std::rotate(path.begin(), first, path.end());
}

__int128 Cross(const IntPoint& prev, const IntPoint& cur, const IntPoint& next)
{
    return static_cast<__int128>(cur.X - prev.X) * (next.Y - cur.Y)
        - static_cast<__int128>(cur.Y - prev.Y) * (next.X - cur.X);
}

// Drops repeated vertices and vertices that lie exactly on the line of their
// neighbours, such as the ends of an edge two united rooms shared: a side that
// only continues its neighbour would become an extra wall. One pass with a
// stack, then the few vertices where the contour closes.
void DropCollinear(Path& path)
{
    Path out;
    out.reserve(path.size());
    for (const IntPoint& p : path) {
        if (!out.empty() && out.back() == p)
            continue;
        while (out.size() >= 2 && Cross(out[out.size() - 2], out.back(), p) == 0)
            out.pop_back();
        out.push_back(p);
    }
    bool changed = true;
    while (changed && out.size() >= 3) {
        changed = false;
        const size_t n = out.size();
        if (out.back() == out.front() || Cross(out[n - 2], out[n - 1], out[0]) == 0) {
            out.pop_back();
            changed = true;
        } else if (Cross(out[n - 1], out[0], out[1]) == 0) {
            out.erase(out.begin());
            changed = true;
        }
    }
    path.swap(out);
}

bool IsUsable(const Path& path)
{
    return path.size() >= 3 && ClipperLib::Area(path) != 0.0;
}

gpc_vertex_list ToContour(const Path& path)
{
    gpc_vertex_list list;
    list.vertex.reserve(path.size());
    for (const auto& p : path)
        list.vertex.push_back(
            { static_cast<double>(p.X) / kClipperScale, static_cast<double>(p.Y) / kClipperScale });
    return list;
}

struct OuterContour {
    Path outline;
    std::vector<Path> holes;
};

ClipperLib::ClipType ToClipType(gpc_op op)
{
    switch (op) {
    case GPC_DIFF:
        return ClipperLib::ctDifference;
    case GPC_INT:
        return ClipperLib::ctIntersection;
    case GPC_XOR:
        return ClipperLib::ctXor;
    case GPC_UNION:
        break;
    }
    return ClipperLib::ctUnion;
}

} // namespace

void AddClipperContour(gpc_polygon& polygon, std::vector<gpc_vertex> vertices, int hole)
{
    polygon.hole.resize(polygon.contour.size(), 0);
    polygon.contour.push_back({ std::move(vertices) });
    polygon.hole.push_back(hole);
}

void AddClipperContour(gpc_polygon& polygon, const TslPoint* points, int n, int hole)
{
    std::vector<gpc_vertex> vertices;
    for (int i = 0; points != nullptr && i < n; ++i)
        vertices.push_back({ static_cast<double>(points[i].x), static_cast<double>(points[i].y) });
    AddClipperContour(polygon, std::move(vertices), hole);
}

bool gpc_polygon_clip(gpc_op op, const gpc_polygon* subject, const gpc_polygon* clip, gpc_polygon* result)
{
    if (result == nullptr)
        return false;
    Paths subjectPaths;
    Paths clipPaths;
    const bool usable = subject != nullptr && clip != nullptr && ToPaths(*subject, subjectPaths)
        && ToPaths(*clip, clipPaths);
    gpc_free_polygon(result);
    if (!usable)
        return false;

    // Clipper reports nothing to do as a failure; for us it is an empty result.
    if (subjectPaths.empty() && clipPaths.empty())
        return true;

    ClipperLib::PolyTree tree;
    try {
        ClipperLib::Clipper clipper;
        // Strictly simple output splits contours that touch at a corner, as
        // two separate contours, instead of one contour pinched there.
        clipper.StrictlySimple(true);
        clipper.AddPaths(subjectPaths, ClipperLib::ptSubject, true);
        clipper.AddPaths(clipPaths, ClipperLib::ptClip, true);
        if (!clipper.Execute(ToClipType(op), tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
            return false;
    } catch (const ClipperLib::clipperException&) {
        return false;
    }

    std::vector<OuterContour> outers;
    for (ClipperLib::PolyNode* node = tree.GetFirst(); node != nullptr; node = node->GetNext()) {
        if (node->IsHole() || node->IsOpen())
            continue;
        OuterContour outer { node->Contour, {} };
        DropCollinear(outer.outline);
        if (!IsUsable(outer.outline))
            continue;
        Normalise(outer.outline, false);
        for (const ClipperLib::PolyNode* child : node->Childs) {
            if (!child->IsHole())
                continue;
            Path hole = child->Contour;
            DropCollinear(hole);
            if (!IsUsable(hole))
                continue;
            Normalise(hole, true);
            outer.holes.push_back(std::move(hole));
        }
        std::sort(outer.holes.begin(), outer.holes.end(), PathBefore);
        outers.push_back(std::move(outer));
    }
    std::sort(outers.begin(), outers.end(),
        [](const OuterContour& a, const OuterContour& b) { return PathBefore(a.outline, b.outline); });

    for (const auto& outer : outers) {
        result->contour.push_back(ToContour(outer.outline));
        result->hole.push_back(0);
        for (const auto& hole : outer.holes) {
            result->contour.push_back(ToContour(hole));
            result->hole.push_back(1);
        }
    }
    return true;
}

void gpc_free_polygon(gpc_polygon* polygon)
{
    if (polygon == nullptr)
        return;
    // Swapped out rather than cleared so that the memory goes as well.
    std::vector<gpc_vertex_list>().swap(polygon->contour);
    std::vector<int>().swap(polygon->hole);
}

int GetOuterContourIndex(const gpc_polygon& polygon, int i)
{
    if (i < 0 || i >= polygon.num_contours())
        return -1;
    for (int k = i; k >= 0; --k) {
        const bool hole = k < static_cast<int>(polygon.hole.size()) && polygon.hole[k] != 0;
        if (!hole)
            return k;
    }
    return -1;
}

void RectToClipperPolygon(const TslRect& rect, gpc_polygon& polygon)
{
    gpc_free_polygon(&polygon);
    const TslPoint corners[4] = { { rect.left, rect.top }, { rect.left, rect.bottom },
        { rect.right, rect.bottom }, { rect.right, rect.top } };
    AddClipperContour(polygon, corners, 4, 0);
}

std::unique_ptr<gpc_polygon> ClipPolygons(gpc_polygon& a, gpc_polygon& b, int operation)
{
    if (operation < GPC_DIFF || operation > GPC_UNION)
        return nullptr;
    auto result = std::make_unique<gpc_polygon>();
    const bool ok = gpc_polygon_clip(static_cast<gpc_op>(operation), &a, &b, result.get());
    gpc_free_polygon(&a);
    gpc_free_polygon(&b);
    if (!ok)
        return nullptr;
    return result;
}

TslPoint ClipperVertexToPoint(const gpc_vertex& v)
{
    return { TruncateToInt(v.x), TruncateToInt(v.y) };
}

std::vector<TslPoint> ClipperContourToPoints(const gpc_vertex_list& contour)
{
    std::vector<TslPoint> points;
    points.reserve(contour.vertex.size());
    for (const auto& v : contour.vertex)
        points.push_back(ClipperVertexToPoint(v));
    return points;
}
