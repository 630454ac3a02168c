#include "host/database/object_iterator.h"

AcDbObjectIterator::AcDbObjectIterator(std::vector<AcDbObjectId> ids, bool atBeginning, bool skipErased)
    : m_ids(std::move(ids)) {
    start(atBeginning, skipErased);
}

void AcDbObjectIterator::start(bool atBeginning, bool skipErased) {
    m_position = atBeginning ? 0 : m_ids.size() - 1;
    if (skipErased && objectId().isErased()) step(atBeginning, skipErased);
}

// A step back from the first position wraps around, which also counts as done.
void AcDbObjectIterator::step(bool forward, bool skipErased) {
    if (done()) return;
    do {
        m_position = forward ? m_position + 1 : m_position - 1;
    } while (skipErased && objectId().isErased());
}
