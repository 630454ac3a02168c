// Questions on the command line, answered from a queue that stands in for the user.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/database/object_id.h"
#include "host/database/resbuf.h"
#include "host/geometry/matrix.h"
#include "host/os/cstring.h"

// The flags of acedInitGet.
inline constexpr int RSG_NONULL = 1;  // Enter alone is no answer
inline constexpr int RSG_NOLIM = 8;   // the drawing limits are not checked
inline constexpr int RSG_DASH = 32;   // the rubber band is dashed

// Applies to the next question only. Blanks separate the keywords; the capitals of each are its abbreviation.
int acedInitGet(int flags, std::wstring_view keywords);

// RTNORM, RTNONE for Enter, RTKWORD or RTCAN. A rubber band runs from the base point, when there is one.
int acedGetPoint(const AcGePoint3d* basePoint, std::wstring_view prompt, AcGePoint3d& result);

// The keyword typed last, spelt as in its list.
int acedGetInput(CString& keyword);

// Picks one entity, also inside blocks. The containers are the block references around it, innermost first, as a chain
// that the caller releases; the transform leads from its coordinates to the world's. RTERROR when nothing was hit. The
// host cannot search at a given point, so the pick flag must be 0.
int acedNEntSelP(std::wstring_view prompt, ads_name entity, AcGePoint3d& pickPoint, int pickFlag,
                 AcGeMatrix3d& transform, resbuf** containers);

// Told of each move of the cursor; fills in how the dragged entities are shown and answers RTNORM to go on.
using DragCallback = int (*)(ads_point cursor, ads_matrix transform);

// Lets the user drag a selection set to a point; the entities themselves do not change. Answers as acedGetPoint does.
int acedDragGen(const ads_name set, std::wstring_view prompt, int cursorType, DragCallback callback,
                AcGePoint3d& result);

// Shows the command prompt again after a question that was asked outside a command.
void acedPostCommandPrompt();

// ---- The user's side. An answer that does not suit the question is passed over, as the host would ask again; with the
// queue empty every question is cancelled.

void QueuePoint(const AcGePoint3d& point);
void QueueCursorMove(const AcGePoint3d& point);
void QueueKeyword(const CString& typed);
void QueuePick(AcDbObjectId entity, std::vector<AcDbObjectId> containers = {});
void QueueEnter();
void QueueCancel();

struct ShownPrompt {
    CString text;
    int flags = 0;
    CString keywords;
    std::optional<AcGePoint3d> rubberBandFrom;
};

const std::vector<ShownPrompt>& ShownPrompts();
