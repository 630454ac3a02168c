// The colour of an entity or layer: an index of the host's palette, or red, green and blue.
#pragma once

#include <cstdint>

#include "host/database/error_status.h"

class AcCmColor {
public:
    static constexpr int kByBlock = 0;
    static constexpr int kWhite = 7;
    static constexpr int kByLayer = 256;

    // By layer.
    AcCmColor() = default;

    int colorIndex() const { return m_index; }
    Acad::ErrorStatus setColorIndex(int index) {
        if (index < kByBlock || index > kByLayer) return Acad::eInvalidInput;
        m_index = static_cast<uint16_t>(index);
        m_rgb = kNoRgb;
        return Acad::eOk;
    }

    // A true colour, 0xRRGGBB, goes before the index, which stays for programs that know only the palette.
    bool isByColor() const { return m_rgb >= 0; }
    int32_t rgb() const { return m_rgb; }
    void setRGB(int32_t rgb) { m_rgb = rgb & 0xFFFFFF; }

    bool isByLayer() const { return m_rgb == kNoRgb && m_index == kByLayer; }
    bool isByBlock() const { return m_rgb == kNoRgb && m_index == kByBlock; }

    // The plotter's pen decides.
    bool isByPen() const { return m_rgb == kPen; }
    void setByPen() { m_rgb = kPen; }

    bool operator==(const AcCmColor&) const = default;

private:
    static constexpr int32_t kNoRgb = -1;
    static constexpr int32_t kPen = -2;

    int32_t m_rgb = kNoRgb;
    uint16_t m_index = kByLayer;
};

namespace AcDb {

// Hundredths of a millimetre, or one of these.
enum LineWeight : int16_t { kLnWtByLwDefault = -3, kLnWtByBlock = -2, kLnWtByLayer = -1, kLnWt000 = 0 };

}  // namespace AcDb
