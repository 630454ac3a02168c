// Dimensions of lengths and angles, drawn in plan with the sizes of their dimension style.
#pragma once

#include "host/database/entities/composed_entity.h"
#include "host/os/cstring.h"

struct DimensionFigure;

// One that joins a database without a style gets the standard style.
class AcDbDimension : public ComposedEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbDimension);

    // The kind of a DIMENSION, in the low bits of its group 70.
    enum Kind { kRotated = 0, k2LineAngular = 2, k3PointAngular = 5 };
    static constexpr int kKindMask = 7;

    // An empty text, or "<>" within it, stands for the measurement.
    const CString& dimensionText() const { return m_text; }
    AcDbObjectId dimensionStyle() const { return m_styleId; }

    // A length, or an angle in radians.
    Acad::ErrorStatus measurement(double& value) const;

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;
    void visitReferences(const IdVisitor& visit) override;

protected:
    struct DefiningPoint {
        int dxfCode;
        AcGePoint3d point;
    };

    AcDbDimension(Kind kind, std::vector<DefiningPoint> points, std::wstring_view text, AcDbObjectId styleId);
    AcDbDimension(const AcDbDimension&) = default;

    // In the order in which the constructor got them.
    AcGePoint3d PointAt(size_t index) const { return m_points[index].point; }
    virtual DimensionFigure Figure() const = 0;

    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
    void onAddedToDatabase() override;

private:
    OwnedEntities Compose() const override;

    Kind m_kind;
    std::vector<DefiningPoint> m_points;
    CString m_text;
    AcDbObjectId m_styleId;
};

// Measures the distance of two points along the direction of its rotation.
class AcDbRotatedDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDbRotatedDimension);

    AcDbRotatedDimension() : AcDbRotatedDimension(0.0, {}, {}, {}) {}
    AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                         const AcGePoint3d& dimLinePoint, std::wstring_view text = {}, AcDbObjectId styleId = {});

    double rotation() const { return m_rotation; }
    AcGePoint3d xLine1Point() const { return PointAt(0); }
    AcGePoint3d xLine2Point() const { return PointAt(1); }
    AcGePoint3d dimLinePoint() const { return PointAt(2); }

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    DimensionFigure Figure() const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

    double m_rotation;
};

// Measures the angle at the centre between two points, on the side where the arc point lies.
class AcDb3PointAngularDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDb3PointAngularDimension);

    AcDb3PointAngularDimension() : AcDb3PointAngularDimension({}, {}, {}, {}) {}
    AcDb3PointAngularDimension(const AcGePoint3d& centre, const AcGePoint3d& xLine1Point,
                               const AcGePoint3d& xLine2Point, const AcGePoint3d& arcPoint, std::wstring_view text = {},
                               AcDbObjectId styleId = {});

    AcGePoint3d centerPoint() const { return PointAt(0); }
    AcGePoint3d xLine1Point() const { return PointAt(1); }
    AcGePoint3d xLine2Point() const { return PointAt(2); }
    AcGePoint3d arcPoint() const { return PointAt(3); }

private:
    DimensionFigure Figure() const override;
};

// Measures the one of the four angles between two lines in which the arc point lies.
class AcDb2LineAngularDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDb2LineAngularDimension);

    AcDb2LineAngularDimension() : AcDb2LineAngularDimension({}, {}, {}, {}, {}) {}
    AcDb2LineAngularDimension(const AcGePoint3d& xLine1Start, const AcGePoint3d& xLine1End,
                              const AcGePoint3d& xLine2Start, const AcGePoint3d& xLine2End, const AcGePoint3d& arcPoint,
                              std::wstring_view text = {}, AcDbObjectId styleId = {});

    AcGePoint3d xLine1Start() const { return PointAt(0); }
    AcGePoint3d xLine1End() const { return PointAt(1); }
    AcGePoint3d xLine2Start() const { return PointAt(2); }
    AcGePoint3d xLine2End() const { return PointAt(3); }
    AcGePoint3d arcPoint() const { return PointAt(4); }

private:
    DimensionFigure Figure() const override;
};
