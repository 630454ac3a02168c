// The type codes of result buffers (DXF group codes and the editor's result types) and the editor's results.
#pragma once

#include <cstdint>

inline constexpr int RTNONE = 5000;
inline constexpr int RTREAL = 5001;
inline constexpr int RTPOINT = 5002;
inline constexpr int RTSHORT = 5003;
inline constexpr int RTANG = 5004;
inline constexpr int RTSTR = 5005;
inline constexpr int RTENAME = 5006;
inline constexpr int RTPICKS = 5007;
inline constexpr int RT3DPOINT = 5009;
inline constexpr int RTLONG = 5010;
inline constexpr int RTDXF0 = 5020;  // stands for group 0 in acutBuildList
inline constexpr int RTRESBUF = 5023;

inline constexpr int RTNORM = 5100;
inline constexpr int RTERROR = -5001;
inline constexpr int RTCAN = -5002;
inline constexpr int RTREJ = -5003;
inline constexpr int RTKWORD = -5005;

namespace AcDb {

enum DxfCode : int {
    kDxfOperator = -4,
    kDxfXDataStart = -3,
    kDxfEntityName = -1,
    kDxfStart = 0,
    kDxfText = 1,
    kDxfName = 2,
    kDxfHandle = 5,
    kDxfLinetypeName = 6,
    kDxfTextStyleName = 7,
    kDxfLayerName = 8,
    kDxfHeaderVariable = 9,
    kDxfXCoord = 10,
    kDxfElevation = 38,
    kDxfReal = 40,
    kDxfLinetypeScale = 48,
    kDxfAngle = 50,
    kDxfVisibility = 60,
    kDxfColor = 62,
    kDxfPaperSpace = 67,
    kDxfInt16 = 70,
    kDxfInt32 = 90,
    kDxfSubclass = 100,
    kDxfControlString = 102,
    kDxfDimStyleHandle = 105,
    kDxfNormalX = 210,
    kDxfBinaryChunk = 310,
    kDxfSoftPointerId = 330,
    kDxfHardPointerId = 340,
    kDxfSoftOwnershipId = 350,
    kDxfHardOwnershipId = 360,
    kDxfLineWeight = 370,
    kDxfColorRGB = 420,
    kDxfComment = 999,
    kDxfXdAsciiString = 1000,
    kDxfRegAppName = 1001,
    kDxfXdControlString = 1002,
    kDxfXdLayerName = 1003,
    kDxfXdBinaryChunk = 1004,
    kDxfXdHandle = 1005,
    kDxfXdXCoord = 1010,
    kDxfXdWorldXCoord = 1011,
    kDxfXdWorldXDisp = 1012,
    kDxfXdWorldXDir = 1013,
    kDxfXdReal = 1040,
    kDxfXdDist = 1041,
    kDxfXdScale = 1042,
    kDxfXdInteger16 = 1070,
    kDxfXdInteger32 = 1071,
};

}  // namespace AcDb

// From the group of a point's x to that of its y, and on to its z.
inline constexpr int kDxfNextAxis = 10;

enum class GroupKind : uint8_t { None, Text, Point, Real, Int16, Int32, Int64, Bytes, Name };

// The kind of value that an item of this type holds.
GroupKind KindOfGroup(int type);
