// How far apart two points or two directions may be and still count as equal.
#pragma once

class AcGeTol {
public:
    static constexpr double kDefault = 1e-10;

    constexpr double equalPoint() const { return m_equalPoint; }
    constexpr double equalVector() const { return m_equalVector; }
    constexpr void setEqualPoint(double distance) { m_equalPoint = distance; }
    constexpr void setEqualVector(double distance) { m_equalVector = distance; }

private:
    double m_equalPoint = kDefault;
    double m_equalVector = kDefault;
};

struct AcGeContext {
    // The tolerance of every comparison that is not given one.
    static AcGeTol gTol;
};
