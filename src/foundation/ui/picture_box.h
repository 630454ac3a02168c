// A static control that paints a picture behind the controls that follow it.
#pragma once

#include <string_view>

#include "host/ui/controls.h"

class CPictureBox : public CStatic {
public:
    enum class DrawMode { TopLeft = 0, Centred = 1, Stretched = 2 };

    const CRuntimeClass* GetRuntimeClass() const override;

    // Each replaces the picture. One that cannot be made leaves none, and the control gets the transparent style.
    void SetBitmap(HBITMAP bitmap);
    void LoadFromFile(std::wstring_view path);

    DrawMode m_drawMode = DrawMode::Centred;

protected:
    void OnPaint() override;

private:
    bool HasImage() const { return m_image.GetLastStatus() == Gdiplus::Ok; }
    void SetImage(Gdiplus::Image image);
    void DrawImage(Gdiplus::Bitmap& canvas, int width, int height) const;
    void RedrawCoveredSiblings(const CRect& window) const;

    Gdiplus::Image m_image;
};
