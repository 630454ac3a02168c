// Where an object writes its DXF groups: a file, or the chain that acdbEntGet answers.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/database/group_list.h"
#include "host/geometry/point.h"
#include "host/geometry/vector.h"

class DxfOutput {
public:
    virtual ~DxfOutput() = default;

    void Subclass(std::string_view marker) { Utf8(AcDb::kDxfSubclass, marker); }
    void Text(int code, std::wstring_view text);
    void Vector(int code, const AcGeVector3d& vector) { Point(code, {vector.x, vector.y, vector.z}); }

    // The name of a symbol table record; nothing when the id names none.
    void Symbol(int code, AcDbObjectId recordId);

    void Groups(const GroupList& groups);

    virtual void Utf8(int code, std::string_view text) = 0;
    virtual void Int(int code, int64_t number) = 0;
    virtual void Real(int code, double number) = 0;
    virtual void Angle(int code, double radians) = 0;  // degrees in a file
    virtual void Point(int code, const AcGePoint3d& point) = 0;
    virtual void Point2d(int code, const AcGePoint2d& point) = 0;
    virtual void Bytes(int code, std::string_view bytes) = 0;

    // A reference by handle; the null handle when the object is not in the output.
    virtual void Id(int code, AcDbObjectId id) = 0;

    // Whether the object is in the output, for lists of references that should skip the others.
    virtual bool Holds(AcDbObjectId id) const = 0;
};
