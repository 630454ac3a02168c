// Where a picture goes when it is fitted into a frame.
#pragma once

#include "host/ui/picture.h"

namespace TevGis::Data {

// The largest centred rectangle of the picture's proportions within the frame, cut to whole pixels.
CRect FitPicture(const CSize& picture, const CSize& frame);

}  // namespace TevGis::Data
