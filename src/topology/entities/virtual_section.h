// A section with end points of its own, by which a piece of any drawing curve is measured like a pipe.
#pragma once

#include "topology/entities/section.h"

namespace TevGis::Topology {

class CVirtualSection final : public CSection {
public:
    int IsVirtual() const override { return 1; }
    bool GetStartPosition(AcGePoint3d& out) const override;
    bool GetEndPosition(AcGePoint3d& out) const override;
    AcGePoint3d GetStartPoint() const override { return m_startPoint; }
    AcGePoint3d GetEndPoint() const override { return m_endPoint; }

    // The length of the whole drawing object; 0 when that is no curve.
    double GetDrawingCurveLength() const;

    // Set by whoever makes the section. They are not part of its XML.
    AcGePoint3d m_startPoint;
    AcGePoint3d m_endPoint;
};

}  // namespace TevGis::Topology
