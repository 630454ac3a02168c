// A GIS system of a drawing as a client reads it. The module owns the object behind the interface.
// Clients are compiled against the order of the virtual functions.
#pragma once

#include <string>

#include "kestil/export.h"

class KESTIL_API CKestilSystem {
public:
    virtual int getId() const = 0;
    virtual std::wstring getName() = 0;

    // 1 line network, 2 polygons, 4 points, 8 non-topological, -1 none of these.
    virtual int getTopologyType() = 0;

    // For a line network: 0 to 3 the kinds of network, 10000 the axis system.
    virtual int getSystemFunction() = 0;
};
