/*
 * Scales a picture by the smaller of the two side ratios, so that it fills the frame in one
 * direction and is centred in the other.
 */
#include "catalog/pictures/picture_layout.h"

#include "host/os/numbers.h"

namespace TevGis::Data {

CRect FitPicture(const CSize& picture, const CSize& frame) {
    const float factorX = static_cast<float>(frame.cx) / picture.cx;
    const float factorY = static_cast<float>(frame.cy) / picture.cy;
    // A 200 x 100 picture in a 100 x 100 frame has factors 0.5 and 1, which gives 100 x 50 at top
    // 25.
    const bool frameIsWider = factorX > factorY;
    const float factor = frameIsWider ? factorY : factorX;
    const float width = picture.cx * factor;
    const float height = picture.cy * factor;

    const int left = frameIsWider ? SaturatingCast<int>((frame.cx - width) * 0.5F) : 0;
    const int top = frameIsWider ? 0 : SaturatingCast<int>((frame.cy - height) * 0.5F);
    return {left, top, left + SaturatingCast<int>(width), top + SaturatingCast<int>(height)};
}

}  // namespace TevGis::Data
