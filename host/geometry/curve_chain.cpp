#include "host/geometry/curve_chain.h"

#include <algorithm>

#include "host/geometry/arc.h"

namespace {

// Points that come from a drawing file or from a pick are rounded; within this distance they count as on a curve.
constexpr AcGeTol DrawnTolerance() {
    AcGeTol tolerance;
    tolerance.setEqualPoint(1e-6);
    return tolerance;
}

bool Meet(const AcGePoint3d& first, const AcGePoint3d& second) {
    return first.isEqualTo(second, DrawnTolerance());
}

template <class Vertex, class MakeSegment>
CurveChain Connect(std::span<const Vertex> vertices, bool closed, MakeSegment makeSegment) {
    CurveChain chain;
    for (size_t i = 1; i < vertices.size(); ++i) chain.push_back(makeSegment(vertices[i - 1], vertices[i]));
    // A single vertex is a chain of no length, which still has a place.
    if ((closed && !vertices.empty()) || vertices.size() == 1) {
        chain.push_back(makeSegment(vertices.back(), vertices.front()));
    }
    return chain;
}

// Moves a chain that goes on from the end of the given one onto it.
bool Lengthen(CurveChain& chain, std::vector<CurveChain>& others) {
    const AcGePoint3d end = chain.back().endPoint();
    const auto next = std::find_if(others.begin(), others.end(), [&](const CurveChain& other) {
        return !IsLoop(other) && (Meet(other.front().startPoint(), end) || Meet(other.back().endPoint(), end));
    });
    if (next == others.end()) return false;

    const CurveChain onward = Meet(next->front().startPoint(), end) ? *next : Reversed(*next);
    chain.insert(chain.end(), onward.begin(), onward.end());
    others.erase(next);
    return true;
}

}  // namespace

bool AnyBulges(std::span<const BulgedVertex> vertices) {
    return std::any_of(vertices.begin(), vertices.end(), [](const auto& vertex) { return vertex.bulge != 0.0; });
}

AcGeCurve3d SegmentBetween(const BulgedVertex& from, const AcGePoint2d& to) {
    // Below this the centre lies so far away that the line is the more exact of the two.
    constexpr double kFlattestBulge = 1e-8;
    if (std::abs(from.bulge) < kFlattestBulge || from.point.isEqualTo(to)) {
        return AcGeLineSeg3d(AtHeight(from.point, 0.0), AtHeight(to, 0.0));
    }
    return AcGeCircArc2d(from.point, to, from.bulge).inSpace();
}

CurveChain ChainThrough(std::span<const BulgedVertex> vertices, bool closed) {
    return Connect(vertices, closed,
                   [](const BulgedVertex& from, const BulgedVertex& to) { return SegmentBetween(from, to.point); });
}

CurveChain ChainThrough(std::span<const AcGePoint3d> points, bool closed) {
    return Connect(points, closed,
                   [](const AcGePoint3d& from, const AcGePoint3d& to) { return AcGeLineSeg3d(from, to); });
}

CurveChain Transformed(CurveChain chain, const AcGeMatrix3d& matrix) {
    for (AcGeCurve3d& curve : chain) curve.transformBy(matrix);
    return chain;
}

CurveChain Reversed(CurveChain chain) {
    std::reverse(chain.begin(), chain.end());
    for (AcGeCurve3d& curve : chain) curve = curve.reversed();
    return chain;
}

AcDbExtents ExtentsOf(const CurveChain& chain) {
    AcDbExtents box;
    for (const AcGeCurve3d& curve : chain) box.addExt(curve.extents());
    return box;
}

double LengthOf(const CurveChain& chain) {
    double length = 0.0;
    for (const AcGeCurve3d& curve : chain) length += curve.length();
    return length;
}

std::optional<AcGePoint3d> ClosestPointOn(const CurveChain& chain, const AcGePoint3d& point) {
    std::optional<AcGePoint3d> closest;
    for (const AcGeCurve3d& curve : chain) {
        const AcGePoint3d candidate = curve.closestPointTo(point);
        if (!closest || candidate.distanceTo(point) < closest->distanceTo(point)) closest = candidate;
    }
    return closest;
}

std::optional<double> DistanceAlong(const CurveChain& chain, const AcGePoint3d& point) {
    double covered = 0.0;
    for (const AcGeCurve3d& curve : chain) {
        // On a whole circle, rounding may put the start a full turn on.
        if (Meet(curve.startPoint(), point) && curve.isRound() && Meet(curve.endPoint(), point)) return covered;
        if (curve.isOn(point, DrawnTolerance()))
            return covered + curve.length(curve.startParam(), curve.paramOf(point));
        covered += curve.length();
    }
    return std::nullopt;
}

bool IsLoop(const CurveChain& chain) {
    return !chain.empty() && chain.back().isBounded() && Meet(chain.front().startPoint(), chain.back().endPoint());
}

void CloseWithLine(CurveChain& chain) {
    if (chain.empty() || !chain.back().isBounded() || IsLoop(chain)) return;
    chain.push_back(AcGeLineSeg3d(chain.back().endPoint(), chain.front().startPoint()));
}

std::vector<CurveChain> JoinIntoLoops(std::vector<CurveChain> chains) {
    std::erase_if(chains, [](const CurveChain& chain) { return chain.empty() || !chain.back().isBounded(); });
    std::vector<CurveChain> loops;
    while (!chains.empty()) {
        CurveChain chain = std::move(chains.front());
        chains.erase(chains.begin());
        while (!IsLoop(chain) && Lengthen(chain, chains)) {
        }
        if (IsLoop(chain)) loops.push_back(std::move(chain));
    }
    return loops;
}
