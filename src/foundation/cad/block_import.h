// Brings block definitions in from drawing files. A block that the working database has already is never replaced.
#pragma once

#include <string_view>

#include "host/database/object_id.h"

// The whole drawing becomes the block. A failure is reported on the command line and gives the null id.
AcDbObjectId ImportBlockFromDrawing(std::wstring_view blockName, std::wstring_view path);

// One of the drawing's blocks becomes the block. A failure silently gives the null id.
AcDbObjectId ImportNamedBlockFromDrawing(std::wstring_view blockName, std::wstring_view sourceBlockName,
                                         std::wstring_view path);
