// What a manhole's scheme shows, and how.
#pragma once

#include <boost/shared_ptr.hpp>

#include "catalog/manholes/drawing_settings.h"
#include "catalog/manholes/scheme_pipe_data.h"
#include "host/database/object_id.h"

namespace TevGis::Data {

// The ways of showing a pipe's level.
namespace LevelFlag {
inline constexpr int kMark = 1;
inline constexpr int kAboveFloor = 2;
inline constexpr int kBelowTerrain = 4;  // Also draws the terrain line.
inline constexpr int kBelowTop = 8;
}  // namespace LevelFlag

// Styles are null when the drawing lacks the one that is named.
struct SchemeTextLook {
    double height = 0.0;
    int color = 0;
    AcDbObjectId style;
};

struct SchemeLevelLook {
    int flags = 0;
    AcDbObjectId dimensionStyle;
    // From a pipe to its dimension lines, in drawing units.
    double distance = 0.0;
    SchemeTextLook mark;
};

struct SchemePipeLook {
    // The colour and the linetype of a pipe that is cut across.
    boost::shared_ptr<CPropertiesEx> crossPipe;
    double arrowSize = 0.0;
    SchemePipeData data;
    SchemeTextLook text;
    double textOffsetX = 0.0;
    double textOffsetY = 0.0;
};

struct SchemeSettings {
    DrawingUnits units;
    int outflowWall = 0;
    SchemeLevelLook levels;
    SchemePipeLook pipes;
};

// Styles are looked up in the working drawing. Pipe data of the wrong form throws a DataException*.
SchemeSettings ReadSchemeSettings(const DrawingSettings& settings);

}  // namespace TevGis::Data
