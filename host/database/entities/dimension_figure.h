// The geometry of dimensions, seen from above: what each kind measures and where its line runs.
#pragma once

#include "host/geometry/curve.h"

struct DimensionFigure {
    // The line or arc that carries the arrows; what it spans is the measurement.
    AcGeCurve3d line;
    // The measured points, from which extension lines lead to its start and its end.
    AcGePoint3d startOrigin;
    AcGePoint3d endOrigin;

    double Measurement() const { return line.isRound() ? line.endParam() - line.startParam() : line.length(); }
};

DimensionFigure LengthFigure(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& onLine,
                             double rotation);
DimensionFigure AngleFigure(const AcGePoint3d& centre, const AcGePoint3d& first, const AcGePoint3d& second,
                            const AcGePoint3d& onArc);
// Parallel lines give a figure of no size at the arc's point.
DimensionFigure AngleFigure(const AcGeCurve3d& firstLine, const AcGeCurve3d& secondLine, const AcGePoint3d& onArc);
