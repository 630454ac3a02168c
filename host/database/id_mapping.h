// Which copy belongs to which entity after a deep clone.
#pragma once

#include <vector>

#include "host/database/object_id.h"

class AcDbIdPair {
public:
    AcDbIdPair(AcDbObjectId source, AcDbObjectId copy) : m_source(source), m_copy(copy) {}

    AcDbObjectId key() const { return m_source; }
    AcDbObjectId value() const { return m_copy; }
    bool isCloned() const { return !m_copy.isNull(); }

private:
    AcDbObjectId m_source;
    AcDbObjectId m_copy;
};

// A pair for each entity that was asked for, in that order. Attributes and vertices go with their owners, unlisted.
class AcDbIdMapping {
public:
    void assign(const AcDbIdPair& pair) { m_pairs.push_back(pair); }

    auto begin() const { return m_pairs.begin(); }
    auto end() const { return m_pairs.end(); }

private:
    std::vector<AcDbIdPair> m_pairs;
};
