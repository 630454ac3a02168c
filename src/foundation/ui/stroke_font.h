// A small built-in font of straight strokes, for short texts in temporary graphics.
#pragma once

#include <utility>
#include <vector>

#include "host/geometry/point.h"

namespace TevGis::Utility {

// One glyph, in font units: a capital is about one unit high.
class CCharDefinition {
public:
    using Polyline = std::vector<AcGePoint2d>;

    explicit CCharDefinition(std::vector<Polyline> polylines = {}) : m_polylines(std::move(polylines)) {}
    virtual ~CCharDefinition() = default;

    const std::vector<Polyline>& GetPolylines() const { return m_polylines; }

    // Measured from x = 0; half a unit for a glyph that has no width.
    double GetWidth() const;

private:
    std::vector<Polyline> m_polylines;
};

class CTextGrDraw {
public:
    static constexpr wchar_t kFirstCharacter = L'!';
    static constexpr wchar_t kLastCharacter = L'}';

    static CTextGrDraw* GetInstance();

    CTextGrDraw();
    virtual ~CTextGrDraw() = default;

    // One for each character from the first to the last.
    const std::vector<CCharDefinition>& GetGlyphs() const { return m_glyphs; }

private:
    std::vector<CCharDefinition> m_glyphs;
};

}  // namespace TevGis::Utility
