// The name of a database object within this process: eight bytes that stay safe to hold after the object is gone.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>

#include "host/database/error_status.h"
#include "host/database/handle.h"
#include "host/os/array.h"

class AcDbDatabase;

class AcDbObjectId {
public:
    static const AcDbObjectId kNull;

    constexpr AcDbObjectId() = default;

    bool isNull() const { return m_value == 0; }
    void setNull() { m_value = 0; }

    // Whether the id names an object, erased or not, of a database that still exists.
    bool isValid() const;
    bool isErased() const;

    // Null when the database is gone.
    AcDbDatabase* database() const;
    AcDbHandle handle() const;

    // The id as a number and back. Any number is safe to try.
    int64_t asOldId() const { return m_value; }
    AcDbObjectId& setFromOldId(int64_t value) {
        m_value = value;
        return *this;
    }

    // Ids of one database are ordered by age.
    auto operator<=>(const AcDbObjectId&) const = default;

private:
    int64_t m_value = 0;
};

inline constexpr AcDbObjectId AcDbObjectId::kNull{};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;

template <>
struct std::hash<AcDbObjectId> {
    size_t operator()(AcDbObjectId id) const noexcept { return static_cast<size_t>(id.asOldId()); }
};

// The editor's name of an entity (the id's number, then 0) or of a selection set.
using ads_name = int64_t[2];

Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id);
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);
