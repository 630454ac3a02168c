// The points along a section in their order, and the elevations that follow from them.
#include <algorithm>
#include <optional>

#include "data/definitions/data_api.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/node_type.h"
#include "topology/entities/section.h"

namespace TevGis::Topology {

namespace {

using PointsWithDistances = CSection::PointsWithDistances;

std::vector<NodePtr> Listed(const CSection& section, void (CSection::*list)(std::vector<NodePtr>&) const) {
    std::vector<NodePtr> points;
    (section.*list)(points);
    return points;
}

std::vector<NodePtr> InnerPoints(const CSection& section) {
    std::vector<NodePtr> points = Listed(section, &CSection::GetAdditionalPoints);
    section.GetConnectionNodes(points);
    return points;
}

// Both end nodes, which may be missing, with the inner points between them. Any node but the start counts as the end.
PointsWithDistances StationsFrom(const CSection& section, const wchar_t* nodeGuid) {
    const double length = section.GetPlanLength();
    PointsWithDistances stations;
    section.GetPointsWithDistances(stations);
    stations.emplace(stations.begin(), 0.0, section.GetStartNodeRef());
    stations.emplace_back(length, section.GetEndNodeRef());
    if (nodeGuid && section.GetStartNodeGuid() != nodeGuid) {
        std::ranges::reverse(stations);
        for (auto& [distance, point] : stations) distance = length - distance;
    }
    return stations;
}

std::optional<double> TerrainAt(const NodePtr& point, int index) {
    double elevation = 0.0;
    return point && point->ReadTerrainElevation(elevation, index) ? std::optional(elevation) : std::nullopt;
}

void AppendProfile(const PointsWithDistances& stations, int index, CSection::Profile& out) {
    for (const auto& [distance, point] : stations) {
        if (const auto elevation = TerrainAt(point, index)) out.emplace_back(distance, *elevation);
    }
}

}  // namespace

void CSection::BuildDistanceMap(std::map<double, NodePtr>& out, const std::vector<NodePtr>& points, int fromEnd) const {
    if (!IsStraightOrArc()) return;
    const AcGePoint3d reference = fromEnd == 1 ? GetEndPoint() : GetStartPoint();
    for (const NodePtr& point : points) {
        if (point) out.try_emplace(GetLengthBetween(reference, point->GetPosition()), point);
    }
}

void CSection::SortPointsWithDistances(PointsWithDistances& out, const std::vector<NodePtr>& points,
                                       int fromEnd) const {
    std::map<double, NodePtr> sorted;
    BuildDistanceMap(sorted, points, fromEnd);
    out.assign(sorted.begin(), sorted.end());
}

void CSection::SortPointsByDistance(std::vector<NodePtr>& out, const std::vector<NodePtr>& points, int fromEnd) const {
    std::map<double, NodePtr> sorted;
    BuildDistanceMap(sorted, points, fromEnd);
    out.clear();
    for (const auto& [distance, point] : sorted) out.push_back(point);
}

void CSection::GetAdditionalPointsWithDistances(PointsWithDistances& out) const {
    SortPointsWithDistances(out, Listed(*this, &CSection::GetAdditionalPoints), 0);
}

void CSection::GetAdditionalPointsByDistance(std::vector<NodePtr>& out) const {
    SortPointsByDistance(out, Listed(*this, &CSection::GetAdditionalPoints), 0);
}

void CSection::GetConnectionNodesWithDistances(PointsWithDistances& out) const {
    SortPointsWithDistances(out, Listed(*this, &CSection::GetConnectionNodes), 0);
}

void CSection::GetConnectionNodesByDistance(std::vector<NodePtr>& out) const {
    SortPointsByDistance(out, Listed(*this, &CSection::GetConnectionNodes), 0);
}

void CSection::GetPointsWithDistances(PointsWithDistances& out) const {
    SortPointsWithDistances(out, InnerPoints(*this), 0);
}

void CSection::GetPointsByDistance(std::vector<NodePtr>& out) const {
    SortPointsByDistance(out, InnerPoints(*this), 0);
}

void CSection::GetIntersectionPointsWithDistances(PointsWithDistances& out, int fromEnd) const {
    SortPointsWithDistances(out, Listed(*this, &CSection::GetIntersectionPoints), fromEnd);
}

void CSection::GetIntersectionPointsByDistance(std::vector<NodePtr>& out, int fromEnd) const {
    SortPointsByDistance(out, Listed(*this, &CSection::GetIntersectionPoints), fromEnd);
}

int CSection::GetTerrainProfile(int index, Profile& out, const wchar_t* fromNodeGuid) const {
    AppendProfile(StationsFrom(*this, fromNodeGuid), index, out);
    return 1;
}

int CSection::GetInnerTerrainProfile(int index, Profile& out, const wchar_t* fromNodeGuid,
                                     int additionalPointsOnly) const {
    PointsWithDistances stations = StationsFrom(*this, fromNodeGuid);
    stations.pop_back();
    stations.erase(stations.begin());
    if (additionalPointsOnly) {
        std::erase_if(stations,
                      [](const auto& station) { return station.second->GetNodeType() != NodeType::kAdditionalPoint; });
    }
    AppendProfile(stations, index, out);
    return 1;
}

int CSection::InterpolateElevation(int index, double distance, double* elevation, const wchar_t* fromNodeGuid) const {
    if (!GetStartNodeRef() || !GetEndNodeRef()) return 0;
    const PointsWithDistances stations = StationsFrom(*this, fromNodeGuid);

    // The nearest inner points with an elevation on either side, or else the end nodes.
    auto before = stations.begin();
    auto after = before + 1;
    for (; after + 1 != stations.end(); ++after) {
        if (!TerrainAt(after->second, index)) continue;
        if (after->first >= distance) break;
        before = after;
    }

    const std::optional<double> low = TerrainAt(before->second, index);
    const std::optional<double> high = TerrainAt(after->second, index);
    const double span = after->first - before->first;
    *elevation = low.value_or(0.0);
    if (low && high && span != 0.0) *elevation += (distance - before->first) / span * (*high - *low);
    return low && high;
}

bool CSection::GetTerrainElevationRange(int index, double& minimum, double& maximum) const {
    bool found = false;
    for (const NodePtr& point : InnerPoints(*this)) {
        const std::optional<double> elevation = TerrainAt(point, index);
        if (!elevation) continue;
        minimum = found ? std::min(minimum, *elevation) : *elevation;
        maximum = found ? std::max(maximum, *elevation) : *elevation;
        found = true;
    }
    return found;
}

bool CSection::InterpolateLevelLine(double distance, double& level, const wchar_t* fromNodeGuid) const {
    const CEntityDataDefinitions& definitions = *CEntityDataDefinitions::GetInstance();
    Data::CDataBox from, to;
    if (!Data::GetEntityData(definitions.GetLevelLine0(), this, from)) return false;
    if (!Data::GetEntityData(definitions.GetLevelLine1(), this, to)) return false;
    const double length = GetPlanLength();
    if (distance > length) return false;

    if (fromNodeGuid && *fromNodeGuid && m_endNodeGuid == fromNodeGuid) std::swap(from, to);
    const double share = length == 0.0 ? 0.0 : distance / length;
    level = from.GetDouble() + (to.GetDouble() - from.GetDouble()) * share;
    return true;
}

}  // namespace TevGis::Topology
