/*
 * Describes solids as trees of nodes that answer two questions: whether a point is inside, and
 * which box holds the solid under a given matrix. Prisms and bends answer from a profile, while
 * unions, differences and images pass the question on to their parts. Body::Swept makes a prism or
 * bend for each leg of a path, carrying the profile along from leg to leg, and unites them. No
 * node changes after construction, so several bodies can share one.
 */
#include "host/geometry/body.h"

#include <algorithm>

#include "host/geometry/arc.h"

namespace {

// A profile drawn out along a direction and cut off at two planes, whose normals point the same way.
class Prism final : public Body {
public:
    // Both normals must lean the way of the direction, as EndFace arranges, because Contains
    // counts what lies behind the start or ahead of the end as outside.
    Prism(Profile profile, const AcGeVector3d& direction, const AcGePlane& start, const AcGePlane& end)
        : m_profile(std::move(profile)), m_direction(direction), m_start(start), m_end(end) {}

    bool Contains(const AcGePoint3d& point) const override {
        if (m_start.signedDistanceTo(point) < 0.0 || m_end.signedDistanceTo(point) > 0.0) return false;
        // Slides the point along the direction into the profile's plane, where the question
        // becomes a plane one.
        return m_profile.Contains(m_profile.Plane().projection(m_direction) * point);
    }

    AcDbExtents Extents(const AcGeMatrix3d& matrix) const override {
        AcDbExtents box;
        // Everything between the faces lies on straight lines from one to the other, so the two
        // end outlines fix the box.
        for (const AcGePlane& face : {m_start, m_end}) {
            box.addExt(ExtentsOf(::Transformed(m_profile.Outline(), matrix * face.projection(m_direction))));
        }
        return box;
    }

private:
    Profile m_profile;
    AcGeVector3d m_direction;
    AcGePlane m_start;
    AcGePlane m_end;
};

// A profile turned about the axis of an arc, through the arc's angle.
class Bend final : public Body {
public:
    // The profile must already stand where the arc starts, since turns are counted from there.
    Bend(Profile profile, const AcGeCircArc3d& arc) : m_profile(std::move(profile)), m_arc(arc) {}

    // Turned back about the axis, the point describes a circle; it is inside when that meets the profile in time.
    bool Contains(const AcGePoint3d& point) const override {
        const AcGePlane plane = m_profile.Plane();
        const AcGeVector3d axis = m_arc.normal();
        const AcGePoint3d foot = m_arc.center() + axis * (point - m_arc.center()).dotProduct(axis);
        const AcGeVector3d radial = point - foot;
        // Turned back by an angle a, the point lies at the foot's distance from the plane plus
        // byCosine * cos a + bySine * sin a. Setting this to zero gives two solutions, placed
        // evenly about a middle angle at a distance of spread.
        const double byCosine = radial.dotProduct(plane.normal());
        const double bySine = radial.crossProduct(axis).dotProduct(plane.normal());
        const double spread = std::acos(-plane.signedDistanceTo(foot) / std::hypot(byCosine, bySine));
        // NaN arises when the circle never reaches the profile's plane, as the arc cosine's
        // argument is then beyond 1 or -1.
        if (std::isnan(spread)) return false;

        // With the foot in the plane, byCosine 0 and bySine 2, middle and spread are both a
        // quarter turn, so the candidates are 0 and a half turn. At 0 the point lies in the
        // starting profile's plane.
        const double middle = std::atan2(bySine, byCosine);
        const auto meetsProfile = [&](double angle) {
            // The angle may be negative or exceed a turn and is wrapped before it is compared with
            // the sweep. The rotation works on a copy, because rotateBy changes its vector in
            // place.
            return WithinOneTurn(angle) <= Sweep() &&
                   m_profile.Contains(foot + AcGeVector3d(radial).rotateBy(-angle, axis));
        };
        return meetsProfile(middle - spread) || meetsProfile(middle + spread);
    }

    // From the profile's positions in small steps, so short by less than a hundred-thousandth of the radius.
    AcDbExtents Extents(const AcGeMatrix3d& matrix) const override {
        // For a full turn a step is half a degree, so an extreme point is at most a quarter of a
        // degree from a step, and 1 - cos 0.25° is about 0.0000095.
        constexpr int kSteps = 720;
        AcDbExtents box;
        for (int step = 0; step <= kSteps; ++step) {
            const auto turn = AcGeMatrix3d::rotation(Sweep() * step / kSteps, m_arc.normal(), m_arc.center());
            box.addExt(ExtentsOf(::Transformed(m_profile.Outline(), matrix * turn)));
        }
        return box;
    }

private:
    double Sweep() const { return m_arc.endParam() - m_arc.startParam(); }

