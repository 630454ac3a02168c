// What the 2D and the 3D polyline share: their vertices are entities of their own.
#pragma once

#include "host/database/entities/curve.h"
#include "host/database/sub_entity_list.h"

class AcDbVertex : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbVertex);

    // The bits of a VERTEX's group 70 that tell its kind.
    static constexpr int k3dFlag = 32;
    static constexpr int kMeshFlags = 64 | 128;

    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position) { return Assign(m_position, position); }

    // A smoothed polyline does not pass through the vertices of its frame.
    bool isFramePoint() const;

    void dxfInFields(const DxfFields& fields) override;

protected:
    explicit AcDbVertex(const AcGePoint3d& position) : m_position(position) {}
    AcDbVertex(const AcDbVertex&) = default;

    void WriteVertex(DxfOutput& out, int kindFlag) const;

private:
    AcGePoint3d m_position;
    int m_smoothingFlags = 0;
};

class VertexPolyline : public AcDbCurve {
public:
    // The bits of a POLYLINE's group 70 that tell its kind.
    static constexpr int k3dFlag = 8;
    static constexpr int kMeshFlags = 16 | 64;

    bool isClosed() const override { return m_closed; }
    Acad::ErrorStatus makeClosed() { return Assign(m_closed, true); }
    Acad::ErrorStatus makeOpen() { return Assign(m_closed, false); }

    // The caller deletes it.
    AcDbObjectIterator* vertexIterator() const { return m_vertices.NewIterator(); }

    template <class Vertex>
    Acad::ErrorStatus openVertex(Vertex*& vertex, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) const {
        return acdbOpenObject(vertex, id, mode, openErased);
    }

    SubEntityList* subEntities() override { return &m_vertices; }
    void dxfInFields(const DxfFields& fields) override;

protected:
    explicit VertexPolyline(bool closed) : m_closed(closed) {}
    VertexPolyline(const VertexPolyline&) = default;

    // The vertex takes the polyline's properties, and stays open for write when the polyline is in a database.
    Acad::ErrorStatus Append(AcDbVertex* vertex);

    template <class Vertex>
    std::vector<Vertex*> Vertices() const {
        std::vector<Vertex*> vertices;
        for (AcDbEntity* entity : m_vertices.Entities()) {
            if (Vertex* vertex = Vertex::cast(entity)) vertices.push_back(vertex);
        }
        return vertices;
    }

    void WritePolyline(DxfOutput& out, int kindFlag, double elevation) const;

private:
    SubEntityList m_vertices;
    int m_smoothingFlags = 0;
    bool m_closed;
};
