// The members of CTEVBitmapButton that take their image from the module configuration.
#include "data/config/module_configuration.h"
#include "foundation/ui/bitmap_button.h"

namespace TevGis::Utility {

LRESULT CTEVBitmapButton::SetIconFromConfiguration(UINT id, int width, int height, int firstOption, int secondOption) {
    const HICON icon = CModuleConfiguration::GetInstance()->LoadIcon(id, width, height, firstOption, secondOption);
    return ShowAndKeep(IMAGE_ICON, icon);
}

LRESULT CTEVBitmapButton::SetBitmapFromConfiguration(UINT id) {
    return ShowImage(IMAGE_BITMAP, CModuleConfiguration::GetInstance()->LoadBitmap(id));
}

}  // namespace TevGis::Utility
