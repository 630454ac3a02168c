// The nodes and sections of a network as a client reads them. The module owns the objects behind these interfaces.
// Clients are compiled against the order of the virtual functions.
#pragma once

#include <string>

#include "host/database/object_id.h"
#include "host/geometry/point.h"
#include "kestil/export.h"

class KESTIL_API CKestilEntity {
public:
    // Empty when the entity has no name.
    virtual std::wstring getName() = 0;
    virtual std::wstring getGuid() = 0;

    // The drawing object that shows the entity.
    virtual AcDbObjectId getObjectId() = 0;
};

class KESTIL_API CKestilNode : public CKestilEntity {
public:
    virtual const AcGePoint3d& getPosition() = 0;

    // True when the node belongs to the systems of its sections rather than to one of its own.
    virtual bool isMultiSystem() = 0;

    // Always 0; the top of a manhole is given by getManhole.
    virtual double getTerrainElevation() const { return 0.0; }

    // False when the node's manhole cannot be worked out.
    virtual bool getManhole(int& type, double& top, double& bottom, double& width, double& bed,
                            double& wallThickness) = 0;
};

class KESTIL_API CKestilSection : public CKestilEntity {
public:
    // Null when the network lacks the node.
    virtual CKestilNode* getStartNode() = 0;
    virtual CKestilNode* getEndNode() = 0;

    // The elevation of the level line at each end, and where in the pipe that line runs.
    virtual bool getStartLevelLine(double& value) = 0;
    virtual bool getEndLevelLine(double& value) = 0;
    virtual bool getLevelLinePosition(int& position) = 0;

    // False when the section has no pipe of the pipe catalog.
    virtual bool getPipe(int& pipeKind, std::wstring& name, std::wstring& material, double& du, int& buhu,
                         double& varval, double& t) = 0;

    virtual bool isArc() = 0;

    // 0 for a straight section.
    virtual double getRadius() = 0;
};
