// A button that shows a picture from a module's resources, from the configuration or by its name.
#pragma once

#include <cstdint>
#include <memory>

#include "host/ui/controls.h"

namespace TevGis::Utility {

// It owns the images that it loads, so the previous image, which each Set answers, may be gone by then.
class CTEVBitmapButton : public CAdUiBitmapButton {
public:
    explicit CTEVBitmapButton(HINSTANCE instance) : m_instance(instance) {}

    const CRuntimeClass* GetRuntimeClass() const override;

    // The module that SetImageFromResource loads from.
    void SetInstanceHandle(HINSTANCE instance) { m_instance = instance; }

    // The button gets the image as an icon, whatever its type.
    LRESULT SetImageFromResource(uint16_t id, UINT type, int width, int height, UINT flags);
    LRESULT SetMappedBitmap(UINT id);

    // Defined in data/config/button_images.cpp.
    LRESULT SetIconFromConfiguration(UINT id, int width, int height, int firstOption, int secondOption);
    LRESULT SetBitmapFromConfiguration(UINT id);

    // The name is also the text of the tool tip.
    void SetToolButtonImage(const CString& name);

    BOOL OnGetTipText(CString& text) override;

private:
    LRESULT ShowImage(UINT kind, HANDLE image);
    LRESULT ShowAndKeep(UINT type, HANDLE image);

    CString m_name;
    std::unique_ptr<void, void (*)(HANDLE)> m_image{nullptr, nullptr};
    CBitmap m_bitmap;
    HINSTANCE m_instance;
};

}  // namespace TevGis::Utility