    Profile m_profile;
    AcGeCircArc3d m_arc;
};

// The parts may overlap, as one that contains the point is enough.
class Union final : public Body {
public:
    explicit Union(std::vector<Pointer> parts) : m_parts(std::move(parts)) {}

    bool Contains(const AcGePoint3d& point) const override {
        return std::any_of(m_parts.begin(), m_parts.end(), [&](const Pointer& part) { return part->Contains(point); });
    }

    AcDbExtents Extents(const AcGeMatrix3d& matrix) const override {
        AcDbExtents box;
        for (const Pointer& part : m_parts) box.addExt(part->Extents(matrix));
        return box;
    }

private:
    std::vector<Pointer> m_parts;
};

class Difference final : public Body {
public:
    Difference(Pointer whole, Pointer cut) : m_whole(std::move(whole)), m_cut(std::move(cut)) {}

    bool Contains(const AcGePoint3d& point) const override {
        return m_whole->Contains(point) && !m_cut->Contains(point);
    }
    // Cutting only takes material away, so the box of the whole still holds the rest, though it
    // may be larger than needed.
    AcDbExtents Extents(const AcGeMatrix3d& matrix) const override { return m_whole->Extents(matrix); }

private:
    Pointer m_whole;
    Pointer m_cut;
};

class Image final : public Body {
public:
    Image(Pointer body, const AcGeMatrix3d& matrix) : m_body(std::move(body)), m_matrix(matrix) {}

    // Takes the point back into the body's own space, so the matrix must be invertible.
    bool Contains(const AcGePoint3d& point) const override { return m_body->Contains(m_matrix.inverse() * point); }
    // The image's own matrix acts first, then the caller's.
    AcDbExtents Extents(const AcGeMatrix3d& matrix) const override { return m_body->Extents(matrix * m_matrix); }

private:
    Pointer m_body;
    AcGeMatrix3d m_matrix;
};

// The curve needs some length to have a heading; Swept removes shorter legs beforehand.
AcGeVector3d HeadingAtStart(const AcGeCurve3d& curve) {
    return curve.derivativeAt(curve.startParam()).normal();
}

AcGeVector3d HeadingAtEnd(const AcGeCurve3d& curve) {
    return curve.derivativeAt(curve.endParam()).normal();
}

// Makes a path, which must not be empty, begin in the profile's plane. One that only ends there is
// reversed. Any other is moved so that its start falls on the middle of the outline's box, which
// is first dropped onto the plane because the box of a tilted outline can have its middle off it.
CurveChain StartingAt(const Profile& profile, CurveChain path) {
    const AcGePoint3d start = path.front().startPoint();
    if (profile.IsInPlane(start)) return path;
    if (profile.IsInPlane(path.back().endPoint())) return Reversed(std::move(path));

    const AcDbExtents box = ExtentsOf(profile.Outline());
    const AcGePoint3d middle = box.minPoint() + (box.maxPoint() - box.minPoint()) / 2.0;
    const AcGePlane plane = profile.Plane();
    return ::Transformed(std::move(path), AcGeMatrix3d::translation(plane.projection(plane.normal()) * middle - start));
}

// What carries a profile from the start of a leg to its end.
AcGeMatrix3d MotionAlong(const AcGeCurve3d& leg) {
    // A straight leg shifts the profile without turning it. A round one turns it about the axis
    // through its centre, in the sense in which the parameter grows.
    if (!leg.isRound()) return AcGeMatrix3d::translation(leg.endPoint() - leg.startPoint());
    return AcGeMatrix3d::rotation(leg.endParam() - leg.startParam(), leg.u().crossProduct(leg.v()), leg.origin());
}

AcGeMatrix3d TurnAtCorner(const AcGeCurve3d& leg, const AcGeCurve3d& next) {
    const AcGeVector3d axis = HeadingAtEnd(leg).crossProduct(HeadingAtStart(next));
    // Legs that join smoothly need no turn. A leg that doubles straight back has no defined axis
    // and leaves the profile unturned as well.
    if (axis.isZeroLength()) return {};
    return AcGeMatrix3d::rotation(HeadingAtEnd(leg).angleTo(HeadingAtStart(next)), axis, leg.endPoint());
}

// Where a straight leg ends: in the mitre with a straight neighbour, else in a plane like the profile's.
AcGePlane EndFace(const AcGePoint3d& point, const Profile& profile, const AcGeCurve3d& leg,
                  const AcGeCurve3d* neighbour) {
    const AcGeVector3d heading = HeadingAtStart(leg);
    if (neighbour && !neighbour->isRound()) {
        // The sum of two unit headings is the normal of the plane that halves the corner. From X
        // to Y it is (1, 1, 0). Both legs arrive at the same sum, so their prisms meet in one face
        // without a gap.
        const AcGeVector3d mitre = heading + HeadingAtStart(*neighbour);
        // The sum vanishes when the path doubles back, and the profile's plane serves instead.
        if (!mitre.isZeroLength()) return {point, mitre};
    }
    const AcGeVector3d normal = profile.Plane().normal();
    // Turned over if needed, so that the normal leans along the heading as Prism requires.
    return {point, normal.dotProduct(heading) < 0.0 ? -normal : normal};
}

Body::Pointer SweptLeg(const Profile& profile, const AcGeCurve3d* previous, const AcGeCurve3d& leg,
                       const AcGeCurve3d* next) {
    if (leg.isRound()) return std::make_shared<Bend>(profile, AcGeCircArc3d(leg));
    return std::make_shared<Prism>(profile, HeadingAtStart(leg), EndFace(leg.startPoint(), profile, leg, previous),
                                   EndFace(leg.endPoint(), profile, leg, next));
}

}  // namespace

