// How large texts are drawn. The host has no fonts: each character fills a square cell, stretched by the width factor.
#pragma once

#include <string_view>

#include "host/database/object_id.h"

constexpr double TextWidth(std::wstring_view text, double height, double widthFactor = 1.0) {
    return static_cast<double>(text.size()) * height * widthFactor;
}

// What drawing a text takes from its style.
class AcGiTextStyle {
public:
    double xScale() const { return m_xScale; }
    double obliquingAngle() const { return m_obliquingAngle; }

private:
    friend Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, AcDbObjectId styleId);

    double m_xScale = 1.0;
    double m_obliquingAngle = 0.0;
};

// With no font to load, the style is ready for use after this. eKeyNotFound when the id names no text style.
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, AcDbObjectId styleId);
