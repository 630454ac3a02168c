// The stand-in for an entity that the host has no class for: a network may still refer to it.
#pragma once

#include <string>

#include "host/database/entity.h"

// Keeps its handle, layer, colour, line and extended data, but no geometry.
class UnmodelledEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(UnmodelledEntity);

    explicit UnmodelledEntity(std::string_view dxfName) : m_dxfName(dxfName) {}

    std::string_view dxfName() const override { return m_dxfName; }
    bool hasDxfForm() const override { return false; }

private:
    std::string m_dxfName;
};