// Returns null when nothing usable is left of the path, a leg is neither a circular arc nor a
// bounded line, the path starts along the profile's plane, or the carried outline yields no
// profile.
Body::Pointer Body::Swept(const Profile& profile, CurveChain path) {
    std::erase_if(path, [](const AcGeCurve3d& leg) { return leg.length() <= AcGeContext::gTol.equalPoint(); });
    // Bend can only turn a profile about one axis, which excludes elliptical legs, and an
    // unbounded line has no end to carry the profile to.
    const auto isLineOrArc = [](const AcGeCurve3d& leg) { return leg.isRound() ? leg.isCircular() : leg.isBounded(); };
    if (path.empty() || !std::all_of(path.begin(), path.end(), isLineOrArc)) return nullptr;

    path = StartingAt(profile, std::move(path));
    // The cosine between the path's first heading and the profile's normal; its sign does not
    // matter, as the profile may face either way.
    const double steepness = HeadingAtStart(path.front()).dotProduct(profile.Plane().normal());
    if (std::abs(steepness) <= AcGeContext::gTol.equalVector()) return nullptr;

    std::vector<Pointer> legs;
    AcGeMatrix3d carried;
    for (size_t i = 0; i < path.size(); ++i) {
        const AcGeCurve3d* next = i + 1 < path.size() ? &path[i + 1] : nullptr;
        // Starts from the original outline each time, with all the motion so far gathered in one
        // matrix.
        const std::optional<Profile> here = Profile::Inside(::Transformed(profile.Outline(), carried));
        if (!here) return nullptr;
        legs.push_back(SweptLeg(*here, i > 0 ? &path[i - 1] : nullptr, path[i], next));
        // Read from right to left: the motion so far, then along this leg, then the turn into the
        // next. After 10 along X with Y to follow, a profile from the origin stands at (10, 0, 0),
        // turned 90 degrees there.
        if (next) carried = TurnAtCorner(path[i], *next) * MotionAlong(path[i]) * carried;
    }
    return std::make_shared<Union>(std::move(legs));
}

// Neither body may be null, as Union calls its parts without a test. A result of Swept must
// therefore be checked first; the same holds for the two functions below.
Body::Pointer Body::United(Pointer first, Pointer second) {
    return std::make_shared<Union>(std::vector{std::move(first), std::move(second)});
}

Body::Pointer Body::Subtracted(Pointer whole, Pointer cut) {
    return std::make_shared<Difference>(std::move(whole), std::move(cut));
}

Body::Pointer Body::Transformed(Pointer body, const AcGeMatrix3d& matrix) {
    return std::make_shared<Image>(std::move(body), matrix);
}
